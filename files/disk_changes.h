// Files changed on disk by another program: the file's stamp is taken
// when the text is loaded from it or saved to it; a save asks before it
// overwrites a file that changed since, and the main window tells of a
// change once when it gets the focus back.
#pragma once

#include <string>

namespace vrk {

struct App;
struct DiskStamp;

// The file's stamp now belongs to the text (after a load or a save).
void RememberDiskStamp(App& app, const DiskStamp& stamp);
// A text without a file: no stamp.
void ForgetDiskStamp(App& app);
// Whether the current file changed on disk since it was loaded or saved.
bool FileChangedOnDisk(const App& app);
// Whether name finds the same file as the current file name does now.
bool IsCurrentFile(const App& app, const std::string& name);
// Before a save overwrites the current file: when it changed on disk,
// asks whether to overwrite it anyway. True to go on writing.
bool ConfirmOverwriteChanged(App& app);
// The main window got the focus back: asks once per change whether to
// load the changed file again (not for an unnamed text, not while a
// dialog is open, not while the question is already open).
void CheckFileOnDisk(App& app);

}  // namespace vrk
