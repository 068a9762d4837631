// Undo and redo for the main window: the undo history (text/undo_history.h)
// as the menu items 200 and 218 and the keys Ctrl+Z and Ctrl+R reach it.
//
// A step is one user action: the changes of one message of the main
// window, or a run of edits on one line. The run: typing, Delete,
// Backspace and Tab inside a line, and the line commands Ctrl+O, Ctrl+P
// and Ctrl+I, each changing the line through EditLine. Typed characters
// go on with the run while the cursor stays on its line; it ends when
// the cursor leaves the line or any other command (a key command, a menu
// or toolbar command) runs. A run's undo puts its line back as the
// one-line undo always did: the cursor goes onto the line, the view stays
// while the line is in sight; the block comes back as it was. Any other
// step's undo gives back the lines, cursor, view and block from before it.
#pragma once

#include <string>

namespace vrk {

struct App;

// An edit of the run changes line n in place (typing, Delete, Backspace,
// Tab, the line commands that keep the line count): the line gets the
// text, in the run's step.
void EditLine(App& app, int n, std::string text);
// Ends the current run of edits (the cursor left the line, another
// command ran): the next change of a line starts a new step.
void EndEditRun(App& app);
// Ends the run when the cursor no longer stands on the run's line; the
// main window calls it after every message.
void EndEditRunIfCursorLeft(App& app);
// The character or key being handled types: it goes on with the run.
void NoteTyping(App& app);
// Empties the history and the redo list: what they hold is no longer the
// user's to get back (a new or loaded text, an encryption).
void ForgetUndo(App& app);
// A message of the main window begins / ends: one action. The end closes
// its step, refreshes the two captions and tells in the status line when
// the step was too large to keep.
void BeginUndoAction(App& app);
void EndUndoAction(App& app);
// Menu command 200 and Ctrl+Z: undoes the last step (marks and repaints
// what it puts back) and moves it to the redo list. Nothing when the
// history is empty.
void UndoCommand(App& app);
// Menu command 218 and Ctrl+R: does the last undone step again. Nothing
// when the redo list is empty.
void RedoCommand(App& app);

}  // namespace vrk
