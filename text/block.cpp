/*
 * Works on the text block, a span of lines and columns kept in the TextStore with both ends
 * inclusive. The predicates only read its fields; GoToBlockStart and DeleteBlock check that a
 * block exists and put its ends in order before they use them. Changes to the text or cursor come
 * first, then the menu state and the repaint.
 */
#include "text/block.h"

#include <algorithm>
#include <utility>

#include "app/app.h"
#include "app/menu_state.h"
#include "syntax/line_marks.h"
#include "text/caret.h"
#include "text/cursor_moves.h"
#include "text/editor_view.h"
#include "text/text_store.h"

namespace vrk {

bool BlockExists(const TextStore& t) {
    return t.BlockActive && t.BlockStartLine >= 1 && t.BlockEndLine >= 1 && t.BlockStartCol >= 1 &&
           t.BlockEndCol >= 1;
}

// Not the opposite of BlockExists: coordinates left while BlockActive is false satisfy neither.
bool NoBlock(const TextStore& t) { return t.BlockStartCol == -1 || t.BlockStartLine == -1; }

// Taking min and max lets this work before OrderBlock has run.
bool IsLineBlock(const TextStore& t) {
    return std::min(t.BlockStartCol, t.BlockEndCol) == 1 &&
           std::max(t.BlockStartCol, t.BlockEndCol) == TextStore::MaxLineWidth;
}

void OrderBlock(TextStore& t) {
    if (t.BlockStartLine > t.BlockEndLine) std::swap(t.BlockStartLine, t.BlockEndLine);
    if (t.BlockStartCol > t.BlockEndCol) std::swap(t.BlockStartCol, t.BlockEndCol);
}

void ClearBlockQuiet(TextStore& t) {
    t.BlockStartLine = t.BlockEndLine = t.BlockStartCol = t.BlockEndCol = -1;
    t.BlockActive = false;
}

void ClearBlock(App& app) {
    ClearBlockQuiet(app.text);
    RefreshMenuState(app);
}

void ClearBlockAndRepaint(App& app) {
    ClearBlock(app);
    RepaintAll(app);
}

void SelectAll(App& app) {
    TextStore& t = app.text;
    t.BlockStartLine = 1;
    t.BlockEndLine = t.LineCount();
    t.BlockStartCol = 1;
    t.BlockEndCol = TextStore::MaxLineWidth;
    t.BlockActive = true;
    RefreshMenuState(app);
    RepaintAll(app);
}

void GoToBlockStart(App& app) {
    TextStore& t = app.text;
    if (!BlockExists(t)) {
        ClearBlockAndRepaint(app);
        return;
    }
    OrderBlock(t);
    SyncCursor(t);
    CursorToLine(app, t.BlockStartLine);
    if (LineLength(t, t.CursorLine) == 0 || t.BlockStartCol == 1) {
        t.FirstCol = 1;
        t.CursorScreenCol = 1;
        SyncCursor(t);
    } else {
        while (t.CursorCol > t.BlockStartCol && t.CursorCol > 1) CursorLeft(app);
        // Not past the end of the line: there the cursor would run on into
        // the next lines.
        while (t.CursorCol < t.BlockStartCol && t.CursorCol <= LineLength(t, t.CursorLine))
            CursorRight(app);
    }
    RepaintAll(app);
}

namespace {

// Keeps the cursor on a line of the text after lines were removed.
void CursorOntoText(TextStore& t) {
    SyncCursor(t);
    // The cursor moves up within the view first; only from the top row does the view itself
    // scroll. With TopLine 4, CursorRow 3 and two lines left, the row drops to 1, then TopLine to
    // 2.
    while (t.CursorLine > t.LineCount() && t.CursorLine > 1) {
        if (t.CursorRow > 1)
            --t.CursorRow;
        else
            --t.TopLine;
        SyncCursor(t);
    }
}

// Column `col` in view: FirstCol 1 unless the column lies beyond the
// visible ones, then the view scrolled so that it is the last visible.
void ShowColumn(TextStore& t, int col) {
    t.FirstCol = 1;
    t.CursorScreenCol = col;
    // With 80 visible columns, column 100 gives FirstCol 21 and screen column 80.
    if (t.CursorScreenCol > t.VisibleCols) {
        t.FirstCol = t.CursorScreenCol - t.VisibleCols + 1;
        t.CursorScreenCol -= t.FirstCol - 1;
    }
    SyncCursor(t);
}

}  // namespace

void DeleteBlock(App& app) {
    TextStore& t = app.text;
    if (!BlockExists(t)) return;
    OrderBlock(t);
    const int first = std::min(t.BlockStartLine, t.LineCount());
    const int last = std::min(t.BlockEndLine, t.LineCount());
    if (IsLineBlock(t)) {
        DeleteLines(t, first, last - first + 1);
        ShowColumn(t, 1);
        CursorOntoText(t);
    } else {
        const std::size_t from = static_cast<std::size_t>(t.BlockStartCol - 1);
        // Columns 3 to 5 give from 2 and count 3: "abcdefg" becomes "abfg".
        const std::size_t count = static_cast<std::size_t>(t.BlockEndCol - t.BlockStartCol + 1);
        for (int n = last; n >= first; --n) {
            const std::string& line = t.TextLines(n);
            // Lines ending before the block stay as they are; erase would throw for a start past
            // the end, while a count reaching too far is cut off.
            if (from < line.size()) SetLine(t, n, std::string(line).erase(from, count));
            MarkLine(app, n);
        }
        ShowColumn(t, t.BlockStartCol);
    }
    t.TextModified = true;
    // Only now, since ShowColumn above still needed BlockStartCol.
    ClearBlock(app);
    RecomputeLongestLine(app);
    UpdateCaret(app);
    RepaintAll(app);
}

}  // namespace vrk
