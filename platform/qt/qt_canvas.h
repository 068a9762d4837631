// Drawing on Qt: the Canvas over a QPainter, and the fonts the program
// describes by FontSpec mapped onto the installed Liberation faces.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRawFont>
#include <array>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/canvas.h"

namespace vrk {

// The 256 characters of the program's character set in one font, looked
// up once: for each byte the face that draws it (the font itself or the
// one the system falls back on), its glyph and its advance. A run of
// characters is then drawn without laying the text out again.
struct GlyphTable {
    struct Glyph {
        int face = -1;        // index into faces; -1: nothing to draw (a blank)
        quint32 index = 0;    // the glyph in that face
        int advance = 0;      // pixels, as the font measures the character alone
    };
    std::vector<QRawFont> faces;
    std::array<Glyph, 256> glyphs{};
    int ascent = 0;
    int height = 0;

    static std::unique_ptr<GlyphTable> Build(const QFont& font);
};

// Builds QFonts for FontSpecs the way the old window system chose them:
// a height in pixels is the character cell height (ascent + descent), a
// width is the average character width; the face names map onto metric
// twins of the original faces.
class FontCache {
public:
    const QFont& Get(const FontSpec& desc);
    // The glyph table of the font for desc, built the first time it is asked for.
    const GlyphTable& Glyphs(const FontSpec& desc);
    static QString FamilyFor(const FontSpec& desc);

private:
    using Key = std::tuple<std::string, int, int, int, int, bool>;
    static Key KeyOf(const FontSpec& desc);
    std::map<Key, QFont> fonts_;
    std::map<Key, std::unique_ptr<GlyphTable>> glyphs_;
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
    // One fill and, per face the characters need, one glyph run.
    void DrawCells(int x, int y, const std::string& text, int cellWidth, Colour fg, Colour bg) override;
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
    FontSpec spec_;
    const GlyphTable* glyphs_ = nullptr;  // of font_, looked up by the first run drawn
};

}  // namespace vrk
