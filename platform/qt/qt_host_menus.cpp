// The host's menu service: each main window's menus live in a QtMenus.
#include <QMenuBar>

#include "platform/qt/qt_host.h"
#include "platform/qt/qt_menus.h"

namespace vrk {

// Creates a window's QtMenus on the first request that finds a menu bar and keeps it in menus_ for
// later calls. The calls that set or track menus go through this lookup and do nothing when there
// is no bar. The bar is checked before menus_[w] is touched, so no null entry stays behind for
// ShownMenus to dereference.
QtMenus* QtHost::MenusOf(WindowId w) {
    auto it = menus_.find(w);
    if (it != menus_.end()) return it->second.get();
    QMenuBar* bar = MenuBar(w);
    if (!bar) return nullptr;
    auto& slot = menus_[w];
    slot = std::make_unique<QtMenus>(*this, w, bar);
    return slot.get();
}

void QtHost::SetMenu(WindowId w, MenuRole role, const std::vector<MenuItem>& items) {
    if (QtMenus* m = MenusOf(w)) m->Set(role, items);
}

void QtHost::SetMenuItemCaption(WindowId w, int id, const std::string& caption) {
    if (QtMenus* m = MenusOf(w)) m->SetCaption(id, caption);
}

void QtHost::EnableMenuItem(WindowId w, int id, bool on) {
    if (QtMenus* m = MenusOf(w)) m->Enable(id, on);
}

void QtHost::CheckMenuItem(WindowId w, int id, bool on) {
    if (QtMenus* m = MenusOf(w)) m->Check(id, on);
}

void QtHost::TrackContextMenu(WindowId w, Point screen) {
    if (QtMenus* m = MenusOf(w)) m->TrackContext(QPoint(screen.x, screen.y));
}

// Looks the window up without creating anything, so asking leaves menus_ unchanged.
std::vector<ShownMenuItem> QtHost::ShownMenus(WindowId w) const {
    auto it = menus_.find(w);
    return it == menus_.end() ? std::vector<ShownMenuItem>{} : it->second->Shown();
}

}  // namespace vrk
