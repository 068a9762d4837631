#include "files/save_text.h"

#include <algorithm>

#include "app/app.h"
#include "app/message_dialog.h"
#include "app/title.h"
#include "platform/files.h"
#include "text/editor_view.h"

namespace vrk {

bool SaveText(App& app) {
    TextStore& t = app.text;
    if (t.CurrentFileName.empty()) return false;

    app.host.SetPointer(PointerShape::Hourglass);
    std::string bytes;
    int longest = 0;
    for (int i = 1; i <= t.LineCount; ++i) {
        bytes += t.TextLines[i];
        bytes += "\r\n";
        longest = std::max<int>(longest, static_cast<int>(t.TextLines[i].size()));
    }
    const bool written = WriteWholeFile(t.CurrentFileName, bytes);
    app.host.SetPointer(PointerShape::Arrow);
    if (!written) {
        ShowMessage(app, 3, "Fehler",
                    app.Tr("Achtung! Die von Ihnen gew\xE4hlte Datei|" + t.CurrentFileName + "|(" +
                               t.CurrentFileName +
                               ")|konnte nicht gesichert werden. M\xF6gliche Ursachen sind:|"
                               "Kein Speicherplatz mehr frei. Datentr\xE4ger falsch oder "
                               "fehlerhaft.|Laufwerkszugriff verweigert.",
                           "Attention! The selected file|" + t.CurrentFileName + "|(" +
                               t.CurrentFileName +
                               ")|couldn't be saved. Possible reasons are:|"
                               "No space on disk, disk corrupted, drive access denied."),
                    "&Hilfe|Fehler: beim Speichern", "&Abbruch");
        return false;
    }
    t.LongestLine = longest;
    t.TextModified = false;
    t.EditCount = 0;
    SetScrollRanges(app);
    RefreshTitle(app);
    return true;
}

}  // namespace vrk
