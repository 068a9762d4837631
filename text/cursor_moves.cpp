#include "text/cursor_moves.h"

#include <algorithm>
#include <cstdlib>

#include "app/app.h"
#include "text/caret.h"
#include "text/editor_view.h"
#include "text/text_store.h"

namespace vrk {

namespace {

void Focus(App& app) {
    if (app.mainWnd) app.host.SetFocus(app.mainWnd);
}

// Moves the picture of the text rows one row down (+1) or up (-1) inside
// the scroll area; the host marks the uncovered row for painting. What
// lies outside the scroll area is painted anew where it can differ from
// row to row: the block marks in the margin, and the columns right of the
// line-width marker when the scroll area stops there.
void ScrollRows(App& app, int direction) {
    const ViewState& v = app.view;
    const Rect& area = v.ScrollArea;
    app.host.ScrollWindow(app.mainWnd, 0, direction * v.LineHeight, area);
    PaintBesideScrolledRows(app);
}

}  // namespace

void PaintBesideScrolledRows(App& app) {
    const ViewState& v = app.view;
    const Rect& area = v.ScrollArea;
    if (BlockExists(app.text)) {
        const Rect margin{0, v.TextArea.top, v.TextArea.left, v.TextArea.bottom};
        app.host.Invalidate(app.mainWnd, &margin);
    }
    if (area.right < v.TextArea.right) {
        const Rect rest{area.right, v.TextArea.top, v.TextArea.right, v.TextArea.bottom};
        app.host.Invalidate(app.mainWnd, &rest);
    }
}

bool IsWordCharAt(const TextStore& t, int n, int col) {
    if (n < 1 || n > t.MaxLines() || col < 1 || col > LineLength(t, n)) return false;
    return t.WordChars.find(t.TextLines(n)[static_cast<std::size_t>(col - 1)]) != std::string::npos;
}

void CursorUp(App& app) {
    TextStore& t = app.text;
    SyncCursor(t);
    if (t.CursorRow > 1) {
        --t.CursorRow;
    } else if (t.TopLine > 1) {
        --t.TopLine;
        ScrollRows(app, 1);
    }
    SyncCursor(t);
    UpdateCaret(app);
    Focus(app);
}

void CursorDown(App& app) {
    TextStore& t = app.text;
    SyncCursor(t);
    if (t.CursorLine < t.LineCount()) {
        if (t.CursorRow < t.VisibleLines) {
            ++t.CursorRow;
        } else {
            ++t.TopLine;
            ScrollRows(app, -1);
        }
    }
    SyncCursor(t);
    UpdateCaret(app);
    Focus(app);
}

void CursorToLine(App& app, int n) {
    TextStore& t = app.text;
    SyncCursor(t);
    const int from = t.CursorLine;
    const int top = t.TopLine;
    if (n < from) {
        // Up: the rows above the cursor first, then the view.
        const int steps = from - std::max(n, 1);
        const int rows = std::min(steps, t.CursorRow - 1);
        t.CursorRow -= rows;
        t.TopLine -= std::min(steps - rows, t.TopLine - 1);
    } else if (n > from && from < t.LineCount()) {
        // Down: the rows below the cursor first, then the view.
        const int steps = std::min(n, t.LineCount()) - from;
        const int rows = std::clamp(t.VisibleLines - t.CursorRow, 0, steps);
        t.CursorRow += rows;
        t.TopLine += steps - rows;
    } else {
        return;
    }
    SyncCursor(t);
    const int scrolled = t.TopLine - top;
    if (scrolled != 0 && std::abs(scrolled) < t.VisibleLines) {
        // The picture moves as the steps would have moved it, in one go.
        app.host.ScrollWindow(app.mainWnd, 0, -scrolled * app.view.LineHeight, app.view.ScrollArea);
        PaintBesideScrolledRows(app);
    } else if (scrolled != 0) {
        RepaintAll(app);
    }
    UpdateCaret(app);
    Focus(app);
}

void CursorLeft(App& app) {
    TextStore& t = app.text;
    SyncCursor(t);
    if (t.CursorScreenCol > 1) {
        --t.CursorScreenCol;
        SyncCursor(t);
        UpdateCaret(app);
    } else if (t.FirstCol > 1) {
        // Eight columns back, or back to column 1 when fewer are hidden.
        if (t.FirstCol > 8) {
            t.FirstCol -= 8;
            t.CursorScreenCol = 8;
        } else {
            t.CursorScreenCol = t.FirstCol - 1;
            t.FirstCol = 1;
        }
        SyncCursor(t);
        RepaintAll(app);
    } else if (t.CursorLine > 1) {
        // After the last character of the line above.
        const int oldFirst = t.FirstCol;
        CursorUp(app);
        t.CursorScreenCol = LineLength(t, t.CursorLine) + 1;
        // CursorScreenCol holds the absolute column until the scroll is taken off: length 100 with
        // 80 visible columns gives 101, then FirstCol 21 and screen column 81.
        t.FirstCol = std::max(1, t.CursorScreenCol - t.VisibleCols);
        t.CursorScreenCol -= t.FirstCol - 1;
        SyncCursor(t);
        if (t.FirstCol != oldFirst)
            RepaintAll(app);
        else
            UpdateCaret(app);
    }
    SyncCursor(t);
}

namespace {

// One column to the right: within the view, or by scrolling the view
// eight columns on when the cursor stands at its right edge.
void OneColumnRight(App& app, bool withinView) {
    TextStore& t = app.text;
    if (withinView) {
        ++t.CursorScreenCol;
        SyncCursor(t);
        UpdateCaret(app);
    } else {
        t.FirstCol += 8;
        t.CursorScreenCol -= 7;
        SyncCursor(t);
        RepaintAll(app);
    }
}

}  // namespace

void CursorRight(App& app) {
    TextStore& t = app.text;
    SyncCursor(t);
    if (t.CursorCol <= LineLength(t, t.CursorLine)) {
        OneColumnRight(app, t.CursorScreenCol < t.VisibleCols);
    } else if (t.CursorLine < t.LineCount()) {
        // From after the last character to the start of the next line.
        t.CursorScreenCol = 1;
        if (t.FirstCol > 1) {
            t.FirstCol = 1;
            SyncCursor(t);
            RepaintAll(app);
        }
        CursorDown(app);
    }
    SyncCursor(t);
}

void StepRight(App& app) {
    TextStore& t = app.text;
    SyncCursor(t);
    // With <= the cursor may reach VisibleCols + 1 before the view scrolls, one cell further than
    // in CursorRight.
    OneColumnRight(app, t.CursorScreenCol <= t.VisibleCols);
}

void WordLeft(App& app) {
    TextStore& t = app.text;
    CursorLeft(app);
    const bool word = IsWordCharAt(t, t.CursorLine, t.CursorCol);
    while (t.CursorCol != 1 && IsWordCharAt(t, t.CursorLine, t.CursorCol) == word) CursorLeft(app);
    if (t.CursorCol > 1) CursorRight(app);
}

void WordRight(App& app) {
    TextStore& t = app.text;
    SyncCursor(t);
    const bool word = IsWordCharAt(t, t.CursorLine, t.CursorCol);
    do {
        CursorRight(app);
    } while (t.CursorCol <= LineLength(t, t.CursorLine) &&
             IsWordCharAt(t, t.CursorLine, t.CursorCol) == word);
}

void ClampColumn(App& app) {
    TextStore& t = app.text;
    SyncCursor(t);
    const int len = LineLength(t, t.CursorLine);
    if (len + 1 < t.CursorCol) {
        t.CursorScreenCol = len + 1;
        t.FirstCol = 1;
        if (t.CursorScreenCol > t.VisibleCols) {
            t.FirstCol = t.CursorScreenCol - t.VisibleCols;
            t.CursorScreenCol -= t.FirstCol - 1;
        }
        SyncCursor(t);
        RepaintAll(app);
    } else {
        UpdateCaret(app);
    }
}

}  // namespace vrk
