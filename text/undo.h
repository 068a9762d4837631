// The single undo slot: the line a run of edits changed, kept as it was
// before the run, so that Ctrl+Z can put it back.
//
// What fills it: typing, Delete, Backspace and Tab inside a line, and the
// line commands Ctrl+O, Ctrl+P and Ctrl+I, each noting the line before it
// changes it. A run of edits on one line keeps the text from before the
// run's first edit; the run ends when the cursor leaves the line or any
// other command (a key command, a menu or toolbar command) runs. The slot
// follows its line when lines come or go above it; it empties when its
// line goes or anything else rewrites it (a split, a join, a wrap, a
// block command, a new or loaded text): UndoFollower, text/undo_state.h.
#pragma once

#include <string>

namespace vrk {

struct App;

// An edit of the run changes line n in place (typing, Delete, Backspace,
// Tab, the line commands that keep the line count): the slot keeps the
// line as it is now, unless it already holds line n from the current run
// of edits, and the line gets the text.
void EditLine(App& app, int n, std::string text);
// Ends the current run of edits (the cursor left the line, another
// command ran): the next change of a line starts a new run.
void EndEditRun(App& app);
// Ends the run when the cursor no longer stands on the run's line; the
// main window calls it after every message.
void EndEditRunIfCursorLeft(App& app);
// Empties the slot: what it holds is no longer the user's to get back.
void ForgetUndo(App& app);
// Menu command 200 and Ctrl+Z: puts the stored line back (cursor onto
// it), repaints, and empties the slot. Nothing when it is empty.
void UndoCommand(App& app);

}  // namespace vrk
