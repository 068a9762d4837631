// Geometry of the text area and the keyboard flags shared by the editing
// operations.
#pragma once

#include <string>

#include "platform/types.h"

namespace vrk {

struct ViewState {
    int CharWidth = 8;        // width of one character cell in pixels
    int LineHeight = 16;      // height of one row in pixels
    int LeftMargin = 16;      // 2 x CharWidth: the strip left of column 1
    Rect TextArea;            // the text rows inside the client area
    Rect ScrollArea;          // the part of TextArea scrolled line by line
    int HalfPage = 0;         // VisibleLines / 2, for the page keys
    int MarkerX = 0;          // x of the line-width marker
    int MarkerControl = 0;    // the marker's control id in the main window, 0 until it exists
    bool VerticalBarShown = false;
    bool HorizontalBarShown = false;
    bool CaretExists = false;
    bool CaretShown = false;
    bool PointerHidden = false;
};

struct KeyState {
    bool KeyHandled = false;
    bool ShiftDown = false;
    bool CtrlDown = false;
    bool AltDown = false;
    // The two line buffers of the keyboard: kept for the whole run, from
    // one text to the next.
    std::string LineCutBuffer;  // cut with Ctrl+O / Ctrl+P, inserted with Ctrl+I
    std::string DeletedLine;    // deleted with Ctrl+Y, inserted again with Ctrl+U
};

}  // namespace vrk
