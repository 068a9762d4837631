/*
 * Moves the text cursor by a cell or a word and scrolls the view when the target lies outside it.
 * The moves change the view fields (TopLine, CursorRow, FirstCol, CursorScreenCol), and SyncCursor
 * has to run before CursorLine or CursorCol is read again. Word moves repeat CursorLeft and
 * CursorRight, so they inherit the scrolling and line crossing.
 */
#include "text/cursor_moves.h"

#include <algorithm>

#include "app/app.h"
#include "text/caret.h"
#include "text/editor_view.h"
#include "text/text_store.h"

namespace vrk {

namespace {


void Focus(App& app) {
    if (app.mainWnd) app.host.SetFocus(app.mainWnd);
}

}  // namespace

// The column stays as it is, even past the end of the new line; UpDownKey calls ClampColumn
// afterwards, and CursorLeft sets the column itself.
void CursorUp(App& app) {
    TextStore& t = app.text;
    SyncCursor(t);
    if (t.CursorRow > 1) {
        --t.CursorRow;
    } else if (t.TopLine > 1) {
        --t.TopLine;
        RepaintAll(app);
    }
    SyncCursor(t);
    UpdateCaret(app);
    Focus(app);
}

void CursorDown(App& app) {
    TextStore& t = app.text;
    SyncCursor(t);
    if (t.CursorLine < t.LineCount) {
        if (t.CursorRow < t.VisibleLines) {
            ++t.CursorRow;
        } else {
            ++t.TopLine;
            RepaintAll(app);
        }
    }
    SyncCursor(t);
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
        // The net move is still one column: FirstCol 17 with screen column 1 becomes 9 with 8, so
        // column 17 turns into 16.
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
    } else if (t.CursorLine < t.LineCount) {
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

namespace {

bool AtWordChar(const TextStore& t) {
    const std::string& line = t.TextLines[t.CursorLine];
    if (t.CursorCol < 1 || t.CursorCol > static_cast<int>(line.size())) return false;
    return t.WordChars.find(line[static_cast<std::size_t>(t.CursorCol - 1)]) != std::string::npos;
}

}  // namespace

// The cell left of the cursor decides what is skipped. In "ab cd", column 5 leads to 4, the word's
// start, and column 4 leads to 3, just after "ab". A run that reaches column 1 ends there without
// the step back.
void WordLeft(App& app) {
    TextStore& t = app.text;
    CursorLeft(app);
    const bool word = AtWordChar(t);
    while (t.CursorCol != 1 && AtWordChar(t) == word) CursorLeft(app);
    if (t.CursorCol > 1) CursorRight(app);
}

void WordRight(App& app) {
    TextStore& t = app.text;
    SyncCursor(t);
    const bool word = AtWordChar(t);
    // Stepping before testing lets a cursor at the end of a line cross to the next one, where
    // leading non-word characters are skipped too.
    do {
        CursorRight(app);
    } while (t.CursorCol <= LineLength(t, t.CursorLine) && AtWordChar(t) == word);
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

void ClearBlockAndRepaint(App& app) {
    TextStore& t = app.text;
    // NoBlock in the keyboard code takes -1 as "no block", and no painted row matches it.
    t.BlockStartLine = t.BlockEndLine = t.BlockStartCol = t.BlockEndCol = -1;
    t.BlockActive = false;
    RepaintAll(app);
}

}  // namespace vrk
