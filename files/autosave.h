// Saving the text automatically every few minutes, from the main
// window's minute timer.
#pragma once

#include <string>

namespace vrk {

struct App;

// The file an unnamed text is autosaved to: the program's directory +
// "AUTOSAVE.TXT".
std::string AutosaveFileName(const App& app);
// One autosave: skipped while a dialog is open. Only a modified text is
// written: an unnamed one to the autosave file, keeping that name, a named
// one as the Save command does (but skipped, with a word in the status
// line, when another program changed its file since), and one that does
// not hold its whole file never over it but into a copy in the rescue
// directory, which the status line names. In database mode the line count
// goes into the command file unless it holds that count already.
void RunAutosave(App& app);
// True while a dialog of the program is open (a message dialog, an alert,
// the progress window or any other modal dialog).
bool DialogOpen(const App& app);

}  // namespace vrk
