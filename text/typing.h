// Typing and line breaking: what a character message does to the text,
// word wrap at the line width, joining lines with paragraph reflow.
#pragma once

#include <string>

namespace vrk {

struct App;

// Handles the character code (cp1252, 0..255) of a character message; 127
// is Delete. Delete, Backspace (8), Tab (9), Enter (13), Escape (27) and
// the printable characters 32..255 (inserted or overwriting by
// InsertMode); lines are kept within LineWidth by word wrap. Every path
// ends with TextModified set and KeyHandled set.
void HandleChar(App& app, int code);

// Types s at the cursor as printable characters in insert mode, whatever
// InsertMode is (characters below 32 are skipped); a marked block is
// deleted first. Used by paste, clipbook entries and the text mark.
void TypeString(App& app, const std::string& s);

// Types the byte code at the cursor as a printable character is typed (a
// marked block goes first; inserting or, with insert false, overwriting;
// word wrap at the line width). A control character or 127 is typed as a
// character of the line too, instead of working as its key: pasting and
// moving a piece of a line put its bytes back as they were.
void TypeCharacter(App& app, int code, bool insert);

// Joins line n + 1 onto line n (Delete after the last character of line
// n). When the next line does not fit, as many of its whole words as fit
// are pulled up and the rest of the paragraph is reflowed; a beep when
// not even its first word fits.
void JoinNextLine(App& app, int n);

// The two word-wrap cases of typing c: at the end of a line that already
// holds LineWidth characters, and inside a line that holds LineWidth or
// more. Both keep every character: without room for another line they
// report it and change nothing.
void WrapAtEnd(App& app, int c);
void WrapInside(App& app, int c);

// The list marker of a line: 2 or 3 when ". ", ") " or ": " (in that
// order of preference) starts there, else 0.
int ListMarker(const std::string& line);

}  // namespace vrk
