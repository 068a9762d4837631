// A canvas of real pixels for small pictures: every fill and straight
// line lands in a grid clipped to the canvas, so a test compares whole
// rows as text, however the drawing was split into calls.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.h"

namespace vrk {

class PixelCanvas : public Canvas {
public:
    using ColourKey = std::vector<std::pair<char, Colour>>;

    PixelCanvas(int width, int height, Colour background)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), background) {}

    void FillRect(const Rect& r, Colour c) override {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) Set(x, y, c);
    }
    // Horizontal and vertical lines, both end points included.
    void Line(Point from, Point to, Colour c, int) override {
        if (from.x == to.x)
            for (int y = std::min(from.y, to.y); y <= std::max(from.y, to.y); ++y) Set(from.x, y, c);
        else if (from.y == to.y)
            for (int x = std::min(from.x, to.x); x <= std::max(from.x, to.x); ++x) Set(x, from.y, c);
        else
            ++slanted;
    }
    void Ellipse(const Rect&, Colour, Colour) override { ++slanted; }
    void Polygon(const Point*, int, Colour, Colour) override { ++slanted; }
    void SelectFont(const FontSpec&) override {}
    void DrawText(int, int, const std::string&, Colour, Colour) override { ++texts; }
    void DrawTextTransparent(int, int, const std::string&, Colour) override { ++texts; }
    int TextWidth(const std::string& text) override { return static_cast<int>(text.size()) * 8; }
    int TextHeight(const std::string&) override { return 16; }
    Rect Bounds() const override { return {0, 0, width_, height_}; }

    Colour At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
    // Row y as one letter a pixel from the key; '?' for a colour it lacks.
    std::string Row(int y, const ColourKey& key) const {
        std::string row;
        for (int x = 0; x < width_; ++x) {
            char letter = '?';
            for (const auto& [k, c] : key)
                if (c == At(x, y)) letter = k;
            row += letter;
        }
        return row;
    }
    std::vector<std::string> Rows(const ColourKey& key) const {
        std::vector<std::string> rows;
        for (int y = 0; y < height_; ++y) rows.push_back(Row(y, key));
        return rows;
    }

    int slanted = 0;  // drawings the grid does not hold
    int texts = 0;

private:
    void Set(int x, int y, Colour c) {
        if (x >= 0 && x < width_ && y >= 0 && y < height_) pixels_[static_cast<std::size_t>(y * width_ + x)] = c;
    }
    int width_, height_;
    std::vector<Colour> pixels_;
};

}  // namespace vrk
