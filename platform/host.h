// The host: the windowing services the editor core uses, shaped after the
// few services a Windows program of this kind needs. The real host is
// built on Qt (platform/qt); unit tests use a recording fake.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/help_page.h"
#include "platform/menu.h"
#include "platform/message.h"
#include "platform/printer.h"
#include "platform/process.h"
#include "platform/types.h"

namespace vrk {

using WindowId = int;  // 0 = no window
using WindowProc = std::function<int(const Message&)>;

enum class PointerShape { Arrow, IBeam, Hourglass };

enum class ShowKind { Hide, Normal, Minimized, Maximized, Restore };

struct WindowSpec {
    WindowId parent = 0;       // 0: a top-level window
    std::string title;         // cp1252
    Rect rect;                 // top-level: frame on the screen; child: in the parent's client area
    Colour background = colours::White;
    bool mainWindow = false;   // menu bar, both scroll bars, close box, sizing border
    bool topMost = false;      // top-level windows without a frame (the start picture)
    bool visible = true;
    bool border = false;       // child: a one-pixel black frame around the client area
};

class Host {
public:
    virtual ~Host() = default;

    // --- windows and messages ---------------------------------------------
    // The procedure receives every message of the window; a Paint message
    // carries the canvas to draw on.
    virtual WindowId CreateWindow(const WindowSpec& desc, WindowProc proc) = 0;
    virtual void DestroyWindow(WindowId w) = 0;  // sends Destroy to its procedure
    virtual bool WindowExists(WindowId w) const = 0;
    virtual void SetWindowTitle(WindowId w, const std::string& title) = 0;
    virtual std::string WindowTitle(WindowId w) const = 0;
    virtual Rect ClientRect(WindowId w) const = 0;  // {0, 0, width, height}
    virtual Rect WindowRect(WindowId w) const = 0;  // frame, screen coordinates
    // Top-level: the frame on the screen. Child: the rectangle in the parent.
    virtual void MoveWindow(WindowId w, const Rect& rect) = 0;
    // Resizes a top-level window so that its client area gets this size;
    // the position is kept. A maximized or minimized window becomes a
    // normal one first (as when the user drags its border).
    virtual void SetClientSize(WindowId w, int width, int height) = 0;
    virtual void ShowWindow(WindowId w, ShowKind how) = 0;
    virtual bool IsMinimized(WindowId w) const = 0;
    virtual bool IsMaximized(WindowId w) const = 0;
    virtual bool IsVisible(WindowId w) const = 0;
    virtual void EnableWindow(WindowId w, bool on) = 0;
    virtual bool IsEnabled(WindowId w) const = 0;
    // Marks an area (null: the whole client area) for painting. The
    // window's paint covers every pixel of it: nothing is erased first.
    virtual void Invalidate(WindowId w, const Rect* area) = 0;
    // Paints what is marked, now.
    virtual void UpdateWindow(WindowId w) = 0;
    // Moves the pixels inside area (client coordinates) by dx, dy: what
    // leaves the area is lost, and the strip the move uncovers is marked
    // for painting. The caret moves with the pixels only in that it is
    // drawn again where it stands.
    virtual void ScrollWindow(WindowId w, int dx, int dy, const Rect& area) = 0;
    virtual void SetFocus(WindowId w) = 0;
    virtual WindowId Focus() const = 0;
    // Queues a message; it is delivered by the message loop, and dropped
    // when the window no longer exists.
    virtual void PostMessage(WindowId w, const Message& msg) = 0;
    virtual void PostQuit(int exitCode) = 0;
    // Runs the message loop until PostQuit; returns the exit code.
    virtual int RunMessageLoop() = 0;
    // Lets queued messages and paint requests be handled.
    virtual void ProcessPendingEvents() = 0;
    // Long work (a replace run, a conversion, marking, loading, saving,
    // counting, printing) calls this between its steps, as often as it
    // likes. Once LongWorkTurnMs have passed since the last turn (at once
    // when `now`), the host takes a turn: every window paints what is
    // marked and the window system may move and uncover windows. Nothing
    // else reaches the program during it: input waits in the queue, and
    // timers, posted messages, menu choices and an end signal (see
    // WatchEndSignals) wait for the next message loop, which comes once
    // the work has ended.
    static constexpr int LongWorkTurnMs = 25;
    virtual void LongWorkTurn(bool now) = 0;
    // What a window does with a message its procedure does not handle:
    // Close destroys the window, SysCommand close posts Close, maximize,
    // minimize and restore change the window, SysKeyDown of F4 (Alt+F4)
    // sends SysCommand close to the window's procedure, everything else
    // nothing.
    virtual void DefaultProcessing(WindowId w, const Message& msg) = 0;
    virtual void DragAcceptFiles(WindowId w, bool on) = 0;
    // Puts a child window above its siblings, without moving or sizing it.
    virtual void BringWindowToTop(WindowId w) = 0;

    // --- controls of a window ---------------------------------------------
    // Builds the controls in the window's client area. A control's
    // notifications reach the window's procedure as Command messages
    // (wParam and control: the control's id; notify: the code); an
    // owner-drawn button asks it to paint with a DrawItem message.
    virtual void CreateControls(WindowId w, const std::vector<ControlSpec>& controls) = 0;
    // The window's controls by id (none for a window without controls or
    // one that does not exist).
    virtual Controls& WindowControls(WindowId w) = 0;
    // The id of the visible control of w under a screen point; 0 when none.
    virtual int ControlAt(WindowId w, Point screen) const = 0;

    // --- scroll bars of the main window -----------------------------------
    // A bar whose range is empty (min == max) is hidden. The bars lie over
    // the client area, along the right and the bottom edge of the part set
    // by SetScrollBarArea (the whole client area until then), and take no
    // room from it: a bar shown or hidden sends the window a Size message
    // with its size unchanged, for what lies beside the bars to make room.
    virtual void SetScrollBarArea(WindowId w, const Rect& clientArea) = 0;
    // The width of the vertical bar, the height of the horizontal one.
    virtual int ScrollBarExtent(WindowId w) const = 0;
    virtual void SetScrollRange(WindowId w, bool vertical, int min, int max) = 0;
    virtual void SetScrollPos(WindowId w, bool vertical, int pos) = 0;
    virtual int ScrollPos(WindowId w, bool vertical) const = 0;
    virtual bool ScrollBarShown(WindowId w, bool vertical) const = 0;

    // --- timers: a Timer message with the id every ms milliseconds --------
    virtual void SetTimer(WindowId w, int id, int ms) = 0;
    virtual void KillTimer(WindowId w, int id) = 0;

    // --- caret (one for the program) --------------------------------------
    virtual void CreateCaret(WindowId w, int width, int height) = 0;
    virtual void DestroyCaret() = 0;
    virtual void SetCaretPos(int x, int y) = 0;
    virtual void ShowCaret() = 0;
    virtual void HideCaret() = 0;

    // --- mouse pointer, capture, keyboard state ---------------------------
    virtual void SetPointer(PointerShape shape) = 0;
    virtual void ShowPointer(bool on) = 0;
    virtual void MovePointer(Point screen) = 0;
    virtual Point PointerPos() const = 0;  // screen coordinates
    virtual Point ScreenToClient(WindowId w, Point screen) const = 0;
    virtual Point ClientToScreen(WindowId w, Point client) const = 0;
    virtual void SetCapture(WindowId w) = 0;
    virtual void ReleaseCapture() = 0;
    virtual WindowId Capture() const = 0;
    // True while the key (vk::Shift, vk::Control, vk::Menu, ...) is held,
    // as of the input message being handled.
    virtual bool KeyHeld(int virtualKey) const = 0;
    // The desktop's wheel step: the lines one notch of the mouse wheel
    // scrolls.
    virtual int WheelScrollLines() const = 0;

    // --- screen, sound, fonts ---------------------------------------------
    virtual Rect ScreenRect() const = 0;
    virtual void Beep() = 0;
    // A canvas for measuring text outside painting.
    virtual Canvas& MeasuringCanvas() = 0;

    // --- dialogs ----------------------------------------------------------
    // Runs the dialog modally with its owner disabled; returns the value
    // passed to Dialog::End. Escape and the close box send a Command with
    // IdCancel to the procedure.
    virtual int RunModalDialog(const DialogTemplate& tpl, const DialogProc& proc) = 0;
    // Shows a dialog that stays open while the program works on; the
    // host owns it until CloseModelessDialog.
    virtual Dialog* OpenModelessDialog(const DialogTemplate& tpl, const DialogProc& proc) = 0;
    virtual void CloseModelessDialog(Dialog* dialog) = 0;

    // --- menus --------------------------------------------------------------
    // Shows a menu tree as the window's menu bar, its context menu or its
    // system menu, replacing what was there. Highlighting an item sends
    // MenuSelect (wParam: the item id, 0 for a pop-up title; menuClosed
    // when the menu closes); choosing an item sends Command (bar and
    // context menu) or SysCommand (system menu) with its id.
    virtual void SetMenu(WindowId w, MenuRole role, const std::vector<MenuItem>& items) = 0;
    // Changes one item (or pop-up title) by id, in whichever menu of the
    // window holds it.
    virtual void SetMenuItemCaption(WindowId w, int id, const std::string& caption) = 0;
    virtual void EnableMenuItem(WindowId w, int id, bool on) = 0;
    virtual void CheckMenuItem(WindowId w, int id, bool on) = 0;
    // Opens the context menu at a screen position and returns when it
    // closes; a chosen item arrives as a Command message.
    virtual void TrackContextMenu(WindowId w, Point screen) = 0;
    // Every item of the window's menus as shown: the bar and its pop-ups,
    // then the context menu, then the system menu.
    virtual std::vector<ShownMenuItem> ShownMenus(WindowId w) const = 0;

    // --- clipboard, help ---------------------------------------------------
    // The system clipboard, shared with other programs. Text crosses it in
    // cp1252 with CR LF line breaks; the host gives it out in its own form
    // (Unicode, LF) and takes it back the same way. Whenever its content
    // changes, here or in another program, the main window is posted a
    // ClipboardUpdate message that says whether it now offers text.
    // True when the clipboard offers text (a check of the format only; it
    // may ask the window system, so the program asks only when the user
    // acts, and keeps what the messages say for everything else).
    virtual bool ClipboardHasText() = 0;
    // The clipboard's text; false when it holds none. Characters cp1252
    // cannot hold stand as '?'; unmappable, when given, gets their number.
    virtual bool GetClipboardText(std::string& cp1252, int* unmappable = nullptr) = 0;
    virtual void SetClipboardText(const std::string& cp1252) = 0;
    // Empties the clipboard.
    virtual void ClearClipboard() = 0;
    // True while the clipboard still holds the text this program's last
    // SetClipboardText put there: no other program, nor ClearClipboard,
    // has replaced it since.
    virtual bool ClipboardHoldsOwnText() = 0;
    // The primary selection of X11 and Wayland: the text marked last in
    // any program, pasted there with a middle click. The same forms as the
    // clipboard; where the system has none, nothing is offered or found.
    virtual void SetPrimarySelection(const std::string& cp1252) = 0;
    virtual bool GetPrimarySelection(std::string& cp1252, int* unmappable = nullptr) = 0;
    // True while the primary selection still holds this program's last
    // SetPrimarySelection text.
    virtual bool PrimarySelectionHoldsOwnText() = 0;
    // Shows the help viewer with a topic's title and text (cp1252).
    virtual void ShowHelpViewer(const std::string& title, const std::string& text) = 0;
    // Shows a page with links in the help viewer; the viewer keeps the
    // pages shown before for its Back button until it closes. onRequest
    // (may be empty: no links, contents or search) gets what the user
    // asks for on this page.
    virtual void ShowHelpPage(const HelpPage& page, HelpRequestHandler onRequest) = 0;
    virtual void CloseHelpViewer() = 0;

    // --- programs and the printer -----------------------------------------
    // Starts a program the way SpawnProgram (platform/process.h) does.
    // With a window to notify, a ProgramEnded message reaches it once the
    // program has ended.
    virtual ProgramStart StartProgram(const std::vector<std::string>& argv, int outputFd,
                                      WindowId notify) = 0;
    // Ends a started program's process group (EndProgramGroup).
    virtual void EndProgram(int pid) = 0;
    // The system's default printer; nullptr when there is none.
    virtual std::unique_ptr<PrintDevice> OpenDefaultPrinter() = 0;

    // --- clock ------------------------------------------------------------
    // The wall clock (local time). Every part reads the time only here, so
    // tests and scripts can set it.
    virtual DateTime Now() const = 0;

    // --- run mode ---------------------------------------------------------
    // True when a script drives the program (virtual clock, no start picture).
    virtual bool Scripted() const = 0;

    // --- the end by a signal ----------------------------------------------
    // From now on SIGTERM, SIGHUP and SIGINT (each unless it was ignored
    // when the program started) no longer end the program at once: the
    // handler gets the signal's number from whichever message loop runs
    // (the main loop, a modal dialog's, the script's), never inside the
    // signal itself, and the program then ends with the exit code the
    // handler returns.
    using EndSignalHandler = std::function<int(int signal)>;
    virtual void WatchEndSignals(EndSignalHandler handler) = 0;
};

}  // namespace vrk
