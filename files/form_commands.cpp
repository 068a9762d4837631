#include "files/form_commands.h"

#include "app/app.h"
#include "app/menu_state.h"
#include "app/menus.h"

namespace vrk {

void ToggleSavedForm(App& app, int id) {
    FileForm& form = app.file.Form;
    if (id == CmdSaveAsUtf8)
        form.utf8 = !form.utf8;
    else if (id == CmdSaveWithLf)
        form.crlf = !form.crlf;
    else if (id == CmdSaveWithTabs)
        form.originalTabs = form.tabs = !form.tabs;
    else
        return;
    // The file on disk no longer matches the text: it needs a save, also
    // after undoing every change of the lines.
    app.text.TextModified = true;
    app.undo.ForgetSavedState();
    RefreshMenuState(app);
}

void RefreshFormChecks(App& app) {
    const FileForm& form = app.file.Form;
    const struct {
        int id;
        bool on;
    } checks[] = {{CmdSaveAsUtf8, form.utf8}, {CmdSaveWithLf, !form.crlf}, {CmdSaveWithTabs, form.tabs}};
    for (const auto& c : checks) {
        const MenuItem* m = FindMenuItem(app, c.id);
        if (m && m->checked != c.on) SetMenuChecked(app, c.id, c.on);
    }
}

}  // namespace vrk
