#include "text/block.h"

#include <algorithm>

#include "app/app.h"
#include "app/menu_state.h"
#include "syntax/line_marks.h"
#include "text/cursor_moves.h"
#include "text/editor_view.h"
#include "text/text_store.h"

namespace vrk {

namespace {

void OrderBlock(TextStore& t) {
    if (t.BlockStartLine > t.BlockEndLine) std::swap(t.BlockStartLine, t.BlockEndLine);
    if (t.BlockStartCol > t.BlockEndCol) std::swap(t.BlockStartCol, t.BlockEndCol);
}

}  // namespace

void GoToBlockStart(App& app) {
    TextStore& t = app.text;
    if (!t.BlockActive || t.BlockStartLine < 1 || t.BlockEndLine < 1 || t.BlockStartCol < 1 ||
        t.BlockEndCol < 1) {
        ClearBlockAndRepaint(app);
        return;
    }
    OrderBlock(t);
    SyncCursor(t);
    while (t.CursorLine > t.BlockStartLine && t.CursorLine > 1) CursorUp(app);
    while (t.CursorLine < t.BlockStartLine && t.CursorLine < t.LineCount) CursorDown(app);
    if (t.TextLines[t.CursorLine].empty() || t.BlockStartCol == 1) {
        t.FirstCol = 1;
        t.CursorScreenCol = 1;
        SyncCursor(t);
    } else {
        while (t.CursorCol > t.BlockStartCol && t.CursorCol > 1) CursorLeft(app);
        while (t.CursorCol < t.BlockStartCol) CursorRight(app);
    }
    RepaintAll(app);
}

void DeleteBlock(App& app) {
    TextStore& t = app.text;
    if (!t.BlockActive || t.BlockStartLine < 1) return;
    OrderBlock(t);
    const int last = std::min(t.BlockEndLine, t.LineCount);
    if (t.BlockStartCol == 1 && t.BlockEndCol == TextStore::MaxLineWidth) {
        for (int n = last; n >= t.BlockStartLine; --n) DeleteLineQuiet(t, n);
        t.CursorScreenCol = 1;
        t.FirstCol = 1;
    } else {
        for (int n = last; n >= t.BlockStartLine; --n) {
            std::string& line = t.TextLines[n];
            const auto from = static_cast<std::size_t>(t.BlockStartCol - 1);
            if (from < line.size())
                line.erase(from, static_cast<std::size_t>(t.BlockEndCol - t.BlockStartCol + 1));
            MarkLine(app, n);
        }
        t.CursorScreenCol = t.BlockStartCol;
        t.FirstCol = 1;
    }
    SyncCursor(t);
    t.BlockStartLine = t.BlockEndLine = t.BlockStartCol = t.BlockEndCol = -1;
    t.BlockActive = false;
    RefreshMenuState(app);
    SetScrollRanges(app);
    RepaintAll(app);
}

}  // namespace vrk
