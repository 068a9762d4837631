// The marked block: going to its start and deleting it.
#pragma once

namespace vrk {

struct App;

// Puts the cursor on the block's first character (the block ordered
// first); without a usable block it clears the block and repaints.
void GoToBlockStart(App& app);
// Removes the ordered, active block from the text (whole lines for a line
// block, the columns from every line otherwise) and clears it.
void DeleteBlock(App& app);

}  // namespace vrk
