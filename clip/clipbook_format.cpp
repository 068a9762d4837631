/*
 * Translates between text lines and the lines of a clipbook entry, and between names, headers and
 * titles. EncodeEntryLines and ReadEntryLine are inverses: what the first writes, the second must
 * turn back into the same typed text, so their escape rules have to change together.
 */
#include "clip/clipbook_format.h"

#include "text/ansi_case.h"
#include "text/string_helpers.h"

namespace vrk {

namespace {

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool EndsWith(std::string_view s, std::string_view p) {
    return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}

// A typed line: "__" at its end stands for no line break.
EntryLine Typed(std::string_view text) {
    EntryLine e;
    e.kind = EntryLineKind::Typed;
    e.lineBreak = !EndsWith(text, "__");
    e.text = std::string(e.lineBreak ? text : text.substr(0, text.size() - 2));
    return e;
}

}  // namespace

bool IsHeaderLine(std::string_view line) {
    const std::string t = TrimBlanks(line);
    return t.size() >= 2 && t.front() == ':' && t.back() == ':';
}

std::string EntryNameOf(std::string_view headerLine) {
    const std::string t = TrimBlanks(headerLine);
    return t.size() >= 2 ? t.substr(1, t.size() - 2) : std::string();
}

// "abc", ":abc" and "abc:" all become ":abc:", and an empty input becomes "::".
std::string HeaderForName(std::string_view typed) {
    std::string name = TrimBlanks(typed);
    if (!StartsWith(name, ":")) name.insert(0, 1, ':');
    // A lone ":" is no header: it needs its second colon.
    if (!EndsWith(name, ":") || name.size() < 2) name += ':';
    return name;
}

std::string ClipbookTitleOf(std::string_view fileName) {
    const std::size_t slash = fileName.find_last_of("/\\");
    std::string name(slash == std::string_view::npos ? fileName : fileName.substr(slash + 1));
    if (name.size() >= 4 && UpperCaseAnsi(name.substr(name.size() - 4)) == ".CBK") name.resize(name.size() - 4);
    return name;
}

EntryLine ReadEntryLine(std::string_view line) {
    // The header test comes first because it ignores surrounding blanks: " :a: " ends the entry
    // although it starts with a blank.
    if (IsHeaderLine(line)) return {EntryLineKind::End, {}, false};
    if (StartsWith(line, ";:") && EndsWith(line, ":")) return Typed(line.substr(1));
    if (StartsWith(line, ";;")) return Typed(line.substr(1));
    // Must follow the two escape tests, since escaped lines start with ";" too.
    if (StartsWith(line, ";") || StartsWith(line, ":") || EndsWith(line, ":")) return {};
    return Typed(line);
}

bool EncodeEntryLines(const std::vector<std::string>& block, bool noLineBreak, std::vector<std::string>& out,
                      int& badLine) {
    out.clear();
    badLine = -1;
    for (std::size_t i = 0; i < block.size(); ++i) {
        const std::string& line = block[i];
        const bool colon = StartsWith(line, ":");
        // ";:" ... ":" is the only escape a line starting with ":" has,
        // and it always ends in a line break.
        if (colon && (noLineBreak || !EndsWith(line, ":"))) {
            // With "__" added, ";:a:" would no longer end in ":" and would be skipped as a comment
            // when read.
            out.clear();
            badLine = static_cast<int>(i);
            return false;
        }
        const std::string written = colon || StartsWith(line, ";") ? ";" + line : line;
        if (noLineBreak) {
            out.push_back(written + "__");
        } else if (colon) {
            // A line such as "name:" would be skipped when read, so it is stored as "name:__" and
            // an empty line: the first types "name:" without a break, the second adds the break.
            // "x__" likewise becomes "x____", of which reading removes two characters. A line
            // already escaped, such as ";;x:", needs no such help for its colon.
            out.push_back(written);
        } else if (EndsWith(line, "__") || (written == line && (EndsWith(line, ":") || IsHeaderLine(line)))) {
            // Typed without a break, and the empty line brings the break.
            out.push_back(written + "__");
            out.emplace_back();
        } else {
            out.push_back(written);
        }
    }
    return true;
}

}  // namespace vrk
