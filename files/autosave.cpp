#include "files/autosave.h"

#include <string>

#include "app/app.h"
#include "app/status_line.h"
#include "app/title.h"
#include "files/disk_changes.h"
#include "files/rescue.h"
#include "files/save_text.h"
#include "platform/files.h"
#include "platform/safe_write.h"

namespace vrk {

std::string AutosaveFileName(const App& app) { return app.env.ProgramDir + "AUTOSAVE.TXT"; }

bool DialogOpen(const App& app) {
    // A modal dialog disables the main window while it runs.
    return app.dialogs.ProgressOpen || app.dialogs.OpenDialogs > 0 ||
           (app.mainWnd && !app.host.IsEnabled(app.mainWnd));
}

namespace {

// A text that does not hold its whole file goes into a copy in the rescue
// directory instead: one copy per text, a new one (and the last one
// removed) once the text changed since. The status line's text.
std::string WriteAutosaveCopy(App& app) {
    AutosaveState& a = app.autosave;
    const TextStore& t = app.text;
    if (a.CopyFile.empty() || a.CopyRevision != t.revision() || !(a.CopyForm == app.file.Form)) {
        const std::string written = WriteRescueFile(app);
        if (written.empty())
            return app.Tr("AUTOSAVE: unvollst\xE4ndig geladen, keine Kopie m\xF6glich",
                          "AUTOSAVE: not loaded completely, no copy could be written");
        if (!a.CopyFile.empty()) RemoveRescueFile(app, a.CopyFile);
        // The start-up question need not offer it: the text is still here.
        MarkRescueFileOffered(app.env.RescueDir, written);
        a.CopyFile = written;
        a.CopyRevision = t.revision();
        a.CopyForm = app.file.Form;
    }
    return app.Tr("AUTOSAVE: unvollst\xE4ndig geladen, Kopie in " + a.CopyFile,
                  "AUTOSAVE: not loaded completely, copy in " + a.CopyFile);
}

}  // namespace

void RunAutosave(App& app) {
    // The next attempt comes a full period later.
    if (DialogOpen(app)) return;
    TextStore& t = app.text;
    const bool unnamed = t.CurrentFileName.empty();
    std::string status = "AUTOSAVE OK";
    // Only a text changed since it was last written is written: a file
    // that was only looked at stays as it is.
    if (t.TextModified && !app.file.Form.complete) {
        status = WriteAutosaveCopy(app);
    } else if (t.TextModified) {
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
        app.save.SaveShowsProgress = true;
    }
    if (t.DatabaseModeFile.empty()) {
        if (!t.CurrentFileName.empty()) SetTitle(app, t.CurrentFileName);
    } else {
        // The command file learns how many lines the text has, unless it
        // holds just that; a failure to tell it is no error of the save.
        const std::string count = std::to_string(t.LineCount());
        std::string held;
        if (!ReadWholeFile(t.DatabaseModeFile, held) || held != count) WriteFileSafely(t.DatabaseModeFile, count);
        SetTitle(app, app.Tr("Datenbank-Modus", "Database-Mode"));
    }
    app.mainWindow.AutosaveMinutes = 0;
    ++app.autosave.AutosaveCount;
    SetStatusText(app, status);
}

}  // namespace vrk
