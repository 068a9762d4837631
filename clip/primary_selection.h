// The primary selection of X11 and Wayland: a block marked with the mouse
// or the keys is offered to other programs, and a middle click pastes
// what was marked last, here or in another program. Nothing of it under
// the switch /C (NoClipboard).
#pragma once

namespace vrk {

struct App;

// The main window's timer that ends the wait of a block marked by keys,
// started anew by every key that changes the block.
inline constexpr int PrimaryOfferTimerId = 7;
inline constexpr int PrimaryOfferWaitMs = 300;

// Offers the marked block as the primary selection once it differs from
// the one offered last; a block marked with the mouse is offered when the
// button comes up. Called after every message of the main window; after a
// key (byKey) the offer waits until no key has changed the block for
// PrimaryOfferWaitMs, so that a key held down to mark lines does not copy
// the growing block once a line.
void OfferBlockAsPrimary(App& app, bool byKey = false);
// The wait is over (the timer, or a middle click that wants the block
// now): the block marked now is offered.
void OfferWaitingBlock(App& app);
// A middle click at the client point (x, y): inside the text area the
// block is unmarked, the cursor goes to the point as a click puts it, and
// the primary selection is pasted there as Paste pastes: the own block as
// its lines (a piece of one line typed), another program's text typed
// when it is a piece of one line, else inserted as lines.
void PastePrimaryAt(App& app, int x, int y);

}  // namespace vrk
