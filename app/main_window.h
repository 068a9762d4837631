// The main window's procedure: routes every message to the operation
// that handles it, and owns the resize rules, the scroll-bar mapping,
// the once-a-second refresh, the autosave count-down and the close path.
#pragma once

#include "app/main_window_state.h"
#include "platform/message.h"

namespace vrk {

struct App;

// The main window's timers: the once-a-second refresh (scroll-bar
// positions, the Undo caption) and the autosave minute count-down. The
// drag timer (4) is the mouse's.
inline constexpr int RefreshTimerId = 3;
inline constexpr int AutosaveTimerId = 6;

int MainWindowProc(App& app, const Message& msg);

}  // namespace vrk
