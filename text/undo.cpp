#include "text/undo.h"

#include <algorithm>

#include "app/app.h"
#include "app/menu_state.h"
#include "syntax/line_marks.h"
#include "text/cursor_moves.h"
#include "text/editor_view.h"
#include "text/text_store.h"

namespace vrk {

namespace {

// The cursor onto line n: the view stays when the line is in sight,
// otherwise line n becomes the top row (as far as the end of the text
// allows). The column stays, pulled back to the line's end.
void CursorOntoLine(App& app, int n) {
    TextStore& t = app.text;
    if (n < t.TopLine || n > t.TopLine + t.VisibleLines - 1) {
        t.TopLine = std::max(1, std::min(n, t.LineCount - t.VisibleLines + 1));
        RepaintAll(app);
    }
    t.CursorRow = n - t.TopLine + 1;
    SyncCursor(t);
    ClampColumn(app);
}

}  // namespace

void NoteLineChange(App& app, int n) {
    UndoState& u = app.undo;
    if (u.Filled && u.InRun && u.UndoLine == n) return;
    u.UndoText = app.text.TextLines[n];
    u.UndoLine = n;
    u.Filled = true;
    u.InRun = true;
    RefreshUndoCaption(app);
}

void EndEditRun(App& app) { app.undo.InRun = false; }

void EndEditRunIfCursorLeft(App& app) {
    UndoState& u = app.undo;
    if (u.InRun && u.UndoLine != app.text.CursorLine) u.InRun = false;
}

void ForgetUndo(App& app) {
    const bool was = app.undo.Filled;
    app.undo = {};
    if (was) RefreshUndoCaption(app);
}

void UndoCommand(App& app) {
    const UndoState u = app.undo;
    TextStore& t = app.text;
    app.undo = {};
    RefreshUndoCaption(app);
    if (!u.Filled || u.UndoLine < 1 || u.UndoLine > t.LineCount) return;
    t.TextLines[u.UndoLine] = u.UndoText;
    MarkLine(app, u.UndoLine);
    RecomputeLongestLine(app);
    CursorOntoLine(app, u.UndoLine);
    RepaintAll(app);
    t.TextModified = true;
    RefreshMenuState(app);
}

}  // namespace vrk
