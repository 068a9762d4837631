// The colour dialog (menu item 351): a palette colour for each of the six
// mark classes.
#pragma once

namespace vrk {

struct App;

void ColourDialog(App& app);

}  // namespace vrk
