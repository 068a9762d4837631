#include "files/autosave.h"

#include <string>

#include "app/app.h"
#include "app/status_line.h"
#include "app/title.h"
#include "files/disk_changes.h"
#include "files/save_text.h"
#include "platform/safe_write.h"

namespace vrk {

std::string AutosaveFileName(const App& app) { return app.env.ProgramDir + "AUTOSAVE.TXT"; }

bool DialogOpen(const App& app) {
    // A modal dialog disables the main window while it runs.
    return app.dialogs.ProgressOpen || app.dialogs.OpenDialogs > 0 ||
           (app.mainWnd && !app.host.IsEnabled(app.mainWnd));
}

void RunAutosave(App& app) {
    // The next attempt comes a full period later.
    if (DialogOpen(app)) return;
    TextStore& t = app.text;
    const bool unnamed = t.CurrentFileName.empty();
    // Only the user may decide to overwrite another program's change.
    if (!unnamed && FileChangedOnDisk(app)) {
        SetStatusText(app, app.Tr("AUTOSAVE: Datei wurde ge\xE4ndert, nicht gesichert",
                                  "AUTOSAVE: file was changed, not saved"));
        return;
    }
    if (unnamed) t.CurrentFileName = AutosaveFileName(app);
    app.save.SaveShowsProgress = false;
    if (unnamed)
        WriteTextFile(app, t.CurrentFileName);
    else
        SaveCommand(app);
    if (t.DatabaseModeFile.empty()) {
        SetTitle(app, t.CurrentFileName);
    } else {
        // The command file learns how many lines the text has; a failure
        // to tell it is no error of the save.
        WriteFileSafely(t.DatabaseModeFile, std::to_string(t.LineCount()));
        SetTitle(app, app.Tr("Datenbank-Modus", "Database-Mode"));
    }
    app.mainWindow.AutosaveMinutes = 0;
    ++app.autosave.AutosaveCount;
    app.save.SaveShowsProgress = true;
    SetStatusText(app, "AUTOSAVE OK");
}

}  // namespace vrk
