// The program's entry: start-up in its fixed order, the message loop,
// and the shutdown.
#pragma once

#include <string>

namespace vrk {

struct App;

// Runs the whole program on the app's host with the command line (the
// words after the program name, joined by blanks). Returns the exit code.
int RunProgram(App& app, const std::string& commandLine);

// Deletes the temporary files made at start-up (errors are ignored).
void DeleteTempFiles(App& app);

}  // namespace vrk
