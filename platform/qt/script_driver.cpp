#include "platform/qt/script_driver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QBuffer>
#include <QClipboard>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/charset.h"
#include "platform/json.h"
#include "platform/qt/help_viewer.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_windows.h"
#include "platform/qt/script_parse.h"
#include "platform/qt/script_write.h"
#include "platform/virtual_clock.h"

// Delivers a key event the way the window system does (shortcuts first,
// then the window's focused widget); exported by Qt Gui for test drivers.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);

namespace vrk {
namespace {

constexpr int MinMouseCoordinate = -32768;
constexpr int MaxMouseCoordinate = 32767;

void SendKey(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers mods, const QString& text) {
    qt_handleKeyEvent(window, type, key, mods, text);
}

// The text of a type or set line (UTF-8 with escapes) as the program's
// characters; false and the reason when it cannot be.
bool ScriptText(const std::string& rest, std::string& ansi, std::string& error) {
    const std::string utf8 = Unescape(rest);
    if (!IsValidUtf8(utf8)) {
        error = "the text is not valid UTF-8";
        return false;
    }
    if (!Utf8ToAnsiText(utf8, ansi)) {
        error = "the text holds a character the program's character set lacks";
        return false;
    }
    return true;
}

}  // namespace

ScriptDriver::ScriptDriver(QtHost& host, std::vector<std::string> lines, DumpHook dump, QuitHook quit)
    : host_(host), lines_(std::move(lines)), dump_(std::move(dump)), quit_(std::move(quit)) {
    timer_.setSingleShot(true);
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Step(); });
}

void ScriptDriver::Start() { timer_.start(); }

void ScriptDriver::Finish(int code) {
    if (quit_) quit_();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}

void ScriptDriver::Step() {
    // Re-armed before the action runs: an action that opens a modal dialog
    // lets the following actions run inside that dialog's loop.
    timer_.start();
    if (host_.Pumping()) return;  // the program is busy, not waiting for input
    QCoreApplication::sendPostedEvents();
    if (host_.Quitting()) return;  // the program is ending; no more input reaches it
    ActivateTarget();
    if (next_ >= lines_.size()) Finish(0);
    const std::size_t number = ++next_;
    std::string line = lines_[number - 1];
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ScriptLine parsed;
    if (!ParseScriptLine(line, parsed)) return;
    std::string error;
    if (!Run(parsed.verb, parsed.rest, error)) {
        std::fprintf(stderr, "vrk: script line %zu: %s: %s\n", number, error.c_str(), line.c_str());
        Finish(2);
    }
}

bool ScriptDriver::NeedMainWindow(std::string& error) const {
    if (!host_.MainWindowId()) {
        error = "the main window does not exist";
        return false;
    }
    if (host_.ActiveModalDialog()) {
        error = "a dialog is open";
        return false;
    }
    return true;
}

void ScriptDriver::ActivateTarget() {
    // The window the user works in is the active one before each action,
    // as when the user has clicked into it (the window system activates
    // new windows only later, which would make runs depend on timing).
    // After `focus out` the user works in another program's window.
    if (focusedOut_) return;
    QWidget* target = UsersWindow();
    if (target && target->isVisible() && target->isEnabled() && QApplication::activeWindow() != target)
        QApplication::setActiveWindow(target);
}

QWidget* ScriptDriver::UsersWindow() const {
    if (QWidget* dialog = host_.ActiveModalDialog()) return dialog;
    if (QWidget* help = host_.HelpViewerInUse()) return help;
    return host_.TopWidget(host_.MainWindowId());
}

QWindow* ScriptDriver::KeyWindow(std::string& error) const {
    QWidget* target = UsersWindow();
    if (!target || !target->isVisible() || !target->windowHandle()) {
        error = "no window is there to take keys";
        return nullptr;
    }
    return target->windowHandle();
}

bool ScriptDriver::Run(const std::string& verb, const std::string& rest, std::string& error) {
    if (verb == "key") return Key(rest, error);
    if (verb == "type") {
        std::string text;
        if (!ScriptText(rest, text, error)) return false;
        return TypeChars(FromAnsi(text), error);
    }
    if (verb == "chars") {
        QString text;
        for (const std::string& word : SplitWords(rest)) {
            int code = 0;
            if (!ParseInt(word, code) || code < 1 || code > 255) {
                error = "bad character code " + word;
                return false;
            }
            text += FromAnsi(std::string(1, static_cast<char>(code)));
        }
        if (text.isEmpty()) {
            error = "no character codes";
            return false;
        }
        return TypeChars(text, error);
    }
    if (verb == "cmd") {
        int id = 0;
        if (!ParseInt(rest, id)) {
            error = "bad command id";
            return false;
        }
        if (!NeedMainWindow(error)) return false;
        Message m;
        m.kind = MsgKind::Command;
        m.wParam = id;
        if (!CommandReachable(id, m.kind, error)) return false;
        host_.UserInMainWindow();  // the menu or toolbar is the main window's
        ActivateTarget();
        host_.Deliver(host_.MainWindowId(), m);
        return true;
    }
    if (verb == "click" || verb == "set" || verb == "select") return InDialog(verb, rest, error);
    if (verb == "close") {
        if (QtDialog* d = host_.ActiveModalDialog()) {
            d->close();
            return true;
        }
        if (HelpViewer* help = host_.HelpViewerInUse()) {
            help->close();
            return true;
        }
        QWidget* main = host_.TopWidget(host_.MainWindowId());
        if (!main) {
            error = "the main window does not exist";
            return false;
        }
        main->close();
        return true;
    }
    if (verb == "mouse") return Mouse(rest, error);
    if (verb == "wheel") return Wheel(rest, error);
    if (verb == "resize") {
        const auto words = SplitWords(rest);
        int w = 0, h = 0;
        if (words.size() != 2 || !ParseInt(words[0], w) || !ParseInt(words[1], h) || w < 0 || h < 0) {
            error = "resize needs a width and a height";
            return false;
        }
        // No window grows beyond the screen.
        const Rect screen = host_.ScreenRect();
        if (w > screen.Width() || h > screen.Height()) {
            error = "the size is larger than the screen (" + std::to_string(screen.Width()) + " x " +
                    std::to_string(screen.Height()) + ")";
            return false;
        }
        if (HelpViewer* help = host_.HelpViewerInUse(); help && !host_.ActiveModalDialog()) {
            help->UserResize(w, h);
            return true;
        }
        if (!host_.MainWindowId()) {
            error = "the main window does not exist";
            return false;
        }
        host_.SetClientSize(host_.MainWindowId(), w, h);
        return true;
    }
    if (verb == "tick") return Tick(rest, error);
    if (verb == "wait") {
        int ms = 0;
        if (!ParseInt(rest, ms) || ms < 0) {
            error = "wait needs a number of milliseconds";
            return false;
        }
        // Real time, the program handling its events meanwhile (a signal
        // among them). A watched compiler runs on its own: the wait ends
        // once its end is handled; with none running it lasts MS.
        const bool forProgram = host_.WatchedPrograms() > 0;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms && (!forProgram || host_.WatchedPrograms() > 0)) {
            host_.ProcessPendingEvents();
            if (!forProgram || host_.WatchedPrograms() > 0) QThread::msleep(5);
        }
        host_.ProcessPendingEvents();
        return true;
    }
    if (verb == "now") {
        DateTime moment;
        if (!ParseDateTime(rest, moment)) {
            error = "now needs a moment YYYY-MM-DD HH:MM:SS that the calendar has";
            return false;
        }
        host_.SetScriptClock(moment);
        return true;
    }
    if (verb == "drop") return Drop(rest, error);
    if (verb == "clip") {
        // Another program may offer any character; only broken UTF-8 is no text.
        const std::string text = Unescape(rest);
        if (!IsValidUtf8(text)) {
            error = "the text is not valid UTF-8";
            return false;
        }
        QGuiApplication::clipboard()->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        return true;
    }
    if (verb == "dump") {
        Dump();
        return true;
    }
    if (verb == "screenshot") return Screenshot(rest, error);
    if (verb == "write") return Write(rest, error);
    if (verb == "focus") return Focus(rest, error);
    if (verb == "quit") Finish(0);
    error = "unknown action";
    return false;
}

// A command is given as the user gives it: through an item of the menus
// or a button of the toolbar. A greyed item or a hidden button cannot be
// chosen; an item of the context menu counts whether or not the menu
// could be opened now. Ids that no menu holds go to the program as they
// are (it ignores those it does not know).
bool ScriptDriver::CommandReachable(int id, MsgKind& kind, std::string& error) const {
    bool found = false;
    for (const ShownMenuItem& m : host_.ShownMenus(host_.MainWindowId())) {
        if (m.kind != MenuKind::Item || m.id != id) continue;
        found = true;
        if (m.enabled && m.reachable) {
            if (m.role == MenuRole::System) kind = MsgKind::SysCommand;
            return true;
        }
    }
    if (found) {
        error = "the menu item " + std::to_string(id) + " is greyed";
        return false;
    }
    if (QWidget* button = host_.ChildControlWidget(host_.MainWindowId(), id)) {
        if (button->isHidden() || !button->isEnabled()) {
            error = "the toolbar button " + std::to_string(id) + " is hidden";
            return false;
        }
    }
    return true;
}

bool ScriptDriver::Key(const std::string& desc, std::string& error) {
    QString name = QString::fromUtf8(desc.c_str()).trimmed();
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    std::vector<int> modifierKeys;
    for (;;) {
        const qsizetype plus = name.indexOf(QLatin1Char('+'));
        if (plus <= 0 || plus == name.size() - 1) break;
        const QString mod = name.left(plus);
        if (mod.compare(QLatin1String("Shift"), Qt::CaseInsensitive) == 0) {
            mods |= Qt::ShiftModifier;
            modifierKeys.push_back(Qt::Key_Shift);
        } else if (mod.compare(QLatin1String("Ctrl"), Qt::CaseInsensitive) == 0) {
            mods |= Qt::ControlModifier;
            modifierKeys.push_back(Qt::Key_Control);
        } else if (mod.compare(QLatin1String("Alt"), Qt::CaseInsensitive) == 0) {
            mods |= Qt::AltModifier;
            modifierKeys.push_back(Qt::Key_Alt);
        } else {
            error = "unknown modifier " + mod.toStdString();
            return false;
        }
        name = name.mid(plus + 1);
    }
    bool keypad = false;
    const int key = QtKeyFromName(name, keypad);
    if (keypad) mods |= Qt::KeypadModifier;
    if (!key) {
        error = "unknown key " + name.toStdString();
        return false;
    }
    QWindow* window = KeyWindow(error);
    if (!window) return false;
    // The modifier keys go down first and come up last, as on a keyboard.
    Qt::KeyboardModifiers held = Qt::NoModifier;
    auto modifierOf = [](int k) {
        return k == Qt::Key_Shift ? Qt::ShiftModifier : k == Qt::Key_Control ? Qt::ControlModifier : Qt::AltModifier;
    };
    for (int k : modifierKeys) {
        SendKey(window, QEvent::KeyPress, k, held, {});
        held |= modifierOf(k);
    }
    const QString text = KeyEventText(key, mods);
    SendKey(window, QEvent::KeyPress, key, mods, text);
    SendKey(window, QEvent::KeyRelease, key, mods, text);
    for (auto it = modifierKeys.rbegin(); it != modifierKeys.rend(); ++it) {
        SendKey(window, QEvent::KeyRelease, *it, held, {});
        held &= ~modifierOf(*it);
    }
    return true;
}

bool ScriptDriver::TypeChars(const QString& text, std::string& error) {
    if (text.isEmpty()) return true;
    QWindow* window = KeyWindow(error);
    if (!window) return false;
    for (QChar c : text) {
        SendKey(window, QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        SendKey(window, QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    }
    return true;
}

bool ScriptDriver::Mouse(const std::string& args, std::string& error) {
    const auto words = SplitWords(args);
    int x = 0, y = 0;
    if (words.size() < 3 || !ParseInt(words[1], x) || !ParseInt(words[2], y)) {
        error = "mouse needs an action, X and Y";
        return false;
    }
    // A mouse message carries each coordinate in 16 bits with a sign.
    if (x < MinMouseCoordinate || x > MaxMouseCoordinate || y < MinMouseCoordinate ||
        y > MaxMouseCoordinate) {
        error = "mouse coordinates lie from " + std::to_string(MinMouseCoordinate) + " to " +
                std::to_string(MaxMouseCoordinate);
        return false;
    }
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    for (std::size_t i = 3; i < words.size(); ++i) {
        if (words[i] == "shift") {
            mods |= Qt::ShiftModifier;
        } else if (words[i] == "ctrl") {
            mods |= Qt::ControlModifier;
        } else {
            error = "unknown mouse modifier " + words[i];
            return false;
        }
    }
    if (!NeedMainWindow(error)) return false;
    host_.UserInMainWindow();
    ActivateTarget();
    ClientWidget* client = host_.Client(host_.MainWindowId());
    const QPointF global = client->mapToGlobal(QPointF(x, y));
    host_.SetScriptPointer({static_cast<int>(global.x()), static_cast<int>(global.y())});

    // The widget under the point gets the event, as the window system
    // gives it: a child window or control of the main window, else the
    // client area. While a button is held, the widget that got the press
    // keeps getting the events.
    QPointer<QWidget> target = grab_;
    if (!target) {
        target = client->childAt(QPoint(x, y));
        if (!target) target = client;
    }
    auto send = [&](QEvent::Type type, Qt::MouseButton button) {
        if (!target) return;  // the widget went away with the last event
        const QPointF local = target->mapFromGlobal(global);
        QMouseEvent e(type, local, global, button, held_, mods);
        QApplication::sendEvent(target, &e);
    };
    const std::string& action = words[0];
    if (action == "down") {
        held_ |= Qt::LeftButton;
        grab_ = target;
        send(QEvent::MouseButtonPress, Qt::LeftButton);
    } else if (action == "up") {
        held_ &= ~Qt::LeftButton;
        grab_ = nullptr;
        send(QEvent::MouseButtonRelease, Qt::LeftButton);
    } else if (action == "dbl") {
        held_ |= Qt::LeftButton;
        grab_ = target;
        send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    } else if (action == "rdown") {
        held_ |= Qt::RightButton;
        send(QEvent::MouseButtonPress, Qt::RightButton);
        held_ &= ~Qt::RightButton;
        // The release (no message of its own) unless the press ended the window.
        if (host_.Client(host_.MainWindowId()) == client) send(QEvent::MouseButtonRelease, Qt::RightButton);
    } else if (action == "move") {
        send(QEvent::MouseMove, Qt::NoButton);
    } else {
        error = "unknown mouse action " + action;
        return false;
    }
    return true;
}

bool ScriptDriver::Wheel(const std::string& args, std::string& error) {
    const auto words = SplitWords(args);
    int notches = 0;
    if (words.size() < 2 || words.size() > 3 || !ParseInt(words[1], notches) || notches < 1 ||
        (words.size() == 3 && words[2] != "shift")) {
        error = "wheel needs up, down, left or right, a number of notches and maybe shift";
        return false;
    }
    // One notch is 120 eighths of a degree; a turn to the left is a
    // positive x, one away from the user (up) a positive y.
    QPoint delta;
    const std::string& way = words[0];
    if (way == "up")
        delta = QPoint(0, 120);
    else if (way == "down")
        delta = QPoint(0, -120);
    else if (way == "left")
        delta = QPoint(120, 0);
    else if (way == "right")
        delta = QPoint(-120, 0);
    else {
        error = "unknown wheel direction " + way;
        return false;
    }
    const Qt::KeyboardModifiers mods = words.size() == 3 ? Qt::ShiftModifier : Qt::NoModifier;
    if (!NeedMainWindow(error)) return false;
    // Over the middle of the client area, in the text.
    ClientWidget* client = host_.Client(host_.MainWindowId());
    const QPointF local(client->width() / 2.0, client->height() / 2.0);
    const QPointF global = client->mapToGlobal(local);
    for (int i = 0; i < notches; ++i) {
        if (host_.Client(host_.MainWindowId()) != client) break;  // the window went away
        QWheelEvent e(local, global, QPoint(), delta, held_, mods, Qt::NoScrollPhase, false);
        QApplication::sendEvent(client, &e);
    }
    return true;
}

bool ScriptDriver::Drop(const std::string& args, std::string& error) {
    const auto words = SplitWords(args);
    int x = 0, y = 0;
    if (words.size() < 3 || !ParseInt(words[0], x) || !ParseInt(words[1], y)) {
        error = "drop needs X, Y and at least one file";
        return false;
    }
    if (!NeedMainWindow(error)) return false;
    host_.UserInMainWindow();
    ActivateTarget();
    ClientWidget* client = host_.Client(host_.MainWindowId());
    if (!client->acceptDrops()) return true;  // the window takes no files: nothing happens
    QList<QUrl> urls;
    for (std::size_t i = 2; i < words.size(); ++i)
        urls << QUrl::fromLocalFile(QFileInfo(QString::fromUtf8(words[i].c_str())).absoluteFilePath());
    QMimeData data;
    data.setUrls(urls);
    // As the file manager does it: the drag enters, moves, and drops.
    const QPoint at(x, y);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(client, &enter);
    if (!enter.isAccepted()) return true;
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(client, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(client, &drop);
    return true;
}

bool ScriptDriver::Tick(const std::string& args, std::string& error) {
    const auto words = SplitWords(args);
    int id = 0, count = 1;
    if (words.empty() || words.size() > 2 || !ParseInt(words[0], id) ||
        (words.size() == 2 && (!ParseInt(words[1], count) || count < 1))) {
        error = "tick needs a timer id and an optional count";
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (i > 0) QCoreApplication::sendPostedEvents();
        if (!host_.TickTimer(id)) {
            if (i > 0) break;  // the timer ended itself
            error = "no window or dialog has the timer " + words[0];
            return false;
        }
    }
    return true;
}

bool ScriptDriver::InDialog(const std::string& verb, const std::string& rest, std::string& error) {
    QtDialog* d = host_.ActiveModalDialog();
    if (!d && verb == "select") {
        // Without a dialog: a list of the main window's toolbar.
        std::string ref, text;
        int id = 0;
        if (TakeWord(rest, ref, text) && ParseInt(ref, id))
            if (QtControlSet* bar = host_.ChildControlSet(host_.MainWindowId(), id))
                return bar->UserSelect(id, text, error);
    }
    if (!d && verb == "click") {
        if (HelpViewer* help = host_.HelpViewerInUse()) return help->UserClick(rest, error);
    }
    if (!d) {
        error = "no dialog is open";
        return false;
    }
    std::string ref, text;
    if (!TakeWord(rest, ref, text)) {
        error = verb + " needs a control";
        return false;
    }
    const int id = d->FindControl(ref, error);
    if (id < 0) return false;
    if (verb == "click") {
        if (!text.empty()) {
            error = "click takes only a control";
            return false;
        }
        return d->UserClick(id, error);
    }
    if (verb == "set") {
        std::string ansi;
        if (!ScriptText(text, ansi, error)) return false;
        return d->UserSetText(id, ansi, error);
    }
    return d->UserSelect(id, text, error);
}

bool ScriptDriver::Write(const std::string& args, std::string& error) {
    std::string file, text;
    if (!TakeWord(args, file, text)) {
        error = "write needs a file and a text";
        return false;
    }
    if (file.size() >= 2 && file.front() == '"') file = file.substr(1, file.size() - 2);
    return WriteAsOtherProgram(file, Unescape(text), error);
}

bool ScriptDriver::Focus(const std::string& args, std::string& error) {
    if (args != "out" && args != "in") {
        error = "focus needs out or in";
        return false;
    }
    if (!host_.MainWindowId()) {
        error = "the main window does not exist";
        return false;
    }
    // As the window system tells of another program's window taking the
    // activation and giving it back: the same path a real change takes.
    focusedOut_ = args == "out";
    if (focusedOut_)
        QApplication::setActiveWindow(nullptr);
    else
        ActivateTarget();
    return true;
}

bool ScriptDriver::Screenshot(const std::string& file, std::string& error) {
    QWidget* target = UsersWindow();
    if (!target) {
        error = "no window to take a picture of";
        return false;
    }
    if (file.empty()) {
        error = "screenshot needs a file name";
        return false;
    }
    QByteArray png;
    QBuffer buffer(&png);
    QPixmap picture = target->grab();
    // An open menu lies over the window: take the picture from the screen.
    if (QApplication::activePopupWidget()) {
        QRect area = target->frameGeometry();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && (w->windowFlags() & Qt::Popup) == Qt::Popup) area = area.united(w->frameGeometry());
        if (QScreen* screen = target->screen()) {
            QPixmap shot = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
            if (!shot.isNull()) picture = shot;
        }
    }
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) {
        error = "cannot make the picture";
        return false;
    }
    // Written and closed by hand, so that every failure on the way shows
    // (Qt's buffered file would report a full disk to nobody).
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = std::string("cannot write the picture: ") + std::strerror(errno);
        return false;
    }
    const char* data = png.constData();
    std::size_t left = static_cast<std::size_t>(png.size());
    int failure = 0;
    while (left > 0 && !failure) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failure = n < 0 ? errno : EIO;
            break;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0 && !failure) failure = errno;
    if (failure) {
        struct stat st;
        if (::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(file.c_str());  // no half picture
        error = std::string("cannot write the picture: ") + std::strerror(failure);
        return false;
    }
    return true;
}

void ScriptDriver::Dump() {
    // A text of a million lines makes a dump of some hundred MB: it goes
    // out as it is written.
    JsonWriter out(stdout);
    out.BeginObject();
    if (dump_) dump_(out);
    out.Key("dialog");
    if (QtDialog* d = host_.ActiveModalDialog())
        d->WriteJson(out);
    else
        out.Null();
    out.Key("modeless").BeginArray();
    for (QtDialog* d : host_.OpenDialogs())
        if (!d->isModal() && d->isVisible()) d->WriteJson(out);
    out.EndArray();
    out.Key("help");
    if (HelpViewer* help = host_.OpenHelpViewer())
        help->WriteJson(out);
    else
        out.Null();
    // The system clipboard as other programs read it (LF line breaks).
    out.Key("clipboard");
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (data && data->hasText()) {
        std::string text;
        ToAnsi(clipboard->text(), text);
        out.String(text);
    } else {
        out.Null();
    }
    const DateTime now = host_.Now();
    out.Key("now").BeginObject();
    out.Key("time").String(FormatDateTime(now));
    out.Key("weekday").Int(now.weekday);
    out.EndObject();
    out.Key("beeps").Int(host_.TakeBeeps());
    out.EndObject();
    out.Flush();
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace vrk
