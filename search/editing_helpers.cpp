/*
 * Moves the cursor to the start of the marked block and resets the marks of single lines, working
 * directly on the TextStore. The cursor is walked with the ordinary cursor moves, lines first and
 * columns after, because the column limit depends on the line reached.
 */
#include "search/editing_helpers.h"

#include <string>
#include <utility>

#include "app/app.h"
#include "text/caret.h"
#include "text/cursor_moves.h"
#include "text/editor_view.h"
#include "text/text_store.h"

namespace vrk::searching {

void GoToBlockStart(App& app) {
    TextStore& t = app.text;
    if (!t.BlockActive || t.BlockStartLine < 1 || t.BlockEndLine < 1 || t.BlockStartCol < 1 ||
        t.BlockEndCol < 1) {
        ClearBlockAndRepaint(app);
        return;
    }
    if (t.BlockStartLine > t.BlockEndLine) std::swap(t.BlockStartLine, t.BlockEndLine);
    if (t.BlockStartCol > t.BlockEndCol) std::swap(t.BlockStartCol, t.BlockEndCol);
    SyncCursor(t);
    while (t.CursorLine > t.BlockStartLine && t.CursorLine > 1) CursorUp(app);
    while (t.CursorLine < t.BlockStartLine && t.CursorLine < t.LineCount) CursorDown(app);
    // Column 1 needs no walking: the view and the cursor are set there directly, then
    // synchronised.
    if (LineLength(t, t.CursorLine) == 0 || t.BlockStartCol == 1) {
        t.FirstCol = 1;
        t.CursorScreenCol = 1;
        SyncCursor(t);
        UpdateCaret(app);
    } else {
        while (t.CursorCol > t.BlockStartCol && t.CursorCol > 1) CursorLeft(app);
        // Never past the line's end: a step there would wrap onto the next line.
        while (t.CursorCol < t.BlockStartCol && t.CursorCol <= LineLength(t, t.CursorLine)) CursorRight(app);
    }
    RepaintAll(app);
}

void MarkLine(App& app, int n) {
    TextStore& t = app.text;
    // Checked against the capacity, not LineCount, so lines past the text's end are accepted too.
    if (n < 1 || n > TextStore::MaxLines) return;
    t.LineMarks[n].assign(t.TextLines[n].size(), '0');
}

}  // namespace vrk::searching
