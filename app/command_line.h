// The command line: one file name and the switches that lock features
// away for one run.
#pragma once

#include <string>
#include <vector>

namespace vrk {

struct App;

// The command line split into words at blanks; element 0 holds the whole
// line. A line without a blank gives two elements, both the whole line;
// an empty line or one of blanks only gives element 0 alone.
std::vector<std::string> SplitCommandLine(const std::string& line);

// Compares every word (1..n) of CommandArgs, upper-cased, with every
// switch and sets the flags and the settings they change.
void ApplySwitches(App& app);

// Clears the switch flags, splits app.env.CommandLine into CommandArgs,
// applies the switches and opens word 1, of any length, unless it is a
// switch: an existing file is loaded, a name that finds nothing names a
// new text (OpenStartName). A command line that is the program's one
// argument (CommandLineIsFileName) is that name whole, blanks included,
// and no switch, unless it is a switch naming nothing on disk.
void InterpretCommandLine(App& app);

// A command file's line becomes the program's command line and is carried
// out as the one it was started with: always split at blanks, its
// switches applied, word 1 opened as above (a name that finds nothing yet
// names the new text the database starts with). Taking one argument whole
// is for the program's own arguments only.
void InterpretCommandFileLine(App& app, const std::string& line);

}  // namespace vrk
