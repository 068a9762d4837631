// Two editing operations search and replace need and the editing core does
// not offer yet, in their plain form: putting the cursor on the block's
// first character, and re-marking one line.
#pragma once

namespace vrk {

struct App;

namespace searching {

// Orders the block and walks the cursor to its first character one step
// at a time; without a block (or with one below line 1) the block is
// cleared instead. Repaints.
void GoToBlockStart(App& app);

// The marks of line n as the plain text has them: one "0" per character.
void MarkLine(App& app, int n);

}  // namespace searching
}  // namespace vrk
