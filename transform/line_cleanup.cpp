#include "transform/line_cleanup.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "syntax/line_marks.h"
#include "text/caret.h"
#include "text/cursor_moves.h"
#include "text/string_helpers.h"
#include "text/text_store.h"
#include "transform/block_frame.h"

namespace vrk {

namespace {

// Removes the lines first..last for which drop(n) holds, with their marks
// (a text never has fewer than one line); the rest of the text moves once.
template <class Drop>
void DropLines(App& app, int first, int last, Drop drop) {
    TextStore& t = app.text;
    if (first < 1 || last < first) return;
    // Decided on the text as it stands, before anything moves.
    std::vector<char> gone(static_cast<std::size_t>(last - first + 1));
    bool any = false;
    for (int n = first; n <= last; ++n) any |= (gone[n - first] = drop(n)) != 0;
    if (!any) return;
    DeleteLinesWhere(t, first, gone);

    // The block keeps its line numbers; the cursor does not stay below
    // the text.
    SyncCursor(t);
    if (t.CursorLine > t.LineCount()) CursorToLine(app, t.LineCount());
    UpdateCaret(app);
}

}  // namespace

void DeleteBlankLines(App& app) {
    TextStore& t = app.text;
    DropLines(app, t.BlockStartLine, LastBlockLine(t),
                     [&](int n) { return IsBlankOnly(t.TextLines(n)); });
}

void DeleteRepeatedLines(App& app) {
    TextStore& t = app.text;
    // A line goes when it equals the line before it.
    const int first = t.BlockStartLine;
    DropLines(app, first, LastBlockLine(t),
                     [&](int n) { return n > first && t.TextLines(n) == t.TextLines(n - 1); });
}

void TrimBlockLines(App& app, bool leading, bool trailing) {
    TextStore& t = app.text;
    for (int n = t.BlockStartLine; n <= LastBlockLine(t); ++n) {
        const std::string& line = t.TextLines(n);
        if (leading && trailing)
            SetLine(t, n, TrimBlanks(line));
        else if (leading)
            SetLine(t, n, TrimLeadingBlanks(line));
        else if (trailing)
            SetLine(t, n, TrimTrailingBlanks(line));
        MarkLine(app, n);
    }
}

void CollapseDoubleBlanks(App& app) {
    TextStore& t = app.text;
    for (int n = t.BlockStartLine; n <= LastBlockLine(t); ++n) {
        std::string line = t.TextLines(n);
        if (!line.empty() && IsBlankOnly(line)) {
            SetLine(t, n, "");
            continue;
        }
        auto end = std::unique(line.begin(), line.end(),
                               [](char a, char b) { return a == ' ' && b == ' '; });
        line.erase(end, line.end());
        SetLine(t, n, std::move(line));
        MarkLine(app, n);
    }
}

}  // namespace vrk

