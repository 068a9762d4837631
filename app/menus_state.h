// The menus as the program made them. Operations: app/menus.h and
// app/menu_state.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/menu.h"

namespace vrk {

// Ids below this are found through a table; the few above (the system
// menu's) through a short list.
inline constexpr int IndexedMenuIds = 1024;

// The menus as the program made them; the host shows the same.
struct MenuState {
    std::vector<MenuItem> Bar;
    std::vector<MenuItem> Context;
    std::vector<MenuItem> System;
    bool Built = false;

    // Every item and pop-up title of the three trees by id (the first one
    // with an id wins), made when the menus are built.
    std::array<MenuItem*, IndexedMenuIds> byId{};
    std::vector<std::pair<int, MenuItem*>> highIds;

    // What the last clipboard-change message said: the system clipboard
    // offers text. The refresh reads it here instead of asking the host.
    bool clipboardHasText = false;
    // The title last handed to the host, and the window it went to.
    std::string title;
    int titleWindow = 0;

    // The Undo and Redo items as last made, with the undo history's
    // version and the language they were made for: while all of that
    // still holds, they need nothing made anew.
    std::uint64_t undoCaptionsVersion = 0;
    bool undoCaptionsGerman = false;
    std::string undoCaption, redoCaption;

    // Commands under way (they nest); while one runs, a refresh only
    // notes that the state is stale, and the command's end brings it up
    // to date once.
    int commandDepth = 0;
    bool stale = false;
    long refreshes = 0;  // refreshes carried out, for the benchmarks and tests
};

}  // namespace vrk
