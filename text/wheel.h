// The mouse wheel scrolls the view. The cursor keeps its place in the
// window (its row, its screen column) and takes the text that comes to
// stand there; the block stays as it is.
#pragma once

namespace vrk {

struct App;

// Columns one notch of a horizontal wheel (or of the wheel with Shift)
// scrolls.
inline constexpr int WheelColumns = 8;

// The vertical wheel, notches away from the user (negative: towards):
// TopLine moves by the desktop's wheel step a notch, within 1 and
// LineCount - CursorRow + 1 (the cursor row never falls below the last
// line); the cursor takes the line on its row, its column clamped as Up
// clamps it. Leaving the line ends the undo slot's run of edits.
void WheelScrollVertical(App& app, int notches);
// The horizontal wheel, notches to the right (negative: left): FirstCol
// moves by WheelColumns a notch, from 1 up to where the cell after the
// longest line stands in the last visible column (a view scrolled further
// by the keys stays where it is on a turn to the right).
// The cursor keeps its screen column on its line, also after the line's
// end (typing there fills the gap with blanks).
void WheelScrollHorizontal(App& app, int notches);

}  // namespace vrk
