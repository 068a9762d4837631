// What the clipboard exchange keeps between commands. Operations:
// clip/clipboard.h, clip/move_block.h, clip/primary_selection.h.
#pragma once

#include <string>

namespace vrk {

struct ClipState {
    // An own Cut or Copy wrote the own clipboard file (ClipboardFile) in
    // this run. Until then the scratch file made at start-up holds nothing
    // to paste.
    bool OwnClipboardWritten = false;
    // The last own Cut or Copy put its block into the system clipboard
    // beside the own clipboard file (ClipFormat 2). While the system
    // clipboard still holds that text, Paste takes the file, which keeps
    // the block's shape.
    bool SystemHoldsOwnBlock = false;

    // The block offered as the primary selection: its corners as marked
    // (all 0 while none is offered), and its text in the form of the own
    // clipboard file, which a middle click in this program pastes while
    // the primary selection still holds it.
    int PrimaryStartLine = 0, PrimaryStartCol = 0, PrimaryEndLine = 0, PrimaryEndCol = 0;
    std::string PrimaryBlock;
    // A block marked by keys waits to be offered until the keys rest
    // (PrimaryOfferTimerId runs meanwhile).
    bool PrimaryOfferPending = false;
};

}  // namespace vrk
