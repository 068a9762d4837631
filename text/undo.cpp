#include "text/undo.h"

#include "app/app.h"
#include "app/menu_state.h"

namespace vrk {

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

void ForgetUndo(App& app) {
    const bool was = app.undo.Filled;
    app.undo = {};
    if (was) RefreshUndoCaption(app);
}

void UndoCommand(App& app) {
    // Putting the line back comes with the editing core.
    ForgetUndo(app);
}

}  // namespace vrk
