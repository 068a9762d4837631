// The per-line syntax marks: one class digit per character of a line.
#pragma once

namespace vrk {

struct App;

// Recomputes the marks of line n.
void MarkLine(App& app, int n);

}  // namespace vrk
