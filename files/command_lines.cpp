#include "files/command_lines.h"

namespace vrk {

// The commands come with the files; until then a command line is text.
void RunCommandLine(App&, const std::string&) {}

}  // namespace vrk
