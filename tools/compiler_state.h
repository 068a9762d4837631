// State of the compiler commands: the template's four program entries as
// this feature reads them, the compiler being watched, and the record of
// program starts a script's dump shows. Operations: tools/compiler.h.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace vrk {

// One entry of the active template: defined when its line holds anything
// but blanks after "="; text is the rest of the line, trimmed.
struct ToolEntry {
    bool defined = false;
    std::string text;
};

enum class ToolEntryKind { Compiler, Viewer, Protocol, Result };

// One program start, for the dump.
struct ProgramStartRecord {
    std::vector<std::string> argv;
    int pid = 0;             // 0: the start failed
    std::string protocol;    // the file its output went to
    bool hasProtocol = false;
};

struct CompilerState {
    int WatchedPid = 0;               // the compiler still running, 0 when none
    std::string WatchedProgram;       // its program, for the status line
    std::string WatchedProtocol;      // the file its output goes to ("" none)
    std::vector<std::string> ShownProtocol;  // the lines of the protocol last shown in the own window
    std::vector<ProgramStartRecord> Started;  // since the last dump
};

}  // namespace vrk
