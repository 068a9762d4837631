#include "text/mouse.h"

#include <algorithm>

#include "app/app.h"
#include "app/menu_state.h"
#include "clip/move_block.h"
#include "text/block.h"
#include "text/caret.h"
#include "text/cursor_moves.h"
#include "text/editor_view.h"
#include "text/string_helpers.h"
#include "text/text_store.h"

namespace vrk {

namespace {

// Screen column and row under a client point, at least 1 (beyond the
// text area's far edges they go on counting).
int ScreenColAt(const ViewState& v, int x) {
    return std::max(1, (x - v.LeftMargin) / std::max(1, v.CharWidth) + 1);
}
int ScreenRowAt(const ViewState& v, int y) {
    return std::max(1, (y - ToolbarHeight) / std::max(1, v.LineHeight) + 1);
}

bool InTextArea(const ViewState& v, int x, int y) {
    return x >= 1 && x <= v.TextArea.right && y >= v.TextArea.top && y <= v.TextArea.bottom;
}

// The cursor onto the cell under (x, y), inside the visible rows and
// columns, not below the last line and not more than one column after the
// end of its line.
void PutCursorAt(App& app, int x, int y) {
    TextStore& t = app.text;
    const ViewState& v = app.view;
    t.CursorScreenCol = std::min(ScreenColAt(v, x), std::max(1, t.VisibleCols));
    // The bottom edge itself belongs to the last row.
    t.CursorRow = std::min(ScreenRowAt(v, y), std::max(1, t.VisibleLines));
    SyncCursor(t);
    while (t.CursorLine > t.LineCount() && t.CursorLine > 1 && t.CursorRow > 1) {
        --t.CursorRow;
        SyncCursor(t);
    }
    const int len = LineLength(t, t.CursorLine);
    while (t.CursorCol > len + 1 && t.CursorCol > 1 && t.CursorScreenCol > 1) {
        --t.CursorScreenCol;
        SyncCursor(t);
    }
    if (t.CursorCol > len + 1) {
        // The line ends left of the view: scroll back to just after it.
        t.CursorScreenCol = len + 1;
        t.FirstCol = 1;
        if (t.CursorScreenCol > t.VisibleCols) {
            t.FirstCol = t.CursorScreenCol - t.VisibleCols + 1;
            t.CursorScreenCol -= t.FirstCol - 1;
        }
        SyncCursor(t);
        RepaintAll(app);
    }
}

// A block whose first line ends before the block's first column starts
// on the next line (a line block keeps its first line, even an empty one).
void SkipEmptyFirstLine(TextStore& t) {
    if (!IsLineBlock(t) && t.BlockStartLine < t.BlockEndLine &&
        LineLength(t, t.BlockStartLine) < t.BlockStartCol)
        ++t.BlockStartLine;
}

}  // namespace

void StartDragTimer(App& app) {
    if (app.mouse.DragTimerRunning) return;
    app.host.SetTimer(app.mainWnd, DragTimerId, DragTimerMs);
    app.mouse.DragTimerRunning = true;
}

void StopDragTimer(App& app) {
    app.host.KillTimer(app.mainWnd, DragTimerId);
    app.mouse.DragTimerRunning = false;
}

void ClickToCursor(App& app, int x, int y) {
    if (!InTextArea(app.view, x, y)) return;
    PutCursorAt(app, x, y);
    UpdateCaret(app);
    if (app.mouse.PointerShape == PointerOverText) ClearBlockAndRepaint(app);
}

bool PutCursorAtPoint(App& app, int x, int y) {
    if (!InTextArea(app.view, x, y)) return false;
    PutCursorAt(app, x, y);
    UpdateCaret(app);
    return true;
}

void HoverCheck(App& app, int x, int y) {
    if (app.mainWindow.ButtonHeld) return;
    const TextStore& t = app.text;
    const ViewState& v = app.view;
    MouseState& m = app.mouse;
    const int col = t.FirstCol - 1 + ScreenColAt(v, x);
    const int line = t.TopLine - 1 + ScreenRowAt(v, y);
    const bool onBlock = BlockExists(t) &&
                         std::min(t.BlockStartCol, t.BlockEndCol) <= col &&
                         col <= std::max(t.BlockStartCol, t.BlockEndCol) &&
                         std::min(t.BlockStartLine, t.BlockEndLine) <= line &&
                         line <= std::max(t.BlockStartLine, t.BlockEndLine);
    if (onBlock) {
        m.PointerShape = PointerOverBlock;
        app.host.SetPointer(PointerShape::Arrow);
        m.DragOriginCol = col;
        m.DragOriginLine = line;
    } else {
        m.PointerShape = PointerOverText;
        app.host.SetPointer(PointerShape::IBeam);
        m.DragOriginCol = 0;
        m.DragOriginLine = 0;
    }
}

void DragSelect(App& app, int x, int y) {
    TextStore& t = app.text;
    const ViewState& v = app.view;
    MouseState& m = app.mouse;
    const int col = ScreenColAt(v, x);
    const int row = ScreenRowAt(v, y);
    if (x < v.LeftMargin) m.MarginDrag = true;

    // The block never reaches below the last line.
    const int textCol = t.FirstCol - 1 + col;
    const int textLine = std::min(t.TopLine - 1 + row, t.LineCount());
    if (NoBlock(t)) {
        t.BlockStartCol = t.BlockEndCol = textCol;
        t.BlockStartLine = t.BlockEndLine = textLine;
    } else {
        t.BlockEndCol = textCol;
        t.BlockEndLine = textLine;
    }
    if (m.MarginDrag) {
        t.BlockStartCol = 1;
        t.BlockEndCol = TextStore::MaxLineWidth;
    }
    t.BlockActive = true;
    RepaintAll(app);
    RefreshMenuState(app);

    // At or beyond an edge the view moves one column or row, and again on
    // every tick of the drag timer while the pointer stays there. The
    // cursor keeps its place in the window.
    if (col <= 1 && t.FirstCol > 1) {
        --t.FirstCol;
    } else if (col >= t.VisibleCols && t.LongestLine() > t.VisibleCols + t.FirstCol) {
        ++t.FirstCol;
    } else if (row <= 1 && t.TopLine > 1) {
        --t.TopLine;
    } else if (row >= t.VisibleLines && t.LineCount() >= t.VisibleLines + t.TopLine - 1) {
        ++t.TopLine;
    } else {
        StopDragTimer(app);
        return;
    }
    SyncCursor(t);
    StartDragTimer(app);
    RepaintAll(app);
}

void ReleaseButton(App& app, int x, int y) {
    TextStore& t = app.text;
    MouseState& m = app.mouse;
    MainWindowState& w = app.mainWindow;
    if (m.DragOriginCol == 0) {
        // The end of a selection: the cursor goes to its start.
        if (t.BlockActive) {
            OrderBlock(t);
            SkipEmptyFirstLine(t);
            GoToBlockStart(app);
        } else {
            ClearBlock(app);
        }
        return;
    }
    // The end of a press on the block.
    const bool afterDoubleClick = w.LastMouseMessage == MsgKind::LButtonDblClk;
    if (t.BlockActive) {
        OrderBlock(t);
        SkipEmptyFirstLine(t);
        if (afterDoubleClick) GoToBlockStart(app);
    }
    if (!afterDoubleClick) ClickToCursor(app, x, y);
    w.LastMouseMessage = MsgKind::MouseMove;
    HoverCheck(app, x, y);
    // Released on the block: nothing moves. Released elsewhere, the block
    // moves there.
    if (m.DragOriginCol != 0)
        GoToBlockStart(app);
    else
        MoveBlockTo(app, x, y);
}

void SelectWord(App& app, int x, int y) {
    TextStore& t = app.text;
    const ViewState& v = app.view;
    if (!InTextArea(v, x, y)) return;
    ClearBlock(app);
    PutCursorAt(app, x, y);
    t.BlockStartLine = t.BlockEndLine = t.CursorLine;
    t.BlockActive = true;

    const std::string_view marks = t.LineMarks(t.CursorLine);
    const int col = t.CursorCol;
    const int len = LineLength(t, t.CursorLine);
    const bool syntax = app.settings.SyntaxHighlightning && !app.flags.NoSyntax;
    if (syntax && app.settings.SyntaxIntelliBlock && col <= Len(marks) &&
        marks[static_cast<std::size_t>(col - 1)] != '0') {
        // The run of characters of the class under the cursor.
        const char d = marks[static_cast<std::size_t>(col - 1)];
        int start = col;
        while (start > 1 && marks[static_cast<std::size_t>(start - 2)] == d) --start;
        int end = col;
        while (end < Len(marks) && marks[static_cast<std::size_t>(end)] == d) ++end;
        t.BlockStartCol = start;
        t.BlockEndCol = end;
    } else if (col > len) {
        // After the end of the line there is nothing to select.
        ClearBlockQuiet(t);
    } else {
        // The run of word characters, or of the others, around the cursor.
        const bool word = IsWordCharAt(t, t.CursorLine, t.CursorCol);
        while (t.CursorCol != 1 && IsWordCharAt(t, t.CursorLine, t.CursorCol) == word)
            CursorLeft(app);
        if (IsWordCharAt(t, t.CursorLine, t.CursorCol) != word) CursorRight(app);
        t.BlockStartCol = t.CursorCol;
        const bool kind = IsWordCharAt(t, t.CursorLine, t.CursorCol);
        while (t.CursorCol <= LineLength(t, t.CursorLine) &&
               IsWordCharAt(t, t.CursorLine, t.CursorCol) == kind)
            CursorRight(app);
        t.BlockEndCol = t.CursorCol - 1;
    }
    RepaintAll(app);
    RefreshMenuState(app);
}

}  // namespace vrk
