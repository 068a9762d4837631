// Turning mouse input into cursor positions and blocks: a click, a drag
// (whole lines once the pointer has been in the left margin, with
// scrolling while the pointer is beyond the text area's edge), the end of
// a drag, and the word or syntax run under a double-click.
#pragma once

namespace vrk {

struct App;

// The interval of the drag timer (timer 4 of the main window).
inline constexpr int DragTimerId = 4;
inline constexpr int DragTimerMs = 250;

// Puts the cursor on the character under the client position (x, y):
// not below the last line, not more than one column after the end of the
// line. Clears the block unless the press was on it. Positions outside
// the text area are ignored.
void ClickToCursor(App& app, int x, int y);
// Puts the cursor on the character under (x, y) as a click does, the
// block left as it is; false, and nothing moved, when the point lies
// outside the text area.
bool PutCursorAtPoint(App& app, int x, int y);
// The pointer over the block becomes the arrow and remembers the block
// position under it (DragOriginCol, DragOriginLine); elsewhere it is the
// text pointer. Nothing while the button is held.
void HoverCheck(App& app, int x, int y);
// Grows the block being marked to the position under the pointer (the
// first call starts it there), and scrolls by one column or row while the
// pointer is at or beyond an edge, with the drag timer running.
void DragSelect(App& app, int x, int y);
// Ends the gesture at the release point: a new selection is ordered and
// the cursor goes to its start; a press and release inside the block
// keeps the block and goes to its start.
void ReleaseButton(App& app, int x, int y);
// Marks the word (or the run of non-word characters) under the point, or
// with keyword-aware selection the run of one syntax class.
void SelectWord(App& app, int x, int y);

void StartDragTimer(App& app);
void StopDragTimer(App& app);

}  // namespace vrk
