// What the autosave counts. Operations: files/autosave.h; the minute
// count-down itself is MainWindowState::AutosaveMinutes.
#pragma once

#include <cstdint>
#include <string>

#include "files/file_form.h"

namespace vrk {

struct AutosaveState {
    int AutosaveCount = 0;  // autosaves since the text was loaded, emptied or saved as
    // The copy the autosave keeps of a text that does not hold its whole
    // file ("" for none yet), and the text's revision and form it holds.
    std::string CopyFile;
    std::uint64_t CopyRevision = 0;
    FileForm CopyForm;
};

}  // namespace vrk
