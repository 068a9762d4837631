// The host's services beside windows: timers, caret, pointer, keyboard
// state, screen, sound, dialogs, clipboard, help and the script hooks.
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QStyleHints>
#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/charset.h"
#include "platform/qt/help_viewer.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_windows.h"

namespace vrk {

// --- timers ------------------------------------------------------------------

void QtHost::SetTimer(WindowId w, int id, int ms) {
    if (!Find(w)) return;
    if (scripted_) {
        virtualTimers_[{w, id}] = ms;
        return;
    }
    auto& timer = timers_[{w, id}];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, this, [this, w, id] {
            Message m;
            m.kind = MsgKind::Timer;
            m.wParam = id;
            Deliver(w, m);
        });
    }
    // To the millisecond where it matters: a coarse timer may fire 5 % early
    // or late (the start picture's 1.5 s would be 1.43 s to 1.58 s). The
    // whole-second ones (the second's checks, the minute) may: coarse, they
    // share their wakeups with each other and with the caret's blink.
    timer->setTimerType(ms % 1000 == 0 ? Qt::CoarseTimer : Qt::PreciseTimer);
    timer->start(std::max(1, ms));
}

void QtHost::KillTimer(WindowId w, int id) {
    timers_.erase({w, id});
    virtualTimers_.erase({w, id});
}

bool QtHost::TickTimer(int id) {
    // The dialog the user works in first, then the other open dialogs, then the windows.
    QtDialog* active = ActiveModalDialog();
    if (active && active->HasTimer(id)) {
        // The clock moves before the delivery, so a handler that calls Now() sees the time at
        // which the timer is due: with an interval of 1500 it reads 1.5 s later than before.
        clock_.Advance(active->TimerInterval(id));
        active->DeliverTimer(id);
        return true;
    }
    // Newest dialog first. The return right after the delivery matters, because the handler may
    // open or close dialogs and so invalidate the iterator.
    for (auto it = dialogs_.rbegin(); it != dialogs_.rend(); ++it) {
        if (*it != active && !(*it)->Ended() && (*it)->HasTimer(id)) {
            clock_.Advance((*it)->TimerInterval(id));
            (*it)->DeliverTimer(id);
            return true;
        }
    }
    // The map is ordered by window id, so if windows 2 and 5 both have timer 7, TickTimer(7)
    // reaches window 2 alone. As above, the loop must not go on after Deliver, which may set or
    // kill timers.
    for (const auto& [key, ms] : virtualTimers_) {
        if (key.second != id) continue;
        clock_.Advance(ms);
        Message m;
        m.kind = MsgKind::Timer;
        m.wParam = id;
        Deliver(key.first, m);
        return true;
    }
    return false;
}

DateTime QtHost::Now() const {
    if (clock_.IsSet()) return clock_.Now();
    return LocalDateTime(std::time(nullptr));
}

// --- caret -------------------------------------------------------------------

void QtHost::UpdateCaretArea() {
    if (ClientWidget* c = Client(caret_.window))
        c->update(QRect(caret_.x, caret_.y, caret_.width, caret_.height));
}

void QtHost::BlinkCaret() {
    if (!caret_.shown) return;
    caret_.blinkOn = !caret_.blinkOn;
    // Straight to the screen where it can: a blink is not worth a paint
    // through Qt and a round trip to the display server.
    if (ClientWidget* c = Client(caret_.window)) c->UpdateNow(QRect(caret_.x, caret_.y, caret_.width, caret_.height));
    // Long enough without input, the caret rests shown, and the program
    // sleeps between its whole-second timers.
    if (++blinksWithoutInput_ >= CaretBlinksBeforeRest && caret_.blinkOn) caretBlink_.stop();
}

void QtHost::WakeCaretBlink() {
    blinksWithoutInput_ = 0;
    if (caret_.window && !scripted_ && !caretBlink_.isActive()) StartCaretBlink();
}

void QtHost::StartCaretBlink() {
    using namespace std::chrono;
    const auto now = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    const int toGrid = CaretBlinkMs - static_cast<int>(now % CaretBlinkMs);
    caretBlink_.start(toGrid < CaretBlinkMs ? toGrid + CaretBlinkMs : toGrid);
}

void QtHost::CreateCaret(WindowId w, int width, int height) {
    DestroyCaret();
    if (!Find(w)) return;
    caret_.window = w;
    caret_.width = width > 0 ? width : 2;
    caret_.height = height > 0 ? height : 16;
    caret_.shown = false;  // a new caret is hidden until shown
    caret_.blinkOn = true;
    blinksWithoutInput_ = 0;
    if (!scripted_) StartCaretBlink();
}

void QtHost::DestroyCaret() {
    if (!caret_.window) return;
    // Must come before the reset, which wipes the window and rectangle that the repaint needs.
    UpdateCaretArea();
    caret_ = Caret{};
    caretBlink_.stop();
}

void QtHost::SetCaretPos(int x, int y) {
    if (caret_.x == x && caret_.y == y) return;
    // Two updates are needed: this one clears the old cell, the one after the move draws the new
    // cell. Restarting with blinkOn true keeps the caret visible while it moves.
    UpdateCaretArea();
    caret_.x = x;
    caret_.y = y;
    caret_.blinkOn = true;
    UpdateCaretArea();
}

void QtHost::ShowCaret() {
    // Calls are not counted: after two ShowCaret calls a single HideCaret hides the caret.
    if (!caret_.window || caret_.shown) return;
    caret_.shown = true;
    // While its window paints, the caret is drawn when the paint ends (and
    // keeps its blink phase: the paint may be the blink's own).
    if (painting_ == caret_.window) return;
    caret_.blinkOn = true;
    UpdateCaretArea();
}

void QtHost::HideCaret() {
    if (!caret_.window || !caret_.shown) return;
    caret_.shown = false;
    if (painting_ != caret_.window) UpdateCaretArea();
}

void QtHost::BeginPaint(WindowId w) {
    painting_ = w;
    // EndPaint compares with this state. A procedure that hides the caret and shows it again while
    // painting ends where it began, so no further repaint is asked for.
    caretShownAtPaint_ = caret_.shown;
}

void QtHost::EndPaint(WindowId w) {
    painting_ = 0;
    // Shown or hidden during the paint: the part outside the painted area follows.
    if (caret_.window == w && caret_.shown != caretShownAtPaint_) UpdateCaretArea();
}

QRect QtHost::CaretCell(WindowId w) const {
    if (caret_.window != w || !caret_.shown || !caret_.blinkOn) return {};
    return QRect(caret_.x, caret_.y, caret_.width, caret_.height);
}

void QtHost::DrawCaret(WindowId w, QPainter& painter) const {
    const QRect cell = CaretCell(w);
    if (cell.isEmpty()) return;
    // Inverted like the old caret, so the character under it stays readable.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(cell, Qt::white);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// --- pointer, capture, keyboard ----------------------------------------------

void QtHost::ApplyPointer() {
    // A hidden pointer and the hourglass apply to the whole application through Qt's override
    // cursor; the other shapes belong to the client areas.
    const bool global = !pointerShown_ || pointerShape_ == PointerShape::Hourglass;
    if (global) {
        const QCursor cursor(pointerShown_ ? Qt::WaitCursor : Qt::BlankCursor);
        // Qt stacks override cursors. Changing the entry in place keeps the stack at one, so the
        // single restore below is enough. Example: hourglass, then ShowPointer(false), changes the
        // same entry to blank; SetPointer(IBeam) leaves it blank, and ShowPointer(true) removes it
        // and sets the I-beam.
        if (overrideCursor_) {
            QApplication::changeOverrideCursor(cursor);
        } else {
            QApplication::setOverrideCursor(cursor);
            overrideCursor_ = true;
        }
        return;
    }
    if (overrideCursor_) {
        QApplication::restoreOverrideCursor();
        overrideCursor_ = false;
    }
    // Child windows (the toolbar, the status line, the quick info) keep
    // the arrow of their own.
    const Qt::CursorShape shape = pointerShape_ == PointerShape::IBeam ? Qt::IBeamCursor : Qt::ArrowCursor;
    for (const auto& [id, rec] : windows_)
        if (!rec->desc.parent) rec->client->setCursor(shape);
}

void QtHost::SetPointer(PointerShape shape) {
    pointerShape_ = shape;
    ApplyPointer();
}

void QtHost::ShowPointer(bool on) {
    pointerShown_ = on;
    ApplyPointer();
}

void QtHost::MovePointer(Point screen) {
    if (scripted_) {
        scriptPointer_ = screen;
        return;
    }
    QCursor::setPos(screen.x, screen.y);
    pointerWindow_ = nullptr;
}

Point QtHost::PointerPos() const {
    if (scripted_) return scriptPointer_;
    // Over the program's windows every move is reported; elsewhere the
    // display server is asked (a round trip, once a second for the quick info).
    if (pointerWindow_) return reportedPointer_;
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

bool QtHost::eventFilter(QObject* watched, QEvent* e) {
    if (!watched->isWindowType()) return false;
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::FocusIn: WakeCaretBlink(); break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        WakeCaretBlink();
        [[fallthrough]];
    case QEvent::Enter:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        if (const auto* pointer = dynamic_cast<const QSinglePointEvent*>(e)) {
            const QPoint p = pointer->globalPosition().toPoint();
            reportedPointer_ = {p.x(), p.y()};
            pointerWindow_ = watched;
        }
        break;
    case QEvent::Leave:
        // A window left after another was entered (one closing under the pointer) changes nothing.
        if (watched == pointerWindow_) pointerWindow_ = nullptr;
        break;
    default: break;
    }
    return false;
}

Point QtHost::ScreenToClient(WindowId w, Point screen) const {
    const QtWindowRecord* rec = Find(w);
    // For an unknown window the point comes back unconverted.
    if (!rec) return screen;
    const QPoint p = rec->client->mapFromGlobal(QPoint(screen.x, screen.y));
    return {p.x(), p.y()};
}

Point QtHost::ClientToScreen(WindowId w, Point client) const {
    const QtWindowRecord* rec = Find(w);
    if (!rec) return client;
    const QPoint p = rec->client->mapToGlobal(QPoint(client.x, client.y));
    return {p.x(), p.y()};
}

// An unknown window clears the capture instead of keeping the previous one.
void QtHost::SetCapture(WindowId w) { capture_ = Find(w) ? w : 0; }

void QtHost::ReleaseCapture() { capture_ = 0; }

WindowId QtHost::Capture() const { return capture_; }

void QtHost::NoteInput(Qt::KeyboardModifiers mods) { inputMods_ = mods; }

void QtHost::NoteKey(int virtualKey, bool down) {
    if (down)
        keysDown_.insert(virtualKey);
    else
        keysDown_.erase(virtualKey);
}

int QtHost::WheelScrollLines() const { return std::max(1, QGuiApplication::styleHints()->wheelScrollLines()); }

bool QtHost::KeyHeld(int virtualKey) const {
    // The three modifiers come from the last NoteInput, so a NoteKey for them has no effect here;
    // other keys come from the set NoteKey maintains. The keyboard itself is not polled.
    switch (virtualKey) {
    case vk::Shift: return inputMods_ & Qt::ShiftModifier;
    case vk::Control: return inputMods_ & Qt::ControlModifier;
    case vk::Menu: return inputMods_ & Qt::AltModifier;
    default: return keysDown_.count(virtualKey) > 0;
    }
}

// --- screen, sound, measuring -------------------------------------------------

Rect QtHost::ScreenRect() const {
    if (scripted_) return {0, 0, 1024, 768};
    if (QScreen* s = QGuiApplication::primaryScreen()) return FromQRect(s->geometry());
    return {0, 0, 1024, 768};
}

void QtHost::Beep() {
    // Counted in both modes; a script reads the count through TakeBeeps, which resets it.
    ++beeps_;
    if (!scripted_) QApplication::beep();
}

int QtHost::TakeBeeps() {
    const int n = beeps_;
    beeps_ = 0;
    return n;
}

Canvas& QtHost::MeasuringCanvas() {
    if (!measuring_) measuring_ = std::make_unique<QtCanvas>(fonts_, nullptr, QRect(0, 0, 1024, 768));
    return *measuring_;
}

// --- dialogs -------------------------------------------------------------------

void QtHost::DialogOpened(QtDialog* d) { dialogs_.push_back(d); }

void QtHost::DialogClosed(QtDialog* d) { dialogs_.erase(std::remove(dialogs_.begin(), dialogs_.end(), d), dialogs_.end()); }

QtDialog* QtHost::ActiveModalDialog() const {
    // From the newest back, so a nested dialog wins over the one that opened it. Once it has ended
    // or is hidden, the outer one is found again.
    for (auto it = dialogs_.rbegin(); it != dialogs_.rend(); ++it)
        if ((*it)->isModal() && !(*it)->Ended() && (*it)->isVisible()) return *it;
    return nullptr;
}

int QtHost::RunModalDialog(const DialogTemplate& tpl, const DialogProc& proc) {
    QtDialog dialog(*this, tpl, proc, true);
    // The owner is disabled while the dialog runs and enabled again as the
    // dialog ends, before it closes, so that the owner is activated again.
    const WindowId owner = MainWindowId();
    bool disabled = false;
    bool wasActive = false;
    auto enableOwner = [this, owner, &disabled, &wasActive, &dialog] {
        // Runs from onEnd and once more after exec. The first true is kept, since by the second
        // call the dialog may have lost the activation.
        wasActive = wasActive || dialog.isActiveWindow();
        // The owner may have been destroyed while the dialog ran.
        if (disabled && WindowExists(owner)) EnableWindow(owner, true);
        disabled = false;
    };
    dialog.onEnd = enableOwner;
    dialog.DeliverInit();
    // The procedure may end the dialog during its init; then exec is skipped and the owner is not
    // disabled.
    if (!dialog.Ended()) {
        // With nested dialogs the outer one has already disabled the owner. The inner one then
        // leaves disabled false and does not enable the owner while the outer dialog still runs.
        if (owner && IsEnabled(owner)) {
            EnableWindow(owner, false);
            disabled = true;
        }
        dialog.exec();
    }
    // Covers an exec that returned without onEnd having run; otherwise the enabling has been done
    // and is not repeated.
    enableOwner();
    // The owner takes the activation back from the dialog the user worked in.
    if (wasActive && !ActiveModalDialog()) {
        if (QWidget* top = TopWidget(owner); top && top->isVisible()) top->activateWindow();
    }
    // A dialog that closed without ending through its procedure gives -1.
    return dialog.Ended() ? dialog.Result() : -1;
}

Dialog* QtHost::OpenModelessDialog(const DialogTemplate& tpl, const DialogProc& proc) {
    auto dialog = std::make_unique<QtDialog>(*this, tpl, proc, false);
    QtDialog* d = dialog.get();
    // modeless_ owns the dialog; the pointer returned to the caller is valid until
    // CloseModelessDialog erases it.
    modeless_.push_back(std::move(dialog));
    d->DeliverInit();
    d->show();
    return d;
}

void QtHost::CloseModelessDialog(Dialog* dialog) {
    for (auto it = modeless_.begin(); it != modeless_.end(); ++it) {
        // Compared as Dialog pointers, the type the caller was given. A pointer not in the list is
        // ignored.
        if (static_cast<Dialog*>(it->get()) != dialog) continue;
        (*it)->hide();
        modeless_.erase(it);
        return;
    }
}

// --- clipboard and help ----------------------------------------------------------

namespace {

// Text as other programs take it: Unicode with LF line breaks, offered as
// text/plain (which the window system also gives out as UTF8_STRING,
// STRING and TEXT) and as text/plain;charset=utf-8.
QMimeData* OfferedText(const std::string& cp1252) {
    auto* data = new QMimeData;
    const QString text = FromAnsiLines(cp1252);
    data->setText(text);
    data->setData(QStringLiteral("text/plain;charset=utf-8"), text.toUtf8());
    return data;
}

// The text of a clipboard in the program's character set. Characters it
// lacks become '?'; the caller learns how many there were, so that none
// goes unnoticed.
bool TakeText(QClipboard::Mode mode, std::string& cp1252, int* unmappable) {
    cp1252.clear();
    if (unmappable) *unmappable = 0;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData(mode) : nullptr;
    if (!data || !data->hasText()) return false;
    const QString text = clipboard->text(mode);
    cp1252 = ToAnsiLines(text);
    if (unmappable)
        for (char32_t u : text.toUcs4())
            if (UnicodeToAnsi(u) < 0) ++*unmappable;
    return true;
}

// True while the clipboard still holds the data this program put there.
bool StillHolds(QClipboard::Mode mode, const QPointer<QMimeData>& own) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard && own && clipboard->mimeData(mode) == own.data();
}

}  // namespace

bool QtHost::ClipboardHasText() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    return data && data->hasText();
}

bool QtHost::GetClipboardText(std::string& cp1252, int* unmappable) {
    return TakeText(QClipboard::Clipboard, cp1252, unmappable);
}

void QtHost::SetClipboardText(const std::string& cp1252) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return;
    QMimeData* data = OfferedText(cp1252);
    // The clipboard owns the data from now on and deletes it when another
    // program's text takes its place.
    clipboard->setMimeData(data);
    ownClipboard_ = data;
}

void QtHost::ClearClipboard() {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->clear();
    ownClipboard_ = nullptr;
}

bool QtHost::ClipboardHoldsOwnText() { return StillHolds(QClipboard::Clipboard, ownClipboard_); }

void QtHost::SetPrimarySelection(const std::string& cp1252) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || !clipboard->supportsSelection()) return;
    QMimeData* data = OfferedText(cp1252);
    clipboard->setMimeData(data, QClipboard::Selection);
    ownPrimary_ = data;
}

bool QtHost::GetPrimarySelection(std::string& cp1252, int* unmappable) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || !clipboard->supportsSelection()) {
        cp1252.clear();
        if (unmappable) *unmappable = 0;
        return false;
    }
    return TakeText(QClipboard::Selection, cp1252, unmappable);
}

bool QtHost::PrimarySelectionHoldsOwnText() { return StillHolds(QClipboard::Selection, ownPrimary_); }

void QtHost::ShowHelpViewer(const std::string& title, const std::string& text) {
    HelpPage page;
    page.title = title;
    page.text = text;
    ShowHelpPage(page, {});
}

void QtHost::ShowHelpPage(const HelpPage& page, HelpRequestHandler onRequest) {
    if (!help_) {
        help_ = std::make_unique<HelpViewer>();
        // Closed, the window gives the user back to the main window.
        help_->SetOnClosed([this] {
            if (ActiveModalDialog()) return;
            if (QWidget* main = TopWidget(MainWindowId()); main && main->isVisible()) main->activateWindow();
        });
    }
    // Shown from a modal dialog (a message's help button) the window stays
    // behind it: the user goes on in the dialog.
    help_->ShowPage(page, std::move(onRequest), !ActiveModalDialog());
}

void QtHost::CloseHelpViewer() {
    if (help_) help_->CloseViewer();
}

HelpViewer* QtHost::OpenHelpViewer() const { return help_ && help_->isVisible() ? help_.get() : nullptr; }

HelpViewer* QtHost::HelpViewerInUse() const { return help_ && help_->UserHere() ? help_.get() : nullptr; }

void QtHost::UserInMainWindow() {
    if (help_) help_->SetUserHere(false);
}

}  // namespace vrk
