/*
 * Wraps a block conversion in its common steps and cuts or replaces a column range within one
 * line. RunOnBlock prepares block and cursor, calls the body and updates the window by its answer;
 * the column helpers work on plain strings and touch no state.
 */
#include "transform/block_frame.h"

#include <algorithm>
#include <utility>

#include "app/app.h"
#include "app/title.h"
#include "syntax/line_marks.h"
#include "text/caret.h"
#include "text/cursor_moves.h"
#include "text/editor_view.h"
#include "text/text_store.h"

namespace vrk {

bool CoversWholeLines(const TextStore& t) {
    return t.BlockStartCol <= 1 && t.BlockEndCol >= TextStore::MaxLineWidth;
}

int LastBlockLine(const TextStore& t) { return std::min(t.BlockEndLine, t.LineCount()); }

void RunOnBlock(App& app, const std::function<bool(App&)>& body) {
    TextStore& t = app.text;
    if (!t.BlockActive) return;
    app.host.SetPointer(PointerShape::Hourglass);
    GoToBlockStart(app);
    // Asked again after GoToBlockStart: the body must run only while a block is active, and
    // otherwise nothing counts as changed.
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
    // Columns 5 to 9 of "abcdef" give "ef", cut at the line's end.
    return line.substr(from, static_cast<std::size_t>(endCol - startCol + 1));
}

std::string ReplaceColumns(std::string_view line, int startCol, int endCol, std::string_view range) {
    // Columns 3 to 4 of "abcdef" replaced by "X" give "abXef". Nothing is padded: "a" becomes
    // "aX".
    const std::size_t before = std::min(line.size(), static_cast<std::size_t>(std::max(startCol - 1, 0)));
    const std::size_t after = std::min(line.size(), static_cast<std::size_t>(std::max(endCol, 0)));
    std::string out(line.substr(0, before));
    out += range;
    if (after < line.size()) out += line.substr(after);
    return out;
}

}  // namespace vrk
