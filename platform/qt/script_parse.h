// Reading the lines of a script: the action word, its words, the escapes
// of texts, numbers.
#pragma once

#include <string>
#include <vector>

namespace vrk {

struct ScriptLine {
    std::string verb;  // the action word
    std::string rest;  // everything after the action word and one blank
};

// Splits a line into its action and the rest; false for a line to skip
// (blank, or a comment starting with '#').
bool ParseScriptLine(const std::string& line, ScriptLine& out);

// Splits off the first word of text (a word in double quotes keeps its
// quotes and may hold blanks); rest gets the text after it and one blank.
bool TakeWord(const std::string& text, std::string& word, std::string& rest);

// The words of text, split at blanks; double quotes group (and are removed).
std::vector<std::string> SplitWords(const std::string& text);

// "\t" TAB, "\r" CR, "\n" LF, "\\" backslash; any other backslash stays.
std::string Unescape(const std::string& text);

// A whole decimal number (optionally negative); false for anything else.
bool ParseInt(const std::string& word, int& value);

}  // namespace vrk
