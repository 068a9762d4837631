#include "files/load_text.h"

#include <algorithm>

#include "app/app.h"
#include "app/message_dialog.h"
#include "app/title.h"
#include "platform/files.h"
#include "text/caret.h"
#include "text/editor_view.h"
#include "text/text_store.h"

namespace vrk {

namespace {

std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t lf = bytes.find('\n', pos);
        size_t end = lf == std::string::npos ? bytes.size() : lf;
        size_t len = end - pos;
        if (lf != std::string::npos && len > 0 && bytes[end - 1] == '\r') --len;
        lines.push_back(bytes.substr(pos, len));
        if (lf == std::string::npos) break;
        pos = lf + 1;
    }
    return lines;
}

// Asks whether to load the first MaxLines lines of a longer file; false
// when the user cancels.
bool LoadPartially(App& app) {
    const std::string& name = app.text.CurrentFileName;
    int answer = ShowMessage(
        app, 3, app.Tr("Fehler", "Error"),
        app.Tr("Die Datei " + name + "|enth\xE4lt mehr Zeilen als insgesamt geladen werden k\xF6nnen.|"
               "Wenn Sie ihn teilweise laden wollen, dr\xFC""cken Sie jetzt auf 'Ja'.|"
               "Dann sollten Sie den Text weder bearbeiten noch speichern.",
               "The file " + name + "|contains more lines as possible to load.|"
               "Do you want to load it partial? Then press 'Yes'.|"
               "In this case you should not edit or save the text!"),
        "&Hilfe|Fehler: Teilweise Laden statt Laden", app.Tr("&Laden|&Abbruch", "&Load|&Cancel"));
    return answer != 2;
}

void FinishLoad(App& app) {
    TextStore& t = app.text;
    t.EditCount = 0;
    t.TextModified = false;
    SetScrollRanges(app);
    RefreshTitle(app);
    UpdateCaret(app);
    RepaintAll(app);
}

}  // namespace

void LoadTextFile(App& app, const std::string& name) {
    TextStore& t = app.text;
    app.host.SetPointer(PointerShape::Hourglass);
    ResetText(app, false);
    app.mainWindow.AutosaveMinutes = 0;

    std::string bytes;
    if (!ReadWholeFile(name, bytes)) {
        app.host.SetPointer(PointerShape::Arrow);
        ShowAlert(app, 3,
                  "Ein Fehler ist beim Laden aufgetreten:|Zugriff auf Datei wurde verweigert!", 1,
                  "&OK");
        FinishLoad(app);
        return;
    }

    std::vector<std::string> lines = SplitLines(bytes);
    app.host.SetPointer(PointerShape::Arrow);
    if (static_cast<int>(lines.size()) > TextStore::MaxLines) {
        if (!LoadPartially(app)) {
            ResetText(app, true);
            FinishLoad(app);
            return;
        }
        lines.resize(TextStore::MaxLines);
    }

    t.LineCount = std::max<int>(1, static_cast<int>(lines.size()));
    t.LongestLine = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        t.LongestLine = std::max<int>(t.LongestLine, static_cast<int>(lines[i].size()));
        t.TextLines[i + 1] = std::move(lines[i]);
        t.LineMarks[i + 1].clear();
    }
    FinishLoad(app);
}

}  // namespace vrk
