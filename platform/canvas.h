// A surface to draw on: a window's client area during painting, an
// owner-drawn control, a printer page. Coordinates are pixels.
#pragma once

#include <string>

#include "platform/types.h"

namespace vrk {

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void FillRect(const Rect& r, Colour c) = 0;
    virtual void Line(Point from, Point to, Colour c, int width = 1) = 0;
    virtual void Ellipse(const Rect& r, Colour fill, Colour outline) = 0;
    // A closed polygon of up to a few points, filled and outlined.
    virtual void Polygon(const Point* points, int count, Colour fill, Colour outline) = 0;

    virtual void SelectFont(const FontSpec& font) = 0;
    // Text in cp1252, its top-left corner at (x, y), on an opaque background.
    virtual void DrawText(int x, int y, const std::string& text, Colour fg, Colour bg) = 0;
    // Text in cp1252 with a transparent background.
    virtual void DrawTextTransparent(int x, int y, const std::string& text, Colour fg) = 0;
    virtual int TextWidth(const std::string& text) = 0;
    virtual int TextHeight(const std::string& text) = 0;

    virtual Rect Bounds() const = 0;
};

}  // namespace vrk
