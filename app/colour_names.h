// The German names of the palette colours (index 0..16), as the colour
// lists of the dialogs offer them.
#pragma once

#include <string>
#include <vector>

namespace vrk {

// Read once from one built-in text, the names separated by commas or
// line ends.
const std::vector<std::string>& ColourNames();

}  // namespace vrk
