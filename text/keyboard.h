// The key-down handler: cursor and view movement, marking blocks from the
// keyboard, the line buffers, the AltGr characters of the German
// keyboard, and the commands that have keyboard shortcuts.
#pragma once

namespace vrk {

struct App;

// Handles the virtual key of a key-down message and sets KeyHandled when
// it used the key; a key it leaves alone goes on to the default window
// processing (so Alt+F4 and the menu access keys keep working). Reads
// ShiftDown, CtrlDown and AltDown as sampled for it. Begins by hiding the
// quick info and, unless the key types, showing the mouse pointer again.
void HandleKey(App& app, int key);

// The character the German keyboard types with AltGr (Alt, or Ctrl+Alt)
// and the key, or 0 when the key types none.
int AltGrChar(int key);

}  // namespace vrk
