// The Edit menu's two items that show and change the form the current
// text is saved in: "Sichern als UTF-8" and "Sichern mit LF".
#pragma once

#include "app/command_ids.h"

namespace vrk {

struct App;

// Turns UTF-8 (CmdSaveAsUtf8) or LF line ends (CmdSaveWithLf) on or off for
// the current text; the text counts as modified.
void ToggleSavedForm(App& app, int id);
// The two items' check marks as the current text's form is.
void RefreshFormChecks(App& app);

}  // namespace vrk
