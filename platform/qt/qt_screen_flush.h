// Pixels to the screen at once, past Qt's paint cycle: what a key changed
// goes into the window's backing store and on to the display within the
// same turn, without the round trip to the display server that a paint
// through Qt waits for first. What other widgets lie over is left to Qt.
#pragma once

#include <QRegion>
#include <functional>

class QPainter;
class QWidget;

namespace vrk {

// The part of area (in w's coordinates) that may be painted straight onto
// the screen: inside w, not beneath a child of w or a widget stacked above
// it or one of its parents. Empty when the display cannot take such pixels
// now: w is hidden, its window not on the screen, its backing store not
// of the window's size, or the display one whose backing store must be
// prepared for every paint (only the X11 and the offscreen backing stores
// are plain images that keep what was written into them).
QRegion DirectArea(const QWidget& w, const QRegion& area);

// Lets paint draw the area (from DirectArea, in w's coordinates; the
// painter is clipped to it) into the backing store and hands that part to
// the display. False, with nothing painted, when DirectArea would now give
// nothing.
bool FlushDirect(QWidget& w, const QRegion& area, const std::function<void(QPainter&)>& paint);

}  // namespace vrk
