#include "transform/block_frame.h"

#include <algorithm>
#include <utility>

#include "app/app.h"
#include "app/title.h"
#include "text/caret.h"
#include "text/cursor_moves.h"
#include "text/editor_view.h"
#include "text/text_store.h"

namespace vrk {

bool CoversWholeLines(const TextStore& t) {
    return t.BlockStartCol <= 1 && t.BlockEndCol >= TextStore::MaxLineWidth;
}

int LastBlockLine(const TextStore& t) { return std::min(t.BlockEndLine, t.LineCount); }

void GoToOrderedBlockStart(App& app) {
    TextStore& t = app.text;
    if (!t.BlockActive || t.BlockStartLine < 1 || t.BlockEndLine < 1 || t.BlockStartCol < 1 ||
        t.BlockEndCol < 1) {
        ClearBlockAndRepaint(app);
        return;
    }
    if (t.BlockStartLine > t.BlockEndLine) std::swap(t.BlockStartLine, t.BlockEndLine);
    if (t.BlockStartCol > t.BlockEndCol) std::swap(t.BlockStartCol, t.BlockEndCol);

    // Up or down to the block's first line, scrolling as line-by-line steps
    // would: the line ends up in the top row when it lay above the view,
    // in the bottom row when it lay below.
    SyncCursor(t);
    const int target = std::clamp(t.BlockStartLine, 1, t.LineCount);
    const int rows = std::max(t.VisibleLines, 1);
    if (target < t.TopLine) {
        t.TopLine = target;
        t.CursorRow = 1;
    } else if (target > t.TopLine + rows - 1) {
        t.TopLine = target - rows + 1;
        t.CursorRow = rows;
    } else {
        t.CursorRow = target - t.TopLine + 1;
    }
    SyncCursor(t);

    const int length = LineLength(t, t.CursorLine);
    if (length == 0 || t.BlockStartCol == 1) {
        t.FirstCol = 1;
        t.CursorScreenCol = 1;
        SyncCursor(t);
    } else {
        while (t.CursorCol > t.BlockStartCol && t.CursorCol > 1) CursorLeft(app);
        // Right steps stop at the line end rather than wrapping onto the
        // next line when the block starts beyond it.
        while (t.CursorCol < t.BlockStartCol && t.CursorCol <= LineLength(t, t.CursorLine))
            CursorRight(app);
    }
    UpdateCaret(app);
    RepaintAll(app);
}

void RemarkLine(App& app, int n) {
    TextStore& t = app.text;
    if (n < 1 || n > TextStore::MaxLines) return;
    t.LineMarks[n].assign(t.TextLines[n].size(), '0');
}

void RunOnBlock(App& app, const std::function<bool(App&)>& body) {
    TextStore& t = app.text;
    if (!t.BlockActive) return;
    app.host.SetPointer(PointerShape::Hourglass);
    GoToOrderedBlockStart(app);
    const bool changed = t.BlockActive && body(app);
    app.host.SetPointer(PointerShape::Arrow);
    if (changed) {
        t.TextModified = true;
        RefreshTitle(app);
        // Lines may have grown, shrunk or gone: the scroll ranges follow.
        RecomputeLongestLine(app);
    }
    RepaintAll(app);
}

std::string_view ColumnRange(std::string_view line, int startCol, int endCol) {
    if (startCol < 1 || endCol < startCol) return {};
    const auto from = static_cast<std::size_t>(startCol - 1);
    if (from >= line.size()) return {};
    return line.substr(from, static_cast<std::size_t>(endCol - startCol + 1));
}

std::string ReplaceColumns(std::string_view line, int startCol, int endCol, std::string_view range) {
    const std::size_t before = std::min(line.size(), static_cast<std::size_t>(std::max(startCol - 1, 0)));
    const std::size_t after = std::min(line.size(), static_cast<std::size_t>(std::max(endCol, 0)));
    std::string out(line.substr(0, before));
    out += range;
    if (after < line.size()) out += line.substr(after);
    return out;
}

}  // namespace vrk
