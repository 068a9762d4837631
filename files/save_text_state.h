// What saving keeps between commands. Operations: files/save_text.h.
#pragma once

#include "platform/safe_write.h"

namespace vrk {

struct SaveState {
    bool SaveShowsProgress = true;  // off only while the autosave writes
    bool SaveAbandoned = false;     // the last Save as chose no file
    int SaveStage = 0;              // 1 text being written, 2 syntax marks being written
    // Tests make the writer's steps fail through this; empty otherwise.
    WriteHooks writeHooks;
};

}  // namespace vrk
