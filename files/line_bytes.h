// How a line of the text goes back into its file: a line that is what
// loading made of its file's line gets that line's bytes again; an edited
// one keeps the bytes of its unchanged beginning and end; indentation the
// file never held is written with TABs where the file indents with them.
// All in cp1252, before the file's encoding is applied.
#pragma once

#include <string>
#include <string_view>

namespace vrk {

// The line for the file, given its text and the line its file held
// (original, whose TABs loading expanded with tabSize into what the text
// was then). The longest beginning and end the text still shares with the
// loaded one are written with the original's bytes (a TAB only where all
// the blanks it became are kept); what lies between is written as the text
// now stands. With tabIndent, and an original indented with TABs, the
// blanks of the indentation the edit changed are written as TABs
// (TabIndented).
std::string MergeWithOriginal(const std::string& text, const std::string& original, int tabSize, bool tabIndent);
// The same, appended to out.
void AppendMerged(std::string& out, const std::string& text, std::string_view original, int tabSize,
                  bool tabIndent);

// The line with the blanks it begins with written as a TAB for each
// whole tab stop and blanks for the rest.
std::string TabIndented(const std::string& text, int tabSize);
void AppendTabIndented(std::string& out, const std::string& text, int tabSize);

// The blanks from column `from` to column `to` (0-based, from < to) as
// TABs to each tab stop they reach and blanks after the last, appended.
void AppendIndent(std::string& out, int from, int to, int tabSize);

}  // namespace vrk
