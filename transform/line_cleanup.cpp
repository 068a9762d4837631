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

// Removes the lines first..last for which drop(n) holds, with their marks,
// as deleting them one by one from the last to the first does (a text
// never has fewer than one line), but moving the rest of the text once.
template <class Drop>
void DeleteLinesWhere(App& app, int first, int last, Drop drop) {
    TextStore& t = app.text;
    if (first < 1 || last < first) return;
    // Decided on the text as it stands, before anything moves.
    std::vector<char> gone(static_cast<std::size_t>(last - first + 1));
    for (int n = first; n <= last; ++n) gone[n - first] = drop(n);
    int kept = first;
    for (int n = first; n <= last; ++n) {
        if (gone[n - first]) continue;
        if (kept != n) {
            t.TextLines[kept] = std::move(t.TextLines[n]);
            t.LineMarks[kept] = std::move(t.LineMarks[n]);
        }
        ++kept;
    }
    const int removed = last + 1 - kept;
    if (removed == 0) return;
    for (int n = last + 1; n <= t.LineCount; ++n) {
        t.TextLines[n - removed] = std::move(t.TextLines[n]);
        t.LineMarks[n - removed] = std::move(t.LineMarks[n]);
    }
    for (int n = t.LineCount - removed + 1; n <= t.LineCount; ++n) {
        t.TextLines[n].clear();
        t.LineMarks[n].clear();
    }
    t.LineCount -= removed;
    if (t.LineCount < 1) t.LineCount = 1;  // the text's one line is left empty

    // The block keeps its line numbers; the cursor does not stay below
    // the text.
    SyncCursor(t);
    while (t.CursorLine > t.LineCount && t.CursorLine > 1) CursorUp(app);
    UpdateCaret(app);
}

}  // namespace

void DeleteBlankLines(App& app) {
    TextStore& t = app.text;
    DeleteLinesWhere(app, t.BlockStartLine, LastBlockLine(t),
                     [&](int n) { return IsBlankOnly(t.TextLines[n]); });
}

void DeleteRepeatedLines(App& app) {
    TextStore& t = app.text;
    // A line goes when it equals the line before it.
    const int first = t.BlockStartLine;
    DeleteLinesWhere(app, first, LastBlockLine(t),
                     [&](int n) { return n > first && t.TextLines[n] == t.TextLines[n - 1]; });
}

void TrimBlockLines(App& app, bool leading, bool trailing) {
    TextStore& t = app.text;
    for (int n = t.BlockStartLine; n <= LastBlockLine(t); ++n) {
        std::string& line = t.TextLines[n];
        if (leading && trailing)
            line = TrimBlanks(line);
        else if (leading)
            line = TrimLeadingBlanks(line);
        else if (trailing)
            line = TrimTrailingBlanks(line);
        MarkLine(app, n);
    }
}

void CollapseDoubleBlanks(App& app) {
    TextStore& t = app.text;
    for (int n = t.BlockStartLine; n <= LastBlockLine(t); ++n) {
        std::string& line = t.TextLines[n];
        if (!line.empty() && IsBlankOnly(line)) {
            line.clear();
            continue;
        }
        auto end = std::unique(line.begin(), line.end(),
                               [](char a, char b) { return a == ' ' && b == ' '; });
        line.erase(end, line.end());
        MarkLine(app, n);
    }
}

}  // namespace vrk

