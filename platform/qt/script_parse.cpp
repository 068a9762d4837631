/*
 * Cuts a script line into its action and arguments, then turns those arguments into words, literal
 * text or numbers. The functions share no state and work only on what they are passed. Those that
 * return false leave their output parameters untouched.
 */
#include "platform/qt/script_parse.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace vrk {

bool ParseScriptLine(const std::string& line, ScriptLine& out) {
    std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') return false;
    std::size_t end = line.find_first_of(" \t", start);
    out.verb = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Just one separator is dropped, so further blanks stay part of the argument: "type", two
    // blanks and "a" give a rest of " a".
    out.rest = end == std::string::npos ? std::string() : line.substr(end + 1);
    return true;
}

bool TakeWord(const std::string& text, std::string& word, std::string& rest) {
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) return false;
    std::size_t end;
    if (text[start] == '"') {
        end = text.find('"', start + 1);
        if (end == std::string::npos) return false;
        // Steps past the closing quote so that it stays in the word: for "OK" x, end goes from 3
        // to 4 and rest becomes x.
        ++end;
    } else {
        end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
    }
    word = text.substr(start, end - start);
    rest = end < text.size() ? text.substr(end + 1) : std::string();
    return true;
}

std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, any = false;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
            // Marks a word as begun even when nothing stands between the quotes, so "" yields an
            // empty word while repeated blanks yield none.
            any = true;
        } else if (c == ' ' && !quoted) {
            if (any) words.push_back(word);
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any) words.push_back(word);
    return words;
}

std::string Unescape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[i + 1];
            const char* mapped = next == 't' ? "\t" : next == 'r' ? "\r" : next == 'n' ? "\n" : next == '\\' ? "\\" : nullptr;
            if (mapped) {
                out += mapped;
                // Skips the escaped character too, so that a doubled backslash followed by n gives
                // a backslash and n, not a line feed.
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

bool ParseInt(const std::string& word, int& value) {
    if (word.empty()) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old error would otherwise reject a
    // good number.
    errno = 0;
    const long v = std::strtol(word.c_str(), &end, 10);
    if (errno || *end || v < INT_MIN || v > INT_MAX || word[0] == ' ' || word[0] == '+') return false;
    value = static_cast<int>(v);
    return true;
}

}  // namespace vrk
