// A canvas that only counts what it is asked to draw, so that a benchmark
// measures the painter's own work.
#pragma once

#include <string>

#include "platform/canvas.h"

namespace vrk::bench {

class CountingCanvas : public Canvas {
public:
    explicit CountingCanvas(Rect bounds) : bounds_(bounds) {}
    void FillRect(const Rect&, Colour) override { ++calls; }
    void Line(Point, Point, Colour, int) override {}
    void Ellipse(const Rect&, Colour, Colour) override {}
    void Polygon(const Point*, int, Colour, Colour) override {}
    void SelectFont(const FontSpec&) override {}
    void DrawText(int, int, const std::string& text, Colour, Colour) override {
        calls += static_cast<long>(text.size());
    }
    void DrawTextTransparent(int, int, const std::string&, Colour) override {}
    int TextWidth(const std::string& text) override { return 8 * static_cast<int>(text.size()); }
    int TextHeight(const std::string&) override { return 16; }
    Rect Bounds() const override { return bounds_; }
    long calls = 0;

private:
    Rect bounds_;
};

}  // namespace vrk::bench
