// A recording host for unit tests: windows are plain records, timers and
// posted messages wait until a test delivers them, dialogs are answered
// from a queue of scripted steps.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"

namespace vrk {

// A canvas that records what is drawn and measures every character as a
// fixed cell (8 x 16 by default). It also lays every drawn character into
// a grid of such cells (rows counted from gridTop), in the order of the
// calls, so that a test reads whole rows of text and colour whichever way
// the drawing was split into calls.
class RecordingCanvas : public Canvas {
public:
    struct TextRun {
        int x, y;
        std::string text;
        Colour fg, bg;
        int cellWidth = 0;  // DrawCells: the cell of each character; 0 for DrawText
    };
    // One cell of the grid as it stands: a character on its background,
    // or ' ' on a fill that covered the whole cell.
    struct Ink {
        char ch = ' ';
        Colour fg, bg;
    };
    void FillRect(const Rect& r, Colour c) override;
    void Line(Point, Point, Colour, int) override {}
    void Ellipse(const Rect&, Colour, Colour) override {}
    void Polygon(const Point*, int, Colour, Colour) override {}
    void SelectFont(const FontSpec& font) override { font_ = font; }
    void DrawText(int x, int y, const std::string& text, Colour fg, Colour bg) override;
    void DrawCells(int x, int y, const std::string& text, int cellWidth, Colour fg, Colour bg) override;
    void DrawTextTransparent(int x, int y, const std::string& text, Colour fg) override;
    int TextWidth(const std::string& text) override;
    int TextHeight(const std::string&) override { return cellHeight; }
    Rect Bounds() const override { return bounds; }

    // Grid row `row` (0-based from gridTop), columns first..last (column c
    // at x = c * cellWidth): the characters ('.' for a cell nothing drew
    // on), or with colours: the letter of each cell's text or background
    // colour from the key ('?' for a colour the key lacks, '.' undrawn).
    std::string RowText(int row, int first, int last) const;
    using ColourKey = std::vector<std::pair<char, Colour>>;
    std::string RowColours(int row, int first, int last, const ColourKey& key, bool background) const;
    // Forgets what was drawn.
    void Clear();

    int cellWidth = 8;
    int cellHeight = 16;
    int gridTop = 0;
    Rect bounds{0, 0, 1024, 768};
    std::vector<TextRun> texts;
    std::vector<std::pair<Rect, Colour>> fills;
    std::map<std::pair<int, int>, Ink> cells;  // (row, column) of the grid
    long cellsDrawn = 0;  // characters drawn, each one cell
    int offGrid = 0;      // characters drawn outside the grid's cells
    FontSpec font_;

private:
    void Lay(int x, int y, char ch, Colour fg, Colour bg);
};

// Controls by id as plain records, for a fake dialog and every fake
// window. The host never clicks or presses on its own: tests do, through
// FakeHost's helpers.
template <class Base>
class FakeControlsOf : public Base {
public:
    struct Control {
        ControlSpec desc;
        std::string text;  // what GetText gives, except for list and drop-down combo boxes (their selected item)
        bool checked = false;
        bool enabled = true;
        bool visible = true;
        bool focused = false;
        bool pressed = false;
        std::vector<std::string> items;
        int selection = -1;
    };
    // The height of a drop-down combo box's closed field; its rectangle
    // holds the dropped list too.
    static constexpr int ComboFieldHeight = 20;

    void Build(const std::vector<ControlSpec>& descs);

    void SetText(int id, const std::string& text) override;
    std::string GetText(int id) const override;
    void SetCheck(int id, bool on) override;
    bool GetCheck(int id) const override;
    void Enable(int id, bool on) override;
    bool IsEnabled(int id) const override;
    void Show(int id, bool on) override;
    bool IsVisible(int id) const override;
    void SetFocus(int id) override { focusId = id; }
    void Redraw(int) override { ++redraws; }
    bool IsPressed(int id) const override;
    void MoveControl(int id, const Rect& rect) override;
    void ClearItems(int id) override;
    void AddItem(int id, const std::string& text) override;
    int ItemCount(int id) const override;
    bool ItemText(int id, int index, std::string& text) const override;
    int GetSelection(int id) const override;
    void SetSelection(int id, int index) override;

    // nullptr when there is no control with that id.
    Control* Find(int id);
    const Control* Find(int id) const;
    // The control with that caption (exact), nullptr when none.
    Control* FindCaption(const std::string& caption);
    // The topmost visible control whose rectangle (a combo box: its
    // field) holds the client point; 0 when none.
    int ControlAt(Point client) const;

    std::vector<Control> controls;
    int focusId = 0;
    int redraws = 0;
};

using FakeControls = FakeControlsOf<Controls>;

class FakeDialog : public FakeControlsOf<Dialog> {
public:
    explicit FakeDialog(const DialogTemplate& tpl);

    void SetTitle(const std::string& title) override { tpl.title = title; }
    void Move(const Rect& r) override { tpl.rect = r; }
    void SetTimer(int id, int ms) override { timers[id] = ms; }
    void KillTimer(int id) override { timers.erase(id); }
    void End(int result) override {
        ended = true;
        this->result = result;
    }

    // What a user does, as the real host does it: the control's state
    // changes as on the screen (a check box toggles, a radio button is
    // checked and the others of its group box cleared, a list item is
    // selected), then the procedure hears of it through deliver.
    using Deliver = std::function<void(const DialogEvent&)>;
    void UserClick(int id, const Deliver& deliver);
    void UserSelect(int id, int index, const Deliver& deliver);

    DialogTemplate tpl;
    std::map<int, int> timers;
    bool ended = false;
    int result = 0;
};

// A printer that records its calls; what is drawn goes onto one
// recording canvas for all pages.
class FakePrinter : public PrintDevice {
public:
    std::string DeviceName() const override { return name; }
    int PageWidth() const override { return width; }
    int PageHeight() const override { return height; }
    int VerticalDpi() const override { return dpi; }
    bool StartDocument(const std::string& doc) override {
        document = doc;
        ++documentsStarted;
        return !failStart;
    }
    Canvas& Page() override { return canvas; }
    bool EndPage() override {
        ++pagesEnded;
        return true;
    }
    bool EndDocument() override {
        ++documentsEnded;
        return !failEnd;
    }

    std::string name = "Laser";
    int width = 4488;
    int height = 6543;
    int dpi = 600;
    bool failStart = false;
    bool failEnd = false;
    std::string document;
    int documentsStarted = 0, documentsEnded = 0, pagesEnded = 0;
    RecordingCanvas canvas;
};

class FakeHost : public Host {
public:
    struct Window {
        WindowSpec desc;
        WindowProc proc;
        Rect client;
        bool visible = true;
        bool enabled = true;
        bool minimized = false;
        bool maximized = false;
        bool acceptsDrops = false;
        int invalidations = 0;
        std::vector<Rect> invalid;  // the areas marked for painting since the last paint
        int raised = 0;  // BringWindowToTop calls
        std::shared_ptr<FakeControls> controls;  // made with the first control
        struct Bar {
            int min = 0, max = 0, pos = 0;
        } vbar, hbar;
    };
    // A scripted step in a dialog: gets the dialog and a function that
    // delivers an event to its procedure.
    using DialogStep = std::function<void(FakeDialog&, const std::function<void(const DialogEvent&)>&)>;
    // A record of a dialog the program ran, as it stood when it ended.
    struct DialogRecord {
        std::shared_ptr<FakeDialog> dialog;
        bool modal = true;
    };

    FakeHost();

    // --- test helpers ---
    // Queue a user's click on a control (by id) / on the control with a
    // caption / a pick of a list item by its index / Escape, for the next
    // dialog steps (FakeDialog::UserClick and UserSelect).
    void QueueClick(int id);
    void QueueClickCaption(const std::string& caption);
    void QueueSelect(int id, int index);
    void QueueCancel();
    void QueueStep(DialogStep step);
    // Delivers a message to a window's procedure now.
    int Send(WindowId w, const Message& msg);
    // Delivers the posted messages (in order) until none is left.
    void DeliverPosted();
    // A signal that ends the program arrives, as the real host hands it
    // over: the watching handler runs and its exit code is noted in
    // signalExitCode. False when nothing watches the signals.
    bool RaiseEndSignal(int signal);
    // Delivers a timer message to whichever window holds the timer id.
    bool Tick(int id);
    Window* Find(WindowId w);
    // The controls of a window, nullptr when it has none.
    FakeControls* ControlsOf(WindowId w);
    // What the user's mouse does to a window's control, as the real host
    // reports it: a click sends the Command (false when the control is
    // missing, hidden or disabled); a press holds a button down or lets
    // it up; drawing sends DrawItem with the control's pressed state.
    bool ClickControl(WindowId w, int id);
    void PressControl(WindowId w, int id, bool down);
    void DrawControl(WindowId w, int id, Canvas& canvas);
    // Paints what is marked, as the window system does: one Paint message
    // with the canvas and the smallest rectangle around the marked areas;
    // false when nothing is marked.
    bool PaintInvalid(WindowId w, Canvas& canvas);

    std::map<WindowId, Window> windows;
    struct Menus {
        std::vector<MenuItem> bar, context, system;
    };
    std::map<WindowId, Menus> menus;
    int contextMenusShown = 0;
    std::vector<std::pair<WindowId, Message>> posted;
    std::vector<std::pair<WindowId, Message>> defaultProcessed;  // in order
    std::map<std::pair<WindowId, int>, int> timers;  // (window, id) -> ms
    std::deque<DialogStep> steps;
    std::vector<DialogRecord> dialogs;
    std::vector<std::string> log;  // caret, pointer, focus, help calls
    int beeps = 0;
    bool quitPosted = false;
    int exitCode = 0;
    WindowId focus = 0;
    WindowId capture = 0;
    PointerShape pointer = PointerShape::Arrow;
    bool pointerShown = true;
    Point pointerPos{0, 0};
    struct ScrollRecord {
        WindowId window;
        int dx, dy;
        Rect area;
        bool operator==(const ScrollRecord&) const = default;
    };
    std::vector<ScrollRecord> scrolls;  // ScrollWindow calls, in order
    bool caretCreated = false;
    bool caretShown = false;
    Point caretPos{0, 0};
    int caretWidth = 0, caretHeight = 0;
    std::map<int, bool> keysHeld;
    // What the program asked the host and handed to it, call by call: the
    // clipboard's state and text, menu item changes, window titles, scroll positions.
    int clipboardAsks = 0;
    int menuCalls = 0;
    int titleSets = 0;
    int scrollPosSets = 0;
    int eventTurns = 0;  // long-work turns taken
    std::string clipboard;          // cp1252, CR LF line breaks
    bool hasClipboard = false;
    int clipboardUnmappable = 0;    // characters of the text that cp1252 lacks
    bool ownClipboard = false;      // the text is the one SetClipboardText put there
    std::string primary;            // the primary selection, as the clipboard
    bool hasPrimary = false;
    bool ownPrimary = false;
    int primaryUnmappable = 0;
    int primaryOffers = 0;          // SetPrimarySelection calls
    int wheelScrollLines = 3;       // the desktop's wheel step
    std::string helpTitle, helpText;
    bool helpOpen = false;
    HelpPage helpPage;                  // the page shown last (ShowHelpViewer: without links)
    HelpRequestHandler helpRequests;    // what it asks the program for
    // The user follows the page's link with that text (false: none has it),
    // presses the contents button, or searches for words.
    bool FollowHelpLink(const std::string& linkText);
    void HelpContents() { AskHelp(HelpRequestKind::Contents, ""); }
    void SearchHelp(const std::string& words) { AskHelp(HelpRequestKind::Search, words); }
    // A copy answers: the answer replaces the page and its handler.
    void AskHelp(HelpRequestKind kind, const std::string& text) {
        const HelpRequestHandler requests = helpRequests;
        if (requests) requests(kind, text);
    }
    // The scroll bars' thickness (0: they take no room) and the part of the
    // main window's client area they were given.
    int barExtent = 0;
    Rect barArea;
    bool scripted = true;
    EndSignalHandler endSignalHandler;  // set by WatchEndSignals
    std::optional<int> signalExitCode;  // the code the program ended with on a signal
    // Programs: every start asked for, the results given (by default a
    // running program with the next pid), the programs ended.
    struct ProgramCall {
        std::vector<std::string> argv;
        bool withOutput = false;
        WindowId notify = 0;
    };
    std::vector<ProgramCall> programs;
    std::deque<ProgramStart> startResults;
    int nextPid = 100;
    std::vector<int> programsEnded;
    // The default printer (none when printerAvailable is false); the
    // device handed out forwards to this one.
    bool printerAvailable = true;
    FakePrinter printer;
    int printersOpened = 0;
    DateTime now{2026, 12, 24, 18, 5, 0, 4};  // a Thursday
    Rect screen{0, 0, 1024, 768};
    RecordingCanvas measure;

    // --- Host ---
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
    void UpdateWindow(WindowId) override {}
    void ScrollWindow(WindowId w, int dx, int dy, const Rect& area) override {
        scrolls.push_back({w, dx, dy, area});
    }
    void SetFocus(WindowId w) override { focus = w; }
    WindowId Focus() const override { return focus; }
    void PostMessage(WindowId w, const Message& msg) override { posted.emplace_back(w, msg); }
    void PostQuit(int code) override {
        quitPosted = true;
        exitCode = code;
    }
    int RunMessageLoop() override;
    void ProcessPendingEvents() override {}
    // Every call is a turn here (the fake has no clock): counted.
    void LongWorkTurn(bool) override { ++eventTurns; }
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
    void SetTimer(WindowId w, int id, int ms) override { timers[{w, id}] = ms; }
    void KillTimer(WindowId w, int id) override { timers.erase({w, id}); }
    void CreateCaret(WindowId, int width, int height) override;
    void DestroyCaret() override;
    void SetCaretPos(int x, int y) override { caretPos = {x, y}; }
    void ShowCaret() override { caretShown = true; }
    void HideCaret() override { caretShown = false; }
    void SetPointer(PointerShape shape) override { pointer = shape; }
    void ShowPointer(bool on) override { pointerShown = on; }
    void MovePointer(Point p) override { pointerPos = p; }
    Point PointerPos() const override { return pointerPos; }
    Point ScreenToClient(WindowId w, Point p) const override;
    Point ClientToScreen(WindowId w, Point p) const override;
    void SetCapture(WindowId w) override { capture = w; }
    void ReleaseCapture() override { capture = 0; }
    WindowId Capture() const override { return capture; }
    bool KeyHeld(int virtualKey) const override;
    int WheelScrollLines() const override { return wheelScrollLines; }
    Rect ScreenRect() const override { return screen; }
    void Beep() override { ++beeps; }
    Canvas& MeasuringCanvas() override { return measure; }
    int RunModalDialog(const DialogTemplate& tpl, const DialogProc& proc) override;
    Dialog* OpenModelessDialog(const DialogTemplate& tpl, const DialogProc& proc) override;
    void CloseModelessDialog(Dialog* dialog) override;
    void SetMenu(WindowId w, MenuRole role, const std::vector<MenuItem>& items) override;
    void SetMenuItemCaption(WindowId w, int id, const std::string& caption) override;
    void EnableMenuItem(WindowId w, int id, bool on) override;
    void CheckMenuItem(WindowId w, int id, bool on) override;
    void TrackContextMenu(WindowId w, Point screen) override;
    std::vector<ShownMenuItem> ShownMenus(WindowId w) const override;
    // The shown item with that id (bar first), nullptr when none.
    std::optional<ShownMenuItem> ShownItem(WindowId w, int id) const;
    bool ClipboardHasText() override {
        ++clipboardAsks;
        return hasClipboard;
    }
    bool GetClipboardText(std::string& text, int* unmappable = nullptr) override;
    void SetClipboardText(const std::string& text) override;
    void ClearClipboard() override;
    // Another program puts text (UTF-8, LF line breaks) into the clipboard,
    // and the clipboard gives it as the real host does.
    void OtherProgramCopies(const std::string& utf8);
    // Posts ClipboardUpdate to the main window, as every change does.
    void ClipboardChanged();
    bool ClipboardHoldsOwnText() override { return hasClipboard && ownClipboard; }
    bool GetPrimarySelection(std::string& text, int* unmappable = nullptr) override;
    void SetPrimarySelection(const std::string& text) override;
    bool PrimarySelectionHoldsOwnText() override { return hasPrimary && ownPrimary; }
    // Another program's text (UTF-8, LF line breaks) becomes the primary
    // selection: the user marked it there.
    void OtherProgramSelects(const std::string& utf8);
    void ShowHelpViewer(const std::string& title, const std::string& text) override;
    void ShowHelpPage(const HelpPage& page, HelpRequestHandler onRequest) override;
    void CloseHelpViewer() override { helpOpen = false; }
    bool Scripted() const override { return scripted; }
    void WatchEndSignals(EndSignalHandler handler) override { endSignalHandler = std::move(handler); }
    ProgramStart StartProgram(const std::vector<std::string>& argv, int outputFd, WindowId notify) override;
    void EndProgram(int pid) override { programsEnded.push_back(pid); }
    std::unique_ptr<PrintDevice> OpenDefaultPrinter() override;
    DateTime Now() const override { return now; }

private:
    // The screen position of a window's client area.
    Point Origin(WindowId w) const;

    WindowId nextId_ = 1;
    NoControls noControls_;
    std::vector<std::pair<std::shared_ptr<FakeDialog>, DialogProc>> modeless_;
};

}  // namespace vrk
