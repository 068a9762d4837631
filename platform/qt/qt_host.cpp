// The host's windows and messages: creating and placing windows, the
// message queue and loop, scroll bars, focus and the default processing.
#include "platform/qt/qt_host.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QClipboard>
#include <QEvent>
#include <QEventLoop>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/qt/help_viewer.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_menus.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_windows.h"
#include "platform/qt/script_driver.h"

namespace vrk {
namespace {

// Each event gets a number of its own from Qt, by which customEvent tells a message from a quit.
const QEvent::Type PostedMessageEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
const QEvent::Type QuitEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// A message waiting in Qt's queue. It holds a copy of the message, so the sender's may go away,
// but anything the message points to must live until delivery. The target is kept as an id and not
// as a pointer, so that a window destroyed in the meantime is noticed.
struct PostedMessage : QEvent {
    PostedMessage(WindowId w, const Message& m) : QEvent(PostedMessageEvent), window(w), msg(m) {}
    WindowId window;
    Message msg;
};

struct PostedQuit : QEvent {
    explicit PostedQuit(int c) : QEvent(QuitEvent), code(c) {}
    int code;
};

void SetBackground(QWidget* w, Colour c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, ToQColor(c));
    w->setPalette(pal);
    // Without this a child widget would not fill itself and its parent would show through.
    w->setAutoFillBackground(true);
}

}  // namespace

// The outermost widget of a window. Placing, showing, enabling and deleting go through it;
// painting, focus and the client size go to client, which lies inside a frame or border if there
// is one.
QWidget* QtWindowRecord::Top() const {
    if (frame) return frame;
    if (border) return border;
    return client;
}

QtHost::QtHost(bool scripted) : scripted_(scripted) {
    QApplication::setQuitOnLastWindowClosed(false);
    // The main window hears of every change of the system clipboard, and
    // what it offers now: the one question to the window system per change.
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        QObject::connect(clipboard, &QClipboard::dataChanged, this, [this] {
            if (const WindowId main = MainWindowId()) {
                Message m;
                m.kind = MsgKind::ClipboardUpdate;
                m.wParam = ClipboardHasText() ? 1 : 0;
                PostMessage(main, m);
            }
        });
    }
    // Half a second, on the half-second boundaries the whole-second timers
    // also keep (see SetTimer and StartCaretBlink): an idle program wakes
    // twice a second.
    caretBlink_.setTimerType(Qt::CoarseTimer);
    QObject::connect(&caretBlink_, &QTimer::timeout, this, [this] {
        if (caretBlink_.interval() != CaretBlinkMs) caretBlink_.setInterval(CaretBlinkMs);
        BlinkCaret();
    });
    // Where the window system reports the pointer (see eventFilter).
    if (!scripted_) QCoreApplication::instance()->installEventFilter(this);
}

// The script driver, menus, dialogs, help and timers go first, while the windows they may refer to
// still exist.
QtHost::~QtHost() {
    script_.reset();
    menus_.clear();
    modeless_.clear();
    help_.reset();
    timers_.clear();
    // Only windows without a parent are deleted here: Qt deletes child widgets with their parent,
    // so deleting a child's widget as well would free it twice.
    for (auto& [id, rec] : windows_)
        if (!rec->desc.parent) delete rec->Top();
    windows_.clear();
    if (overrideCursor_) QApplication::restoreOverrideCursor();
}

// The records are held by pointer, so the result stays good while other windows are added, but not
// once its own window is destroyed. Any procedure may do that, which is why callers look the
// window up again after Deliver.
QtWindowRecord* QtHost::Find(WindowId w) {
    auto it = windows_.find(w);
    return it == windows_.end() ? nullptr : it->second.get();
}

const QtWindowRecord* QtHost::Find(WindowId w) const {
    auto it = windows_.find(w);
    return it == windows_.end() ? nullptr : it->second.get();
}

const QtWindowRecord* QtHost::Record(WindowId w) const { return Find(w); }

// Creates one of three shapes: the main window with its frame, a child inside its parent's client
// area, or a separate top-level window. Gives 0 when the named parent does not exist. Until the
// window is complete, Deliver holds back its messages.
WindowId QtHost::CreateWindow(const WindowSpec& desc, WindowProc proc) {
    QtWindowRecord* parent = nullptr;
    if (desc.parent) {
        parent = Find(desc.parent);
        if (!parent) return 0;
    }
    const WindowId id = nextId_++;
    auto owned = std::make_unique<QtWindowRecord>();
    QtWindowRecord& rec = *owned;
    rec.id = id;
    rec.desc = desc;
    rec.proc = std::move(proc);
    // Entered before any widget is made, because widgets know their window only by its id and may
    // already report a resize while they are set up.
    windows_[id] = std::move(owned);

    const QRect r = ToQRect(desc.rect);
    if (desc.mainWindow) {
        rec.frame = new MainFrame(*this, id);
        rec.client = rec.frame->client();
        rec.frame->setWindowTitle(FromAnsi(desc.title));
        rec.frame->move(r.topLeft());
        rec.frame->resize(std::max(1, r.width()), std::max(1, r.height()));
        rec.frame->Relayout();
    } else if (parent) {
        // With a border the nesting is parent's client, border, own client; the border then takes
        // the rectangle and the client is handed to it.
        if (desc.border) rec.border = new BorderFrame(parent->client);
        rec.client = new ClientWidget(*this, id, rec.border ? static_cast<QWidget*>(rec.border) : parent->client);
        rec.client->setFocusPolicy(Qt::NoFocus);  // a click does not take the focus; SetFocus does
        // A child window has the arrow of its own, whatever the parent shows.
        rec.Top()->setCursor(Qt::ArrowCursor);
        rec.client->setCursor(Qt::ArrowCursor);
        if (rec.border) {
            rec.border->setGeometry(r);
            rec.border->SetClient(rec.client);
        } else {
            rec.client->setGeometry(r);
        }
    } else {
        Qt::WindowFlags flags = Qt::Window;
        if (desc.topMost) flags = Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool;
        rec.client = new ClientWidget(*this, id, nullptr, flags);
        rec.client->setWindowTitle(FromAnsi(desc.title));
        rec.client->move(r.topLeft());
        rec.client->resize(std::max(1, r.width()), std::max(1, r.height()));
    }
    SetBackground(rec.client, desc.background);
    // The main window paints its text area from a kept picture.
    if (desc.mainWindow) rec.client->SetBuffered(true);
    // A hidden child stays hidden when its parent is shown.
    rec.Top()->setVisible(desc.visible);
    // From here on Deliver passes messages to the procedure.
    rec.creating = false;
    // However often the client was resized during creation, a single Size message with its final
    // measures is posted.
    if (rec.sizePending) {
        // The first size arrives through the queue, after the caller knows the window.
        rec.sizePending = false;
        Message m;
        m.kind = MsgKind::Size;
        m.wParam = SizeRestored;
        m.x = rec.client->width();
        m.y = rec.client->height();
        PostMessage(id, m);
    }
    return id;
}

// Works from the outside in: the window hears of its end while its children still exist, then the
// children are destroyed in the same way, and last its own record and widget go.
void QtHost::DestroyWindow(WindowId w) {
    if (!Find(w)) return;
    Message m;
    m.kind = MsgKind::Destroy;
    Deliver(w, m);
    // The ids are collected first, since each recursive call erases from windows_ and would upset
    // a loop running over it.
    std::vector<WindowId> children;
    for (auto& [id, rec] : windows_)
        if (rec->desc.parent == w) children.push_back(id);
    for (WindowId child : children) DestroyWindow(child);
    QtWindowRecord* rec = Find(w);
    if (!rec) return;  // the procedure destroyed it itself
    // Timers are keyed by window and timer id. erase() returns the next entry, so only entries
    // that stay are stepped over.
    for (auto it = timers_.begin(); it != timers_.end();)
        it = it->first.first == w ? timers_.erase(it) : std::next(it);
    for (auto it = virtualTimers_.begin(); it != virtualTimers_.end();)
        it = it->first.first == w ? virtualTimers_.erase(it) : std::next(it);
    // The caret, capture and focus must not go on naming a window that is gone.
    if (caret_.window == w) DestroyCaret();
    if (capture_ == w) capture_ = 0;
    if (focusRecord_ == w) focusRecord_ = 0;
    // Fetched before the record is erased, since rec is dangling after that.
    QWidget* top = rec->Top();
    menus_.erase(w);
    windows_.erase(w);
    top->hide();
    // Deleted later because this may run inside an event handler of that very widget; hiding it
    // makes it disappear at once.
    top->deleteLater();
}

bool QtHost::WindowExists(WindowId w) const { return Find(w) != nullptr; }

void QtHost::SetWindowTitle(WindowId w, const std::string& title) {
    QtWindowRecord* rec = Find(w);
    if (!rec) return;
    // Kept in the program's own encoding, so WindowTitle gives back exactly what was set, without
    // a conversion through Qt.
    rec->desc.title = title;
    rec->Top()->setWindowTitle(FromAnsi(title));
}

std::string QtHost::WindowTitle(WindowId w) const {
    const QtWindowRecord* rec = Find(w);
    return rec ? rec->desc.title : std::string();
}

Rect QtHost::ClientRect(WindowId w) const {
    const QtWindowRecord* rec = Find(w);
    if (!rec) return {};
    return {0, 0, rec->client->width(), rec->client->height()};
}

Rect QtHost::WindowRect(WindowId w) const {
    const QtWindowRecord* rec = Find(w);
    if (!rec) return {};
    QWidget* top = rec->Top();
    // A top-level window is measured with its decorations. A child's corner is turned into screen
    // coordinates.
    if (top->isWindow()) return FromQRect(top->frameGeometry());
    return FromQRect(QRect(top->mapToGlobal(QPoint(0, 0)), top->size()));
}

void QtHost::MoveWindow(WindowId w, const Rect& rect) {
    QtWindowRecord* rec = Find(w);
    if (!rec) return;
    QWidget* top = rec->Top();
    // A child's rectangle is relative to its parent's client area, whereas WindowRect answers in
    // screen coordinates, so the one cannot be passed to the other unchanged.
    if (!top->isWindow()) {
        top->setGeometry(ToQRect(rect));
        return;
    }
    // The rectangle is the frame; Qt sizes the part inside the decorations.
    const QSize margins = top->frameGeometry().size() - top->geometry().size();
    top->move(rect.left, rect.top);
    // With decorations 8 pixels wide in all, a rectangle 400 wide gives an inner width of 392. At
    // least one pixel remains each way.
    top->resize(std::max(1, rect.Width() - margins.width()), std::max(1, rect.Height() - margins.height()));
}

void QtHost::SetClientSize(WindowId w, int width, int height) {
    QtWindowRecord* rec = Find(w);
    if (!rec) return;
    // The main window's client is only a part of its frame, so the frame works out the size it
    // needs. It is first brought back to normal, as a maximized or minimized window does not take
    // on an ordinary size.
    if (rec->frame) {
        if (rec->frame->isMaximized() || rec->frame->isMinimized()) rec->frame->showNormal();
        rec->frame->resize(rec->frame->FrameSizeFor(std::max(0, width), std::max(0, height)));
    }
    else
        rec->client->resize(std::max(1, width), std::max(1, height));
}

void QtHost::ShowWindow(WindowId w, ShowKind how) {
    QtWindowRecord* rec = Find(w);
    if (!rec) return;
    QWidget* top = rec->Top();
    // Child windows can only be shown or hidden; every kind except Hide shows them.
    if (!top->isWindow()) {
        top->setVisible(how != ShowKind::Hide);
        return;
    }
    switch (how) {
    case ShowKind::Hide: top->hide(); break;
    case ShowKind::Normal:
    case ShowKind::Restore: top->showNormal(); break;
    case ShowKind::Minimized: top->showMinimized(); break;
    case ShowKind::Maximized: top->showMaximized(); break;
    }
    // Showing a window normally or maximized also activates it.
    if (how != ShowKind::Hide && how != ShowKind::Minimized && !ActiveModalDialog()) top->activateWindow();
}

bool QtHost::IsMinimized(WindowId w) const {
    const QtWindowRecord* rec = Find(w);
    return rec && rec->Top()->isWindow() && rec->Top()->isMinimized();
}

bool QtHost::IsMaximized(WindowId w) const {
    const QtWindowRecord* rec = Find(w);
    return rec && rec->Top()->isWindow() && rec->Top()->isMaximized();
}

bool QtHost::IsVisible(WindowId w) const {
    const QtWindowRecord* rec = Find(w);
    // True only if the parents are visible too, so a shown child of a hidden window counts as not
    // visible.
    return rec && rec->Top()->isVisible();
}

void QtHost::EnableWindow(WindowId w, bool on) {
    if (QtWindowRecord* rec = Find(w)) rec->Top()->setEnabled(on);
}

bool QtHost::IsEnabled(WindowId w) const {
    const QtWindowRecord* rec = Find(w);
    // This attribute records that the window itself was disabled. isEnabled() would also be false
    // for a window whose parent is disabled.
    return rec && !rec->Top()->testAttribute(Qt::WA_ForceDisabled);
}

void QtHost::Invalidate(WindowId w, const Rect* area) {
    QtWindowRecord* rec = Find(w);
    if (!rec) return;
    if (area) {
        const QRect r = ToQRect(*area);
        rec->client->Invalidate(&r);
    } else {
        rec->client->Invalidate(nullptr);
    }
}

void QtHost::UpdateWindow(WindowId w) {
    QtWindowRecord* rec = Find(w);
    // repaint() paints before it returns, unlike update(), which waits for the event loop.
    if (rec && rec->client->isVisible()) rec->client->repaint();
}

void QtHost::ScrollWindow(WindowId w, int dx, int dy, const Rect& area) {
    QtWindowRecord* rec = Find(w);
    if (!rec || area.Width() <= 0 || area.Height() <= 0) return;
    const bool caretHere = caret_.window == w;
    // The caret's picture must not travel with the pixels: its old place
    // and the place its picture is moved to are drawn again.
    if (caretHere) UpdateCaretArea();
    rec->client->ScrollContents(dx, dy, ToQRect(area));
    // With the caret at x 40 and dx -8, its old place at 40 was marked before the scroll; this
    // marks 32, where its picture has landed.
    if (caretHere)
        rec->client->update(QRect(caret_.x + dx, caret_.y + dy, caret_.width, caret_.height));
}

// Window 0 takes the focus away from whatever holds it. Otherwise the wish is noted in
// focusRecord_ even if Qt cannot grant it yet, and Focus falls back on that note.
void QtHost::SetFocus(WindowId w) {
    if (w == 0) {
        focusRecord_ = 0;
        if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
        return;
    }
    QtWindowRecord* rec = Find(w);
    if (!rec) return;
    focusRecord_ = w;
    QWidget* window = rec->client->window();
    // Activates the window only if another window of this program is active. No active window
    // means that the program is in the background, and then it does not push itself forward.
    if (QApplication::activeWindow() && QApplication::activeWindow() != window && !ActiveModalDialog() &&
        window->isVisible())
        window->activateWindow();
    rec->client->setFocus(Qt::OtherFocusReason);
}

WindowId QtHost::Focus() const {
    // If a widget that is no window's client has the focus, such as a control, the answer is 0.
    // Only when no widget at all has it does the noted window count, provided it still exists.
    if (QWidget* f = QApplication::focusWidget()) {
        for (const auto& [id, rec] : windows_)
            if (rec->client == f) return id;
        return 0;
    }
    return Find(focusRecord_) ? focusRecord_ : 0;
}

// Qt owns the event from here on and deletes it after customEvent has handled it. The procedure
// runs only when the queue is worked off, never inside this call.
void QtHost::PostMessage(WindowId w, const Message& msg) {
    QCoreApplication::postEvent(this, new PostedMessage(w, msg));
}

// quitPosted_ is set at once, quitRequested_ only when the event leaves the queue. Messages posted
// earlier are therefore still delivered before the loop ends.
void QtHost::PostQuit(int exitCode) {
    quitPosted_ = true;
    QCoreApplication::postEvent(this, new PostedQuit(exitCode));
}

void QtHost::customEvent(QEvent* e) {
    if (e->type() == PostedMessageEvent) {
        auto* posted = static_cast<PostedMessage*>(e);
        // A message for a window destroyed since it was posted is dropped.
        if (Find(posted->window)) Deliver(posted->window, posted->msg);
    } else if (e->type() == QuitEvent) {
        quitRequested_ = true;
        exitCode_ = static_cast<PostedQuit*>(e)->code;
        // The quit may be handled while no main loop runs, for example from ProcessPendingEvents;
        // the code is then kept for RunMessageLoop.
        if (mainLoop_) mainLoop_->exit(exitCode_);
    }
}

int QtHost::RunMessageLoop() {
    // The quit event has already been used up in this case, so a loop started now would wait for
    // an exit that does not come.
    if (quitRequested_) return exitCode_;
    QEventLoop loop;
    mainLoop_ = &loop;
    const int code = loop.exec();
    mainLoop_ = nullptr;
    return code;
}

// Works off the posted messages and the pending system events without waiting for new ones.
// pumping_ is a counter because a procedure called from here may pump again.
void QtHost::ProcessPendingEvents() {
    ++pumping_;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    --pumping_;
}

void QtHost::LongWorkTurn(bool now) {
    if (turning_) return;
    if (!now && sinceTurn_.isValid() && sinceTurn_.elapsed() < LongWorkTurnMs) return;
    turning_ = true;
    ++pumping_;  // the script waits too
    // Input stays queued. The signal pipe's notifier is off meanwhile (not
    // every event dispatcher keeps notifiers out when asked to): an end
    // signal waits in the pipe for the next loop, so its handler never
    // runs in the middle of the work.
    const bool watching = signalNotifier_ && signalNotifier_->isEnabled();
    if (watching) signalNotifier_->setEnabled(false);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (watching) signalNotifier_->setEnabled(true);
    --pumping_;
    turning_ = false;
    std::vector<std::pair<WindowId, Message>> held = std::move(held_);
    held_.clear();
    for (const auto& [w, m] : held) PostMessage(w, m);
    sinceTurn_.start();
}

// What happens to a message the procedure leaves to the host. Alt+F4 climbs down a chain: the key
// becomes a close SysCommand, that posts a Close, and Close destroys the window. Each step goes
// through the window's procedure again, which can stop the chain by not passing the message on.
void QtHost::DefaultProcessing(WindowId w, const Message& msg) {
    switch (msg.kind) {
    case MsgKind::Close: DestroyWindow(w); break;
    case MsgKind::SysKeyDown:
        if (msg.wParam == vk::F1 + 3) {  // Alt+F4 closes the window
            Message m;
            m.kind = MsgKind::SysCommand;
            m.wParam = ScClose;
            Deliver(w, m);
        }
        break;
    case MsgKind::SysCommand: {
        Message m;
        // The low four bits are masked off before the comparison: 0x1234 would be compared as
        // 0x1230.
        switch (msg.wParam & 0xFFF0) {
        case ScClose:
            m.kind = MsgKind::Close;
            PostMessage(w, m);
            break;
        case ScMaximize: ShowWindow(w, ShowKind::Maximized); break;
        case ScMinimize: ShowWindow(w, ShowKind::Minimized); break;
        case ScRestore: ShowWindow(w, ShowKind::Restore); break;
        default: break;
        }
        break;
    }
    default: break;
    }
}

void QtHost::DragAcceptFiles(WindowId w, bool on) {
    QtWindowRecord* rec = Find(w);
    if (!rec) return;
    rec->acceptsDrops = on;
    rec->client->setAcceptDrops(on);
}

void QtHost::BringWindowToTop(WindowId w) {
    if (QtWindowRecord* rec = Find(w)) rec->Top()->raise();
}

// Creates the window's control set when it is first needed. The callbacks hold the window's id and
// not its record, so a notification that arrives after the window is gone finds nothing in Deliver
// and has no effect.
QtControlSet& QtHost::ControlSetOf(QtWindowRecord& rec) {
    if (!rec.controls) {
        const WindowId w = rec.id;
        auto notify = [this, w](int id, int code) {
            Message m;
            m.kind = MsgKind::Command;
            m.wParam = id;
            m.control = id;
            m.notify = code;
            Deliver(w, m);
        };
        auto draw = [this, w](int id, Canvas& canvas, bool pressed) {
            Message m;
            m.kind = MsgKind::DrawItem;
            m.wParam = id;
            m.control = id;
            // The message is delivered directly and not posted, since the canvas is valid only
            // during the paint event.
            m.canvas = &canvas;
            m.pressed = pressed;
            Deliver(w, m);
        };
        rec.controls = std::make_unique<QtControlSet>(fonts_, rec.client, notify, draw);
    }
    return *rec.controls;
}

void QtHost::CreateControls(WindowId w, const std::vector<ControlSpec>& controls) {
    if (QtWindowRecord* rec = Find(w)) ControlSetOf(*rec).Build(controls);
}

Controls& QtHost::WindowControls(WindowId w) {
    QtWindowRecord* rec = Find(w);
    // Callers always get a reference they can call; for an unknown window it is the shared
    // noControls_.
    if (!rec) return noControls_;
    return ControlSetOf(*rec);
}

// Takes a point on the screen and gives 0 when the window is unknown or has no controls. Unlike
// WindowControls it never creates a control set.
int QtHost::ControlAt(WindowId w, Point screen) const {
    const QtWindowRecord* rec = Find(w);
    if (!rec || !rec->controls) return 0;
    return rec->controls->ControlAt(QPoint(screen.x, screen.y));
}

// Searches the direct children of w, not w itself nor deeper levels. If two children have a
// control with the same id, the first one found is returned.
QWidget* QtHost::ChildControlWidget(WindowId w, int id) const {
    for (const auto& [childId, rec] : windows_)
        if (rec->desc.parent == w && rec->controls)
            if (QWidget* widget = rec->controls->Widget(id)) return widget;
    return nullptr;
}

QtControlSet* QtHost::ChildControlSet(WindowId w, int id) const {
    for (const auto& [childId, rec] : windows_)
        if (rec->desc.parent == w && rec->controls && rec->controls->Widget(id)) return rec->controls.get();
    return nullptr;
}

QWidget* QtHost::ControlWidget(WindowId w, int id) const {
    const QtWindowRecord* rec = Find(w);
    return rec && rec->controls ? rec->controls->Widget(id) : nullptr;
}

int QtHost::Deliver(WindowId w, const Message& msg) {
    QtWindowRecord* rec = Find(w);
    if (!rec) return 0;
    if (rec->creating) {
        if (msg.kind == MsgKind::Size) rec->sizePending = true;
        return 0;
    }
    if (turning_ && msg.kind != MsgKind::Paint && msg.kind != MsgKind::DrawItem) {
        // Long work runs: this waits for the next loop. A timer that
        // fires again meanwhile stays one message.
        const bool again = msg.kind == MsgKind::Timer &&
                           std::any_of(held_.begin(), held_.end(), [&](const auto& h) {
                               return h.first == w && h.second.kind == MsgKind::Timer && h.second.wParam == msg.wParam;
                           });
        if (!again) held_.emplace_back(w, msg);
        return msg.kind == MsgKind::Timer ? 1 : 0;
    }
    WindowProc proc = rec->proc;  // the procedure may destroy its window
    return proc ? proc(msg) : 0;
}

void QtHost::ClientResized(WindowId w) {
    QtWindowRecord* rec = Find(w);
    if (!rec) return;
    // The minimized state is reported by WindowStateChanged instead.
    if (rec->frame && rec->frame->isMinimized()) return;
    // sizeDepth counts Size messages nested in one another: the procedure sets a scroll range, a
    // bar appears, the client shrinks and this function is entered again. Nine levels get through,
    // then the circle is cut.
    if (rec->sizeDepth > 8) return;  // a bar shown and hidden over and over
    Message m;
    m.kind = MsgKind::Size;
    m.wParam = rec->frame && rec->frame->isMaximized() ? SizeMaximized : SizeRestored;
    m.x = rec->client->width();
    m.y = rec->client->height();
    ++rec->sizeDepth;
    Deliver(w, m);
    // The procedure may have destroyed the window, so the record is looked up again before the
    // counter is lowered.
    if ((rec = Find(w))) --rec->sizeDepth;
}

void QtHost::WindowStateChanged(WindowId w) {
    QtWindowRecord* rec = Find(w);
    if (!rec || !rec->frame) return;
    // Minimizing keeps the client's size, and so does coming back from the
    // minimized state; every other change of state resizes the client.
    const bool minimized = rec->frame->isMinimized();
    // Goes on only when the minimized state itself has changed. Switching between normal and
    // maximized resizes the client, and ClientResized reports that.
    if (minimized == rec->minimized) return;
    rec->minimized = minimized;
    Message m;
    m.kind = MsgKind::Size;
    if (minimized) {
        m.wParam = SizeMinimized;
    } else {
        m.wParam = rec->frame->isMaximized() ? SizeMaximized : SizeRestored;
        m.x = rec->client->width();
        m.y = rec->client->height();
    }
    Deliver(w, m);
}

void QtHost::SetScrollRange(WindowId w, bool vertical, int min, int max) {
    QtWindowRecord* rec = Find(w);
    if (!rec || !rec->frame) return;
    if (max < min) std::swap(min, max);
    ScrollBarState& state = vertical ? rec->vbar : rec->hbar;
    state.min = min;
    state.max = max;
    state.pos = std::clamp(state.pos, min, max);
    QScrollBar* bar = rec->frame->bar(vertical);
    {
        const QSignalBlocker block(bar);
        bar->setRange(min, max);
        bar->setPageStep(1);
        bar->setValue(state.pos);
    }
    const bool show = state.Shown();
    if (bar->isHidden() == show) {
        bar->setVisible(show);
        rec->frame->Relayout();
        ClientResized(w);  // what lies beside the bars makes room for them
    }
}

void QtHost::SetScrollBarArea(WindowId w, const Rect& clientArea) {
    QtWindowRecord* rec = Find(w);
    if (rec && rec->frame) rec->frame->SetBarArea(ToQRect(clientArea));
}

int QtHost::ScrollBarExtent(WindowId w) const {
    const QtWindowRecord* rec = Find(w);
    return rec && rec->frame ? rec->frame->BarExtent() : 0;
}

void QtHost::SetScrollPos(WindowId w, bool vertical, int pos) {
    QtWindowRecord* rec = Find(w);
    if (!rec || !rec->frame) return;
    ScrollBarState& state = vertical ? rec->vbar : rec->hbar;
    state.pos = std::clamp(pos, state.min, state.max);
    QScrollBar* bar = rec->frame->bar(vertical);
    const QSignalBlocker block(bar);
    bar->setValue(state.pos);
}

int QtHost::ScrollPos(WindowId w, bool vertical) const {
    const QtWindowRecord* rec = Find(w);
    if (!rec) return 0;
    return vertical ? rec->vbar.pos : rec->hbar.pos;
}

bool QtHost::ScrollBarShown(WindowId w, bool vertical) const {
    const QtWindowRecord* rec = Find(w);
    if (!rec || !rec->frame) return false;
    return vertical ? rec->vbar.Shown() : rec->hbar.Shown();
}

// Translates a user's action on a scroll bar into a VScroll or HScroll message; both directions
// share the same codes, so SbLineUp also stands for one step to the left.
void QtHost::ScrollAction(WindowId w, bool vertical, int action) {
    QtWindowRecord* rec = Find(w);
    if (!rec || !rec->frame) return;
    QScrollBar* bar = rec->frame->bar(vertical);
    Message m;
    m.kind = vertical ? MsgKind::VScroll : MsgKind::HScroll;
    // At this moment Qt has already moved the slider position but not yet the bar's value, so this
    // is where the action would lead.
    m.x = bar->sliderPosition();
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: m.wParam = SbLineDown; break;
    case QAbstractSlider::SliderSingleStepSub: m.wParam = SbLineUp; break;
    case QAbstractSlider::SliderPageStepAdd: m.wParam = SbPageDown; break;
    case QAbstractSlider::SliderPageStepSub: m.wParam = SbPageUp; break;
    case QAbstractSlider::SliderToMinimum: m.wParam = SbTop; break;
    case QAbstractSlider::SliderToMaximum: m.wParam = SbBottom; break;
    case QAbstractSlider::SliderMove: m.wParam = SbThumbTrack; break;
    default: return;
    }
    // The procedure is expected to call SetScrollPos if it accepts the move. Afterwards the slider
    // is set to the stored position, so a bar whose program did nothing stays where it was. During
    // a drag it is left alone to follow the mouse.
    Deliver(w, m);
    // The bar does not move by itself; the program sets its position.
    if (action != QAbstractSlider::SliderMove && (rec = Find(w)))
        bar->setSliderPosition(vertical ? rec->vbar.pos : rec->hbar.pos);
}

// The end of a drag takes two messages, the final thumb position and then the end of scrolling.
// Either may destroy the window, so it is looked up again after each.
void QtHost::ScrollReleased(WindowId w, bool vertical) {
    QtWindowRecord* rec = Find(w);
    if (!rec || !rec->frame) return;
    QScrollBar* bar = rec->frame->bar(vertical);
    Message m;
    m.kind = vertical ? MsgKind::VScroll : MsgKind::HScroll;
    m.x = bar->sliderPosition();
    m.wParam = SbThumbPosition;
    Deliver(w, m);
    m.wParam = SbEndScroll;
    if (Find(w)) Deliver(w, m);
    if ((rec = Find(w))) {
        const QSignalBlocker block(bar);
        // Puts the thumb where the program wants it: if the drag was ignored, it springs back to
        // the stored position.
        bar->setValue(vertical ? rec->vbar.pos : rec->hbar.pos);
    }
}

WindowId QtHost::MainWindowId() const {
    for (const auto& [id, rec] : windows_)
        if (rec->desc.mainWindow) return id;
    return 0;
}

QWidget* QtHost::TopWidget(WindowId w) const {
    const QtWindowRecord* rec = Find(w);
    return rec ? rec->Top() : nullptr;
}

ClientWidget* QtHost::Client(WindowId w) const {
    const QtWindowRecord* rec = Find(w);
    return rec ? rec->client : nullptr;
}

QMenuBar* QtHost::MenuBar(WindowId w) const {
    const QtWindowRecord* rec = Find(w);
    // Only the main window has a frame, so for other windows the result is null.
    return rec && rec->frame ? rec->frame->menuBar() : nullptr;
}

void QtHost::StartScript(std::vector<std::string> lines, DumpHook dump, QuitHook quit) {
    // The driver is stored before Start runs, so code called from the script's first steps already
    // finds it in script_. A second call replaces the earlier driver.
    script_ = std::make_unique<ScriptDriver>(*this, std::move(lines), std::move(dump), std::move(quit));
    script_->Start();
}

}  // namespace vrk
