// The character handler: what typing does to the text.
#pragma once

namespace vrk {

struct App;

// Handles the character code (cp1252) of a character message; 127 is
// Delete. Marks the text modified and sets KeyHandled.
// This is the basic form: printable characters are inserted (or
// overwrite in overwrite mode) within the line width, Enter splits the
// line, Backspace deletes before the cursor (it beeps in column 1),
// Delete deletes at the cursor or joins the next line, Tab moves to the
// next tab stop. Word wrap, indentation, command lines and block deletion
// come with the full typing.
void HandleChar(App& app, int code);

}  // namespace vrk
