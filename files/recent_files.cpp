#include "files/recent_files.h"

#include <algorithm>

#include "app/app.h"
#include "app/environment.h"
#include "app/menus.h"
#include "app/message_dialog.h"
#include "files/file_info.h"
#include "files/open_commands.h"
#include "text/ansi_case.h"
#include "text/string_helpers.h"

namespace vrk {

namespace {

// Moves the first entry that equals name ignoring case out of the list
// (the ones after it move up, the last becomes ""), then puts entry at
// the head (the last one drops out).
template <std::size_t N>
void MoveToHead(std::array<std::string, N>& list, const std::string& name, const std::string& entry) {
    const std::string key = UpperCaseAnsi(name);
    auto same = std::find_if(list.begin(), list.end(),
                             [&](const std::string& e) { return UpperCaseAnsi(e) == key; });
    if (same != list.end()) {
        std::move(same + 1, list.end(), same);
        list.back().clear();
    }
    std::move_backward(list.begin(), list.end() - 1, list.end());
    list.front() = entry;
}

}  // namespace

void RememberFileQuiet(Settings& s, const std::string& name) {
    MoveToHead(s.RecentFiles, name, name);
    const std::string lower = LowerCaseAnsi(name);
    MoveToHead(s.TopFiles, lower, lower);
}

void RememberFile(App& app, const std::string& name) {
    RememberFileQuiet(app.settings, name);
    SetRecentCaptions(app);
}

bool IsFreeTopEntry(const std::string& entry) {
    const std::string t = TrimBlanks(entry);
    return t.empty() || t == "- frei -";
}

void ReportVanishedFile(App& app, const std::string& entry) {
    ShowSystemMessage(app, MessageKind::Error, "VRK: Meldung",
                      "Die gew\xE4hlte Datei|" + entry + "|existiert nicht mehr!");
}

void RecentFileCommand(App& app, int entry) {
    if (entry < 1 || entry > RecentCount) return;
    if (!AskDiscardChanges(app, "einen anderen Text laden.")) return;
    const std::string e = app.settings.RecentFiles[entry - 1];
    // The name as the file is called on disk: the entry may differ in case.
    const std::string n = e.empty() ? std::string() : ToShortPath(e);
    if (n.empty() || !FileExists(app, n)) {
        ReportVanishedFile(app, e);
        return;
    }
    LoadNamedFile(app, e, true);
}

}  // namespace vrk
