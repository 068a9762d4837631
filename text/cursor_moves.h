// Single cursor steps. Each keeps the cursor fields in step (SyncCursor),
// scrolls the view when the cursor would leave it, and updates the caret.
// These are the basic forms: moving through the visible area repaints the
// whole text area instead of scrolling its contents.
#pragma once

namespace vrk {

struct App;

void CursorUp(App& app);
void CursorDown(App& app);
void CursorLeft(App& app);
void CursorRight(App& app);
// By words: to the start of the word before the cursor / to the first
// character after the word (or the blanks) at the cursor.
void WordLeft(App& app);
void WordRight(App& app);
// One column right without stopping at the end of the line (typing).
void StepRight(App& app);
// When the cursor stands more than one column after the end of its line,
// puts it right after the last character (scrolling back when needed).
void ClampColumn(App& app);
// Removes the marked block (if any) and repaints.
void ClearBlockAndRepaint(App& app);

}  // namespace vrk
