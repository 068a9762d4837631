#include "platform/qt/qt_canvas.h"

#include <QFontMetricsF>
#include <QPolygon>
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

QString FontCache::FamilyFor(const FontSpec& spec) {
    if (spec.fixedPitch || SameFace(spec.face, "Courier") || SameFace(spec.face, "Courier New") ||
        SameFace(spec.face, "Fixedsys") || SameFace(spec.face, "Terminal"))
        return QStringLiteral("Liberation Mono");
    if (SameFace(spec.face, "Times New Roman") || SameFace(spec.face, "Times") ||
        SameFace(spec.face, "Tms Rmn") || SameFace(spec.face, "MS Serif"))
        return QStringLiteral("Liberation Serif");
    if (spec.face.empty() || SameFace(spec.face, "Arial") || SameFace(spec.face, "MS Sans Serif") ||
        SameFace(spec.face, "System") || SameFace(spec.face, "Helv") ||
        SameFace(spec.face, "Helvetica"))
        return QStringLiteral("Liberation Sans");
    return QString::fromStdString(spec.face);
}

const QFont& FontCache::Get(const FontSpec& spec) {
    Key key{spec.face, spec.height, spec.width, spec.weight, spec.pointSize, spec.fixedPitch};
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;

    QFont font;
    // Both family fields, so that painting on a widget keeps the face.
    font.setFamily(FamilyFor(spec));
    font.setFamilies({FamilyFor(spec)});
    font.setWeight(WeightFor(spec.weight));
    font.setKerning(false);
    if (spec.fixedPitch) {
        font.setFixedPitch(true);
        font.setStyleHint(QFont::TypeWriter);
    }
    if (spec.height > 0) {
        // The cell height (ascent + descent) is what the program asks for.
        QFont probe = font;
        probe.setPixelSize(100);
        const QFontMetricsF m(probe);
        const double cell = m.ascent() + m.descent();
        const int pixels = cell > 0 ? static_cast<int>(std::lround(spec.height * 100.0 / cell)) : spec.height;
        font.setPixelSize(std::max(1, pixels));
    } else if (spec.height < 0) {
        font.setPixelSize(-spec.height);  // the character height without leading
    } else {
        font.setPointSize(spec.pointSize > 0 ? spec.pointSize : 10);
    }
    if (spec.width > 0) {
        const QFontMetricsF m(font);
        const double natural = spec.fixedPitch ? m.horizontalAdvance(QLatin1Char('M')) : m.averageCharWidth();
        if (natural > 0) {
            const int stretch = static_cast<int>(std::lround(100.0 * spec.width / natural));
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

void QtCanvas::DrawTextTransparent(int x, int y, const std::string& text, Colour fg) {
    if (!painter_ || text.empty()) return;
    painter_->setPen(ToQColor(fg));
    painter_->drawText(x, y + metrics_.ascent(), FromAnsi(text));
}

int QtCanvas::TextWidth(const std::string& text) { return metrics_.horizontalAdvance(FromAnsi(text)); }

int QtCanvas::TextHeight(const std::string&) { return metrics_.height(); }

Rect QtCanvas::Bounds() const { return FromQRect(bounds_); }

}  // namespace vrk
