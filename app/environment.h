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
// the file filters, the versions and the instance count. wholeFileName:
// the command line is one argument, a file name blanks and all unless it
// is a switch.
void EstablishEnvironment(App& app, const std::string& commandLine, bool wholeFileName = false);

// Where the program reads the help file and writes its own files.
struct ProgramPlaces {
    std::string ProgramDir;  // templates, clipbooks, the autosave; with a trailing separator
    std::string HelpFile;
};
// For a program in executableDir: $VRK_PROGRAM_DIR when set. Else the
// shipped files are in the program's own directory when it holds the help
// file, or else in ../share/vrk/ beside it (an installed program). The
// program's own directory is the program directory while it is writable;
// for an installed program, or one whose directory is not writable, it is
// $XDG_DATA_HOME/vrk/ (~/.local/share/vrk/), made when missing (each new
// level open to the user only), into which the shipped clipbooks and
// templates are copied (never over a file of the same name, and each only
// once). The help file is read where it was shipped. Without a usable
// data directory the shipped one is used.
ProgramPlaces LocateProgramFiles(const std::string& executableDir);
// A profile string of WIN.INI in the Windows directory (section and key
// compared ignoring case); def when the file, the section or the key is
// missing. Values are cut to 1023 characters.
std::string ProfileString(App& app, const std::string& section, const std::string& key,
                          const std::string& def);
// True when a file or directory of that name exists; any error gives false.
bool FileExists(App& app, const std::string& name);

}  // namespace vrk
