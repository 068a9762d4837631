// Pixels to the screen at once, past Qt's paint cycle: what a key changed
// goes into the window's backing store and on to the display within the
// same turn, without the round trip to the display server that a paint
// through Qt waits for first. What other widgets lie over is left to Qt.
#pragma once

#include <QRegion>

class QImage;
class QRect;
class QWidget;

namespace vrk {

// The part of area (in w's coordinates) that may be painted straight onto
// the screen: inside w, not beneath a child of w or a widget stacked above
// it or one of its parents. Empty when the display cannot take such pixels
// now: w is hidden, its window not on the screen, its backing store not
// of the window's size or not plain 32-bit pixels one to one, or the
// display one whose backing store must be prepared for every paint (only
// the X11 and the offscreen backing stores are plain images that keep what
// was written into them).
QRegion DirectArea(const QWidget& w, const QRegion& area);

// Copies the area (from DirectArea, in w's coordinates) of w's picture,
// an image of w's size with 32 bits a pixel, into the window's backing
// store, inverts the colours of the part of invert inside it (the caret,
// as the painter's exclusive or with white does), and hands that part to
// the display. False, with nothing copied, when DirectArea would now give
// nothing.
bool FlushDirect(QWidget& w, const QRegion& area, const QImage& picture, const QRect& invert);

// FlushDirect for one small rectangle (the caret's cell) that lies wholly
// where DirectArea would allow it, found without a region: false, with
// nothing copied, when any of it does not.
bool FlushDirectCell(QWidget& w, const QRect& cell, const QImage& picture, const QRect& invert);

}  // namespace vrk
