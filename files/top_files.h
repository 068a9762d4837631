// The Top-100 dialog: the last 100 files with their date, time,
// attributes and size; opens one, refills the recent files with a run of
// them, and clears out entries whose files are gone.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "files/format_thousands.h"

namespace vrk {

struct App;

inline constexpr int TopFilesDialogNumber = 1400;
inline constexpr int IdTopSort = 1400;
inline constexpr int IdTopCaption = 1430;
inline constexpr int IdTopList = 1401;
inline constexpr int IdTopDate = 1403;
inline constexpr int IdTopTime = 1405;
inline constexpr int IdTopAttributes = 1407;
inline constexpr int IdTopSize = 1409;
inline constexpr int IdTopOpen = 1420;
inline constexpr int IdTopOpenRun = 1421;
inline constexpr int IdTopCleanUp = 6;


// The texts the list shows, before their names are looked up on disk:
// the entries in the order of use, or sorted by their character codes;
// trimmed, lower case, free entries left out.
std::vector<std::string> TopListItems(const std::array<std::string, 100>& entries, bool sorted);
// Every entry whose file no longer exists becomes "- frei -".
void CleanUpTopFiles(App& app);

// The Top-100 command of the File menu.
void ShowTopFiles(App& app);

}  // namespace vrk
