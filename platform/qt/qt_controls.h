// The controls the program draws itself: the raised push button, the
// static text, the owner-drawn button and the owner-drawn picture.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <functional>

#include "platform/canvas.h"
#include "platform/types.h"

namespace vrk {

class FontCache;

// The access letter of a caption ("&Ja": 'j'), or a null character.
QChar AccessLetter(const QString& caption);

// A button whose access key clicks it at once, as the old dialogs did
// (Qt animates the click over a tenth of a second).
template <class Button>
class ImmediateAccess : public Button {
public:
    using Button::Button;

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Shortcut && this->isEnabled()) {
            this->setFocus(Qt::ShortcutFocusReason);
            this->click();
            return true;
        }
        return Button::event(e);
    }
};
using CheckBoxControl = ImmediateAccess<QCheckBox>;
using RadioControl = ImmediateAccess<QRadioButton>;

// A push button drawn raised in three dimensions: light grey face, white
// top and left edge, dark grey bottom and right edge, a black outline
// (two pixels for the default button); sunken while pressed. The caption
// shows its "&" letter underlined.
class RaisedButton : public ImmediateAccess<QPushButton> {
public:
    RaisedButton(const QString& caption, QWidget* parent);
    void SetColours(bool has, QColor text, QColor face);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool hasColours_ = false;
    QColor text_;
    QColor face_;
};

// Static text: top-aligned (or one line in the middle), left, centred or
// right, wrapped at words (unless StyleNoWrap), the "&" letter
// underlined, optionally with a black border. Clicks go through it to the window beneath.
class StaticControl : public QWidget {
public:
    StaticControl(const QString& text, unsigned style, QWidget* parent);
    void SetText(const QString& text);
    QString Text() const { return text_; }
    // brush fills the control; background lies behind the text only.
    void SetColours(bool has, QColor text, QColor background, QColor brush);

protected:
    void paintEvent(QPaintEvent* e) override;

    QString text_;
    unsigned style_;
    bool hasColours_ = false;
    QColor textColour_;
    QColor background_;
    QColor brush_;
};

// A group box: an etched frame whose caption sits on its top edge. It
// lies beneath the controls it frames and takes no clicks.
class GroupBoxControl : public StaticControl {
public:
    GroupBoxControl(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// Painting a control by its owner: the canvas, and whether the mouse
// holds the control down.
using OwnerDrawFn = std::function<void(Canvas&, bool pressed)>;

// A push button its owner paints, pressed or not; a click is reported
// when the button is released over itself. A click does not take the
// keyboard focus.
class OwnerDrawButton : public QAbstractButton {
public:
    OwnerDrawButton(FontCache& fonts, OwnerDrawFn draw, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    FontCache& fonts_;
    OwnerDrawFn draw_;
};

// An owner-drawn area: painting asks the owner to draw on a canvas; a
// click is reported when the picture is clickable.
class PictureControl : public QWidget {
public:
    using DrawFn = OwnerDrawFn;
    using ClickFn = std::function<void()>;
    PictureControl(FontCache& fonts, DrawFn draw, ClickFn click, QWidget* parent);
    bool Pressed() const { return pressed_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    FontCache& fonts_;
    DrawFn draw_;
    ClickFn click_;
    bool pressed_ = false;
};

}  // namespace vrk
