// The operating system's configuration and log files the File menu
// offers: entries 1-5 in the system-files pop-up, 6-13 in the
// protocol-files pop-up. An entry is the file's full path when the file
// was found, otherwise its bare name.
#pragma once

#include <array>
#include <string>

#include "app/command_ids.h"

namespace vrk {

struct App;

inline constexpr int SystemFileCount = 13;

struct SystemFileState {
    std::array<std::string, 20> SystemFiles = {
        "AUTOEXEC.BAT", "CONFIG.SYS",   "WIN.INI",     "SYSTEM.INI",  "WINSTART.BAT",
        "BOOTLOG.TXT",  "SETUPLOG.TXT", "SCANDISK.LOG", "DETLOG.TXT", "MODEMDET.TXT",
        "NDISLOG.TXT",  "FAULTLOG.TXT", "WPLOG.TXT"};
};

// The list entry (1-based) of a system-file (150-154) or protocol-file
// (160-167) command; 0 for other ids.
inline int SystemFileEntryFor(int id) {
    if (id >= CmdFirstSystemFile && id <= CmdLastSystemFile) return id - CmdFirstSystemFile + 1;
    if (id >= CmdFirstProtocolFile && id <= CmdLastProtocolFile) return id - CmdFirstProtocolFile + 6;
    return 0;
}
// The command of list entry 1..SystemFileCount, the other way round.
inline int SystemFileCommandFor(int entry) {
    return entry <= 5 ? CmdFirstSystemFile - 1 + entry : CmdFirstProtocolFile - 6 + entry;
}

// Where the files are looked for: the Windows directory, the user's home
// directory, and the directory the machine's own files (/etc, /var/log)
// lie under ("/" but in tests).
struct SystemFilePlaces {
    std::string windowsDir;
    std::string homeDir;
    std::string hostRoot = "/";
};

// Each entry becomes its Windows file as found in the Windows directory
// (ignoring case), else this machine's file of the same kind when it
// exists and can be read, else the bare Windows name.
void FillSystemFiles(SystemFileState& s, const SystemFilePlaces& places);
// The same for the program's Windows directory, $HOME and "/".
void PrepareSystemFiles(App& app);
// A system- or protocol-file item (entry 1..13): the file is loaded as
// the new text, without entering the recent-files lists.
void SystemFileCommand(App& app, int entry);

}  // namespace vrk
