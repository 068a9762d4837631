// The main window's own flags. Its procedure: app/main_window.h.
#pragma once

#include "platform/message.h"

namespace vrk {

struct MainWindowState {
    int AutosaveMinutes = 0;      // minutes since the last autosave or start
    bool ActivationClick = false; // the next left click does not move the caret
    bool ButtonHeld = false;      // left button down, mouse captured
    bool SelectionStarted = false;
    MsgKind LastMouseMessage = MsgKind::MouseMove;  // last of double-click / right-down
    bool CompletionListShown = false;
};

}  // namespace vrk
