// The two lists of the files the user works with: the ten recent files
// of the File menu and the last 100 files of the Top-100 dialog. Both
// live in the settings (Settings::RecentFiles, Settings::TopFiles).
#pragma once

#include <array>
#include <string>

namespace vrk {

struct App;
struct Settings;

inline constexpr int RecentCount = 10;
inline constexpr int TopCount = 100;

// Puts the name at the head of both lists, an entry that equals it
// ignoring case moving up from where it was: as given in the recent
// files, in lower case in the Top-100 list.
void RememberFileQuiet(Settings& s, const std::string& name);
// The same, and the File menu shows the new recent files.
void RememberFile(App& app, const std::string& name);

// True when a Top-100 entry holds no file ("", or "- frei -" between blanks).
bool IsFreeTopEntry(const std::string& entry);

// A recent-files item (1..10) of the File menu: the file is loaded as the
// new text and moves to the head of both lists. A name that finds no file
// is reported and nothing is loaded.
void RecentFileCommand(App& app, int entry);

// The message a system or recent file gets when it is not there (any more).
void ReportVanishedFile(App& app, const std::string& entry);

}  // namespace vrk
