// The marked block: clearing it and marking the whole text.
#pragma once

namespace vrk {

struct App;

// No block any more (all four coordinates -1); refreshes the command
// states.
void ClearBlock(App& app);
// Lines 1..LineCount as a line block, then a repaint.
void SelectAll(App& app);

}  // namespace vrk
