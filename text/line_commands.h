// The keyboard's line commands with their two buffers (KeyState's
// LineCutBuffer and DeletedLine): cut the part of the cursor line before
// or after the cursor, insert the cut text again, delete the cursor line
// and bring it back above the cursor line.
#pragma once

namespace vrk {

struct App;

// Ctrl+I: LineCutBuffer before the cursor (the cursor stays) when the
// line stays within LineWidth; otherwise a beep.
void InsertLineCutBuffer(App& app);
// Ctrl+O: the characters before the cursor into LineCutBuffer; the
// cursor goes to column 1. Nothing in column 1.
void CutToLineStart(App& app);
// Ctrl+P: the characters from the cursor to the line end into
// LineCutBuffer. Nothing after the last character.
void CutToLineEnd(App& app);
// Ctrl+Y: the cursor line into DeletedLine; the line is deleted (the last
// line is emptied instead) and the cursor goes to column 1.
void DeleteCursorLine(App& app);
// Ctrl+U: DeletedLine as a new line above the cursor line, shown on the
// cursor's row. Nothing when the text is full.
void InsertDeletedLine(App& app);

}  // namespace vrk
