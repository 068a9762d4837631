// The syntax highlighting dialog (menu item 350) and the colour dialog
// (menu item 351).
#pragma once

namespace vrk {

struct App;

inline constexpr int SyntaxDialogNumber = 8;
inline constexpr int ColourDialogNumber = 10;

// Highlighting on or off, the active template with what it defines, and
// the highlighting options.
void SyntaxDialog(App& app);

}  // namespace vrk
