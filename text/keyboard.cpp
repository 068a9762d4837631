#include "text/keyboard.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/app.h"
#include "app/help_menu.h"
#include "app/menu_state.h"
#include "app/message_dialog.h"
#include "app/quick_info.h"
#include "clip/clipboard.h"
#include "files/open_commands.h"
#include "files/save_text.h"
#include "platform/message.h"
#include "search/search_dialog.h"
#include "syntax/keyword_hints.h"
#include "syntax/line_marks.h"
#include "syntax/text_mark.h"
#include "text/block.h"
#include "text/caret.h"
#include "text/cursor_moves.h"
#include "text/editor_view.h"
#include "text/goto_line.h"
#include "text/line_commands.h"
#include "text/text_store.h"
#include "text/typing.h"
#include "text/undo.h"
#include "transform/comment_toggle.h"
#include "transform/hyphen_join.h"
#include "tools/phrases.h"

namespace vrk {

namespace {

constexpr int CodeDelete = 127;

// What a handled key was, for the undo history's run of edits.
enum class KeyKind {
    NotHandled,
    Move,     // moves the cursor (and marks with it): the run goes on on the same line
    Typing,   // types through the character handler: part of the run
    Command,  // any other command: ends the run
};

// A character typed by a key (Delete, the AltGr keys) as the character
// handler types it.
void TypeByKey(App& app, int code) {
    TextStore& t = app.text;
    const bool wasEdited = t.TextModified || t.EditCount != 0;
    NoteTyping(app);
    HandleChar(app, code);
    if (!wasEdited) RefreshMenuState(app);
}

// Clears the block with a repaint; without a block nothing needs
// repainting.
void ClearTheBlock(App& app) {
    const TextStore& t = app.text;
    if (NoBlock(t) && !t.BlockActive) return;
    ClearBlock(app);
    RepaintAll(app);
}

// Without a block, the cursor line becomes a line block.
void MarkCursorLine(App& app) {
    TextStore& t = app.text;
    if (!NoBlock(t)) return;
    t.BlockStartLine = t.BlockEndLine = t.CursorLine;
    t.BlockStartCol = 1;
    t.BlockEndCol = TextStore::MaxLineWidth;
    t.BlockActive = true;
}

void BlockMarked(App& app) {
    app.text.BlockActive = true;
    RefreshMenuState(app);
    RepaintAll(app);
}

// Grows the block to hold the cursor cell; it never shrinks while Shift
// is held.
void ExtendBlockToCursor(App& app) {
    TextStore& t = app.text;
    SyncCursor(t);
    if (NoBlock(t)) {
        t.BlockStartLine = t.BlockEndLine = t.CursorLine;
        t.BlockStartCol = t.BlockEndCol = t.CursorCol;
    } else {
        t.BlockStartCol = std::min(t.BlockStartCol, t.CursorCol);
        t.BlockStartLine = std::min(t.BlockStartLine, t.CursorLine);
        t.BlockEndCol = std::max(t.BlockEndCol, t.CursorCol);
        t.BlockEndLine = std::max(t.BlockEndLine, t.CursorLine);
    }
    BlockMarked(app);
}

// TopLine so that the text's last line stands in the bottom row, and the
// cursor on that line in column 1.
void ShowLastLine(App& app) {
    TextStore& t = app.text;
    t.FirstCol = 1;
    t.CursorScreenCol = 1;
    t.TopLine = std::max(1, t.LineCount() - t.VisibleLines + 1);
    t.CursorRow = t.VisibleLines;
    SyncCursor(t);
    while (t.CursorLine > t.LineCount() && t.CursorRow > 1) {
        --t.CursorRow;
        SyncCursor(t);
    }
}

void PageUp(App& app) {
    TextStore& t = app.text;
    t.TopLine -= t.VisibleLines - 1;
    if (t.TopLine < 1) {
        t.TopLine = 1;
        t.CursorRow = 1;
    }
    SyncCursor(t);
    ClampColumn(app);
    RepaintAll(app);
}

void PageDown(App& app) {
    TextStore& t = app.text;
    SyncCursor(t);
    if (t.CursorLine + t.VisibleLines - 1 <= t.LineCount()) {
        t.TopLine += t.VisibleLines - 1;
        SyncCursor(t);
        ClampColumn(app);
    } else if (t.CursorLine != t.LineCount()) {
        ShowLastLine(app);
    }
    RepaintAll(app);
}

void EndOfLine(App& app) {
    TextStore& t = app.text;
    t.CursorScreenCol = LineLength(t, t.CursorLine) + 1;
    t.FirstCol = 1;
    SyncCursor(t);
    if (t.CursorScreenCol > t.VisibleCols) {
        t.FirstCol = t.CursorScreenCol - t.VisibleCols;
        t.CursorScreenCol -= t.FirstCol - 1;
    }
    SyncCursor(t);
    RepaintAll(app);
}

void EndOfText(App& app) {
    ShowLastLine(app);
    RepaintAll(app);
}

void TopOfText(App& app) {
    TextStore& t = app.text;
    t.FirstCol = t.CursorScreenCol = t.TopLine = t.CursorRow = 1;
    SyncCursor(t);
    RepaintAll(app);
}

// Shift+Up and Shift+Down: the first press marks the cursor line, each
// further one moves and makes the block's end line follow the cursor.
void MarkLinesUpOrDown(App& app, bool up) {
    TextStore& t = app.text;
    if (NoBlock(t)) {
        MarkCursorLine(app);
    } else {
        t.BlockStartCol = 1;
        t.BlockEndCol = TextStore::MaxLineWidth;
        if (up)
            CursorUp(app);
        else
            CursorDown(app);
        t.BlockEndLine = t.CursorLine;
    }
    BlockMarked(app);
}

KeyKind PageKey(App& app, bool down, bool shift, bool ctrl) {
    TextStore& t = app.text;
    if (ctrl) return KeyKind::Command;  // Ctrl+Page Up / Down do nothing
    if (shift) {
        MarkCursorLine(app);
        if (down) {
            PageDown(app);
            t.BlockEndLine = t.CursorLine;
        } else {
            PageUp(app);
            t.BlockStartLine = t.CursorLine;
        }
        BlockMarked(app);
        return KeyKind::Move;
    }
    ClearTheBlock(app);
    if (down)
        PageDown(app);
    else
        PageUp(app);
    return KeyKind::Move;
}

KeyKind EndKey(App& app, bool shift, bool ctrl) {
    TextStore& t = app.text;
    ClearTheBlock(app);
    if (!ctrl) {
        EndOfLine(app);
    } else if (!shift) {
        EndOfText(app);
    } else {
        // The lines from the cursor line to the last one as a line block.
        t.BlockStartLine = t.CursorLine;
        t.BlockStartCol = 1;
        EndOfText(app);
        t.BlockEndLine = t.CursorLine;
        t.BlockEndCol = TextStore::MaxLineWidth;
        t.BlockActive = true;
        RefreshMenuState(app);
    }
    return KeyKind::Move;
}

KeyKind HomeKey(App& app, bool shift, bool ctrl) {
    TextStore& t = app.text;
    ClearTheBlock(app);
    if (!ctrl) {
        if (t.CursorCol != 1) {
            t.FirstCol = 1;
            t.CursorScreenCol = 1;
            SyncCursor(t);
            RepaintAll(app);
        }
    } else if (!shift) {
        TopOfText(app);
    } else {
        // Lines 1 to the cursor line as a line block.
        t.BlockEndLine = t.CursorLine;
        t.BlockEndCol = TextStore::MaxLineWidth;
        TopOfText(app);
        t.BlockStartLine = 1;
        t.BlockStartCol = 1;
        t.BlockActive = true;
        RefreshMenuState(app);
    }
    return KeyKind::Move;
}

KeyKind LeftRightKey(App& app, bool right, bool shift, bool ctrl) {
    TextStore& t = app.text;
    if (ctrl && shift) return KeyKind::Move;
    if (shift) {
        if (!right && t.CursorCol > 1) {
            CursorLeft(app);
            ExtendBlockToCursor(app);
        } else if (right && t.CursorCol <= LineLength(t, t.CursorLine)) {
            ExtendBlockToCursor(app);
            CursorRight(app);
        }
        return KeyKind::Move;
    }
    ClearTheBlock(app);
    if (ctrl) {
        if (right)
            WordRight(app);
        else
            WordLeft(app);
    } else if (right) {
        CursorRight(app);
    } else {
        CursorLeft(app);
    }
    return KeyKind::Move;
}

KeyKind UpDownKey(App& app, bool down, bool shift, bool ctrl) {
    if (ctrl && shift) return KeyKind::Move;
    if (shift) {
        MarkLinesUpOrDown(app, !down);
        return KeyKind::Move;
    }
    ClearTheBlock(app);
    if (ctrl) {
        if (down)
            PageDown(app);
        else
            PageUp(app);
        return KeyKind::Move;
    }
    if (down)
        CursorDown(app);
    else
        CursorUp(app);
    ClampColumn(app);
    return KeyKind::Move;
}

void ToggleInsertMode(App& app) {
    app.text.InsertMode = !app.text.InsertMode;
    DestroyCaret(app);
    CreateCaret(app);
}

// F1 .. F12; F10 is left to the window (the menu).
KeyKind FunctionKey(App& app, int n, bool shift, bool ctrl) {
    TextStore& t = app.text;
    const SwitchFlags& f = app.flags;
    switch (n) {
    case 1:
        if (ctrl) {
            if (t.BlockStartLine == t.BlockEndLine) ShowTemplateKeywordHelp(app);
        } else if (f.NoHelp) {
            app.host.Beep();
        } else {
            ShowHelp(app, shift ? "cmd_SEARCH" : "cmd_CONTENTS");
        }
        return KeyKind::Command;
    case 2:
        if (!shift) {
            if (t.TextModified && !f.NoSaving) {
                ClearTheBlock(app);
                SaveCommand(app);
            }
        } else if (!f.NoSaving && !f.SaveOnly) {
            ClearTheBlock(app);
            SaveAsCommand(app, true);
        }
        return KeyKind::Command;
    case 3:
        if (!NoBlock(t) || t.BlockActive) ClearBlock(app);
        if (!f.NoLoading) {
            // Open asks first, as the menu's Open does, before edits are lost.
            if (!shift && AskDiscardChanges(app, "einen neuen Text \xF6""ffnen."))
                OpenCommand(app, true, true);
            else if (shift && !t.CurrentFileName.empty() && t.DatabaseModeFile.empty())
                ReopenCommand(app);
        }
        return KeyKind::Command;
    case 4:
        if (app.keys.AltDown) return KeyKind::NotHandled;  // Alt+F4 closes the window
        MarkAllLines(app);
        SyncCursor(t);
        RepaintAll(app);
        UpdateCaret(app);
        return KeyKind::Command;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        // The shortcut texts; with Shift the key only clears the block.
        ClearTheBlock(app);
        if (!shift && !app.settings.Phrases[n - 5].empty()) InsertPhrase(app, n - 4);
        return KeyKind::Command;
    case 11:
    case 12:
        // With Shift the key only clears the block.
        ClearTheBlock(app);
        if (!shift) {
            if (n == 11)
                FindNextTextMark(app);
            else
                InsertTextMark(app);
        }
        return KeyKind::Command;
    default: return KeyKind::NotHandled;
    }
}

// Whether a key types: by its key-down (Delete) or by the character its
// key-down brings (letters, digits, Enter, Tab, Backspace, and Shift on the
// way to one). These are the keys the table below leaves to the character
// handler, and Delete; with Ctrl or Alt no key types.
bool KeyTypes(int key, bool shift, bool ctrl, bool alt) {
    if (ctrl || alt) return false;
    switch (key) {
    case vk::Pause:
    case vk::Prior:
    case vk::Next:
    case vk::End:
    case vk::Home:
    case vk::Left:
    case vk::Right:
    case vk::Up:
    case vk::Down:
    case vk::Insert: return false;
    case vk::Delete: return !shift;
    default: return key < vk::F1 || key > vk::F12;
    }
}

KeyKind TableKey(App& app, int key, bool shift, bool ctrl) {
    switch (key) {
    case vk::Tab:
        // A plain Tab is typed by the character handler.
        if (!ctrl) return KeyKind::NotHandled;
        ShowKeywordHints(app);
        return KeyKind::Command;
    case vk::Pause: {
        Message saver;
        saver.kind = MsgKind::SysCommand;
        saver.wParam = ScScreenSave;
        app.host.DefaultProcessing(app.mainWnd, saver);
        return KeyKind::Command;
    }
    case vk::Prior: return PageKey(app, false, shift, ctrl);
    case vk::Next: return PageKey(app, true, shift, ctrl);
    case vk::End: return EndKey(app, shift, ctrl);
    case vk::Home: return HomeKey(app, shift, ctrl);
    case vk::Left: return LeftRightKey(app, false, shift, ctrl);
    case vk::Right: return LeftRightKey(app, true, shift, ctrl);
    case vk::Up: return UpDownKey(app, false, shift, ctrl);
    case vk::Down: return UpDownKey(app, true, shift, ctrl);
    case vk::Insert:
        // Shift+Insert pastes (not under /C).
        if (!shift)
            ToggleInsertMode(app);
        else if (!app.flags.NoClipboard)
            PasteBlock(app);
        return KeyKind::Command;
    case vk::Delete:
        if (shift) {
            // Shift+Delete cuts a block (not under /C); without one nothing.
            if (BlockExists(app.text) && !app.flags.NoClipboard) CutBlock(app);
            return KeyKind::Command;
        }
        TypeByKey(app, CodeDelete);
        return KeyKind::Typing;
    default:
        if (key >= vk::F1 && key <= vk::F12) return FunctionKey(app, key - vk::F1 + 1, shift, ctrl);
        return KeyKind::NotHandled;
    }
}

// Ctrl with a letter; Shift does not matter unless stated.
KeyKind CtrlLetter(App& app, int key) {
    switch (key) {
    case 'A': SelectAll(app); break;
    case 'B':
        if (!app.keys.ShiftDown) JoinHyphenatedLineAtCursor(app);
        break;
    case 'E': ReplaceCommand(app); break;
    case 'K':
        if (!app.keys.ShiftDown) ToggleComments(app);
        break;
    case 'S': SearchCommand(app); break;
    case 'W': SearchNextCommand(app); break;
    // Copy, paste and cut, not under /C.
    case 'C':
        if (!app.flags.NoClipboard) CopyBlock(app);
        break;
    case 'V':
        if (!app.flags.NoClipboard) PasteBlock(app);
        break;
    case 'X':
        if (!app.flags.NoClipboard) CutBlock(app);
        break;
    case 'G': GoToLineDialog(app); break;
    case 'I': InsertLineCutBuffer(app); break;
    case 'N': ReplaceNextKey(app); break;
    case 'O': CutToLineStart(app); break;
    case 'P': CutToLineEnd(app); break;
    case 'R': RedoCommand(app); break;
    case 'U': InsertDeletedLine(app); break;
    case 'Y': DeleteCursorLine(app); break;
    case 'Z': UndoCommand(app); break;
    default: return KeyKind::NotHandled;
    }
    return KeyKind::Command;
}

// The AltGr characters of the German keyboard, by virtual key.
constexpr std::array<std::pair<int, int>, 10> AltGrTable{{
    {'0', '}'}, {'2', 178}, {'3', 179}, {'7', '{'}, {'8', '['}, {'9', ']'}, {'Q', '@'},
    {187, '~'},   // the "+" key
    {219, '\\'},  // the "ß" key
    {226, '|'},   // the "<" key
}};

}  // namespace

int AltGrChar(int key) {
    for (const auto& [k, c] : AltGrTable)
        if (k == key) return c;
    return 0;
}

void HandleKey(App& app, int key) {
    TextStore& t = app.text;
    KeyState& k = app.keys;
    // The pointer stays hidden while typing runs (the key-down of a typing
    // key hides it, its character as well); any other key shows it again
    // before it acts, so that a dialog it opens has one. Both hide the
    // quick info.
    if (KeyTypes(key, k.ShiftDown, k.CtrlDown, k.AltDown))
        HideQuickInfo(app);
    else
        ShowPointer(app);
    SyncCursor(t);
    k.KeyHandled = true;
    KeyKind kind = TableKey(app, key, k.ShiftDown, k.CtrlDown);
    if (kind == KeyKind::NotHandled && k.CtrlDown) kind = CtrlLetter(app, key);
    if (kind == KeyKind::NotHandled && k.AltDown) {
        if (const int c = AltGrChar(key)) {
            TypeByKey(app, c);
            kind = KeyKind::Typing;
        }
    }
    switch (kind) {
    case KeyKind::NotHandled: k.KeyHandled = false; break;
    case KeyKind::Move: EndEditRunIfCursorLeft(app); break;
    case KeyKind::Typing: break;
    case KeyKind::Command: EndEditRun(app); break;
    }
}

}  // namespace vrk
