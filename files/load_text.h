// Loading a text file into the text store.
#pragma once

#include <string>

namespace vrk {

struct App;

// Replaces the text by the lines of the file: LF ends a line, a CR right
// before it is dropped; bytes after the last LF make the last line. A
// file with more lines than the store holds asks whether to load its
// first part. Errors are shown; the text is then one empty line.
// This is the basic form: tab expansion, the long-line policy, the syntax
// marks file and command files come with the full loader.
void LoadTextFile(App& app, const std::string& name);

}  // namespace vrk
