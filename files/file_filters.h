// The order of the file dialogs' filter list: the filter that fits a
// file name moves to the front.
#pragma once

#include <array>
#include <string>

namespace vrk {

struct App;

// Description and pattern pairs: element 2k the description, 2k + 1 its
// patterns ("*.TXT;*.ASC").
using FilterList = std::array<std::string, 20>;

// Moves the pair whose patterns fit the name's extension to the front of
// the list (exchanging it with the first pair); returns the extension it
// looked for (".SQL", ".*"), or "" when no pair fits.
std::string MoveFilterToFront(FilterList& filters, const std::string& name);
// The same on the program's filter list, keeping the extension as
// LetzterFilter; remember: the name also enters the recent-files lists.
void SelectFilterFor(App& app, const std::string& name, bool remember);

}  // namespace vrk
