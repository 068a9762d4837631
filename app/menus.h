// The program's menus: built from the menu table in the interface
// language, mirrored by the host, switched in place between German and
// English, and changed item by item (captions, enabled, checked).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/menus_state.h"
#include "platform/menu.h"

namespace vrk {

struct App;

// Builds the bar, every pop-up, the context menu and the system menu in
// German and hands them to the main window.
void BuildMenus(App& app);
// Switches GermanUi and every fixed caption; keeps the font tick and the
// enabled states.
void ToggleLanguage(App& app);
// The ten recent-file captions of the File menu.
void SetRecentCaptions(App& app);
// The five phrase captions of the phrases menu.
void SetPhraseCaptions(App& app);
// The captions of the system and protocol files of the File menu.
void SetSystemFileCaptions(App& app);

// "&i name" for recent file i (1..10, 10 written "&0"); a name of 30 or
// more characters is shortened to its first 11, "..." and its last 17.
std::string RecentCaption(int i, const std::string& name);
// "&n phrase", shortened to 8 + "..." + 9 characters beyond 20, then a
// tab and "F" + (n + 4).
std::string PhraseCaption(int n, const std::string& phrase);
// The caption of a fixed item (or pop-up) in the interface language, key
// text after a tab; "" for ids the table does not hold.
std::string FixedCaption(const App& app, int id);

// Item changes by id, kept in the program's copy and shown by the host.
void SetMenuCaption(App& app, int id, const std::string& caption);
void SetMenuEnabled(App& app, int id, bool on);
void SetMenuChecked(App& app, int id, bool on);
// The program's copy of an item; nullptr when no menu has it.
const MenuItem* FindMenuItem(const App& app, int id);

}  // namespace vrk
