// The special options: line width and the long-line rule, input options,
// the clipboard mode, the single-instance rule, backups, password echo
// and autosave.
#pragma once

namespace vrk {

struct App;

// Ids of the special options dialog.
inline constexpr int SpecialOptionsDialogNumber = 1;
inline constexpr int IdLineWidthGroup = 100;
inline constexpr int IdLineWidth = 102;        // ZeilenBreite
inline constexpr int IdLongLineBreak = 104;    // ZeilenUmbruchImmer 1 .. 107: 4
inline constexpr int IdLongLineAsk = 107;
inline constexpr int IdCommandMode = 111;
inline constexpr int IdTabSize = 113;
inline constexpr int IdTabSizeRange = 114;
inline constexpr int IdTextMark = 116;
inline constexpr int IdClipGroup = 120;
inline constexpr int IdClipOwn = 121;          // ClipFormat 1 .. 123: 3
inline constexpr int IdClipWindows = 123;
inline constexpr int IdSingleInstance = 131;   // NurEinmalStarten
inline constexpr int IdBackups = 132;
inline constexpr int IdBackupBak = 133;        // BackUpFormat on
inline constexpr int IdBackupDup = 134;        // BackUpFormat off
inline constexpr int IdPasswordClear = 135;    // Sternchen
inline constexpr int IdAutoSave = 136;
inline constexpr int IdAutoSaveMinutes = 137;

// Runs the dialog; OK stores the values in memory (a line width below the
// longest line is raised to it with a warning); Cancel changes nothing.
void OpenSpecialOptions(App& app);

}  // namespace vrk
