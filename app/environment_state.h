// Values established once at start-up, the flags of the command-line
// switches and the start-up state. Operations: app/environment.h.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/process.h"

namespace vrk {

struct Environment {
    std::string ProgramDir;     // with a trailing separator
    std::string StartDir;
    std::string WindowsDir;     // where VRK.INI and WIN.INI live
    std::string SystemDir;
    std::string SettingsFile;   // WindowsDir + "VRK.INI"
    std::string HelpFile;       // ProgramDir + "VRK.HLP"
    std::string RescueDir;      // the texts kept when a signal ended the program; with a trailing separator
    std::string UserName;
    std::string CompanyName;
    std::string WindowsVersionText;
    std::string DosVersionText;
    bool IsWin95 = true;
    int InstanceCount = 1;
    std::string DriveLetters;   // no drives on this host
    std::string CommandLine;    // as the program was started with it
    bool CommandLineIsFileName = false;  // one argument: a name taken whole, unless a switch
    std::vector<std::string> CommandArgs;  // element 0: the whole line
    std::array<std::string, 20> FileFilters;
    unsigned OpenDialogOptions = 0x1804;
    unsigned SaveDialogOptions = 0x802;
};

struct SwitchFlags {
    bool NoClipboard = false;        // /C
    bool NoSpecialOptions = false;   // /E
    bool KeepMaximized = false;      // /F
    bool NoHelp = false;             // /H
    bool NoSettingsWrite = false;    // /I
    bool NoLoading = false;          // /L
    bool NoNewText = false;          // /N
    bool NoPrinting = false;         // /P
    bool NoSaving = false;           // /S
    bool SaveOnly = false;           // /S1
    bool NoSyntax = false;           // /Y
    std::string BatchPrint;          // /D1, /D2: "D1" or "D2"
    bool ClipFormatFixed = false;    // /U0../U2
    bool SingleInstanceFixed = false;  // /Q
    bool LineWidthFixed = false;     // /Z<number>
};

// Process-wide flags of the start-up and shutdown.
struct StartupState {
    bool SettingsRead = false;
    bool ClosingSecondInstance = false;
    std::vector<std::string> TempFiles;  // made at start-up, deleted at exit
    // Scratch files named at start-up (also listed in TempFiles).
    std::string BlockTempFile;
    std::string ClipboardFile;
    std::string MoveTempFile;
    std::string CommandTempFile;  // the output of the command lines typed into the text
    // This process counted as a running instance for as long as it runs.
    std::unique_ptr<InstanceRegistry> Instances;
};

}  // namespace vrk
