// The start picture shown for 1.5 seconds while the program starts.
#pragma once

namespace vrk {

struct App;
class Canvas;

inline constexpr int StartPictureWidth = 320;
inline constexpr int StartPictureHeight = 260;
inline constexpr int StartPictureTimerId = 9;
inline constexpr int StartPictureMs = 1500;

// Draws the 320 x 260 picture with its top-left corner at (x, y).
void DrawStartPicture(Canvas& canvas, int x, int y);

// Shows the picture in a top-most window in the middle of the screen with
// the hourglass pointer, waits for the first tick of its timer, then
// closes it and restores the arrow pointer.
void ShowStartPicture(App& app);

}  // namespace vrk
