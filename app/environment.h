// Values established once at start-up and only read afterwards, and the
// flags of the command-line switches.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/environment_state.h"
#include "platform/process.h"

namespace vrk {

struct App;

// Sets every environment value in its order: the command line, the
// directories, the settings and help file names, user and company name,
// the file filters, the versions and the instance count.
void EstablishEnvironment(App& app, const std::string& commandLine);
// A profile string of WIN.INI in the Windows directory (section and key
// compared ignoring case); def when the file, the section or the key is
// missing. Values are cut to 1023 characters.
std::string ProfileString(App& app, const std::string& section, const std::string& key,
                          const std::string& def);
// True when a file or directory of that name exists; any error gives false.
bool FileExists(App& app, const std::string& name);

}  // namespace vrk
