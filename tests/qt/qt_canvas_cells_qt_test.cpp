// Runs of cells on the real canvas look exactly as every character drawn
// by itself at its cell, on every kind of surface and in both editor fonts.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <functional>
#include <string>

#include "platform/qt/qt_canvas.h"
#include "text/editor_view.h"

namespace vrk {
namespace {

// The same cells, each one filled and its character drawn by itself, cut
// at the cell's edges; any text laid out and drawn over its filled width.
class OneCellPerCall : public QtCanvas {
public:
    OneCellPerCall(FontCache& fonts, QPainter* painter, const QRect& bounds)
        : QtCanvas(fonts, painter, bounds), painter_(painter) {}
    void DrawCells(int x, int y, const std::string& text, int cellWidth, Colour fg, Colour bg) override {
        for (std::size_t k = 0; k < text.size(); ++k) {
            const Rect cell = Rect::At(x + static_cast<int>(k) * cellWidth, y, cellWidth, TextHeight("g"));
            FillRect(cell, bg);
            painter_->save();
            painter_->setClipRect(QRect(cell.left, cell.top, cell.Width(), cell.Height()), Qt::IntersectClip);
            DrawTextTransparent(cell.left, y, text.substr(k, 1), fg);
            painter_->restore();
        }
    }
    void DrawText(int x, int y, const std::string& text, Colour fg, Colour bg) override {
        FillRect(Rect::At(x, y, TextWidth(text), TextHeight(text)), bg);
        DrawTextTransparent(x, y, text, fg);
    }

private:
    QPainter* painter_;
};

// Rows of every character code in changing colours, some on the block's grey,
// behind a margin cell.
template <class CanvasType>
void DrawScreen(FontCache& fonts, QPainter& painter, int font) {
    CanvasType canvas(fonts, &painter, QRect(0, 0, 700, 200));
    canvas.SelectFont(EditorFontSpec(font));
    const int cw = 8, lh = canvas.TextHeight("g");
    for (int row = 0; row < 8; ++row) {
        std::string all;
        for (int c = 32 * row; c < 32 * row + 32; ++c) all += static_cast<char>(c);
        // The margin cell before the row, blank or with the block's marker.
        canvas.DrawText(0, 4 + row * lh, row % 2 ? " " : "\xBB", colours::Black, view_colours::MarginMarker);
        int x = 16;
        for (std::size_t at = 0; at < all.size(); at += 5) {
            const std::string run = all.substr(at, 5);
            const Colour fg = Palette[(at / 5 + static_cast<std::size_t>(row)) % Palette.size()];
            const Colour bg = at % 3 == 0 ? view_colours::BlockCell : view_colours::Page;
            canvas.DrawCells(x, 4 + row * lh, run, cw, fg, bg);
            x += static_cast<int>(run.size()) * cw;
        }
        canvas.FillRect({x, 4 + row * lh, 700, 4 + (row + 1) * lh}, view_colours::Page);
    }
}

QImage OnImage(int font, bool runs, qreal ratio) {
    FontCache fonts;
    QImage image(QSize(700, 200) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (runs)
        DrawScreen<QtCanvas>(fonts, painter, font);
    else
        DrawScreen<OneCellPerCall>(fonts, painter, font);
    painter.end();
    return image;
}

QImage OnPixmap(int font, bool runs) {
    FontCache fonts;
    QPixmap pixmap(700, 200);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    if (runs)
        DrawScreen<QtCanvas>(fonts, painter, font);
    else
        DrawScreen<OneCellPerCall>(fonts, painter, font);
    painter.end();
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

int Differences(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}

TEST(QtCanvasCells, RunsLookAsOneCellPerCall) {
    for (int font : {1, 2}) {
        SCOPED_TRACE(font);
        const QImage image = OnImage(font, true, 1);
        EXPECT_EQ(Differences(image, OnImage(font, false, 1)), 0) << "image";
        EXPECT_EQ(Differences(OnPixmap(font, true), OnPixmap(font, false)), 0) << "pixmap";
        EXPECT_EQ(Differences(OnImage(font, true, 2), OnImage(font, false, 2)), 0) << "scaled image";
        // Something was drawn: the grey of the block and dark ink.
        EXPECT_EQ(image.pixel(17, 5), qRgb(192, 192, 192));
        QImage blank(image.size(), image.format());
        blank.fill(Qt::white);
        EXPECT_GT(Differences(image, blank), 1000);
    }
}

}  // namespace
}  // namespace vrk
