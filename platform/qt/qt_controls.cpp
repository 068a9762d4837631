/*
 * Paints the dialog controls by hand, so that their look follows the spec's colours and not the
 * desktop style. Each setter stores its values and calls update, and paintEvent later draws from
 * the stored state, layer over layer, so the order of the drawing calls matters. Owner-drawn
 * buttons and pictures wrap the painter in a QtCanvas and leave the drawing to a callback.
 */
#include "platform/qt/qt_controls.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/dialog.h"
#include "platform/qt/qt_canvas.h"

namespace vrk {
namespace {

const QColor FaceGrey(192, 192, 192);
const QColor ShadowGrey(128, 128, 128);

}  // namespace

// Finds the letter marked with a single "&", in lower case. In "Save && E&xit" the doubled mark is
// stepped over as a pair and the result is 'x'. A lone "&" at the very end marks nothing, and
// without a marked letter the result is a null QChar.
QChar AccessLetter(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;  // "&&" is an ampersand
            continue;
        }
        return caption[i + 1].toLower();
    }
    return QChar();
}

RaisedButton::RaisedButton(const QString& caption, QWidget* parent) : ImmediateAccess<QPushButton>(caption, parent) {}

void RaisedButton::SetColours(bool has, QColor text, QColor face) {
    hasColours_ = has;
    text_ = text;
    face_ = face;
    update();
}

void RaisedButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    const bool sunken = isDown() || isChecked();
    // The black outline is 2 pixels wide on the default button, so a default button of 80 by 24
    // has a face of 76 by 20.
    const int outline = isDefault() ? 2 : 1;

    p.fillRect(r, Qt::black);
    const QRect face = r.adjusted(outline, outline, -outline, -outline);
    p.fillRect(face, hasColours_ ? face_ : FaceGrey);
    if (face.width() > 4 && face.height() > 4) {
        if (sunken) {
            p.fillRect(QRect(face.left(), face.top(), face.width(), 1), ShadowGrey);
            p.fillRect(QRect(face.left(), face.top(), 1, face.height()), ShadowGrey);
        } else {
            // Light from the top left: two pixels white, two pixels shadow.
            for (int i = 0; i < 2; ++i) {
                p.fillRect(QRect(face.left(), face.top() + i, face.width() - i, 1), Qt::white);
                p.fillRect(QRect(face.left() + i, face.top(), 1, face.height() - i), Qt::white);
                // The shadow is drawn after the white, so it wins the corner pixels that both
                // cover. Since each inner line is one pixel shorter, the two meet along a diagonal
                // at the top right and bottom left.
                p.fillRect(QRect(face.left() + i, face.bottom() - i, face.width() - i, 1), ShadowGrey);
                p.fillRect(QRect(face.right() - i, face.top() + i, 1, face.height() - i), ShadowGrey);
            }
        }
    }

    QRect textArea = face.adjusted(3, 3, -3, -3);
    if (sunken) textArea.translate(1, 1);
    p.setFont(font());
    if (!isEnabled()) {
        // A white copy one pixel down and to the right, with the grey text drawn over it
        // afterwards, makes the caption look engraved.
        p.setPen(Qt::white);
        p.drawText(textArea.translated(1, 1), Qt::AlignCenter | Qt::TextShowMnemonic, text());
        p.setPen(ShadowGrey);
    } else {
        p.setPen(hasColours_ ? text_ : QColor(Qt::black));
    }
    p.drawText(textArea, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        const QRect caption = p.boundingRect(textArea, Qt::AlignCenter | Qt::TextShowMnemonic, text());
        QPen dots(QColor(Qt::black), 1, Qt::DotLine);
        p.setPen(dots);
        // drawRect reaches one pixel beyond the rectangle's width and height, hence 3 at the right
        // and bottom against 2 at the left and top: the dots keep 2 pixels inside the face on all
        // sides.
        p.drawRect(caption.adjusted(-2, -1, 1, 0).intersected(face.adjusted(2, 2, -3, -3)));
    }
}

StaticControl::StaticControl(const QString& text, unsigned style, QWidget* parent)
    : QWidget(parent), text_(text), style_(style) {
    // Mouse events pass through to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StaticControl::SetText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    update();
}

void StaticControl::SetColours(bool has, QColor text, QColor background, QColor brush) {
    hasColours_ = has;
    textColour_ = text;
    background_ = background;
    brush_ = brush;
    update();
}

void StaticControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    if (hasColours_) p.fillRect(r, brush_);
    if (style_ & StyleBorder) {
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    // Vertical centring forces a single line, even if a wrapping style is set as well. Without any
    // of these styles the text wraps at words.
    int align = ((style_ & StyleMiddle) ? Qt::AlignVCenter : Qt::AlignTop) | Qt::TextShowMnemonic |
                ((style_ & (StyleNoWrap | StyleMiddle)) ? Qt::TextSingleLine
                 : (style_ & StyleWrapAnywhere) ? Qt::TextWrapAnywhere
                                                : Qt::TextWordWrap);
    if (style_ & StyleCentre)
        align |= Qt::AlignHCenter;
    else if (style_ & StyleRight)
        align |= Qt::AlignRight;
    else
        align |= Qt::AlignLeft;
    p.setFont(font());
    p.setPen(!isEnabled() ? ShadowGrey : hasColours_ ? textColour_ : QColor(Qt::black));
    if (hasColours_ && brush_ != background_) {
        // The text sits on its own background, as an opaque text draw does.
        const QRect cells = p.boundingRect(r, align, text_);
        // Clipped to the control, since the measured text can be larger than the space it has.
        p.fillRect(cells & r, background_);
    }
    p.drawText(r, align, text_);
}

// Takes text and colours from StaticControl, with no style bits, and replaces only the painting.
GroupBoxControl::GroupBoxControl(const QString& caption, QWidget* parent) : StaticControl(caption, 0, parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void GroupBoxControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    const QFontMetrics fm(font());
    const QRect r = rect();
    // The frame's top edge runs through the middle of the caption: with a font height of 16 it
    // lies at y = 8.
    const int top = fm.height() / 2;
    // Etched: a dark line with a white one beside it.
    p.setPen(ShadowGrey);
    p.drawRect(QRect(r.left(), r.top() + top, r.width() - 2, r.height() - top - 2));
    p.setPen(Qt::white);
    p.drawRect(QRect(r.left() + 1, r.top() + top + 1, r.width() - 2, r.height() - top - 2));
    if (text_.isEmpty()) return;
    const QRect caption = p.boundingRect(QRect(r.left() + 8, r.top(), r.width() - 16, fm.height()),
                                         Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, text_);
    const QColor background = hasColours_ ? background_ : parentWidget()->palette().color(QPalette::Window);
    // Wipes out the frame behind the caption, with 2 pixels to spare on each side, so it must come
    // after the lines and before the text.
    p.fillRect(caption.adjusted(-2, 0, 2, 0), background);
    p.setPen(!isEnabled() ? ShadowGrey : hasColours_ ? textColour_ : QColor(Qt::black));
    p.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, text_);
}

OwnerDrawButton::OwnerDrawButton(FontCache& fonts, OwnerDrawFn draw, QWidget* parent)
    : QAbstractButton(parent), fonts_(fonts), draw_(std::move(draw)) {
    // The button takes the focus by the Tab key but not by a click.
    setFocusPolicy(Qt::TabFocus);
}

void OwnerDrawButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The canvas lives for this one paint event, so the callback must not keep a reference to it.
    QtCanvas canvas(fonts_, &p, rect());
    if (draw_) draw_(canvas, isDown());
}

PictureControl::PictureControl(FontCache& fonts, DrawFn draw, ClickFn click, QWidget* parent)
    : QWidget(parent), fonts_(fonts), draw_(std::move(draw)), click_(std::move(click)) {}

void PictureControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QtCanvas canvas(fonts_, &p, rect());
    if (draw_) draw_(canvas, pressed_);
}

// Qt sends the release to the widget that got the press, even when the pointer has left it, so
// pressed_ is cleared in the end.
void PictureControl::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    pressed_ = true;
    update();
}

void PictureControl::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    update();
    // A release outside the picture cancels the click. The callback comes last, when the picture
    // already counts as released.
    if (rect().contains(e->position().toPoint()) && click_) click_();
}

}  // namespace vrk
