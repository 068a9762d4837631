// The command lines typed into the text: "#DIR mask", "#FILES mask" and
// "#CMD", run when Enter splits such a line while CommandMode is on.
#pragma once

#include <string>
#include <vector>

namespace vrk {

struct App;

// cmd: the upper-cased, trimmed text of the line above the new one.
// Does nothing when it is no command; otherwise writes the output to the
// command scratch file and inserts it before the cursor line. A file
// system error ends the command silently.
void RunCommandLine(App& app, const std::string& cmd);

// The lines a command produces; false when cmd is no command or the
// listing failed (then nothing is inserted).
bool CommandLineOutput(App& app, const std::string& cmd, std::vector<std::string>& lines);

}  // namespace vrk
