/*
 * Turns font descriptions into Qt fonts and draws shapes, text and runs of equally wide cells
 * through a QPainter. SelectFont takes its font from the shared FontCache, and the canvas fetches
 * that font's GlyphTable from the same cache when it first needs it, so characters drawn for one
 * canvas serve later ones too. Runs of cells may wait in a row image; the other drawing calls
 * therefore begin with Flush, which keeps the painting order. The cache must outlive the canvas,
 * which holds pointers into it.
 */
#include "platform/qt/qt_canvas.h"

#include <QFontMetricsF>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/qt/qt_text.h"

namespace vrk {
namespace {

bool SameFace(const std::string& a, const char* b) {
    return QString::fromStdString(a).compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// A weight of 0 or less counts as unset and becomes 400; others are held to 100..900, so 950 gives
// 900.
QFont::Weight WeightFor(int w) {
    return static_cast<QFont::Weight>(std::clamp(w <= 0 ? 400 : w, 100, 900));
}

}  // namespace

// The groups are tried in order, and the pitch flag matters only in the last one: "MS Serif" gives
// the serif face even when a fixed pitch is asked for.
QString FontCache::FamilyFor(const FontSpec& desc) {
    if (SameFace(desc.face, "Courier") || SameFace(desc.face, "Courier New") || SameFace(desc.face, "Fixedsys") ||
        SameFace(desc.face, "Terminal"))
        return QStringLiteral("Liberation Mono");
    if (SameFace(desc.face, "Times New Roman") || SameFace(desc.face, "Times") ||
        SameFace(desc.face, "Tms Rmn") || SameFace(desc.face, "MS Serif"))
        return QStringLiteral("Liberation Serif");
    // The stock faces of the old system; asked for with a fixed pitch they
    // become its fixed-pitch face. Any other face is taken as named.
    if (desc.face.empty() || SameFace(desc.face, "Arial") || SameFace(desc.face, "MS Sans Serif") ||
        SameFace(desc.face, "System") || SameFace(desc.face, "Helv") || SameFace(desc.face, "Helvetica"))
        return desc.fixedPitch ? QStringLiteral("Liberation Mono") : QStringLiteral("Liberation Sans");
    return QString::fromStdString(desc.face);
}

GlyphTable::GlyphTable(const QFont& font) : font_(font) {
    const QFontMetrics metrics(font);
    ascent_ = metrics.ascent();
    height_ = metrics.height();
    for (int code = 0; code < 256; ++code) {
        texts_[static_cast<std::size_t>(code)] = FromAnsi(std::string(1, static_cast<char>(code)));
        advances_[static_cast<std::size_t>(code)] = metrics.horizontalAdvance(texts_[static_cast<std::size_t>(code)]);
    }
}

void GlyphTable::DrawCell(QPainter& p, int x, int y, int width, QRgb fg, QRgb bg, unsigned char byte) const {
    const QRect cell(x, y, width, height_);
    p.save();
    // Intersecting keeps the caller's own clip in force while cutting off any ink that overhangs
    // the cell; the restore below undoes it.
    p.setClipRect(cell, Qt::IntersectClip);
    p.fillRect(cell, QColor(bg));
    if (byte != ' ') {
        p.setFont(font_);
        p.setPen(QColor(fg));
        p.drawText(x, y + ascent_, texts_[byte]);
    }
    p.restore();
}

GlyphTable::CellStrip& GlyphTable::Strip(QRgb fg, QRgb bg, int width) {
    // Map entries do not move when others are added, so the canvas may keep pointers to strips.
    // The new image's pixels are undefined until Cell draws them, which the made bits keep track
    // of.
    CellStrip& strip = strips_[{fg, bg, width}];
    if (strip.image.isNull()) strip.image = QImage(256 * width, height_, QImage::Format_RGB32);
    return strip;
}

const uchar* GlyphTable::Cell(CellStrip& strip, QRgb fg, QRgb bg, int width, unsigned char byte) {
    if (!strip.made[byte]) {
        QPainter p(&strip.image);
        DrawCell(p, byte * width, 0, width, fg, bg, byte);
        strip.made[byte] = true;
    }
    // A pixel takes 4 bytes: byte 65 in cells 8 wide starts 65 * 8 * 4 = 2080 bytes into the top
    // line. The cell's further lines follow at the image's bytesPerLine, not at the cell's width.
    return strip.image.constBits() + static_cast<qsizetype>(byte) * width * 4;
}

// Holds each field that Get and FamilyFor read. A further field that changes the font must go in
// here too, or two different descriptions would share one font.
FontCache::Key FontCache::KeyOf(const FontSpec& desc) {
    return {desc.face, desc.height, desc.width, desc.weight, desc.pointSize, desc.fixedPitch};
}

GlyphTable& FontCache::Glyphs(const FontSpec& desc) {
    // The table sits behind a pointer of its own, so its address stays the same while the cache
    // grows.
    std::unique_ptr<GlyphTable>& table = glyphs_[KeyOf(desc)];
    if (!table) table = std::make_unique<GlyphTable>(Get(desc));
    return *table;
}

const QFont& FontCache::Get(const FontSpec& desc) {
    const Key key = KeyOf(desc);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;

    QFont font;
    // Both family fields, so that painting on a widget keeps the face.
    font.setFamily(FamilyFor(desc));
    font.setFamilies({FamilyFor(desc)});
    font.setWeight(WeightFor(desc.weight));
    // Without kerning a character's advance does not depend on its neighbours.
    font.setKerning(false);
    if (desc.fixedPitch) {
        font.setFixedPitch(true);
        font.setStyleHint(QFont::TypeWriter);
    }
    if (desc.height > 0) {
        // The cell height (ascent + descent) is what the program asks for.
        QFont probe = font;
        // Measures the face at 100 pixels and scales from there. If the cell comes out as 113, a
        // wanted height of 16 gives 16 * 100 / 113 = 14.2, so a pixel size of 14.
        probe.setPixelSize(100);
        const QFontMetricsF m(probe);
        const double cell = m.ascent() + m.descent();
        const int pixels = cell > 0 ? static_cast<int>(std::lround(desc.height * 100.0 / cell)) : desc.height;
        font.setPixelSize(std::max(1, pixels));
    } else if (desc.height < 0) {
        font.setPixelSize(-desc.height);  // the character height without leading
    } else {
        font.setPointSize(desc.pointSize > 0 ? desc.pointSize : 10);
    }
    // Has to follow the size setting, since the natural width is measured at that size. A natural
    // width of 8 and a wanted 9 give a stretch of 113; differences of up to 3 percent are ignored,
    // and the result is held to 50..200.
    if (desc.width > 0) {
        const QFontMetricsF m(font);
        const double natural = desc.fixedPitch ? m.horizontalAdvance(QLatin1Char('M')) : m.averageCharWidth();
        if (natural > 0) {
            const int stretch = static_cast<int>(std::lround(100.0 * desc.width / natural));
            if (std::abs(stretch - 100) > 3) font.setStretch(std::clamp(stretch, 50, 200));
        }
    }
    return fonts_.emplace(key, font).first->second;
}

QtCanvas::QtCanvas(FontCache& fonts, QPainter* painter, const QRect& bounds)
    : fonts_(fonts), painter_(painter), bounds_(bounds), font_(fonts.Get(FontSpec{})), metrics_(font_) {
    if (painter_) painter_->setFont(font_);
}

// The last gathered row is drawn here, so a painter that was given must still be active when the
// canvas goes.
QtCanvas::~QtCanvas() { Flush(); }

void QtCanvas::FillRect(const Rect& r, Colour c) {
    Flush();
    if (painter_ && r.Width() > 0 && r.Height() > 0) painter_->fillRect(ToQRect(r), ToQColor(c));
}

void QtCanvas::Line(Point from, Point to, Colour c, int width) {
    Flush();
    if (!painter_) return;
    painter_->save();
    // The width is at least 1 because Qt takes 0 as a cosmetic pen, which ignores scaling. The
    // flat cap keeps a thick line from reaching beyond its end points.
    painter_->setPen(QPen(ToQColor(c), std::max(1, width), Qt::SolidLine, Qt::FlatCap));
    painter_->drawLine(from.x, from.y, to.x, to.y);
    painter_->restore();
}

void QtCanvas::Ellipse(const Rect& r, Colour fill, Colour outline) {
    Flush();
    if (!painter_) return;
    painter_->save();
    painter_->setRenderHint(QPainter::Antialiasing, true);
    painter_->setPen(ToQColor(outline));
    painter_->setBrush(ToQColor(fill));
    // Qt's outline reaches one pixel past the rectangle's size on the right and bottom, hence the
    // 1 taken off each.
    painter_->drawEllipse(QRect(r.left, r.top, r.Width() - 1, r.Height() - 1));
    painter_->restore();
}

void QtCanvas::Polygon(const Point* points, int count, Colour fill, Colour outline) {
    Flush();
    if (!painter_ || count < 2) return;
    QPolygon poly;
    for (int i = 0; i < count; ++i) poly << QPoint(points[i].x, points[i].y);
    painter_->save();
    painter_->setRenderHint(QPainter::Antialiasing, true);
    painter_->setPen(ToQColor(outline));
    painter_->setBrush(ToQColor(fill));
    painter_->drawPolygon(poly);
    painter_->restore();
}

void QtCanvas::SelectFont(const FontSpec& font) {
    if (glyphs_ && font == spec_) return;  // the same font again: nothing to look up
    Flush();
    // These pointers lead into the old font's glyph table, so they must go together with glyphs_;
    // the strips themselves stay in the cache. The Flush before it also ensures that a gathered
    // row never mixes two fonts' heights.
    strips_.clear();
    spec_ = font;
    glyphs_ = nullptr;
    font_ = fonts_.Get(font);
    metrics_ = QFontMetrics(font_);
    if (painter_) painter_->setFont(font_);
}

void QtCanvas::DrawText(int x, int y, const std::string& text, Colour fg, Colour bg) {
    Flush();
    if (!painter_ || text.empty()) return;
    // A blank (the margin beside every row) inks nothing: its background
    // is all there is to draw, without laying the text out.
    if (text == " ") {
        if (!glyphs_) glyphs_ = &fonts_.Glyphs(spec_);
        painter_->fillRect(QRect(x, y, glyphs_->Advance(' '), glyphs_->Height()), ToQColor(bg));
        return;
    }
    const QString s = FromAnsi(text);
    painter_->fillRect(QRect(x, y, metrics_.horizontalAdvance(s), metrics_.height()), ToQColor(bg));
    painter_->setPen(ToQColor(fg));
    painter_->drawText(x, y + metrics_.ascent(), s);
}

// Needs a painter. The answer is worked out once (-1 is not yet known, 0 no, 1 yes) and then kept,
// so the painter's transform and composition mode must not change between runs of cells.
bool QtCanvas::CopiesCells() {
    // Pixels can be copied one to one only without scaling or turning.
    if (copies_ < 0) {
        QPaintDevice* device = painter_->device();
        copies_ = device && device->devicePixelRatio() == 1 && painter_->worldTransform().isIdentity();
        // An image of plain pixels takes the cells directly.
        if (copies_ && device->devType() == QInternal::Image &&
            painter_->compositionMode() == QPainter::CompositionMode_SourceOver) {
            auto* image = static_cast<QImage*>(device);
            const QImage::Format f = image->format();
            // An opaque pixel has the same 32 bits in all three formats, so the strips' RGB32
            // pixels can be copied in unchanged.
            if (f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied) {
                target_ = image;
                // The clip the canvas is made with stays for its life.
                targetClip_ = image->rect();
                if (painter_->hasClipping()) targetClip_ &= painter_->clipBoundingRect().toAlignedRect();
            }
        }
    }
    return copies_ == 1;
}

namespace {

// Copies the columns from..to (exclusive) of a cell's lines.
void CopyCell(uchar* target, qsizetype targetStride, const uchar* cell, qsizetype cellStride, int from, int to,
              int lines) {
    // Strides and offsets are in bytes, 4 to a pixel. The caller must already have limited from,
    // to and lines to what both images hold.
    const std::size_t bytes = static_cast<std::size_t>(to - from) * 4;
    target += from * 4;
    cell += from * 4;
    for (int line = 0; line < lines; ++line) std::memcpy(target + line * targetStride, cell + line * cellStride, bytes);
}

}  // namespace

// Takes one of three ways: drawing each cell, copying into the target image, or gathering into
// row_ for a later Flush.
void QtCanvas::DrawCells(int x, int y, const std::string& text, int cellWidth, Colour fg, Colour bg) {
    if (!painter_ || text.empty()) return;
    if (!glyphs_) glyphs_ = &fonts_.Glyphs(spec_);
    const int count = static_cast<int>(text.size());
    GlyphTable& table = *glyphs_;
    const QRgb ink = qRgb(fg.r, fg.g, fg.b), paper = qRgb(bg.r, bg.g, bg.b);
    // Row pixels are addressed by canvas x, so a negative x would write before the buffer; a width
    // of 0 or less has no strip to copy from.
    if (!CopiesCells() || x < 0 || cellWidth <= 0) {
        Flush();
        for (int k = 0; k < count; ++k)
            table.DrawCell(*painter_, x + k * cellWidth, y, cellWidth, ink, paper,
                           static_cast<unsigned char>(text[static_cast<std::size_t>(k)]));
        return;
    }
    // The few colour pairs of a screen, looked up once each.
    GlyphTable::CellStrip* found = nullptr;
    for (const StripKey& k : strips_)
        if (k.ink == ink && k.paper == paper && k.width == cellWidth) found = k.strip;
    if (!found) {
        found = &table.Strip(ink, paper, cellWidth);
        strips_.push_back({ink, paper, cellWidth, found});
    }
    GlyphTable::CellStrip& strip = *found;
    const qsizetype cellStride = strip.image.bytesPerLine();
    if (target_) {
        // Straight into the image, inside the painter's clip.
        Flush();
        const QRect& clip = targetClip_;
        const int top = std::max(y, clip.top()), bottom = std::min(y + table.Height(), clip.bottom() + 1);
        if (top >= bottom) return;
        const qsizetype stride = target_->bytesPerLine();
        uchar* rowStart = target_->bits() + static_cast<qsizetype>(top) * stride;
        for (int k = 0; k < count; ++k) {
            const int left = x + k * cellWidth;
            // The columns of this cell inside the clip: for a cell 8 wide at 8 and a clip starting
            // at 10, from is 2 and to is 8.
            const int from = std::max(0, clip.left() - left), to = std::min(cellWidth, clip.right() + 1 - left);
            if (from >= to) continue;
            const uchar* cell = table.Cell(strip, ink, paper, cellWidth,
                                           static_cast<unsigned char>(text[static_cast<std::size_t>(k)]));
            CopyCell(rowStart + static_cast<qsizetype>(left) * 4, stride, cell + (top - y) * cellStride, cellStride,
                     from, to, bottom - top);
        }
        return;
    }
    // Only one row is gathered at a time, so a run at another y first draws the one waiting.
    if (rowRight_ > rowLeft_ && y != rowY_) Flush();
    rowY_ = y;
    const int right = x + count * cellWidth;
    // Reaching at least to the right edge of the bounds saves growing again for each run. The old
    // lines are copied over because cells gathered earlier in this row are not drawn yet.
    if (row_.isNull() || row_.width() < right || row_.height() != table.Height()) {
        QImage wider(std::max({right, bounds_.right() + 1, row_.width()}), table.Height(), QImage::Format_RGB32);
        for (int line = 0; !row_.isNull() && row_.height() == table.Height() && line < table.Height(); ++line)
            std::memcpy(wider.scanLine(line), row_.constScanLine(line), static_cast<std::size_t>(row_.bytesPerLine()));
        row_ = std::move(wider);
    }
    if (rowRight_ <= rowLeft_) {
        rowLeft_ = x;
        rowRight_ = right;
    } else {
        rowLeft_ = std::min(rowLeft_, x);
        rowRight_ = std::max(rowRight_, right);
    }
    const qsizetype rowStride = row_.bytesPerLine();
    uchar* target = row_.bits() + static_cast<qsizetype>(x) * 4;
    for (int k = 0; k < count; ++k, target += static_cast<qsizetype>(cellWidth) * 4) {
        const uchar* cell =
            table.Cell(strip, ink, paper, cellWidth, static_cast<unsigned char>(text[static_cast<std::size_t>(k)]));
        CopyCell(target, rowStride, cell, cellStride, 0, cellWidth, table.Height());
    }
}

void QtCanvas::Flush() {
    if (!painter_) return;
    if (rowRight_ > rowLeft_) {
        painter_->drawImage(QPoint(rowLeft_, rowY_), row_, QRect(rowLeft_, 0, rowRight_ - rowLeft_, row_.height()));
        // Equal edges mean that nothing is waiting, so a second Flush does nothing; row_ keeps its
        // memory for the next row.
        rowLeft_ = rowRight_ = 0;
    }
}


void QtCanvas::DrawTextTransparent(int x, int y, const std::string& text, Colour fg) {
    Flush();
    if (!painter_ || text.empty()) return;
    painter_->setPen(ToQColor(fg));
    // Qt places text by its baseline while y is the top of the line, so the ascent is added.
    painter_->drawText(x, y + metrics_.ascent(), FromAnsi(text));
}

// Uses the same metrics as the background in DrawText, so the width matches what is painted there;
// it works without a painter.
int QtCanvas::TextWidth(const std::string& text) { return metrics_.horizontalAdvance(FromAnsi(text)); }

int QtCanvas::TextHeight(const std::string&) { return metrics_.height(); }

Rect QtCanvas::Bounds() const { return FromQRect(bounds_); }

}  // namespace vrk
