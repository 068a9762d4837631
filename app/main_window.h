// The main window's procedure: routes every message to the operation
// that handles it, and owns the resize rules, the scroll-bar mapping,
// the once-a-second refresh, the autosave count-down and the close path.
#pragma once

#include "platform/message.h"

namespace vrk {

struct App;

struct MainWindowState {
    int AutosaveMinutes = 0;      // minutes since the last autosave or start
    bool ActivationClick = false; // the next left click does not move the caret
    bool ButtonHeld = false;      // left button down, mouse captured
    bool SelectionStarted = false;
    MsgKind LastMouseMessage = MsgKind::MouseMove;  // last of double-click / right-down
    bool CompletionListShown = false;
};

int MainWindowProc(App& app, const Message& msg);

}  // namespace vrk
