/*
 * Searches menu trees by id and flattens them into a list of items as shown. The functions descend
 * into pop-ups depth first, so a pop-up title comes before its contents.
 */
#include "platform/menu.h"

namespace vrk {

void ForEachMenuItem(std::vector<MenuItem>& items, int id, void (*fn)(MenuItem&, const void*),
                     const void* arg) {
    for (MenuItem& m : items) {
        // Separators are skipped even if their id matches. Matching goes on after a hit, so fn may
        // run several times; it must not add or remove items in the list being walked.
        if (m.kind != MenuKind::Separator && m.id == id) fn(m, arg);
        if (m.kind == MenuKind::Popup) ForEachMenuItem(m.items, id, fn, arg);
    }
}

// Returns the first match; the pointer goes stale when the vector holding the item is changed in
// size.
MenuItem* FindMenuItemIn(std::vector<MenuItem>& items, int id) {
    for (MenuItem& m : items) {
        if (m.kind != MenuKind::Separator && m.id == id) return &m;
        if (m.kind == MenuKind::Popup)
            if (MenuItem* found = FindMenuItemIn(m.items, id)) return found;
    }
    return nullptr;
}

const char* TopCaptionOf(MenuRole role) {
    switch (role) {
    case MenuRole::Context: return "Kontextmen\xFC";
    case MenuRole::System: return "Systemmen\xFC";
    default: return "";
    }
}

namespace {

void Walk(MenuRole role, const std::vector<MenuItem>& items, bool inPopup, const std::string& popup,
          bool reachable, std::vector<ShownMenuItem>& out) {
    for (const MenuItem& m : items) {
        ShownMenuItem s;
        s.role = role;
        s.kind = m.kind;
        s.id = m.id;
        s.caption = m.kind == MenuKind::Separator ? "-" : m.caption;
        s.enabled = m.enabled;
        s.checked = m.checked;
        s.columnBreak = m.columnBreak;
        s.inPopup = inPopup;
        s.popupCaption = popup;
        s.reachable = reachable;
        out.push_back(s);
        // An item's own enabled flag does not affect its reachable flag, but a disabled pop-up
        // makes everything below it unreachable.
        if (m.kind == MenuKind::Popup) Walk(role, m.items, true, m.caption, reachable && m.enabled, out);
    }
}

}  // namespace

void AppendShownMenu(MenuRole role, const std::vector<MenuItem>& items, std::vector<ShownMenuItem>& out) {
    // Context and system menus are pop-ups themselves, so even their top items count as inside
    // one.
    Walk(role, items, role != MenuRole::Bar, TopCaptionOf(role), true, out);
}

}  // namespace vrk
