// The single undo slot: one saved line.
#pragma once

#include <string>

namespace vrk {

struct UndoState {
    std::string UndoText;  // the saved line; "" = the slot is empty
    int UndoLine = 0;      // the line UndoText belongs to; 0 when empty
};

}  // namespace vrk
