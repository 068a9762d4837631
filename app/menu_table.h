// Every menu of the program as one table: the bar with its pop-ups, the
// context menu over a marked block, and the system menu. The menu
// builder, the language switch and the state refresh all walk it.
#pragma once

#include <span>

#include "app/command_ids.h"

namespace vrk {

enum class MenuRow {
    Item,       // a command
    Separator,
    Popup,      // opens a pop-up; its rows follow up to the matching End
    End,
    Dynamic,    // a command whose caption comes from data (recent files, phrases, system files)
};

struct MenuTableRow {
    MenuRow row;
    int id;            // command id; pop-ups: the program's own id for the pop-up
    const char* de;    // captions (cp1252); nullptr for dynamic rows
    const char* en;
    const char* keyDe; // key text shown after a tab; nullptr when none
    const char* keyEn;
    bool columnBreak = false;
};

// Ids of the pop-ups (never sent as commands).
inline constexpr int PopupFile = 1001;
inline constexpr int PopupEdit = 1002;
inline constexpr int PopupBlock = 1003;
inline constexpr int PopupCompiler = 1004;
inline constexpr int PopupPhrases = 1005;
inline constexpr int PopupOptions = 1006;
inline constexpr int PopupHelp = 1007;
inline constexpr int PopupSystemFiles = 1011;
inline constexpr int PopupProtocolFiles = 1012;
inline constexpr int PopupCrypt = 1013;
inline constexpr int PopupFont = 1014;

// Ids of the system menu.
inline constexpr int SysRestoreId = 0xF120;
inline constexpr int SysMinimizeId = 0xF020;
inline constexpr int SysMaximizeId = 0xF030;
inline constexpr int SysCloseId = 0xF060;  // 61536
inline constexpr int SysSeparatorId = 9297;
inline constexpr int SysAboutId = 9298;

std::span<const MenuTableRow> MenuBarTable();
std::span<const MenuTableRow> ContextMenuTable();
std::span<const MenuTableRow> SystemMenuTable();

// The row of a fixed item or pop-up by id (any of the three menus);
// nullptr when none.
const MenuTableRow* FindMenuRow(int id);

}  // namespace vrk
