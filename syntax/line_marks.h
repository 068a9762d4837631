// The per-line colour marks: one digit per character of a line, the
// class the painter draws it in ("0" plain text).
#pragma once

namespace vrk {

struct App;

// Marks line n anew from its text.
void MarkLine(App& app, int n);
// Marks every line anew, with the progress window, then repaints.
void MarkAllLines(App& app);
// Every line's marks become plain text, with the progress window, then
// the text area is repainted.
void ClearAllMarks(App& app);

}  // namespace vrk
