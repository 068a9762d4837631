// The real host on Qt 6 Widgets: windows, messages, timers, caret,
// pointer, dialogs, clipboard and help for the editor core, and the
// script mode that drives the real program offscreen.
#pragma once

#include <QElapsedTimer>
#include <QMimeData>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/qt/qt_canvas.h"
#include "platform/virtual_clock.h"
#include "platform/qt/qt_control_set.h"

class QEventLoop;
class QMenuBar;
class QSocketNotifier;
class QPainter;
class QRect;
class QWidget;

namespace vrk {

class BorderFrame;
class ClientWidget;
class HelpViewer;
class JsonWriter;
class MainFrame;
class QtDialog;
class QtMenus;
class ScriptDriver;

struct ScrollBarState {
    int min = 0;
    int max = 0;
    int pos = 0;
    bool Shown() const { return min != max; }
};

struct QtWindowRecord {
    WindowId id = 0;
    WindowSpec desc;
    WindowProc proc;
    MainFrame* frame = nullptr;      // main windows only
    BorderFrame* border = nullptr;   // bordered child windows only
    ClientWidget* client = nullptr;  // the client area
    std::unique_ptr<QtControlSet> controls;  // made with the first control
    ScrollBarState vbar, hbar;
    bool acceptsDrops = false;
    bool minimized = false;   // the last Size said minimized
    bool creating = true;     // messages wait until CreateWindow has returned
    bool sizePending = false; // a Size arrived while creating
    int sizeDepth = 0;        // nested Size messages (a bar shown or hidden on resize)
    QWidget* Top() const;
};

// What the script's dump adds from the program, and how it ends a run.
using DumpHook = std::function<void(JsonWriter&)>;
using QuitHook = std::function<void()>;

class QtHost final : public QObject, public Host {
public:
    // scripted: the virtual clock, a fixed 1024 x 768 screen, a steady caret.
    explicit QtHost(bool scripted);
    ~QtHost() override;

    // --- Host ---------------------------------------------------------------
    WindowId CreateWindow(const WindowSpec& desc, WindowProc proc) override;
    void DestroyWindow(WindowId w) override;
    bool WindowExists(WindowId w) const override;
    void SetWindowTitle(WindowId w, const std::string& title) override;
    std::string WindowTitle(WindowId w) const override;
    Rect ClientRect(WindowId w) const override;
    Rect WindowRect(WindowId w) const override;
    void MoveWindow(WindowId w, const Rect& rect) override;
    void SetClientSize(WindowId w, int width, int height) override;
    void ShowWindow(WindowId w, ShowKind how) override;
    bool IsMinimized(WindowId w) const override;
    bool IsMaximized(WindowId w) const override;
    bool IsVisible(WindowId w) const override;
    void EnableWindow(WindowId w, bool on) override;
    bool IsEnabled(WindowId w) const override;
    void Invalidate(WindowId w, const Rect* area) override;
    void UpdateWindow(WindowId w) override;
    void ScrollWindow(WindowId w, int dx, int dy, const Rect& area) override;
    void SetFocus(WindowId w) override;
    WindowId Focus() const override;
    void PostMessage(WindowId w, const Message& msg) override;
    void PostQuit(int exitCode) override;
    int RunMessageLoop() override;
    void ProcessPendingEvents() override;
    void LongWorkTurn(bool now) override;
    void DefaultProcessing(WindowId w, const Message& msg) override;
    void DragAcceptFiles(WindowId w, bool on) override;
    void BringWindowToTop(WindowId w) override;

    void CreateControls(WindowId w, const std::vector<ControlSpec>& controls) override;
    Controls& WindowControls(WindowId w) override;
    int ControlAt(WindowId w, Point screen) const override;

    void SetScrollBarArea(WindowId w, const Rect& clientArea) override;
    int ScrollBarExtent(WindowId w) const override;
    void SetScrollRange(WindowId w, bool vertical, int min, int max) override;
    void SetScrollPos(WindowId w, bool vertical, int pos) override;
    int ScrollPos(WindowId w, bool vertical) const override;
    bool ScrollBarShown(WindowId w, bool vertical) const override;

    void SetTimer(WindowId w, int id, int ms) override;
    void KillTimer(WindowId w, int id) override;

    void CreateCaret(WindowId w, int width, int height) override;
    void DestroyCaret() override;
    void SetCaretPos(int x, int y) override;
    void ShowCaret() override;
    void HideCaret() override;

    void SetPointer(PointerShape shape) override;
    void ShowPointer(bool on) override;
    void MovePointer(Point screen) override;
    Point PointerPos() const override;
    Point ScreenToClient(WindowId w, Point screen) const override;
    Point ClientToScreen(WindowId w, Point client) const override;
    void SetCapture(WindowId w) override;
    void ReleaseCapture() override;
    WindowId Capture() const override;
    bool KeyHeld(int virtualKey) const override;
    int WheelScrollLines() const override;

    Rect ScreenRect() const override;
    void Beep() override;
    Canvas& MeasuringCanvas() override;

    int RunModalDialog(const DialogTemplate& tpl, const DialogProc& proc) override;
    Dialog* OpenModelessDialog(const DialogTemplate& tpl, const DialogProc& proc) override;
    void CloseModelessDialog(Dialog* dialog) override;

    void SetMenu(WindowId w, MenuRole role, const std::vector<MenuItem>& items) override;
    void SetMenuItemCaption(WindowId w, int id, const std::string& caption) override;
    void EnableMenuItem(WindowId w, int id, bool on) override;
    void CheckMenuItem(WindowId w, int id, bool on) override;
    void TrackContextMenu(WindowId w, Point screen) override;
    std::vector<ShownMenuItem> ShownMenus(WindowId w) const override;

    bool ClipboardHasText() override;
    bool GetClipboardText(std::string& cp1252, int* unmappable = nullptr) override;
    void SetClipboardText(const std::string& cp1252) override;
    void ClearClipboard() override;
    bool ClipboardHoldsOwnText() override;
    void SetPrimarySelection(const std::string& cp1252) override;
    bool GetPrimarySelection(std::string& cp1252, int* unmappable = nullptr) override;
    bool PrimarySelectionHoldsOwnText() override;
    void ShowHelpViewer(const std::string& title, const std::string& text) override;
    void ShowHelpPage(const HelpPage& page, HelpRequestHandler onRequest) override;
    void CloseHelpViewer() override;

    bool Scripted() const override { return scripted_; }
    void WatchEndSignals(EndSignalHandler handler) override;
    DateTime Now() const override;

    ProgramStart StartProgram(const std::vector<std::string>& argv, int outputFd, WindowId notify) override;
    void EndProgram(int pid) override;
    std::unique_ptr<PrintDevice> OpenDefaultPrinter() override;

    // --- for the widgets of this layer --------------------------------------
    // Calls the window's procedure now; 0 when the window is gone.
    int Deliver(WindowId w, const Message& msg);
    // The modifiers and keys of the input event being handled.
    void NoteInput(Qt::KeyboardModifiers mods);
    void NoteKey(int virtualKey, bool down);
    void ClientResized(WindowId w);
    void WindowStateChanged(WindowId w);
    void ScrollAction(WindowId w, bool vertical, int action);
    void ScrollReleased(WindowId w, bool vertical);
    // One phase of the caret's blink (the blink timer's step): the caret
    // cell is drawn anew over the kept picture, the window's procedure
    // paints nothing. After CaretBlinksBeforeRest phases without a key, a
    // click or a change of focus the caret rests, shown: the blink timer
    // stops until the next of them.
    void BlinkCaret();
    static constexpr int CaretBlinkMs = 500;
    static constexpr int CaretBlinksBeforeRest = 10;  // five seconds
    // Whether the blink timer runs now.
    bool CaretBlinking() const { return caretBlink_.isActive(); }
    // Around the procedure's painting of a window: the caret shown or
    // hidden meanwhile is drawn once it has ended.
    void BeginPaint(WindowId w);
    void EndPaint(WindowId w);
    // Draws the caret over what the window's procedure painted (when the
    // caret is in that window and showing).
    void DrawCaret(WindowId w, QPainter& painter) const;
    // The cell the caret inverts in the window now; empty when it is in
    // another window, hidden or in the dark phase of its blink.
    QRect CaretCell(WindowId w) const;
    FontCache& Fonts() { return fonts_; }
    const QtWindowRecord* Record(WindowId w) const;

    // --- for main() and the script driver -----------------------------------
    WindowId MainWindowId() const;
    QWidget* TopWidget(WindowId w) const;
    ClientWidget* Client(WindowId w) const;
    // The widget of a control of a window, or null.
    QWidget* ControlWidget(WindowId w, int id) const;
    // A control with that id in a child window of w (the toolbar's
    // buttons in the main window); null when none has it.
    QWidget* ChildControlWidget(WindowId w, int id) const;
    // The controls of the child window of w that has a control with that
    // id (the toolbar's lists); null when none has it.
    QtControlSet* ChildControlSet(WindowId w, int id) const;
    // The menu bar of a main window (menus are added to it by the caller).
    QMenuBar* MenuBar(WindowId w) const;
    // The modal dialog the user works in now (the innermost), or null.
    QtDialog* ActiveModalDialog() const;
    const std::vector<QtDialog*>& OpenDialogs() const { return dialogs_; }
    void DialogOpened(QtDialog* d);
    void DialogClosed(QtDialog* d);
    // The virtual clock: delivers timer id once to the open modal dialog,
    // another open dialog or the window that has it; false when none has.
    // A set script clock moves on by the timer's interval first.
    bool TickTimer(int id);
    // From now on Now() gives this moment, moved on by every tick.
    void SetScriptClock(const DateTime& moment) { clock_.Set(moment); }
    // Beeps since the last call.
    int TakeBeeps();
    void SetScriptPointer(Point screen) { scriptPointer_ = screen; }
    // True while ProcessPendingEvents runs (the program is busy, not idle).
    bool Pumping() const { return pumping_ > 0; }
    // True once the program has asked for the end of its message loop.
    bool Quitting() const { return quitPosted_; }
    // The help viewer while it is open, else null.
    HelpViewer* OpenHelpViewer() const;
    // The help viewer while the user works in it (it takes the keys), else
    // null; from its showing until it closes or the user turns to the
    // main window.
    HelpViewer* HelpViewerInUse() const;
    void UserInMainWindow();
    // Watched programs still running, or ended with their end message not
    // yet handled by the window.
    int WatchedPrograms() const { return watchedPrograms_; }
    // Runs the script's actions from the event loops; call before the program starts.
    void StartScript(std::vector<std::string> lines, DumpHook dump, QuitHook quit);

protected:
    void customEvent(QEvent* e) override;
    // Notes the pointer's place from the mouse events of the program's
    // windows, and whether it is over one of them; a key, a click or a
    // change of focus in any of them wakes the caret's blink.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QtWindowRecord* Find(WindowId w);
    const QtWindowRecord* Find(WindowId w) const;
    void UpdateCaretArea();
    // A key, a click or a change of focus: the caret blinks again from its
    // shown phase, where it rests.
    void WakeCaretBlink();
    // Starts the blink timer on the half-second grid of Qt's coarse timers
    // (the monotonic clock's whole and half seconds), where the
    // whole-second timers fire: the first phase lasts half a second to a
    // second, the blink shares its wakeups with them from then on.
    void StartCaretBlink();
    void ApplyPointer();
    void RelayoutFrame(QtWindowRecord& rec);
    QtControlSet& ControlSetOf(QtWindowRecord& rec);

    bool scripted_;
    int watchedPrograms_ = 0;
    VirtualClock clock_;  // the script's clock; real time while it is not set
    std::map<WindowId, std::unique_ptr<QtWindowRecord>> windows_;
    WindowId nextId_ = 1;
    WindowId focusRecord_ = 0;
    WindowId capture_ = 0;

    // Timers: real ones, or under the virtual clock only their intervals.
    std::map<std::pair<WindowId, int>, std::unique_ptr<QTimer>> timers_;
    std::map<std::pair<WindowId, int>, int> virtualTimers_;

    struct Caret {
        WindowId window = 0;
        int width = 0;
        int height = 0;
        int x = 0;
        int y = 0;
        bool shown = false;
        bool blinkOn = true;
    } caret_;
    QTimer caretBlink_;
    int blinksWithoutInput_ = 0;     // blink phases since the last key, click or change of focus
    WindowId painting_ = 0;          // the window whose paint is running
    bool caretShownAtPaint_ = false; // the caret's state when that paint began

    PointerShape pointerShape_ = PointerShape::Arrow;
    bool pointerShown_ = true;
    bool overrideCursor_ = false;
    Point scriptPointer_{512, 384};
    // The pointer's place as the window system last reported it, and the
    // window it was reported in while it is over that window (or a held
    // button has it send its moves); null when that is not known.
    QPointer<QObject> pointerWindow_;
    Point reportedPointer_;

    Qt::KeyboardModifiers inputMods_ = Qt::NoModifier;
    std::set<int> keysDown_;

    bool quitPosted_ = false;
    bool quitRequested_ = false;
    int exitCode_ = 0;
    QEventLoop* mainLoop_ = nullptr;
    int pumping_ = 0;
    // A long-work turn: what arrives for the program meanwhile (but
    // painting) is held and posted again once the turn is over.
    bool turning_ = false;
    QElapsedTimer sinceTurn_;
    std::vector<std::pair<WindowId, Message>> held_;
    int beeps_ = 0;

    FontCache fonts_;
    NoControls noControls_;
    std::unique_ptr<QtCanvas> measuring_;
    std::vector<QtDialog*> dialogs_;  // open dialogs, in the order they opened
    std::vector<std::unique_ptr<QtDialog>> modeless_;
    std::unique_ptr<HelpViewer> help_;
    // The texts this program put into the clipboard and the primary
    // selection; null once the system dropped them (another program's
    // text took their place).
    QPointer<QMimeData> ownClipboard_, ownPrimary_;
    std::map<WindowId, std::unique_ptr<QtMenus>> menus_;
    QtMenus* MenusOf(WindowId w);
    std::unique_ptr<ScriptDriver> script_;
    // The end by a signal: the read end of the signal pipe, watched.
    EndSignalHandler endSignalHandler_;
    std::unique_ptr<QSocketNotifier> signalNotifier_;
    void EndSignalArrived();
};

}  // namespace vrk
