#include "platform/qt/qt_canvas.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPolygon>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "platform/qt/qt_text.h"

namespace vrk {
namespace {

bool SameFace(const std::string& a, const char* b) {
    return QString::fromStdString(a).compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

QFont::Weight WeightFor(int w) {
    return static_cast<QFont::Weight>(std::clamp(w <= 0 ? 400 : w, 100, 900));
}

}  // namespace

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

std::unique_ptr<GlyphTable> GlyphTable::Build(const QFont& font) {
    auto table = std::make_unique<GlyphTable>();
    const QFontMetrics metrics(font);
    table->ascent = metrics.ascent();
    table->height = metrics.height();
    for (int code = 0; code < 256; ++code) {
        const QString s = FromAnsi(std::string(1, static_cast<char>(code)));
        Glyph& g = table->glyphs[static_cast<std::size_t>(code)];
        g.advance = metrics.horizontalAdvance(s);
        if (code == ' ') continue;
        // Laid out as text drawing lays out a single character, so the
        // face falls back the same way for characters the font lacks.
        QTextLayout layout(s, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        if (runs.isEmpty() || runs.front().glyphIndexes().isEmpty()) continue;
        const QGlyphRun& run = runs.front();
        const QRawFont face = run.rawFont();
        auto it = std::find(table->faces.begin(), table->faces.end(), face);
        if (it == table->faces.end()) it = table->faces.insert(table->faces.end(), face);
        g.face = static_cast<int>(it - table->faces.begin());
        g.index = run.glyphIndexes().front();
    }
    return table;
}

FontCache::Key FontCache::KeyOf(const FontSpec& desc) {
    return {desc.face, desc.height, desc.width, desc.weight, desc.pointSize, desc.fixedPitch};
}

const GlyphTable& FontCache::Glyphs(const FontSpec& desc) {
    std::unique_ptr<GlyphTable>& table = glyphs_[KeyOf(desc)];
    if (!table) table = GlyphTable::Build(Get(desc));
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
    font.setKerning(false);
    if (desc.fixedPitch) {
        font.setFixedPitch(true);
        font.setStyleHint(QFont::TypeWriter);
    }
    if (desc.height > 0) {
        // The cell height (ascent + descent) is what the program asks for.
        QFont probe = font;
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

void QtCanvas::FillRect(const Rect& r, Colour c) {
    if (painter_ && r.Width() > 0 && r.Height() > 0) painter_->fillRect(ToQRect(r), ToQColor(c));
}

void QtCanvas::Line(Point from, Point to, Colour c, int width) {
    if (!painter_) return;
    painter_->save();
    painter_->setPen(QPen(ToQColor(c), std::max(1, width), Qt::SolidLine, Qt::FlatCap));
    painter_->drawLine(from.x, from.y, to.x, to.y);
    painter_->restore();
}

void QtCanvas::Ellipse(const Rect& r, Colour fill, Colour outline) {
    if (!painter_) return;
    painter_->save();
    painter_->setRenderHint(QPainter::Antialiasing, true);
    painter_->setPen(ToQColor(outline));
    painter_->setBrush(ToQColor(fill));
    painter_->drawEllipse(QRect(r.left, r.top, r.Width() - 1, r.Height() - 1));
    painter_->restore();
}

void QtCanvas::Polygon(const Point* points, int count, Colour fill, Colour outline) {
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
    spec_ = font;
    glyphs_ = nullptr;
    font_ = fonts_.Get(font);
    metrics_ = QFontMetrics(font_);
    if (painter_) painter_->setFont(font_);
}

void QtCanvas::DrawText(int x, int y, const std::string& text, Colour fg, Colour bg) {
    if (!painter_ || text.empty()) return;
    const QString s = FromAnsi(text);
    painter_->fillRect(QRect(x, y, metrics_.horizontalAdvance(s), metrics_.height()), ToQColor(bg));
    painter_->setPen(ToQColor(fg));
    painter_->drawText(x, y + metrics_.ascent(), s);
}

void QtCanvas::DrawCells(int x, int y, const std::string& text, int cellWidth, Colour fg, Colour bg) {
    if (!painter_ || text.empty()) return;
    if (!glyphs_) glyphs_ = &fonts_.Glyphs(spec_);
    const GlyphTable& table = *glyphs_;
    const int count = static_cast<int>(text.size());
    painter_->fillRect(QRect(x, y, count * cellWidth, table.height), ToQColor(bg));
    painter_->setPen(ToQColor(fg));
    // Nearly always one face draws the whole run; a character the font
    // lacks comes from the face it falls back on, in a run of its own.
    const QPointF origin(x, y + table.ascent);
    for (int face = 0; face < static_cast<int>(table.faces.size()); ++face) {
        QList<quint32> indexes;
        QList<QPointF> positions;
        for (int k = 0; k < count; ++k) {
            const GlyphTable::Glyph& g = table.glyphs[static_cast<unsigned char>(text[static_cast<std::size_t>(k)])];
            if (g.face != face) continue;
            indexes.push_back(g.index);
            positions.push_back(QPointF(k * cellWidth, 0));
        }
        if (indexes.isEmpty()) continue;
        QGlyphRun run;
        run.setRawFont(table.faces[static_cast<std::size_t>(face)]);
        run.setGlyphIndexes(indexes);
        run.setPositions(positions);
        painter_->drawGlyphRun(origin, run);
    }
}

void QtCanvas::DrawTextTransparent(int x, int y, const std::string& text, Colour fg) {
    if (!painter_ || text.empty()) return;
    painter_->setPen(ToQColor(fg));
    painter_->drawText(x, y + metrics_.ascent(), FromAnsi(text));
}

int QtCanvas::TextWidth(const std::string& text) { return metrics_.horizontalAdvance(FromAnsi(text)); }

int QtCanvas::TextHeight(const std::string&) { return metrics_.height(); }

Rect QtCanvas::Bounds() const { return FromQRect(bounds_); }

}  // namespace vrk
