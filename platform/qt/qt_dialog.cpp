/*
 * Builds a dialog from a template and turns what happens in it, from control notifications and
 * drawing to timers and keys, into DialogEvents for one procedure. They all pass through Deliver,
 * which drops them once a modal dialog has ended. Escape and the close box do not close anything
 * themselves: they send the cancel command, and the procedure decides whether to call End. The
 * constructor reports the dialog to the host but sends no init event; that takes a separate call
 * of DeliverInit.
 */
#include "platform/qt/qt_dialog.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>

#include "platform/json.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_text.h"

namespace vrk {

QtDialog::QtDialog(QtHost& host, const DialogTemplate& tpl, DialogProc proc, bool modal)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      host_(host), proc_(std::move(proc)), modal_(modal), number_(tpl.number),
      set_(host.Fonts(), this, [this](int id, int code) { Notify(id, code); },
           [this](int id, Canvas& canvas, bool pressed) {
               DialogEvent e;
               e.kind = DialogEventKind::DrawItem;
               e.id = id;
               // Points to a canvas that belongs to the current paint event, so it is valid only
               // until Deliver returns.
               e.canvas = &canvas;
               e.pressed = pressed;
               Deliver(e);
           }) {
    setModal(modal);
    setSizeGripEnabled(false);
    Build(tpl);
    // Comes last, so that the host gets to know a dialog whose controls already exist.
    host_.DialogOpened(this);
}

QtDialog::~QtDialog() { host_.DialogClosed(this); }

void QtDialog::Build(const DialogTemplate& tpl) {
    setWindowTitle(FromAnsi(tpl.title));
    setFont(host_.Fonts().Get(tpl.font));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(tpl.background));
    setPalette(pal);
    setAutoFillBackground(true);
    Move(tpl.rect);
    set_.Build(tpl.controls);
}

void QtDialog::Deliver(const DialogEvent& e) {
    // Only a modal dialog falls silent after End; a modeless one still passes events to its
    // procedure.
    if (modal_ && ended_) return;
    if (proc_) proc_(*this, e);
}

void QtDialog::Notify(int id, int code) {
    DialogEvent e;
    e.kind = DialogEventKind::Command;
    e.id = id;
    e.notify = code;
    Deliver(e);
}

void QtDialog::DeliverInit() {
    DialogEvent e;
    e.kind = DialogEventKind::Init;
    Deliver(e);
}

void QtDialog::SetTitle(const std::string& title) { setWindowTitle(FromAnsi(title)); }

void QtDialog::Move(const Rect& r) {
    // The fixed size keeps the user from resizing the dialog, and an empty rectangle still gives
    // one pixel each way. The size is that of the client area, while move() places the outer
    // frame.
    setFixedSize(std::max(1, r.Width()), std::max(1, r.Height()));
    move(r.left, r.top);
}

// Under a script no real timer runs: the interval is only noted, and the event comes when
// DeliverTimer is called from outside. Otherwise a second call with the same id restarts the
// existing timer with the new interval. It is connected only when created, so one timeout never
// delivers twice.
void QtDialog::SetTimer(int id, int ms) {
    if (host_.Scripted()) {
        virtualTimers_[id] = ms;
        return;
    }
    auto& timer = timers_[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, this, [this, id] { DeliverTimer(id); });
    }
    timer->start(std::max(1, ms));
}

void QtDialog::KillTimer(int id) {
    virtualTimers_.erase(id);
    timers_.erase(id);
}

bool QtDialog::HasTimer(int id) const { return virtualTimers_.count(id) || timers_.count(id); }

int QtDialog::TimerInterval(int id) const {
    if (auto it = virtualTimers_.find(id); it != virtualTimers_.end()) return it->second;
    if (auto it = timers_.find(id); it != timers_.end()) return it->second->interval();
    return 0;
}

void QtDialog::DeliverTimer(int id) {
    DialogEvent e;
    e.kind = DialogEventKind::Timer;
    e.id = id;
    Deliver(e);
}

// The first result counts; later calls do nothing. ended_ is set before onEnd and done() so that
// whatever these set off finds the dialog already ended. A modeless dialog is only marked and
// loses its timers; it is not closed here.
void QtDialog::End(int result) {
    if (ended_) return;
    ended_ = true;
    result_ = result;
    timers_.clear();
    virtualTimers_.clear();
    if (!modal_) return;
    if (onEnd) onEnd();
    done(result);
}

// QDialog calls this for Escape. The base version would close the dialog without asking the
// procedure.
void QtDialog::reject() { UserCancel(); }

void QtDialog::UserCancel() {
    if (ended_) return;
    DialogEvent e;
    e.kind = DialogEventKind::Command;
    e.id = IdCancel;
    e.notify = NotifyClicked;
    Deliver(e);
}

void QtDialog::closeEvent(QCloseEvent* e) {
    if (ended_) {
        e->accept();
        return;
    }
    // The close box is the cancel command; the procedure decides.
    e->ignore();
    UserCancel();
}

void QtDialog::keyPressEvent(QKeyEvent* e) {
    // Enter with no default button to press confirms the dialog, as the
    // dialog manager sends the OK command.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // Enter on the keypad carries KeypadModifier, so that one is ignored; with Ctrl, Alt or Shift
    // held, Enter does not confirm.
    if (enter && !(e->modifiers() & ~Qt::KeypadModifier)) {
        bool hasDefault = false;
        for (const QPushButton* b : findChildren<QPushButton*>())
            hasDefault = hasDefault || (b->isDefault() && b->isVisible());
        // With a visible default button the key goes on to QDialog, which presses that button.
        if (!hasDefault) {
            Notify(IdOk, NotifyClicked);
            return;
        }
    }
    // As in the old dialogs, a button's access letter works without Alt
    // when the focus is not in a control that takes the letter itself.
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Shift is not among the modifiers tested, and both sides are compared in lower case, so "J"
    // and "j" both reach "&Ja". Of several buttons with the same letter the first usable one in
    // Items() is clicked.
    if (!mods && e->text().size() == 1 && e->text()[0].isLetterOrNumber()) {
        const QChar letter = e->text()[0].toLower();
        for (const QtControlSet::Control& c : set_.Items()) {
            auto* b = qobject_cast<QAbstractButton*>(c.widget);
            if (b && b->isEnabled() && !b->isHidden() && AccessLetter(b->text()) == letter) {
                b->setFocus(Qt::ShortcutFocusReason);
                b->click();
                return;
            }
        }
    }
    QDialog::keyPressEvent(e);
}

void QtDialog::WriteJson(JsonWriter& out) const {
    std::string title;
    ToAnsi(windowTitle(), title);
    out.BeginObject();
    out.Key("number").Int(number_);
    out.Key("title").String(title);
    out.Key("controls");
    set_.WriteJson(out);
    out.EndObject();
}

}  // namespace vrk
