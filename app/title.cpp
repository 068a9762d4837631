/*
 * Composes the main window's title and passes it to the host. RefreshTitle chooses the name from
 * the text store, with database mode going before the file name, and SetTitle has TitleFor frame
 * it. The last title sent is kept in app.menus.
 */
#include "app/title.h"

#include <utility>

#include "app/app.h"

namespace vrk {

std::string TitleFor(const App& app, const std::string& name) {
    std::string t = name.empty() ? app.Tr("[unbenannt]", "[noname]") : "[" + name + "]";
    t = std::string(ProductAbbrev) + " " + t;
    return (app.settings.AutoSave ? "-A- " : "--- ") + t;
}

void SetTitle(App& app, const std::string& name) {
    if (!app.mainWnd) return;
    std::string title = TitleFor(app, name);
    // The host hears only of a title that changed.
    MenuState& s = app.menus;
    // The window is compared too, so a newly created main window gets its title even when the text
    // is the same.
    if (s.titleWindow == app.mainWnd && s.title == title) return;
    app.host.SetWindowTitle(app.mainWnd, title);
    s.title = std::move(title);
    s.titleWindow = app.mainWnd;
}

void RefreshTitle(App& app) {
    const TextStore& t = app.text;
    const bool database = !t.DatabaseModeFile.empty();
    const std::string name =
        database ? app.Tr("Datenbank-Modus", "Database-Mode") : t.CurrentFileName;
    if (t.EditCount == 0 && !t.TextModified)
        SetTitle(app, name);
    else
        SetTitle(app, app.Tr("(bearbeitet) ", "(edited) ") + name);
}

}  // namespace vrk
