// The program's entry: start-up in its fixed order, the message loop,
// and the shutdown.
#pragma once

#include <string>

namespace vrk {

struct App;

// Runs the whole program on the app's host with the command line (the
// words after the program name, joined by blanks; wholeFileName: it is one
// argument, a file name blanks and all unless it is a switch). Returns the exit code.
int RunProgram(App& app, const std::string& commandLine, bool wholeFileName = false);

// Deletes the temporary files made at start-up (errors are ignored).
void DeleteTempFiles(App& app);
// What every way out of the program leaves done, also one that skips the
// shutdown: the temporary files deleted and this process no longer
// counted as a running instance.
void CleanUpBeforeExit(App& app);

}  // namespace vrk
