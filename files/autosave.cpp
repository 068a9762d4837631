#include "files/autosave.h"

namespace vrk {

void RunAutosave(App&) {}

}  // namespace vrk
