#include "transform/hyphen_join.h"

#include "app/app.h"
#include "syntax/line_marks.h"
#include "text/editor_view.h"
#include "text/string_helpers.h"
#include "text/text_store.h"
#include "transform/block_frame.h"

namespace vrk {

void JoinHyphenatedLineAt(App& app, int n, bool repaint) {
    TextStore& t = app.text;
    if (n < 1 || n > t.LineCount()) return;
    if (IsBlankOnly(t.TextLines(n))) return;
    std::string line = TrimTrailingBlanks(t.TextLines(n));
    SetLine(t, n, line);
    if (line.back() != '-') return;

    // Past the last line of a full store there is no next line to read.
    const bool hasNext = n < t.MaxLines();
    const std::string next = hasNext ? t.TextLines(n + 1) : std::string();
    const std::string unindented = TrimLeadingBlanks(next);
    std::string word, rest;
    const std::size_t blank = unindented.find(' ');
    if (blank == std::string::npos) {
        // No blank, blanks only, or one word after the indentation: all of it.
        word = unindented;
    } else {
        word = unindented.substr(0, blank);
        rest = std::string(next.size() - unindented.size(), ' ') + unindented.substr(blank + 1);
    }
    line.pop_back();
    SetLine(t, n, line + word);
    if (hasNext) SetLine(t, n + 1, rest);

    if (app.settings.SyntaxHighlightning) {
        MarkLine(app, n);
        MarkLine(app, n + 1);
    }
    if (repaint) RepaintAll(app);
    t.TextModified = true;
}

void JoinHyphenatedLine(App& app, bool repaint) {
    SyncCursor(app.text);
    JoinHyphenatedLineAt(app, app.text.CursorLine, repaint);
}

void JoinHyphenatedLineAtCursor(App& app) {
    JoinHyphenatedLine(app, true);
    const int n = app.text.CursorLine;
    MarkLine(app, n);
    if (n < app.text.LineCount()) MarkLine(app, n + 1);
}

void JoinHyphenatedBlockLines(App& app) {
    TextStore& t = app.text;
    // The line count never changes, so the bounds hold throughout.
    for (int n = t.BlockStartLine; n <= LastBlockLine(t); ++n) JoinHyphenatedLineAt(app, n, false);
}

}  // namespace vrk
