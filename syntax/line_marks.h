// The syntax marks of the lines: one mark digit per character.
#pragma once

namespace vrk {

struct App;

// Recomputes the marks of line n (1..LineCount).
void MarkLine(App& app, int n);

}  // namespace vrk
