// Go to line: a tiny dialog asks for a line number; the text scrolls so
// that the line stands in the top row (as far as the end of the text
// allows) with the cursor on it.
#pragma once

#include <string>

namespace vrk {

struct App;

inline constexpr int GoToLineDialogNumber = 32;
inline constexpr int IdGoToLineLabel = 32001;
inline constexpr int IdGoToLineField = 32002;

// Ctrl+G: asks for the line (the field starts with the cursor line, all
// selected); Enter goes there, Escape leaves everything as it is.
void GoToLineDialog(App& app);
// The number the field's text stands for: its leading decimal number,
// truncated; 0 when it does not begin with one.
int GoToLineNumber(const std::string& text);
// Line n into the top row with the cursor on it, column 1; a number
// outside 1..LineCount only beeps. True when the cursor moved there.
bool GoToLine(App& app, int n);

}  // namespace vrk
