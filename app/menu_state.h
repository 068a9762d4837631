// Which commands the user can reach: menu items enabled or greyed and
// toolbar buttons shown or hidden, from the text, the switches and the
// settings; and the Undo item's caption.
#pragma once

#include <array>

namespace vrk {

struct App;

// Recomputes every item's enabled state and the toolbar buttons shown,
// and refreshes the title.
void RefreshMenuState(App& app);
// "Rückgängig: Zeile n" (enabled) while the undo slot holds a line,
// "Rückgängig" (greyed) otherwise.
void RefreshUndoCaption(App& app);

// True when the program's own clipboard file holds a cut or copied block
// (the scratch file itself exists from start-up on).
bool OwnClipboardFilled(App& app);
// True when the system clipboard holds text.
bool SystemClipboardHasText(App& app);

}  // namespace vrk
