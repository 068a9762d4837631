// The Edit menu's two items that show and change the form the current
// text is saved in: "Sichern als UTF-8" and "Sichern mit LF".
#pragma once

namespace vrk {

struct App;

inline constexpr int SaveAsUtf8Id = 215;
inline constexpr int SaveWithLfId = 216;

// Turns UTF-8 (SaveAsUtf8Id) or LF line ends (SaveWithLfId) on or off for
// the current text; the text counts as modified.
void ToggleSavedForm(App& app, int id);
// The two items' check marks as the current text's form is.
void RefreshFormChecks(App& app);

}  // namespace vrk
