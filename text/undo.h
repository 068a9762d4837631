// The single undo slot: the line a run of edits changed, kept as it was
// before the run, so that Ctrl+Z can put it back.
//
// What fills it: typing, Delete, Backspace and Tab inside a line, and the
// line commands Ctrl+O, Ctrl+P and Ctrl+I, each noting the line before it
// changes it. A run of edits on one line keeps the text from before the
// run's first edit; the run ends when the cursor leaves the line or any
// other command (a key command, a menu or toolbar command) runs. Anything
// that inserts, deletes, splits, joins or wraps lines empties the slot,
// as do the block conversions, encryption and encoding and the text
// format conversion (they rewrite lines the slot's line may be one of),
// and a new or loaded text.
#pragma once

namespace vrk {

struct App;

// Called before an edit changes line n in place (typing, Delete,
// Backspace, Tab, the line commands that keep the line count): keeps the
// line as it is now, unless the slot already holds line n from the
// current run of edits.
void NoteLineChange(App& app, int n);
// Ends the current run of edits (the cursor left the line, another
// command ran): the next change of a line starts a new run.
void EndEditRun(App& app);
// Ends the run when the cursor no longer stands on the run's line; the
// main window calls it after every message.
void EndEditRunIfCursorLeft(App& app);
// Empties the slot: lines were inserted, deleted, split, joined or
// wrapped, so the stored number would name another line.
void ForgetUndo(App& app);
// Menu command 200 and Ctrl+Z: puts the stored line back (cursor onto
// it), repaints, and empties the slot. Nothing when it is empty.
void UndoCommand(App& app);

}  // namespace vrk
