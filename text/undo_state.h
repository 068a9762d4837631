// The single undo slot: one saved line.
#pragma once

#include <string>

namespace vrk {

struct UndoState {
    std::string UndoText;  // the saved line
    int UndoLine = 0;      // the line UndoText belongs to; 0 when empty
    // The slot holds a line (an empty line can be undone too, so the text
    // alone cannot tell).
    bool Filled = false;
    bool InRun = false;    // the current run of edits filled it
};

}  // namespace vrk
