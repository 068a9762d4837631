// The menu service: the program describes its menus as a tree of items;
// the host shows them (the menu bar, the pop-up context menu and the
// program's own system menu), reports highlighting and choices as
// messages, and changes single items by id.
#pragma once

#include <string>
#include <vector>

namespace vrk {

enum class MenuKind { Item, Separator, Popup };

// Which of a window's menus a tree is.
enum class MenuRole { Bar, Context, System };

// The id separators carry.
inline constexpr int SeparatorId = 65535;

struct MenuItem {
    MenuKind kind = MenuKind::Item;
    // Items: the command id. Pop-ups: an id of the program's own that
    // names the pop-up for enabling; it is never sent as a command.
    // Separators: SeparatorId or an id of their own.
    int id = 0;
    std::string caption;  // cp1252; "&" marks the access letter, text after a tab is the key text
    bool enabled = true;
    bool checked = false;
    bool columnBreak = false;      // the item starts a new column
    std::vector<MenuItem> items;   // a pop-up's content
};

// One item as the host shows it, in menu order (a pop-up title comes
// before its items).
struct ShownMenuItem {
    MenuRole role = MenuRole::Bar;
    MenuKind kind = MenuKind::Item;
    int id = 0;                    // as given; pop-up titles carry theirs too
    std::string caption;           // as shown, key text after a tab
    bool enabled = true;
    bool checked = false;
    bool columnBreak = false;
    bool inPopup = false;          // false for the bar's own titles and the top of the other menus
    std::string popupCaption;      // the caption of the pop-up that holds the item
    bool reachable = true;         // false when a pop-up on the way to it is disabled
};

}  // namespace vrk

namespace vrk {

// Every item (or pop-up title) with that id in a tree, separators aside.
void ForEachMenuItem(std::vector<MenuItem>& items, int id, void (*fn)(MenuItem&, const void*),
                     const void* arg);
MenuItem* FindMenuItemIn(std::vector<MenuItem>& items, int id);
// The caption the menus show over the items of a role's top level:
// "" for the bar (its titles are the top), "Kontextmenü", "Systemmenü".
const char* TopCaptionOf(MenuRole role);
// A tree as the host would show it, appended in menu order.
void AppendShownMenu(MenuRole role, const std::vector<MenuItem>& items, std::vector<ShownMenuItem>& out);

}  // namespace vrk
