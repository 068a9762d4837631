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
        t.TopLine = std::max(1, std::min(n, t.LineCount() - t.VisibleLines + 1));
        RepaintAll(app);
    }
    t.CursorRow = n - t.TopLine + 1;
    SyncCursor(t);
    ClampColumn(app);
}

}  // namespace

void UndoFollower::LineChanging(const TextStore&, int n, LineChange how) {
    const UndoState& u = app_.undo;
    if (!u.Filled || n != u.UndoLine) return;
    if (how == LineChange::Autocorrection || (how == LineChange::EditRun && u.InRun)) return;
    ForgetUndo(app_);
}

void UndoFollower::LinesDeleting(const TextStore&, int first, int count, LineChange) {
    UndoState& u = app_.undo;
    if (!u.Filled || u.UndoLine < first) return;
    if (u.UndoLine < first + count) {
        ForgetUndo(app_);
        return;
    }
    u.UndoLine -= count;
    RefreshUndoCaption(app_);
}

void UndoFollower::LinesInserted(const TextStore&, int at, int count, LineChange) {
    UndoState& u = app_.undo;
    if (!u.Filled || u.UndoLine < at) return;
    u.UndoLine += count;
    RefreshUndoCaption(app_);
}

void EditLine(App& app, int n, std::string text) {
    UndoState& u = app.undo;
    if (!(u.Filled && u.InRun && u.UndoLine == n)) {
        u.UndoText = app.text.TextLines(n);
        u.UndoLine = n;
        u.Filled = true;
        u.InRun = true;
        RefreshUndoCaption(app);
    }
    SetLine(app.text, n, std::move(text), LineChange::EditRun);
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
    if (!u.Filled || u.UndoLine < 1 || u.UndoLine > t.LineCount()) return;
    SetLine(t, u.UndoLine, u.UndoText);
    MarkLine(app, u.UndoLine);
    RecomputeLongestLine(app);
    CursorOntoLine(app, u.UndoLine);
    RepaintAll(app);
    t.TextModified = true;
    RefreshMenuState(app);
}

}  // namespace vrk
