// The one way every command of the menus, the context menu and the
// toolbar reaches the operation that carries it out.
#pragma once

namespace vrk {

struct App;

// Runs one command; an id that matches nothing does nothing.
void DispatchCommand(App& app, int id);

}  // namespace vrk
