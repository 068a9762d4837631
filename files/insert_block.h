// Inserting the lines of a file into the text before the cursor line.
#pragma once

#include <string>

namespace vrk {

struct App;

// Inserts the file's lines before the cursor line, all of them (the last
// one also without a line break): tabs expanded, the long-line policy
// applied (wrapped unless ZeilenUmbruchImmer asks), the lines the store
// has no room for counted and reported. The lines go through the scratch
// file BlockTempFile. skipFirstLine: the file's first line (the marker
// line of the own clipboard file) is left out. Errors are shown here.
// The cursor stays on the first inserted line. False when it stopped
// before any line came in (the long-line question cancelled, the file
// unreadable, memory too short for the lines and their marks): the text
// is then as it was.
bool InsertFileAsBlock(App& app, const std::string& name, bool skipFirstLine);

}  // namespace vrk
