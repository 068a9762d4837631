#include "platform/qt/qt_windows.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_screen_flush.h"
#include "platform/qt/qt_text.h"

namespace vrk {
namespace {

int MouseKeyState(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
    int state = 0;
    if (buttons & Qt::LeftButton) state |= MkLButton;
    if (buttons & Qt::RightButton) state |= MkRButton;
    if (buttons & Qt::MiddleButton) state |= MkMButton;
    if (mods & Qt::ShiftModifier) state |= MkShift;
    if (mods & Qt::ControlModifier) state |= MkControl;
    return state;
}

// The local files of a drag, as the program's names; names the program's
// character set cannot hold are left out.
std::vector<std::string> DroppedFiles(const QMimeData* data, bool& skipped) {
    std::vector<std::string> names;
    skipped = false;
    if (!data || !data->hasUrls()) return names;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) continue;
        std::string name;
        // On failure ToAnsi leaves '?' in the name, which would then stand for a different file,
        // so such a name is never passed on.
        if (ToAnsi(url.toLocalFile(), name))
            names.push_back(name);
        else
            skipped = true;
    }
    return names;
}

}  // namespace

ClientWidget::ClientWidget(QtHost& host, WindowId id, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), host_(host), id_(id) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    // Without this Qt may merge several quick key presses into one event.
    setAttribute(Qt::WA_KeyCompression, false);
}

bool ClientWidget::event(QEvent* e) {
    // Tab belongs to the program, not to the focus chain.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            // Called directly, because QWidget::event would use Tab to move the focus.
            keyPressEvent(k);
            PaintNow();
            return true;
        }
    }
    if (e->type() == QEvent::ShortcutOverride) {
        // Keys with Alt stay menu shortcuts; all others reach the program first.
        auto* k = static_cast<QKeyEvent*>(e);
        if (!(k->modifiers() & Qt::AltModifier)) {
            // An accepted override makes Qt send the key as an ordinary press instead of firing a
            // shortcut.
            e->accept();
            return true;
        }
    }
    const bool done = QWidget::event(e);
    if (e->type() == QEvent::KeyPress) PaintNow();
    return done;
}

void ClientWidget::SetBuffered(bool on) {
    buffered_ = on;
    // Every pixel comes from the image, so Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent, on);
    if (on) setAutoFillBackground(false);
    // A null image never matches the size wanted in PaintBuffered, so the next paint makes a new
    // one and marks the whole client stale.
    surface_ = QImage();
    stale_ = QRegion();
}

void ClientWidget::Invalidate(const QRect* area) {
    const QRect r = area ? *area & rect() : rect();
    // update() alone would only copy the old image back to the screen; the procedure is asked to
    // paint just what is in stale_.
    if (buffered_) stale_ += r;
    update(r);
}

void ClientWidget::ScrollContents(int dx, int dy, const QRect& r) {
    if (!buffered_ || surface_.isNull()) {
        scroll(dx, dy, r);
        return;
    }
    const QRect area = r & rect() & surface_.rect();
    if (area.isEmpty()) return;
    // A copy is needed because source and target overlap within the same image.
    const QImage moved = surface_.copy(area);
    {
        QPainter p(&surface_);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setClipRect(area);
        p.drawImage(area.topLeft() + QPoint(dx, dy), moved);
    }
    // What was still to be painted moves along; the uncovered strip is new.
    const QRegion inside = stale_ & area;
    // Taken out before the moved region is added, or the old place would stay marked as well. With
    // an area of rows 0 to 99 and dy = -10, a stale row 50 becomes row 40, and rows 90 to 99 are
    // marked as the uncovered strip.
    stale_ -= inside;
    stale_ += inside.translated(dx, dy) & area;
    stale_ += QRegion(area) - QRegion(area.translated(dx, dy));
    update(area);
}

void ClientWidget::DeliverPaint(QPainter& painter, const QRegion& area, bool split) {
    QtCanvas canvas(host_.Fonts(), &painter, rect());
    Message m;
    m.kind = MsgKind::Paint;
    m.canvas = &canvas;
    // Split: a few separate areas (a row and another row) each by itself;
    // many as the one rectangle around them.
    constexpr int FewAreas = 4;
    // Three rectangles give three Paint messages; five give one for their bounding rectangle.
    if (split && area.rectCount() <= FewAreas) {
        for (const QRect& r : area) {
            if (!host_.WindowExists(id_)) return;
            m.paintArea = FromQRect(r);
            host_.Deliver(id_, m);
        }
    } else {
        // This may take in pixels outside the region; for a buffered client the clip set in
        // PaintBuffered leaves those untouched.
        m.paintArea = FromQRect(area.boundingRect());
        host_.Deliver(id_, m);
    }
}

void ClientWidget::PaintStale(const QRegion& area) {
    const QRegion fresh = area & stale_;
    if (fresh.isEmpty()) return;
    stale_ -= fresh;
    QPainter sp(&surface_);
    sp.setClipRegion(fresh);
    const QColor background = palette().color(QPalette::Window);
    for (const QRect& r : fresh) sp.fillRect(r, background);
    DeliverPaint(sp, fresh, true);
}

void ClientWidget::DrawSurface(QPainter& painter, const QRegion& area) const {
    const qreal ratio = surface_.devicePixelRatio();
    for (const QRect& r : area) {
        const QRectF source(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio);
        painter.drawImage(QRectF(r), surface_, source);
    }
}

void ClientWidget::PaintBuffered(QPaintEvent* e) {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (surface_.size() != pixels) {
        surface_ = QImage(pixels, QImage::Format_RGB32);
        surface_.setDevicePixelRatio(ratio);
        stale_ = rect();
    }
    host_.BeginPaint(id_);
    PaintStale(e->region());
    host_.EndPaint(id_);
    QPainter painter(this);
    DrawSurface(painter, e->region());
    host_.DrawCaret(id_, painter);
}

QRegion ClientWidget::ShowNow(const QRegion& area) {
    if (!buffered_ || surface_.isNull() || surface_.size() != size()) return {};
    const QRegion open = DirectArea(*this, area);
    if (open.isEmpty()) return {};
    // All of the area is painted into the kept picture; what lies beneath
    // other widgets reaches the screen with Qt's paint of it.
    host_.BeginPaint(id_);
    PaintStale(area);
    host_.EndPaint(id_);
    return FlushDirect(*this, open, surface_, host_.CaretCell(id_)) ? open : QRegion();
}

void ClientWidget::UpdateNow(const QRect& area) {
    // What the program marked there waits for the paint that follows.
    if (stale_.intersects(area)) {
        update(area);
        return;
    }
    // Nothing to paint first: a cell (the caret's) in the open goes to the screen as it is.
    if (buffered_ && FlushDirectCell(*this, area, surface_, host_.CaretCell(id_))) return;
    const QRegion rest = QRegion(area) - ShowNow(area);
    if (!rest.isEmpty()) update(rest);
}

void ClientWidget::paintEvent(QPaintEvent* e) {
    if (buffered_) {
        PaintBuffered(e);
        return;
    }
    QPainter painter(this);
    host_.BeginPaint(id_);
    DeliverPaint(painter, e->region(), false);
    host_.EndPaint(id_);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    host_.DrawCaret(id_, painter);
}

void ClientWidget::resizeEvent(QResizeEvent*) { host_.ClientResized(id_); }

void ClientWidget::keyPressEvent(QKeyEvent* e) {
    host_.NoteInput(e->modifiers());
    // Every key press reaches the window as a key-down, as a keyboard
    // sends one for every key: one the program has no code for comes as
    // code 0, so that the window still learns the modifiers held with it.
    const int code = VirtualKeyOfEvent(e->key(), e->modifiers(), e->text());
    const bool alt = e->modifiers() & Qt::AltModifier;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    // Noted before delivery, so the host already counts the key as down while the procedure
    // handles the message.
    if (code) host_.NoteKey(code, true);
    Message down;
    down.kind = alt ? MsgKind::SysKeyDown : MsgKind::KeyDown;
    down.wParam = code;
    host_.Deliver(id_, down);
    // The Delete key types nothing (its key-down deletes), whatever text
    // the window system gives it.
    if (ctrl || alt || e->key() == Qt::Key_Delete || !host_.WindowExists(id_)) return;
    std::vector<int> chars;
    // A fixed character for the key takes the place of the event's text.
    const int fixed = FixedKeyChar(e->key());
    if (fixed >= 0) {
        chars.push_back(fixed);
    } else {
        for (char32_t u : e->text().toUcs4()) {
            const int c = CharToAnsi(u);
            // Zero and -1 are both dropped, but only a missing printable character beeps; control
            // characters vanish silently.
            if (c > 0)
                chars.push_back(c);
            else if (u >= 0x20)
                host_.Beep();  // a character the program's character set cannot hold
        }
    }
    for (int c : chars) {
        if (!host_.WindowExists(id_)) return;
        Message m;
        m.kind = MsgKind::Char;
        m.wParam = c;
        host_.Deliver(id_, m);
    }
}

void ClientWidget::PaintNow() {
    // What a key changed reaches the screen at once, not at the next turn
    // of the event loop, and without waiting for the display server where
    // that can be done; the rest of the window (the status line) follows
    // with Qt's paint in the next turn.
    if (!buffered_ || stale_.isEmpty() || !isVisible()) return;
    const QRegion area = stale_ & rect();
    // Qt paints the area again in the next turn (it was marked for it): a
    // few rows are worth the second copy, most of the window is not.
    qsizetype pixels = 0;
    for (const QRect& r : area) pixels += qsizetype(r.width()) * r.height();
    if (pixels > qsizetype(width()) * height() / 4 || ShowNow(area).isEmpty()) repaint(area);
}

void ClientWidget::keyReleaseEvent(QKeyEvent* e) {
    host_.NoteInput(e->modifiers());
    // A held key thus gives repeated key-downs but a single KeyUp when it is really let go.
    if (e->isAutoRepeat()) return;
    const int code = VirtualKeyOfEvent(e->key(), e->modifiers(), e->text());
    // Unlike a press, a release without a code is not reported.
    if (!code) return;
    host_.NoteKey(code, false);
    Message m;
    m.kind = MsgKind::KeyUp;
    m.wParam = code;
    host_.Deliver(id_, m);
}

void ClientWidget::SendMouse(MsgKind kind, QMouseEvent* e) {
    host_.NoteInput(e->modifiers());
    Message m;
    m.kind = kind;
    const QPoint p = e->position().toPoint();
    m.x = p.x();
    m.y = p.y();
    m.buttons = MouseKeyState(e->buttons(), e->modifiers());
    host_.Deliver(id_, m);
}

void ClientWidget::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        SendMouse(MsgKind::LButtonDown, e);
    else if (e->button() == Qt::RightButton)
        SendMouse(MsgKind::RButtonDown, e);
    else if (e->button() == Qt::MiddleButton)
        SendMouse(MsgKind::MButtonDown, e);
}

void ClientWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) SendMouse(MsgKind::LButtonUp, e);
}

void ClientWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        SendMouse(MsgKind::LButtonDblClk, e);
    else if (e->button() == Qt::RightButton)
        SendMouse(MsgKind::RButtonDown, e);
    else if (e->button() == Qt::MiddleButton)
        SendMouse(MsgKind::MButtonDown, e);
}

void ClientWidget::mouseMoveEvent(QMouseEvent* e) { SendMouse(MsgKind::MouseMove, e); }

void ClientWidget::wheelEvent(QWheelEvent* e) {
    // The main window hears of every whole notch (120 eighths of a degree);
    // a finer wheel or a touchpad adds its steps up until they make one.
    // Positive x is a turn to the left, positive y one away from the user.
    const QtWindowRecord* rec = host_.Record(id_);
    if (!rec || !rec->frame) {
        e->ignore();
        return;
    }
    host_.NoteInput(e->modifiers());
    wheelRest_ += e->angleDelta();
    const int across = wheelRest_.x() / 120, along = wheelRest_.y() / 120;
    wheelRest_ -= QPoint(across * 120, along * 120);
    const QPoint p = e->position().toPoint();
    auto send = [&](MsgKind kind, int notches) {
        if (!notches || !host_.WindowExists(id_)) return;
        Message m;
        m.kind = kind;
        m.wParam = notches;
        m.x = p.x();
        m.y = p.y();
        m.buttons = MouseKeyState(e->buttons(), e->modifiers());
        host_.Deliver(id_, m);
    };
    send(MsgKind::MouseWheel, along);
    send(MsgKind::MouseHWheel, -across);
    e->accept();
}

void ClientWidget::focusInEvent(QFocusEvent* e) {
    // An opening or closing pop-up, such as a menu, is no change of focus for the program;
    // focusOutEvent skips the same reason, so the two messages stay paired.
    if (e->reason() == Qt::PopupFocusReason) return;
    Message m;
    m.kind = MsgKind::SetFocus;
    host_.Deliver(id_, m);
}

void ClientWidget::focusOutEvent(QFocusEvent* e) {
    if (e->reason() == Qt::PopupFocusReason) return;
    Message m;
    m.kind = MsgKind::KillFocus;
    host_.Deliver(id_, m);
}

void ClientWidget::changeEvent(QEvent* e) {
    // A client inside a MainFrame is not a window of its own; the frame reports activation for it.
    if (e->type() == QEvent::ActivationChange && isWindow()) {
        Message m;
        m.kind = MsgKind::Activate;
        m.wParam = isActiveWindow() ? 1 : 0;
        host_.Deliver(id_, m);
    }
    QWidget::changeEvent(e);
}

void ClientWidget::closeEvent(QCloseEvent* e) {
    // Qt must not close the widget itself; the procedure decides what ScClose does.
    e->ignore();
    Message m;
    m.kind = MsgKind::SysCommand;
    m.wParam = ScClose;
    host_.Deliver(id_, m);
}

void ClientWidget::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void ClientWidget::dragMoveEvent(QDragMoveEvent* e) {
    if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void ClientWidget::dropEvent(QDropEvent* e) {
    bool skipped = false;
    std::vector<std::string> names = DroppedFiles(e->mimeData(), skipped);
    // The beep tells of names left out; the remaining files are still delivered.
    if (skipped) host_.Beep();
    if (names.empty()) return;
    e->acceptProposedAction();
    Message m;
    m.kind = MsgKind::DropFiles;
    const QPoint p = e->position().toPoint();
    m.x = p.x();
    m.y = p.y();
    m.files = std::move(names);
    host_.Deliver(id_, m);
}

BorderFrame::BorderFrame(QWidget* parent) : QWidget(parent) {
    QPalette pal = palette();
    // The frame is simply the widget's black background showing around the client.
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
}

void BorderFrame::SetClient(QWidget* client) {
    client_ = client;
    PlaceClient();
}

void BorderFrame::resizeEvent(QResizeEvent*) { PlaceClient(); }

void BorderFrame::PlaceClient() {
    // A 100 by 50 frame gives a client of 98 by 48 at (1, 1); below two pixels the size stops at
    // zero.
    if (client_) client_->setGeometry(1, 1, std::max(0, width() - 2), std::max(0, height() - 2));
}

// Accepted, because Qt would otherwise hand the ignored click on to the parent widget.
void BorderFrame::mousePressEvent(QMouseEvent* e) { e->accept(); }

void BorderFrame::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }

void BorderFrame::mouseDoubleClickEvent(QMouseEvent* e) { e->accept(); }

MainFrame::MainFrame(QtHost& host, WindowId id)
    : QWidget(nullptr, Qt::Window), host_(host), id_(id) {
    menuBar_ = new QMenuBar(this);
    // Keeps the menu bar inside the frame on every platform, where Relayout places it and counts
    // its height.
    menuBar_->setNativeMenuBar(false);
    client_ = new ClientWidget(host, id, this);
    vbar_ = new QScrollBar(Qt::Vertical, this);
    hbar_ = new QScrollBar(Qt::Horizontal, this);
    for (QScrollBar* bar : {vbar_, hbar_}) {
        const bool vertical = bar == vbar_;
        // Clicking a bar must not take the keyboard away from the client.
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setRange(0, 0);
        bar->hide();
        connect(bar, &QAbstractSlider::actionTriggered, this,
                [this, vertical](int action) { host_.ScrollAction(id_, vertical, action); });
        // The end of a drag is no slider action, so it has a signal and a host call of its own.
        connect(bar, &QAbstractSlider::sliderReleased, this,
                [this, vertical] { host_.ScrollReleased(id_, vertical); });
    }
    // Focus given to the frame goes to the client, where the key handlers are.
    setFocusProxy(client_);
}

int MainFrame::BarExtent() const { return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this); }

void MainFrame::SetBarArea(const QRect& area) {
    if (area == barArea_) return;
    barArea_ = area;
    Relayout();
}

void MainFrame::Relayout() {
    const int extent = BarExtent();
    const int w = width();
    const int menuHeight = MenuHeight(w);
    const bool v = !vbar_->isHidden();
    const bool h = !hbar_->isHidden();
    menuBar_->setGeometry(0, 0, w, menuHeight);
    client_->setGeometry(0, menuHeight, w, std::max(0, height() - menuHeight));
    // Over the client area, within the part given them.
    const QRect area = (barArea_.isNull() ? client_->rect() : barArea_).translated(0, menuHeight);
    if (v) {
        vbar_->setGeometry(area.right() + 1 - extent, area.top(), extent, std::max(0, area.height() - (h ? extent : 0)));
        vbar_->raise();
    }
    if (h) {
        hbar_->setGeometry(area.left(), area.bottom() + 1 - extent, std::max(0, area.width() - (v ? extent : 0)), extent);
        hbar_->raise();
    }
}

int MainFrame::MenuHeight(int frameWidth) const {
    if (menuBar_->isHidden()) return 0;
    const int h = menuBar_->heightForWidth(frameWidth);
    // The size hint serves when the menu bar gives no usable height for the width.
    return h > 0 ? h : menuBar_->sizeHint().height();
}

QSize MainFrame::FrameSizeFor(int clientWidth, int clientHeight) const {
    return QSize(clientWidth, clientHeight + MenuHeight(clientWidth));
}

bool MainFrame::event(QEvent* e) {
    // Menus added to or taken from the bar change its height.
    if (e->type() == QEvent::LayoutRequest) Relayout();
    return QWidget::event(e);
}

void MainFrame::resizeEvent(QResizeEvent*) { Relayout(); }

void MainFrame::closeEvent(QCloseEvent* e) {
    e->ignore();
    Message m;
    m.kind = MsgKind::SysCommand;
    m.wParam = ScClose;
    host_.Deliver(id_, m);
}

void MainFrame::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange) {
        Message m;
        m.kind = MsgKind::Activate;
        m.wParam = isActiveWindow() ? 1 : 0;
        host_.Deliver(id_, m);
    } else if (e->type() == QEvent::WindowStateChange) {
        // Carries no state; the host is only told which window changed.
        host_.WindowStateChanged(id_);
    }
    QWidget::changeEvent(e);
}

}  // namespace vrk
