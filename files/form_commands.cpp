/*
 * Flips one flag of the current text's form per menu command and brings the menu's check marks in
 * line with those flags.
 */
#include "files/form_commands.h"

#include "app/app.h"
#include "app/menu_state.h"
#include "app/menus.h"

namespace vrk {

void ToggleSavedForm(App& app, int id) {
    FileForm& form = app.file.Form;
    if (id == SaveAsUtf8Id)
        form.utf8 = !form.utf8;
    else if (id == SaveWithLfId)
        form.crlf = !form.crlf;
    else
        return;
    // The file on disk no longer matches the text: it needs a save.
    app.text.TextModified = true;
    RefreshMenuState(app);
}

void RefreshFormChecks(App& app) {
    const FileForm& form = app.file.Form;
    // The LF item shows the opposite of crlf.
    const struct {
        int id;
        bool on;
    } checks[] = {{SaveAsUtf8Id, form.utf8}, {SaveWithLfId, !form.crlf}};
    for (const auto& c : checks) {
        const MenuItem* m = FindMenuItem(app, c.id);
        // Skips items the menu lacks and marks that are already right.
        if (m && m->checked != c.on) SetMenuChecked(app, c.id, c.on);
    }
}

}  // namespace vrk
