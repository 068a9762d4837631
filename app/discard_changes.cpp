// The question before a command that would throw away unsaved changes.
#include "app/app.h"
#include "app/message_dialog.h"

namespace vrk {

bool AskDiscardChanges(App& app, const std::string& reason) {
    if (!app.text.TextModified) return true;
    int answer;
    if (app.GermanUi()) {
        answer = ShowMessage(app, MessageKind::Question, "Meldung",
                             "Sie m\xF6" "chten " + reason +
                                 "|Der aktuelle Text enth\xE4lt \xC4nderungen, die Sie"
                                 "|bislang nicht gespeichert haben."
                                 "|Wollen Sie die \xC4nderungen erst noch Speichern?",
                             "&Hilfe|Meldung: Sicherheitsabfrage", "&Ja|&Nein");
    } else {
        answer = ShowMessage(app, MessageKind::Question, "Message",
                             "You want to " + reason +
                                 "|The current text is edited, but now saved yet."
                                 "|Save changes first?",
                             "&Help|Meldung: Sicherheitsabfrage", "&Yes|&No");
    }
    // "No" goes on and loses the changes; "Yes" stops so that the user can save.
    return answer == 2;
}

}  // namespace vrk
