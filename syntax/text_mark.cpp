/*
 * Typing the mark replaces a marked block; finding it borrows the ordinary case-sensitive search.
 * For that one call the search settings and search state are overwritten, and afterwards they are
 * put back, except for the search column.
 */
#include "syntax/text_mark.h"

#include "app/app.h"
#include "search/finders.h"
#include "text/block.h"
#include "text/editor_view.h"
#include "text/text_store.h"
#include "text/typing.h"

namespace vrk {

void InsertTextMark(App& app) {
    TextStore& t = app.text;
    // With a LineWidth of 80 the mark is still typed at column 70 and refused from column 71 on.
    if (t.CursorCol > t.LineWidth - 10) {
        app.host.Beep();
        return;
    }
    if (BlockExists(t)) {
        GoToBlockStart(app);
        DeleteBlock(app);
    }
    TypeString(app, app.settings.TextMarke);
}

void FindNextTextMark(App& app) {
    TextStore& t = app.text;
    SaveView(t);
    ClearBlockAndRepaint(app);
    RestoreView(t);
    RepaintAll(app);

    Settings& o = app.settings;
    SearchState& s = app.search;
    const std::string term = o.SuchenNach;
    const bool grossKlein = o.GrossKlein, ganzWort = o.GanzWort, sofort = o.SofortErsetzen,
               bereich = o.Bereich, textAnfang = o.TextAnfang;
    // The copy must be taken before the first field changes, because the whole state is assigned
    // back from it at the end.
    const SearchState kept = s;

    o.SuchenNach = o.TextMarke;
    o.GrossKlein = true;
    o.GanzWort = o.SofortErsetzen = o.Bereich = o.TextAnfang = false;
    s.SearchLine = t.CursorLine;
    s.SearchEndLine = t.LineCount();
    s.SearchContinues = true;
    s.HitCount = 0;
    // One column right of the cursor: F11 walks from mark to mark.
    s.SearchCol = t.CursorCol + 1;
    t.BlockStartLine = t.BlockEndLine = t.CursorLine;
    t.BlockStartCol = t.BlockEndCol = t.CursorCol;
    t.BlockActive = true;

    FindCaseSensitive(app, false);
    // Without a hit the block set at the cursor above would stay marked, so it is cleared again.
    if (s.HitCount == 0) {
        ClearBlockAndRepaint(app);
        app.host.Beep();
    }

    o.SuchenNach = term;
    o.GrossKlein = grossKlein;
    o.GanzWort = ganzWort;
    o.SofortErsetzen = sofort;
    o.Bereich = bereich;
    o.TextAnfang = textAnfang;
    const int searchCol = s.SearchCol;
    s = kept;
    s.SearchCol = searchCol;  // the column is the search's own, neither saved nor restored
}

}  // namespace vrk
