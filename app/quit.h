// The quit question asked before the program closes.
#pragma once

namespace vrk {

struct App;

// True when the program may close, false when it stays. Asks whether to
// quit (and, for a changed text, whether to save it first); "&Ja" writes
// the settings file.
bool ConfirmQuit(App& app);

}  // namespace vrk
