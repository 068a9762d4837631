// The primary selection of X11 and Wayland: a block marked with the mouse
// or the keys is offered to other programs, and a middle click pastes
// what was marked last, here or in another program. Nothing of it under
// the switch /C (NoClipboard).
#pragma once

namespace vrk {

struct App;

// Offers the marked block as the primary selection once it differs from
// the one offered last; a block marked with the mouse is offered when the
// button comes up. Called after every message of the main window.
void OfferBlockAsPrimary(App& app);
// A middle click at the client point (x, y): inside the text area the
// block is unmarked, the cursor goes to the point as a click puts it, and
// the primary selection is pasted there as Paste pastes: the own block as
// its lines (a piece of one line typed), another program's text typed
// when it is a piece of one line, else inserted as lines.
void PastePrimaryAt(App& app, int x, int y);

}  // namespace vrk
