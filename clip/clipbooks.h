// The clipbooks on the toolbar: finding them, making one the active
// clipbook, and typing one of its entries at the cursor.
#pragma once

#include <string>
#include <vector>

namespace vrk {

struct App;

// Finds the clipbooks ("*.CBK" in ClipbookDir, by name ignoring case) and
// fills the clipbook list; without any, both toolbar lists are disabled.
// Then the clipbook of the setting AktivesClipbbook is activated, or the
// first one when the setting names none that exists.
void ScanClipbooks(App& app);
// Makes the clipbook with the title of file (its name without the
// directory and the final ".CBK") the active one, and fills the entry
// list with its entry names. Only the clipbooks of the last scan count:
// nothing happens for a title the scan did not find.
void ActivateClipbook(App& app, const std::string& file);
// Types the entry whose header line is header (":" + name + ":") at the
// cursor; automatic indentation is off meanwhile.
void InsertClipbookEntry(App& app, const std::string& header);

// The full name of the clipbook with that title as the scan found it on
// disk (the exact title first, then ignoring case); "" when there is none.
std::string ClipbookFileFor(const App& app, const std::string& title);

// A choice in one of the toolbar's two lists (its selection-change
// notification): activates the chosen clipbook or inserts the chosen
// entry, also when the item was selected already.
void ClipbookListChosen(App& app, int listId);

// Every line of a clipbook file (LF ends a line, a CR before it is
// dropped); false when it cannot be read.
bool ReadClipbookLines(const std::string& file, std::vector<std::string>& lines);

}  // namespace vrk
