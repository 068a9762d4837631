// The help text of the highlighted menu item, shown in the status line's
// message field.
#pragma once

#include <string>

namespace vrk {

struct App;

// The help text of menu item id in the interface language ("" for an id
// without one: 0, a pop-up, a separator).
std::string MenuHelpText(App& app, int id);
// Shows it in the message field after two blanks.
void ShowMenuHelp(App& app, int id);

}  // namespace vrk
