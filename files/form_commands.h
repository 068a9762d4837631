// The Edit menu's three items that show and change the form the current
// text is saved in: "Sichern als UTF-8", "Sichern mit LF" and "Sichern
// mit Tabs".
#pragma once

#include "app/command_ids.h"

namespace vrk {

struct App;

// Turns UTF-8 (CmdSaveAsUtf8), LF line ends (CmdSaveWithLf) or TABs
// (CmdSaveWithTabs) on or off for the current text; the text counts as
// modified. TABs on: new indentation is written with TABs and loaded TABs
// stay; off: every TAB is written as blanks.
void ToggleSavedForm(App& app, int id);
// The three items' check marks as the current text's form is.
void RefreshFormChecks(App& app);

}  // namespace vrk
