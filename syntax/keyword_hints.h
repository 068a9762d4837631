// The keyword hint list (Ctrl+Tab): the keywords that begin with the
// partial word before the caret, in a sorted list box over the text.
#pragma once

namespace vrk {

struct App;

inline constexpr int KeywordHintListId = 870;

// Start-up: the hidden list box in the main window.
void CreateKeywordHintList(App& app);
void ShowKeywordHints(App& app);
void HideKeywordHints(App& app);
// After every message of the main window: a click or Escape that
// cleared the list's flag hides the list box too.
void SyncKeywordHints(App& app);

}  // namespace vrk
