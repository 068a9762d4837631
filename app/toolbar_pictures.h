// The pictures of the sixteen toolbar buttons, drawn in code: one strip of
// 320 x 17 pixels that holds the 16 x 16 pictures side by side in button
// order (blank sheet, open folder, diskette, printer, scissors, two
// sheets, clipboard, binoculars, grey binoculars, A and B, B and C, red C,
// yellow E, green R, light bulb, door).
#pragma once

#include "platform/canvas.h"

namespace vrk {

inline constexpr int StripWidth = 320;
inline constexpr int StripHeight = 17;
inline constexpr int PictureSize = 16;

// The colour of a pixel of the strip; outside the strip, the button's grey.
Colour StripPixel(int x, int y);

// Copies the PictureSize x PictureSize piece of the strip whose left edge
// is at sourceX (top 0) onto the canvas with its top-left corner at `at`.
void DrawStripPiece(Canvas& canvas, int sourceX, Point at);

}  // namespace vrk
