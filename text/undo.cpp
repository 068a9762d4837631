#include "text/undo.h"

#include <algorithm>
#include <cstdint>

#include "app/app.h"
#include "app/menu_state.h"
#include "app/status_line.h"
#include "syntax/line_marks.h"
#include "syntax/templates.h"
#include "text/caret.h"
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

// How lines are marked now: the lines a step puts back keep the marks
// they had as long as this stays the same.
std::string MarkingKey(const App& app) {
    if (!HighlightingActive(app)) return {};
    return app.syntax.ActiveTemplate + '\n' + app.settings.TextMarke;
}

void ReportTooLarge(App& app) {
    if (app.undo.TakeTooLarge())
        SetStatusText(app, app.Tr("R\xFC" "ckg\xE4ngig nicht m\xF6glich: zu gro\xDF", "Undo not possible: too large"));
}

// The window after an undo or redo put lines back.
void ShowReplayed(App& app, const UndoOutcome& o) {
    if (o.tooManyLines) {
        ReportNoRoom(app, NoRoomVariant::AddLines);
        return;
    }
    if (!o.done) return;
    if (o.run) {
        MarkLine(app, o.line);
        RecomputeLongestLine(app);
        CursorOntoLine(app, o.line);
    } else {
        if (o.remark)
            for (int n = o.firstLine; n <= o.lastLine; ++n) MarkLine(app, n);
        RecomputeLongestLine(app);
        UpdateCaret(app);
    }
    RepaintAll(app);
    RefreshMenuState(app);
}

}  // namespace

void EditLine(App& app, int n, std::string text) {
    const std::uint64_t version = app.undo.Version();
    SetLine(app.text, n, std::move(text), LineChange::EditRun);
    if (app.undo.Version() != version) RefreshUndoCaption(app);
}

void EndEditRun(App& app) { app.undo.EndRun(); }

void EndEditRunIfCursorLeft(App& app) { app.undo.EndRunIfLeft(app.text.CursorLine); }

void NoteTyping(App& app) { app.undo.NoteTyping(); }

void ForgetUndo(App& app) {
    app.undo.Clear();
    RefreshUndoCaption(app);
}

void BeginUndoAction(App& app) {
    app.undo.SetMarking(MarkingKey(app));
    app.undo.BeginAction(app.text);
}

void EndUndoAction(App& app) {
    if (!app.undo.EndAction(app.text)) return;
    RefreshUndoCaption(app);
    ReportTooLarge(app);
}

void UndoCommand(App& app) {
    app.undo.SetMarking(MarkingKey(app));
    ShowReplayed(app, app.undo.Undo(app.text));
    RefreshUndoCaption(app);
    ReportTooLarge(app);
}

void RedoCommand(App& app) {
    app.undo.SetMarking(MarkingKey(app));
    ShowReplayed(app, app.undo.Redo(app.text));
    RefreshUndoCaption(app);
    ReportTooLarge(app);
}

}  // namespace vrk
