// Ctrl+F1: the topic of a keyword in the help file the active template
// names.
#pragma once

namespace vrk {

struct App;

// The marked text of the cursor line (the word at the cursor without a
// block) looked up in the template's help file; a warning when the
// template names none or it does not exist.
void ShowKeywordHelp(App& app);

}  // namespace vrk
