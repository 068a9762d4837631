// Turning mouse positions into cursor positions.
#pragma once

namespace vrk {

struct App;

// Puts the cursor on the character under the client position (x, y):
// not below the last line, not more than one column after the end of the
// line; clears the block. Positions outside the text area are ignored.
// This is the basic form: clicks on the block, block dragging and word
// selection come with the mouse selection.
void ClickToCursor(App& app, int x, int y);

}  // namespace vrk
