/*
 * Sets the range of a search run, takes one step of it and brings a hit into view. A run's
 * position lives in app.search between steps, so SearchNext asks SetSearchRange for a new range
 * only when SearchContinues is false. Cursor and view belong to the text store; SyncCursor follows
 * each change of the view fields.
 */
#include "search/search_next.h"

#include <algorithm>

#include "app/app.h"
#include "search/finders.h"
#include "syntax/line_marks.h"
#include "text/block.h"
#include "text/string_helpers.h"
#include "text/text_store.h"

namespace vrk {

void SetSearchRange(App& app, bool setCol) {
    TextStore& t = app.text;
    SearchState& s = app.search;
    const Settings& o = app.settings;
    if (o.Bereich) {
        if (setCol) s.SearchCol = std::min(t.BlockStartCol, t.BlockEndCol);
        s.SearchLine = std::min(t.BlockStartLine, t.BlockEndLine);
        s.SearchEndLine = std::max(t.BlockStartLine, t.BlockEndLine);
    } else if (o.TextAnfang) {
        if (setCol) s.SearchCol = 1;
        s.SearchLine = 1;
        s.SearchEndLine = t.LineCount();
        t.TopLine = 1;
        t.CursorRow = 1;
        SyncCursor(t);
    } else {
        SyncCursor(t);
        if (setCol) s.SearchCol = t.CursorCol;
        s.SearchLine = t.CursorLine;
        s.SearchEndLine = t.LineCount();
    }
}

void SearchNext(App& app) {
    TextStore& t = app.text;
    SearchState& s = app.search;
    SyncCursor(t);
    if (!s.SearchContinues) {
        s.HitCount = 0;
        SetSearchRange(app, false);
    }
    if (!app.settings.TextAnfang && s.SearchLine != t.CursorLine) {
        s.SearchLine = t.CursorLine;
        s.SearchEndLine = t.LineCount();
        s.HitCount = 0;
    }
    if (app.settings.GrossKlein)
        FindCaseSensitive(app, true);
    else
        FindIgnoringCase(app);
}

void ShowFoundLine(App& app, int n) {
    TextStore& t = app.text;
    SyncCursor(t);
    if (!(t.CursorLine < n && n < t.CursorLine + t.VisibleLines)) {
        t.CursorRow = 1;
        // With 100 lines and 30 visible, n = 90 pulls TopLine back to 71 so that the last page
        // stays full; a shorter text stops at 1.
        t.TopLine = n;
        while (t.TopLine + t.VisibleLines - 1 > t.LineCount() && t.TopLine > 1) --t.TopLine;
        t.TopLine = std::max(t.TopLine, 1);
        t.CursorScreenCol = 1;
        t.FirstCol = 1;
        SyncCursor(t);
    }
    GoToBlockStart(app);
    const int termLength = Len(app.settings.SuchenNach);
    if (termLength + t.CursorCol > t.VisibleCols) {
        t.FirstCol += termLength;
        SyncCursor(t);
    }
}

}  // namespace vrk
