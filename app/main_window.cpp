#include "app/main_window.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "app/about_box.h"
#include "app/app.h"
#include "app/message_dialog.h"
#include "app/status_line.h"
#include "app/toolbar.h"
#include "app/quick_info.h"
#include "app/dispatch.h"
#include "app/menu_state.h"
#include "app/menu_help.h"
#include "app/quit.h"
#include "app/title.h"
#include "clip/clipbooks.h"
#include "clip/primary_selection.h"
#include "files/autosave.h"
#include "files/disk_changes.h"
#include "files/drop_files.h"
#include "files/rescue.h"
#include "syntax/keyword_hints.h"
#include "syntax/line_marks.h"
#include "text/block.h"
#include "text/caret.h"
#include "text/editor_view.h"
#include "text/keyboard.h"
#include "text/mouse.h"
#include "text/text_store.h"
#include "text/typing.h"
#include "text/undo.h"
#include "text/wheel.h"
#include "tools/compiler.h"

namespace vrk {

namespace {

// OnSize enforces these limits for each side on its own: a client area of 200 x 500 becomes 320 x
// 500.
constexpr int MinClientWidth = 320;
constexpr int MinClientHeight = 240;
// Arrives as a SysCommand, so OnSysCommand answers it and not DispatchCommand.
constexpr int AboutItemId = 9298;
// Posted on activation: look whether the file changed on disk once the
// activation is over (a question asked inside it would fight it).
constexpr int CheckDiskNote = 1;

void Focus(App& app) { app.host.SetFocus(app.mainWnd); }

void Default(App& app, const Message& msg) { app.host.DefaultProcessing(app.mainWnd, msg); }


// The minute timer: counts down to the next autosave in the status line.
void AutosaveTick(App& app) {
    // With autosave off the counter is left as it is, neither advanced nor reset.
    if (!app.settings.AutoSave) return;
    int& minutes = app.mainWindow.AutosaveMinutes;
    ++minutes;
    // Counting from 0 with a setting of 10, the first tick gives r = 9, the ninth r = 1 with its
    // own singular text, and the tenth r = 0, which saves.
    const int r = app.settings.AutoSaveMinuten - minutes;
    if (r < 0) {
        app.host.Beep();
        app.host.Beep();
        SetStatusText(app, "Fehler bei AUTOSAVE!");
        app.host.Beep();
        app.host.Beep();
    } else if (r == 0) {
        SetStatusText(app, "AUTOSAVE l\xE4uft jetzt!");
        // Reset before saving, so that the count starts anew even if RunAutosave throws;
        // MainWindowProc would catch that and the timer would go on.
        minutes = 0;
        RunAutosave(app);
    } else if (r == 1) {
        SetStatusText(app, "Noch 1 Minute bis AUTOSAVE");
    } else {
        SetStatusText(app, "Noch " + std::to_string(r) + " Minuten bis AUTOSAVE");
    }
}

int OnTimer(App& app, const Message& msg) {
    switch (msg.wParam) {
    case RefreshTimerId:
        SetScrollPositions(app);
        RefreshUndoCaption(app);
        TakeKeptTextDigest(app);
        break;
    case DragTimerId: {
        const Point p = app.host.ScreenToClient(app.mainWnd, app.host.PointerPos());
        DragSelect(app, p.x, p.y);
        break;
    }
    case AutosaveTimerId: AutosaveTick(app); break;
    case PrimaryOfferTimerId: OfferWaitingBlock(app); break;
    default: break;
    }
    return 1;
}

void OnSize(App& app, const Message& msg) {
    if (msg.wParam == SizeMinimized || app.host.IsMinimized(app.mainWnd)) return;
    TextStore& t = app.text;
    bool repaint = false;

    Rect client = app.host.ClientRect(app.mainWnd);
    if (client.Width() < MinClientWidth || client.Height() < MinClientHeight) {
        app.host.SetClientSize(app.mainWnd, std::max(client.Width(), MinClientWidth),
                               std::max(client.Height(), MinClientHeight));
        repaint = true;
    }
    // The line-width marker and the text area, then the status line.
    LayoutTextArea(app);
    PlaceStatusLine(app);

    SyncCursor(t);
    if (t.CursorScreenCol > t.VisibleCols) {
        repaint = true;
        while (t.CursorScreenCol > t.VisibleCols && t.CursorScreenCol > 1) {
            --t.CursorScreenCol;
            SyncCursor(t);
        }
    }
    if (t.CursorRow > t.VisibleLines) {
        repaint = true;
        while (t.CursorRow > t.VisibleLines && t.CursorLine > 1) {
            --t.CursorRow;
            SyncCursor(t);
        }
        while (LineLength(t, t.CursorLine) < t.CursorCol && t.CursorCol > 1 &&
               t.CursorScreenCol > 1) {
            --t.CursorScreenCol;
            SyncCursor(t);
        }
    }
    if (t.TopLine != 1 && (t.LineCount() < t.VisibleLines + t.TopLine ||
                           !app.view.VerticalBarShown)) {
        // Back to line 1 with the cursor kept on its line (on the last
        // visible row when its line no longer fits).
        t.CursorRow = std::clamp(t.CursorLine, 1, std::max(1, t.VisibleLines));
        t.TopLine = 1;
        SyncCursor(t);
        repaint = true;
    }
    if (repaint) app.host.Invalidate(app.mainWnd, &app.view.TextArea);
    SetScrollRanges(app);
    UpdateCaret(app);
    Focus(app);
    // Maximized again after every resize; the window's own state, not the
    // message, tells whether it still is (no request loop either way).
    if (app.flags.KeepMaximized && !app.host.IsMaximized(app.mainWnd)) {
        Message max;
        max.kind = MsgKind::SysCommand;
        max.wParam = ScMaximize;
        app.host.PostMessage(app.mainWnd, max);
    }
}

void OnKeyDown(App& app, const Message& msg) {
    KeyState& k = app.keys;
    // Cleared for each key, because the test at the end passes to the default processing what
    // HandleKey did not claim. A value left over from the key before would swallow such a key.
    k.KeyHandled = false;
    k.ShiftDown = app.host.KeyHeld(vk::Shift);
    k.CtrlDown = app.host.KeyHeld(vk::Control);
    k.AltDown = app.host.KeyHeld(vk::Menu);
    // Both also hide the quick info.
    if (k.AltDown)
        ShowPointer(app);
    else
        HidePointer(app);
    HideKeywordHints(app);  // any key hides the hints (Ctrl+Tab shows them anew)
    HandleKey(app, msg.wParam);
    Focus(app);
    if (!k.KeyHandled) Default(app, msg);
}

void OnChar(App& app, const Message& msg) {
    // The modifiers as they are with this character: a character may come
    // without a key-down of its own (a key the host has no code for, a
    // dead key, a character typed by a script), so the flags of the last
    // key-down can be stale.
    KeyState& k = app.keys;
    k.ShiftDown = app.host.KeyHeld(vk::Shift);
    k.CtrlDown = app.host.KeyHeld(vk::Control);
    k.AltDown = app.host.KeyHeld(vk::Menu);
    HidePointer(app);
    HideKeywordHints(app);
    if (k.CtrlDown || k.AltDown) {
        ShowPointer(app);
        Focus(app);
        return;
    }
    TextStore& t = app.text;
    const bool first = t.EditCount == 0;
    NoteTyping(app);
    HandleChar(app, msg.wParam & 0xFF);
    if (app.keys.KeyHandled) t.TextModified = true;
    ++t.EditCount;
    if (first) RefreshMenuState(app);
}

void OnMenuSelect(App& app, const Message& msg) {
    app.mainWindow.ActivationClick = true;
    // The quick info never stands over an open menu.
    app.status.MenuOpen = !msg.menuClosed;
    if (!msg.menuClosed) HideQuickInfo(app);
    if (msg.menuClosed) {
        SetStatusText(app, "");
        CreateCaret(app);
    } else {
        DestroyCaret(app);
        ShowMenuHelp(app, msg.wParam);
    }
    Focus(app);
}

int OnSysCommand(App& app, const Message& msg) {
    // The system uses the low four bits of a system command for itself, so they are masked off
    // before comparing. A refused quit returns without the default processing, which would close
    // the window.
    if ((msg.wParam & 0xFFF0) == ScClose) {
        if (!ConfirmQuit(app)) {
            Focus(app);
            return 0;
        }
        ShowHelp(app, "cmd_HELPQUIT");
        Focus(app);
        // Being posted, this is handled after the current message; Route then stops accepting
        // dropped files before the window closes.
        Message close;
        close.kind = MsgKind::Close;
        app.host.PostMessage(app.mainWnd, close);
        Default(app, msg);
        return 0;
    }
    if (msg.wParam == AboutItemId) {
        ShowAbout(app);
        Focus(app);
        return 0;
    }
    Focus(app);
    Default(app, msg);
    return 0;
}

void OnVScroll(App& app, const Message& msg) {
    KeyState& k = app.keys;
    k.ShiftDown = k.CtrlDown = k.AltDown = false;
    TextStore& t = app.text;
    switch (msg.wParam) {
    case SbLineUp: HandleKey(app, vk::Up); break;
    case SbLineDown: HandleKey(app, vk::Down); break;
    case SbPageUp: HandleKey(app, vk::Prior); break;
    case SbPageDown: HandleKey(app, vk::Next); break;
    case SbThumbTrack: {
        t.CursorRow = 1;
        const int top = std::clamp(msg.x + 1, 1, std::max(1, t.LineCount()));
        if (top != t.TopLine) {
            t.TopLine = top;
            SyncCursor(t);
            RepaintAll(app);
            SetScrollPositions(app);
        }
        SyncCursor(t);
        UpdateCaret(app);
        break;
    }
    default: break;
    }
    Focus(app);
    Default(app, msg);
}

void OnHScroll(App& app, const Message& msg) {
    KeyState& k = app.keys;
    // As with the vertical bar, single steps act as plain arrow keys. Other scroll codes go to the
    // default processing alone.
    k.ShiftDown = k.CtrlDown = k.AltDown = false;
    if (msg.wParam == SbLineLeft)
        HandleKey(app, vk::Left);
    else if (msg.wParam == SbLineRight)
        HandleKey(app, vk::Right);
    Focus(app);
    Default(app, msg);
}

void OnLButtonDown(App& app, const Message& msg) {
    MainWindowState& m = app.mainWindow;
    // While the completion list is shown the press does nothing; the release after it clears the
    // flag.
    if (m.CompletionListShown) return;
    // With the mouse captured, the release arrives here even when it happens outside the window.
    app.host.SetCapture(app.mainWnd);
    m.ButtonHeld = true;
    ShowPointer(app);
    // The comparison is exact: a press with anything besides the left button in the mask does not
    // move the cursor.
    if (!m.ActivationClick && msg.buttons == MkLButton) {
        ClickToCursor(app, msg.x, msg.y);
        // Tells OnMouseMove to skip the next move, so that the press alone does not start a
        // selection.
        m.SelectionStarted = true;
        // A press on the block begins dragging it.
        if (app.mouse.DragOriginCol != 0) {
            app.host.SetPointer(PointerShape::Arrow);
            app.mouse.PointerShape = PointerDraggingBlock;
        }
    }
    Focus(app);
    // The caret stays away while the button is down; OnLButtonUp makes it again.
    DestroyCaret(app);
}

void OnRButtonDown(App& app, const Message& msg) {
    MainWindowState& m = app.mainWindow;
    if (m.CompletionListShown) {
        m.CompletionListShown = false;
        return;
    }
    app.mouse.DragOriginCol = 0;
    m.LastMouseMessage = MsgKind::RButtonDown;
    if (!BlockExists(app.text)) return;
    if (app.clipbooks.ClipbookCount > 0) {
        BringMenuStateUpToDate(app);
        HideQuickInfo(app);
        app.status.MenuOpen = true;
        app.host.TrackContextMenu(app.mainWnd, app.host.ClientToScreen(app.mainWnd, {msg.x, msg.y}));
        app.status.MenuOpen = false;
        return;
    }
    ShowMessage(app, MessageKind::Information, "Meldung",
                app.Tr("Es stehen keine Clipbooks zur Verf\xFCgung!", "No clipbooks available!"),
                "&Hilfe|Meldung: Keine Clipbooks vorhanden", "&Abbruch");
}

void OnLButtonUp(App& app, const Message& msg) {
    MainWindowState& m = app.mainWindow;
    if (m.CompletionListShown) {
        m.CompletionListShown = false;
        return;
    }
    // Undoes what the press set up: the capture, the held flag, the drag timer and the hidden
    // caret. This happens for an activating click too, since its press took the capture as well.
    app.host.ReleaseCapture();
    m.ButtonHeld = false;
    app.mouse.MarginDrag = false;
    ShowPointer(app);
    StopDragTimer(app);
    CreateCaret(app);
    // The click that activated the window moves nothing, at its release
    // neither.
    if (!m.ActivationClick) ReleaseButton(app, msg.x, msg.y);
    RepaintAll(app);
    Focus(app);
    // Cleared last, because the test above still needs it; the next press then works as usual.
    m.ActivationClick = false;
}

void OnLButtonDblClk(App& app, const Message& msg) {
    MainWindowState& m = app.mainWindow;
    ShowPointer(app);
    if (m.CompletionListShown || m.ActivationClick || app.text.LongestLine() == 0) return;
    if (msg.buttons == MkLButton) {
        app.mouse.DragOriginCol = 0;
        app.mouse.PointerShape = PointerOverText;
        SelectWord(app, msg.x, msg.y);
        m.SelectionStarted = true;
    }
    m.LastMouseMessage = MsgKind::LButtonDblClk;
    Focus(app);
}

void OnMouseMove(App& app, const Message& msg) {
    MainWindowState& m = app.mainWindow;
    ShowPointer(app);
    if (m.ActivationClick) return;
    if (m.ButtonHeld)
        app.host.SetPointer(PointerShape::Arrow);
    else
        HoverCheck(app, msg.x, msg.y);
    // The first move after a press or double click only uses up the flag. Later moves extend the
    // selection, unless a block is being dragged.
    if (m.SelectionStarted)
        m.SelectionStarted = false;
    else if (msg.buttons == MkLButton && app.mouse.DragOriginCol == 0)
        DragSelect(app, msg.x, msg.y);
}

// A middle click pastes the primary selection at the point.
void OnMButtonDown(App& app, const Message& msg) {
    MainWindowState& m = app.mainWindow;
    if (m.CompletionListShown) {
        m.CompletionListShown = false;
        return;
    }
    if (m.ButtonHeld) return;  // a drag goes on
    PastePrimaryAt(app, msg.x, msg.y);
    Focus(app);
}

// The wheel scrolls the view; a horizontal wheel, or the wheel with
// Shift, scrolls it sideways (a turn towards the user to the right).
void OnWheel(App& app, const Message& msg) {
    ShowPointer(app);
    HideKeywordHints(app);
    if (msg.kind == MsgKind::MouseHWheel)
        WheelScrollHorizontal(app, msg.wParam);
    else if (msg.buttons & MkShift)
        WheelScrollHorizontal(app, -msg.wParam);
    else
        WheelScrollVertical(app, msg.wParam);
}

const char* KindName(MsgKind kind) {
    switch (kind) {
    case MsgKind::Timer: return "Timer";
    case MsgKind::Size: return "Size";
    case MsgKind::Activate: return "Activate";
    case MsgKind::SetFocus: return "SetFocus";
    case MsgKind::KillFocus: return "KillFocus";
    case MsgKind::KeyDown: return "KeyDown";
    case MsgKind::SysKeyDown: return "SysKeyDown";
    case MsgKind::KeyUp: return "KeyUp";
    case MsgKind::Char: return "Char";
    case MsgKind::Paint: return "Paint";
    case MsgKind::DrawItem: return "DrawItem";
    case MsgKind::MenuSelect: return "MenuSelect";
    case MsgKind::Command: return "Command";
    case MsgKind::Destroy: return "Destroy";
    case MsgKind::SysCommand: return "SysCommand";
    case MsgKind::DropFiles: return "DropFiles";
    case MsgKind::Close: return "Close";
    case MsgKind::VScroll: return "VScroll";
    case MsgKind::HScroll: return "HScroll";
    case MsgKind::LButtonDown: return "LButtonDown";
    case MsgKind::RButtonDown: return "RButtonDown";
    case MsgKind::LButtonUp: return "LButtonUp";
    case MsgKind::LButtonDblClk: return "LButtonDblClk";
    case MsgKind::MouseMove: return "MouseMove";
    case MsgKind::MButtonDown: return "MButtonDown";
    case MsgKind::MouseWheel: return "MouseWheel";
    case MsgKind::MouseHWheel: return "MouseHWheel";
    case MsgKind::ClipboardUpdate: return "ClipboardUpdate";
    case MsgKind::ProgramEnded: return "ProgramEnded";
    case MsgKind::User: return "User";
    }
    return "unknown";
}

// Writes with the C library alone, so the report asks nothing of the window whose handler just
// failed.
void ReportFailure(const Message& msg, const char* what) {
    std::fprintf(stderr, "vrk: the main window's %s message (%d) failed: %s\n", KindName(msg.kind), msg.wParam,
                 what);
    std::fflush(stderr);
}

// A message failed part-way: told on standard error, the text put back as
// the message found it (with the undo history), and the user told in a box.
// what: the exception's own text; nullptr for an exception of another type.
void Recover(App& app, const Message& msg, const char* what, std::size_t mark, const UndoHistory::Mark& undo) {
    ReportFailure(msg, what ? what : "an exception of an unknown type");
    // Each step on its own: the service that failed may fail again.
    auto step = [&](const char* name, const auto& run) {
        try {
            run();
        } catch (const std::exception& e) {
            ReportFailure(msg, (std::string(name) + " failed too: " + e.what()).c_str());
        } catch (...) {
            ReportFailure(msg, (std::string(name) + " failed too").c_str());
        }
    };
    step("putting the text back", [&] {
        if (mark == TextJournal::NoMark) return;  // it failed before it changed anything
        bool back = false;
        {
            UndoHistory::Paused paused(app.undo);
            back = app.journal.RollBack(app.text, mark);
        }
        if (!back) {
            app.undo.Abandon(undo);
            ReportFailure(msg, "the text could not be put back: memory ran out for what it was");
            return;
        }
        app.undo.RollBack(undo);
        app.syntax.DeferredLine = 0;
        RepaintAll(app);
    });
    step("the error box", [&] {
        const std::string cause =
            what ? what : app.Tr("eine Ausnahme unbekannter Art", "an exception of an unknown type");
        ShowMessage(app, MessageKind::Error, "Fehler", app.Tr("Interner Fehler: ", "Internal error: ") + cause, "",
                    "&OK");
    });
    step("the refresh", [&] {
        SetScrollRanges(app);
        UpdateCaret(app);
        RefreshTitle(app);
        RefreshMenuState(app);
    });
}

int Route(App& app, const Message& msg) {
    MainWindowState& m = app.mainWindow;
    switch (msg.kind) {
    case MsgKind::Timer: return OnTimer(app, msg);
    case MsgKind::Size: OnSize(app, msg); return 0;
    case MsgKind::Activate:
        if (msg.wParam == 0) {
            DestroyCaret(app);
            ShowPointer(app);
        } else {
            m.ActivationClick = true;
            Message note;
            note.kind = MsgKind::User;
            note.wParam = CheckDiskNote;
            app.host.PostMessage(app.mainWnd, note);
        }
        return 0;
    case MsgKind::SetFocus: CreateCaret(app); return 0;
    case MsgKind::KillFocus:
        if (app.host.Capture() == app.mainWnd) {
            app.host.ReleaseCapture();
            m.ButtonHeld = false;
            StopDragTimer(app);
        }
        DestroyCaret(app);
        ShowPointer(app);
        return 0;
    case MsgKind::KeyDown:
    case MsgKind::SysKeyDown: OnKeyDown(app, msg); return 0;
    case MsgKind::Char: OnChar(app, msg); return 0;
    case MsgKind::Paint:
        if (msg.canvas) PaintText(app, *msg.canvas, msg.paintArea);
        return 0;
    case MsgKind::MenuSelect: OnMenuSelect(app, msg); return 0;
    case MsgKind::Command:
        if (msg.wParam == KeywordHintListId) {
            // Picking a hint inserts nothing.
        } else if (msg.wParam == ClipbookList || msg.wParam == ClipbookEntryList) {
            // A list dropping down hides the quick info; choosing in it
            // activates a clipbook or inserts an entry.
            if (msg.notify == NotifyDropDown) HideQuickInfo(app);
            if (msg.notify == NotifySelChange) ClipbookListChosen(app, msg.wParam);
        } else {
            DispatchCommand(app, msg.wParam);
        }
        Focus(app);
        return 0;
    case MsgKind::Destroy: app.host.PostQuit(0); return 0;
    case MsgKind::SysCommand: return OnSysCommand(app, msg);
    case MsgKind::DropFiles:
        DropFiles(app, msg);
        Focus(app);
        return 0;
    case MsgKind::Close:
        app.host.DragAcceptFiles(app.mainWnd, false);
        Default(app, msg);
        return 0;
    case MsgKind::VScroll: OnVScroll(app, msg); return 0;
    case MsgKind::HScroll: OnHScroll(app, msg); return 0;
    case MsgKind::LButtonDown: OnLButtonDown(app, msg); return 0;
    case MsgKind::RButtonDown: OnRButtonDown(app, msg); return 0;
    case MsgKind::LButtonUp: OnLButtonUp(app, msg); return 0;
    case MsgKind::LButtonDblClk: OnLButtonDblClk(app, msg); return 0;
    case MsgKind::MouseMove: OnMouseMove(app, msg); return 0;
    case MsgKind::MButtonDown: OnMButtonDown(app, msg); return 0;
    case MsgKind::MouseWheel:
    case MsgKind::MouseHWheel: OnWheel(app, msg); return 0;
    // Paste follows what the system clipboard holds now.
    case MsgKind::ClipboardUpdate: ClipboardChanged(app, msg.wParam != 0); return 0;
    case MsgKind::ProgramEnded: CompilerEnded(app, msg); return 0;
    case MsgKind::User:
        if (msg.wParam == CheckDiskNote) CheckFileOnDisk(app);
        return 0;
    default: Default(app, msg); return 0;
    }
}

}  // namespace

int MainWindowProc(App& app, const Message& msg) {
    // Messages sent while the window is being created wait for start-up,
    // which lays the window out once it is shown.
    if (!app.mainWnd) return msg.kind == MsgKind::Timer ? 1 : 0;
    // A failure while one message is handled ends only that message and
    // leaves the text as the message found it; it is told on standard
    // error and in a box, so that it does not pass unseen.
    std::size_t mark = TextJournal::NoMark;
    const UndoHistory::Mark undo = app.undo.Snapshot();
    try {
        mark = app.journal.Begin(app.text);
        // Each message is one unit of work: the menu state follows once,
        // at its end, and its changes are one undo step.
        BeginUndoAction(app);
        int result = 0;
        RunAsOneCommand(app, [&] {
            result = Route(app, msg);
            EndEditRunIfCursorLeft(app);
            MarkLineLeftByCaret(app);
            SyncKeywordHints(app);
            OfferBlockAsPrimary(app, msg.kind == MsgKind::KeyDown || msg.kind == MsgKind::SysKeyDown ||
                                         msg.kind == MsgKind::Char);
            EndUndoAction(app);
        });
        app.journal.End(mark);
        return result;
    } catch (const std::exception& e) {
        Recover(app, msg, e.what(), mark, undo);
    } catch (...) {
        Recover(app, msg, nullptr, mark, undo);
    }
    return msg.kind == MsgKind::Timer ? 1 : 0;
}

}  // namespace vrk
