// The program's two control fonts and the own font of its dialogs.
#pragma once

#include "platform/types.h"

namespace vrk {

// The controls of every dialog: buttons, lists, the message dialog's slots.
inline FontSpec DialogFont() {
    FontSpec f;
    f.face = "Arial";
    f.height = 16;
    f.width = 7;
    f.weight = 600;
    return f;
}

// The completion list, the status line, the toolbar's lists, the quick info.
inline FontSpec SmallFont() {
    FontSpec f;
    f.face = "Arial";
    f.height = 14;
    f.width = 5;
    f.weight = 100;
    return f;
}

// The about box's first two lines: "System", 8 high, 18 wide, fixed pitch.
inline FontSpec WideFont() {
    FontSpec f;
    f.face = "System";
    f.height = 8;
    f.width = 18;
    f.weight = 200;
    f.fixedPitch = true;
    return f;
}

// What a dialog itself is set in: "MS Sans Serif" at size 10.
inline FontSpec DialogOwnFont() {
    FontSpec f;
    f.face = "MS Sans Serif";
    f.pointSize = 10;
    return f;
}

}  // namespace vrk
