#include "app/quit.h"

#include "app/app.h"
#include "app/message_dialog.h"
#include "app/settings_file.h"
#include "files/save_text.h"

namespace vrk {

bool ConfirmQuit(App& app) {
    if (app.startup.ClosingSecondInstance) return true;

    const std::string q =
        app.Tr("Wollen Sie VRK wirklich schon beenden?", "Really quit VRK now?");
    const std::string help = "&Hilfe|Warnung: Programmende";
    const std::string head = std::string(ProductAbbrev) + " " + VersionText + ":|";

    if (!app.text.TextModified) {
        int answer = ShowMessage(app, MessageKind::Question, "Meldung", head + q, help, "&Nein|&Ja");
        if (answer != 2) return false;
        SaveSettings(app);
        return true;
    }

    const std::string changed =
        app.Tr("Der Text enth\xE4lt \xC4nderungen, die noch nicht gesichert wurden!|",
               "Text contains changes which have not been saved!|");
    int answer = ShowMessage(app, MessageKind::Question, "Warnung", head + changed + q, help, "&Nein|&Ja|&Sichern");
    if (answer == 2) {
        SaveSettings(app);
        return true;
    }
    if (answer == 3) {
        // Only a text that was really written lets the program close (a
        // cancelled dialog or a failed write keeps it open); the settings
        // are written on that way out too.
        app.save.SaveAbandoned = false;
        SaveCommand(app);
        if (app.save.SaveAbandoned || app.text.TextModified) return false;
        SaveSettings(app);
        return true;
    }
    return false;
}

}  // namespace vrk
