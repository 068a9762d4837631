// Moving the marked block with the mouse: pressed on the block, dragged
// and released outside it.
#pragma once

namespace vrk {

struct App;

// Moves the block to the text position under the client point (x, y),
// where the button was released. A piece of one line is typed in at that
// point (always inserting); the lines of a block over several lines (a
// column block's pieces too) arrive as whole lines before the line there.
// The block is then taken away from its old place, and nothing is marked.
// Nothing moves when the point lies on the block, when a column block is
// dropped onto one of its own lines, or when the store has no room for
// the lines the move needs (reported).
void MoveBlockTo(App& app, int x, int y);

}  // namespace vrk
