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
    // Characters in cp1252 on an opaque background, one to a cell: the
    // k-th (from 0) in the cell at x + k * cellWidth, each cell cellWidth
    // wide and as high as the font. The same as drawing each character by
    // itself at its cell; a host draws the whole run at once.
    virtual void DrawCells(int x, int y, const std::string& text, int cellWidth, Colour fg, Colour bg) {
        for (std::size_t k = 0; k < text.size(); ++k)
            DrawText(x + static_cast<int>(k) * cellWidth, y, text.substr(k, 1), fg, bg);
    }
    // Text in cp1252 with a transparent background.
    virtual void DrawTextTransparent(int x, int y, const std::string& text, Colour fg) = 0;
    virtual int TextWidth(const std::string& text) = 0;
    virtual int TextHeight(const std::string& text) = 0;

    virtual Rect Bounds() const = 0;
};

}  // namespace vrk
