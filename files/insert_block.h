// Inserting the lines of a file into the text before the cursor line.
#pragma once

#include <string>

namespace vrk {

struct App;

// Inserts the file's lines before the cursor line (tabs expanded, the
// long-line policy applied, lines beyond the store's capacity counted
// and reported). ask: whether the long-line question may be asked.
void InsertFileAsBlock(App& app, const std::string& name, bool ask);

}  // namespace vrk
