// Single cursor steps and word moves. Each keeps the cursor fields in
// step (SyncCursor), scrolls the view when the cursor would leave it, and
// updates the caret. A step up or down at the edge of the view moves the
// picture of the text by one row and paints only the uncovered row; a
// step left or right at the edge scrolls by eight columns.
#pragma once

// The block operations are used together with the steps.
#include "text/block.h"

namespace vrk {

struct App;
struct TextStore;

void CursorUp(App& app);
void CursorDown(App& app);
// To line n as single steps up or down would take it there (down no
// further than the last line), in one go: the view scrolls as far as the
// steps would have scrolled it, however far that is.
void CursorToLine(App& app, int n);
// After the rows of the scroll area moved: what lies beside them and
// differs from row to row (the block marks in the margin, the columns
// right of a line-width marker) is marked for painting.
void PaintBesideScrolledRows(App& app);
void CursorLeft(App& app);
void CursorRight(App& app);
// By words: to the start of the word before the cursor / to the first
// character after the word (or the blanks) at the cursor.
void WordLeft(App& app);
void WordRight(App& app);
// One column right without stopping at the end of the line (typing).
void StepRight(App& app);
// To the first character of the word (from inside it) or to just after
// the previous word (from a space); crosses to the end of the line above
// from column 1.
void WordLeft(App& app);
// To the first character after the word (from inside it) or to the start
// of the next word (from a space); crosses to the next line from the end
// of a line.
void WordRight(App& app);
// When the cursor stands more than one column after the end of its line,
// puts it right after the last character (scrolling back when needed).
void ClampColumn(App& app);
// True when the character at column col of line n is one of WordChars
// (a column after the end of the line holds none).
bool IsWordCharAt(const TextStore& t, int n, int col);

}  // namespace vrk
