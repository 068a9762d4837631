// The quick info: a small yellow box below the toolbar that names the
// toolbar control under the mouse pointer, checked once a second.
#pragma once

#include "platform/message.h"

namespace vrk {

struct App;

// Creates the hidden box; the first check afterwards always counts as a
// change of the control under the pointer.
void CreateQuickInfo(App& app);
// The check on the toolbar's timer: a new toolbar control under the
// pointer puts its text into the message field and shows the box under
// it; leaving the controls clears the field and hides the box.
void CheckQuickInfo(App& app);
// Hides the box when it is shown.
void HideQuickInfo(App& app);
// The procedure of the quick-info window.
int QuickInfoProc(App& app, const Message& msg);

}  // namespace vrk
