// The per-line syntax marks: one class digit per character of a line.
#pragma once

namespace vrk {

struct App;

// Recomputes the marks of line n.
void MarkLine(App& app, int n);
// Recomputes the marks of every line.
void MarkAllLines(App& app);
// Sets every line's marks to plain text.
void ClearAllMarks(App& app);

}  // namespace vrk
