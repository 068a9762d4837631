// The commands that load a file or add one as a block: Open, Reopen, Add
// file as block, and loading a file that a caller names.
#pragma once

#include <string>

namespace vrk {

struct App;

// Open (asText) and Add file as block: with showDialog the open dialog
// chooses the file, else PendingFileName names it.
void OpenCommand(App& app, bool showDialog, bool asText);
// The open dialog with the filter list and LastDirectory; the full name,
// or "" when cancelled. remember: the filter list follows the choice.
std::string ChooseFileToOpen(App& app, const std::string& title, bool remember);
// Loads the current file again (not in database mode, not without a name).
void ReopenCommand(App& app);
// Loads a file named by the command line, a recent-files item or a system
// file: it becomes the current file. remember: the filter list follows
// it and it enters the recent-files lists (not for system files).
void LoadNamedFile(App& app, const std::string& name, bool remember);

// Opens the name the command line (or a command file's line) gives: an
// existing file is loaded as LoadNamedFile(remember) does; a name that
// finds nothing in an existing directory names a new empty text, whose
// first save creates the file (and enters it into the recent-files
// lists); a name whose directory is missing says so and names nothing.
void OpenStartName(App& app, const std::string& name);

}  // namespace vrk
