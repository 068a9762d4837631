// What the clipboard exchange keeps between commands. Operations:
// clip/clipboard.h, clip/move_block.h.
#pragma once

namespace vrk {

struct ClipState {
    // An own Cut or Copy wrote the own clipboard file (ClipboardFile) in
    // this run. Until then the scratch file made at start-up holds nothing
    // to paste.
    bool OwnClipboardWritten = false;
};

}  // namespace vrk
