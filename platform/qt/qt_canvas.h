// Drawing on Qt: the Canvas over a QPainter, and the fonts the program
// describes by FontSpec mapped onto the installed Liberation faces.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <map>
#include <tuple>

#include "platform/canvas.h"

namespace vrk {

// Builds QFonts for FontSpecs the way the old window system chose them:
// a height in pixels is the character cell height (ascent + descent), a
// width is the average character width; the face names map onto metric
// twins of the original faces.
class FontCache {
public:
    const QFont& Get(const FontSpec& desc);
    static QString FamilyFor(const FontSpec& desc);

private:
    using Key = std::tuple<std::string, int, int, int, int, bool>;
    std::map<Key, QFont> fonts_;
};

class QtCanvas : public Canvas {
public:
    // painter may be null: the canvas then only measures.
    QtCanvas(FontCache& fonts, QPainter* painter, const QRect& bounds);

    void FillRect(const Rect& r, Colour c) override;
    void Line(Point from, Point to, Colour c, int width) override;
    void Ellipse(const Rect& r, Colour fill, Colour outline) override;
    void Polygon(const Point* points, int count, Colour fill, Colour outline) override;
    void SelectFont(const FontSpec& font) override;
    void DrawText(int x, int y, const std::string& text, Colour fg, Colour bg) override;
    void DrawTextTransparent(int x, int y, const std::string& text, Colour fg) override;
    int TextWidth(const std::string& text) override;
    int TextHeight(const std::string& text) override;
    Rect Bounds() const override;

    void SetBounds(const QRect& bounds) { bounds_ = bounds; }
    const QFont& CurrentFont() const { return font_; }

private:
    FontCache& fonts_;
    QPainter* painter_;
    QRect bounds_;
    QFont font_;
    QFontMetrics metrics_;
};

}  // namespace vrk
