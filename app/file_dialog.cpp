#include "app/file_dialog.h"

namespace vrk {

// The dialog itself comes with loading files; until then none opens.
bool RunFileDialog(App&, FileDialogRequest&) { return false; }

}  // namespace vrk
