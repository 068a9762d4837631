// Drawing on Qt: the Canvas over a QPainter, and the fonts the program
// describes by FontSpec mapped onto the installed faces (Liberation, DejaVu Sans Mono).
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QImage>
#include <array>
#include <bitset>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/canvas.h"

namespace vrk {

// The 256 characters of the program's character set in one font: each
// one's advance, and each one drawn once into a cell of its own, per text
// and background colour and cell width (a strip of 256 cells, each made
// when it is first needed). A run of cells is then copied, not drawn.
class GlyphTable {
public:
    explicit GlyphTable(const QFont& font);

    struct CellStrip {
        QImage image;  // 256 cells side by side, cell c at x = c * width
        std::bitset<256> made;
    };
    CellStrip& Strip(QRgb fg, QRgb bg, int width);
    // The strip's cell for the byte (its top-left pixel), made now when it
    // is not yet: the cell filled with bg, the character drawn by itself
    // in fg and cut at the cell's edges.
    const uchar* Cell(CellStrip& strip, QRgb fg, QRgb bg, int width, unsigned char byte);
    // Draws the character the same way at (x, y) of a painter.
    void DrawCell(QPainter& p, int x, int y, int width, QRgb fg, QRgb bg, unsigned char byte) const;

    int Advance(unsigned char byte) const { return advances_[byte]; }
    int Height() const { return height_; }

private:
    QFont font_;
    int ascent_ = 0;
    int height_ = 0;
    std::array<int, 256> advances_{};
    std::array<QString, 256> texts_;
    std::map<std::tuple<QRgb, QRgb, int>, CellStrip> strips_;
};

// Builds QFonts for FontSpecs the way the old window system chose them:
// a height in pixels is the character cell height (ascent + descent), a
// width is the average character width; the face names map onto metric
// twins of the original faces.
class FontCache {
public:
    const QFont& Get(const FontSpec& desc);
    // The glyph table of the font for desc, built the first time it is asked for.
    GlyphTable& Glyphs(const FontSpec& desc);
    static QString FamilyFor(const FontSpec& desc);

private:
    using Key = std::tuple<std::string, int, int, int, int, bool>;
    static Key KeyOf(const FontSpec& desc);
    std::map<Key, QFont> fonts_;
    std::map<Key, std::unique_ptr<GlyphTable>> glyphs_;
};

// Runs of cells (DrawCells) are copied from the glyph table's cells: on a
// plain image surface straight into its pixels, on others into a row
// image that is drawn at once when the row is done or anything else is
// drawn. A scaled or turned painter draws each cell by itself. Either way
// the picture is the one of drawing every cell by itself.
class QtCanvas : public Canvas {
public:
    // painter may be null: the canvas then only measures.
    QtCanvas(FontCache& fonts, QPainter* painter, const QRect& bounds);
    ~QtCanvas() override;
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    void FillRect(const Rect& r, Colour c) override;
    void Line(Point from, Point to, Colour c, int width) override;
    void Ellipse(const Rect& r, Colour fill, Colour outline) override;
    void Polygon(const Point* points, int count, Colour fill, Colour outline) override;
    void SelectFont(const FontSpec& font) override;
    void DrawText(int x, int y, const std::string& text, Colour fg, Colour bg) override;
    void DrawCells(int x, int y, const std::string& text, int cellWidth, Colour fg, Colour bg) override;
    void DrawTextTransparent(int x, int y, const std::string& text, Colour fg) override;
    int TextWidth(const std::string& text) override;
    int TextHeight(const std::string& text) override;
    Rect Bounds() const override;

    void SetBounds(const QRect& bounds) { bounds_ = bounds; }
    const QFont& CurrentFont() const { return font_; }

    // Draws the gathered cells now.
    void Flush();

private:
    bool CopiesCells();

    FontCache& fonts_;
    QPainter* painter_;
    QRect bounds_;
    QFont font_;
    QFontMetrics metrics_;
    FontSpec spec_;
    GlyphTable* glyphs_ = nullptr;  // of font_, looked up by the first run drawn
    int copies_ = -1;               // CopiesCells, once known
    QImage* target_ = nullptr;      // the image painted on, when cells go straight into it
    QRect targetClip_;              // the part of it the painter may change
    struct StripKey {
        QRgb ink, paper;
        int width;
        GlyphTable::CellStrip* strip;
    };
    std::vector<StripKey> strips_;  // the strips this canvas used, of glyphs_
    QImage row_;
    int rowLeft_ = 0, rowRight_ = 0;  // its part in use, in canvas x
    int rowY_ = 0;                  // the row being copied together
};

}  // namespace vrk
