// Saving the text automatically every few minutes, from the main
// window's minute timer.
#pragma once

#include <string>

namespace vrk {

struct App;

// The file an unnamed text is autosaved to: the program's directory +
// "AUTOSAVE.TXT".
std::string AutosaveFileName(const App& app);
// One autosave: skipped while a dialog is open; an unnamed text is
// written to the autosave file and keeps that name, a named one is saved
// as the Save command does (but skipped, with a word in the status line,
// when another program changed its file since); in database mode the line count goes back
// into the command file. The text is written whether it changed or not.
void RunAutosave(App& app);
// True while a dialog of the program is open (a message dialog, an alert,
// the progress window or any other modal dialog).
bool DialogOpen(const App& app);

}  // namespace vrk
