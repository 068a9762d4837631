// The menus as the program made them. Operations: app/menus.h.
#pragma once

#include <vector>

#include "platform/menu.h"

namespace vrk {

// The menus as the program made them; the host shows the same.
struct MenuState {
    std::vector<MenuItem> Bar;
    std::vector<MenuItem> Context;
    std::vector<MenuItem> System;
    bool Built = false;
};

}  // namespace vrk
