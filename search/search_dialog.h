// The search dialog in its two forms (search; search and replace), and
// the commands of the menus, the toolbar and the keys that reach search
// and replace.
#pragma once

namespace vrk {

struct App;

// Ids of the dialog's controls (help, cancel and OK are 4, 2 and 1).
inline constexpr int SearchDialogNumber = 600;
inline constexpr int IdSearchForLabel = 601;
inline constexpr int IdSearchTerm = 602;
inline constexpr int IdReplaceWithLabel = 603;
inline constexpr int IdReplacement = 604;
inline constexpr int IdSearchingGroup = 610;
inline constexpr int IdCaseSensitive = 611;   // GrossKlein
inline constexpr int IdWholeWords = 612;      // GanzWort
inline constexpr int IdReplacingGroup = 620;
inline constexpr int IdAskAlways = 621;       // SofortErsetzen on
inline constexpr int IdReplaceAtOnce = 622;   // SofortErsetzen off
inline constexpr int IdRangeGroup = 630;
inline constexpr int IdInBlock = 631;         // Bereich on
inline constexpr int IdWholeText = 632;       // Bereich off
inline constexpr int IdStartGroup = 640;
inline constexpr int IdFromTextStart = 641;   // TextAnfang on
inline constexpr int IdFromCursor = 642;      // TextAnfang off

// Runs the dialog; OK stores the options as settings, sets up the search
// state and runs the first search step or the replace run.
void SearchDialog(App& app, bool replaceForm);

// The dialog in its search form (Ctrl+S, menu 210, toolbar 808).
void SearchCommand(App& app);
// The dialog in its replace form (Ctrl+E, menu 212, toolbar 810).
void ReplaceCommand(App& app);
// The next search step once a search was set up (Ctrl+W, menu 211,
// toolbar 809); nothing before.
void SearchNextCommand(App& app);
// The replace run again once a replacement was set up (menu 213,
// toolbar 811); nothing before.
void ReplaceNextCommand(App& app);
// Ctrl+N: re-marks the cursor line, then as ReplaceNextCommand.
void ReplaceNextKey(App& app);

}  // namespace vrk
