// The key-down handler: cursor and view movement by key.
#pragma once

namespace vrk {

struct App;

// Handles the virtual key of a key-down message and sets KeyHandled when
// it used the key; a key it leaves alone goes on to the default window
// processing. Reads ShiftDown, CtrlDown and AltDown as sampled for it.
// This is the basic form: Up, Down, Page Up, Page Down, Left, Right, Home
// and End (with Ctrl: top and end of the text) move the cursor; block
// marking, editing keys and shortcuts come with the keyboard commands.
void HandleKeyDown(App& app, int vk);

}  // namespace vrk
