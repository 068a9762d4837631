// What the autosave counts. Operations: files/autosave.h; the minute
// count-down itself is MainWindowState::AutosaveMinutes.
#pragma once

namespace vrk {

struct AutosaveState {
    int AutosaveCount = 0;  // autosaves since the text was loaded, emptied or saved as
};

}  // namespace vrk
