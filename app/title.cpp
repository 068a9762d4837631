/*
 * Composes the main window's title and sets it: RefreshTitle picks the name from database mode and
 * the edit state, SetTitle passes it on, and TitleFor adds the autosave mark, the product's short
 * name and the brackets.
 */
#include "app/title.h"

#include "app/app.h"

namespace vrk {

std::string TitleFor(const App& app, const std::string& name) {
    std::string t = name.empty() ? app.Tr("[unbenannt]", "[noname]") : "[" + name + "]";
    t = std::string(ProductAbbrev) + " " + t;
    return (app.settings.AutoSave ? "-A- " : "--- ") + t;
}

void SetTitle(App& app, const std::string& name) {
    // Without a main window the call does nothing.
    if (app.mainWnd) app.host.SetWindowTitle(app.mainWnd, TitleFor(app, name));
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
