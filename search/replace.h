// The replace run: every accepted occurrence of the search term in the
// range the dialog set up becomes the replacement, asking first or with a
// progress window; lines that grow beyond the line width are split.
#pragma once

#include <string>

namespace vrk {

struct App;

// Walks the range from the current search state on and ends with the
// summary (none after a cancel in the question).
void ReplaceRun(App& app);

// The summary's text for the counts of the search state.
std::string ReplaceSummaryText(const App& app);

}  // namespace vrk
