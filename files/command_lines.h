// The command lines typed into the text: "#DIR mask", "#FILES mask" and
// "#CMD", run when Enter splits such a line while CommandMode is on.
#pragma once

#include <string>

namespace vrk {

struct App;

// cmd: the upper-cased, trimmed text of the line above the new one.
// Does nothing when it is no command; otherwise inserts the output
// before the cursor line.
void RunCommandLine(App& app, const std::string& cmd);

}  // namespace vrk
