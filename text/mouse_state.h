// The mouse selection's own fields. Its operations: text/mouse.h.
#pragma once

namespace vrk {

// PointerShape values.
inline constexpr int PointerOverText = 1;      // the text pointer (I-beam)
inline constexpr int PointerOverBlock = 4;     // the arrow over the marked block
inline constexpr int PointerDraggingBlock = 0; // the arrow while the block is dragged

struct MouseState {
    bool MarginDrag = false;       // the pointer was in the left margin during this drag
    int DragOriginCol = 0;         // text position under the pointer when it lies on
    int DragOriginLine = 0;        // the block; 0 otherwise
    int PointerShape = PointerOverText;
    bool DragTimerRunning = false; // timer 4 of the main window runs
};

}  // namespace vrk
