// The rules every host's dialogs follow, kept in one place so that the
// real host and the test fake cannot drift apart.
#pragma once

#include <string>
#include <vector>

#include "platform/dialog.h"

namespace vrk {

// Where a sorted list or combo box puts a new item: after every item that
// does not sort after it (CompareAnsiUpperCase), so items that compare
// equal keep the order they were added in.
int SortedInsertPosition(const std::vector<std::string>& items, const std::string& text);

// The radio buttons that exclude each other: those in the same group box,
// the smallest one whose rectangle holds the button's middle. Gives the
// group box's id, 0 for a button in no group box (those form one group).
// Once a radio button of the table starts a group (StyleGroup), the
// groups run from one such button to the next instead: minus the id of
// the button that starts the group.
int RadioGroupOf(const std::vector<ControlSpec>& controls, const ControlSpec& radio);

}  // namespace vrk
