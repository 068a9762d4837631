// The clipbook file format: lines ending in CR LF, entries that begin
// with a header line ":name:", and the first characters of every other
// line telling what inserting the entry does with it:
//
//   ";:" ... ":"        typed without the leading ";" (a text that looks
//                       like a header)
//   ";;" ...            typed without the leading ";"
//   ";" ..., ":" ...,   skipped (a comment, or a stray colon)
//   ... ":"
//   anything else       typed as it stands
//
// A typed line ending in "__" loses those two characters and the line
// break after it; every other typed line is followed by a line break.
// Text before the first header belongs to no entry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vrk {

// A header line: with the blanks around it removed, at least two
// characters, the first and the last of them ":". Lists, searches and
// entry ends all judge a line this way.
bool IsHeaderLine(std::string_view line);
// The entry name of a header line: the text between its two colons.
std::string EntryNameOf(std::string_view headerLine);
// The header for a name the user typed: without the blanks around it,
// with ":" put in front and at the end where it is not there yet.
std::string HeaderForName(std::string_view typed);
// The title of a clipbook file: its name after the last "/" or "\"
// without a final ".CBK" (any case).
std::string ClipbookTitleOf(std::string_view fileName);

enum class EntryLineKind {
    Typed,    // text is typed, then a line break when lineBreak
    Skipped,  // a comment or a stray colon
    End,      // the next header: the entry ends before it
};

struct EntryLine {
    EntryLineKind kind = EntryLineKind::Skipped;
    std::string text;
    bool lineBreak = false;
};

// What inserting an entry does with one of its lines.
EntryLine ReadEntryLine(std::string_view line);

// The file lines of an entry whose insertion types exactly the block's
// lines, each followed by a line break (noLineBreak: none). A line is
// escaped with ";" where it starts with ";" or ":"; a line that ends in
// ":" or "__", or that would read as a header, gets "__" and an empty
// line after it. False when a line cannot be carried (one starting with
// ":" that does not end with it; with noLineBreak any line starting with
// ":"): badLine is its 0-based index, and out is left empty.
bool EncodeEntryLines(const std::vector<std::string>& block, bool noLineBreak,
                      std::vector<std::string>& out, int& badLine);

}  // namespace vrk
