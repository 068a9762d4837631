// The state of the status line, the toolbar and the quick info.
// Operations: app/status_line.h.
#pragma once

#include <string>

#include "platform/host.h"

namespace vrk {

struct StatusLineState {
    WindowId ToolbarWnd = 0;    // the toolbar along the top
    WindowId QuickInfoWnd = 0;  // the yellow box naming the toolbar control under the pointer
    WindowId StatusWnd = 0;     // the status line along the bottom
    int HoveredControl = 0;     // the toolbar control under the pointer at the last check, 0: none
    bool QuickInfoShown = false;
    bool MenuOpen = false;      // a menu of the window is open: the quick info waits for it
    std::string MessageText;    // what was last put into the message field
    std::string PositionText;   // what was last put into the position field
};

}  // namespace vrk
