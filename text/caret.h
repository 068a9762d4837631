// The system caret, the status line's position field and the mouse
// pointer while typing.
#pragma once

#include <string>

namespace vrk {

struct App;
struct TextStore;

// Creates and shows the caret (2 pixels wide in insert mode, a cell wide
// in overwrite mode) unless it exists; then UpdateCaret.
void CreateCaret(App& app);
// Hides and destroys the caret when it exists.
void DestroyCaret(App& app);
// SyncCursor, the position text, and the caret moved to the cursor cell.
void UpdateCaret(App& app);
// The text of the position field for the cursor:
// "col line (count) #ddd $hh [length/trimmed length]".
std::string PositionStatusText(const TextStore& t);

// Shows the mouse pointer again after typing hid it / hides it while
// typing; both hide the quick info.
void ShowPointer(App& app);
void HidePointer(App& app);

}  // namespace vrk
