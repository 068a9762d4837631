#include "files/open_commands.h"

#include <cerrno>

#include "app/app.h"
#include "app/environment.h"
#include "app/file_dialog.h"
#include "app/message_dialog.h"
#include "app/title.h"
#include "files/disk_changes.h"
#include "files/file_filters.h"
#include "files/file_form.h"
#include "files/file_info.h"
#include "files/insert_block.h"
#include "files/load_text.h"
#include "platform/disk_stamp.h"
#include "platform/file_reader.h"
#include "platform/files.h"
#include "syntax/templates.h"

namespace vrk {

namespace {

// The name a file is opened by; a name that finds no file stays as it is,
// so that opening it fails with the message that fits.
std::string OpeningName(const std::string& name) {
    const std::string found = ToShortPath(name);
    return found.empty() ? name : found;
}

// The text's name and what is known of its file, as they were before a
// load named the text after another file.
struct KeptName {
    std::string currentFileName;
    FileInfoState file;
};

KeptName KeepName(const App& app) { return {app.text.CurrentFileName, app.file}; }

// A load cancelled before it touched the text: the text keeps its file.
void PutNameBack(App& app, const KeptName& kept) {
    app.text.CurrentFileName = kept.currentFileName;
    app.file = kept.file;
    RefreshTitle(app);
}

// A name no file can have here is said so with the load message; it
// names no text and enters no list. True when the name was refused.
bool RefusedName(App& app, const std::string& name) {
    if (CanBeFileName(name)) return false;
    ReadError error;
    error.failure = ReadFailure::BadName;
    error.code = EINVAL;
    ShowLoadError(app, error);
    return true;
}

// A new empty text in the form of new texts under a name no file has
// yet; nothing is written until it is saved.
void NameNewText(App& app, const std::string& name) {
    NewText(app);
    // Named for make or Go, it is indented with TABs.
    if (NamesTabIndentedFile(name)) app.file.Form.tabs = true;
    app.text.CurrentFileName = name;
    app.file.ShortFileName = name;
    app.file.OemFileName = name;
    EnterFileDirectory(app, name);
    ChooseTemplateForLoad(app, name);
    // Known to find no file: the first save creates it (files/save_text.h).
    DiskStamp none;
    none.known = true;
    RememberDiskStamp(app, none);
    RefreshTitle(app);
}

void ShowMissingDirectory(App& app, const std::string& dir) {
    ShowSystemMessage(app, MessageKind::Error, "VRK: Meldung",
                      app.Tr("Ein Fehler ist beim Laden aufgetreten:|Das Verzeichnis|" + dir +
                                 "|gibt es nicht!",
                             "An error occurred while loading:|The directory|" + dir +
                                 "|does not exist!"));
}

}  // namespace

std::string ChooseFileToOpen(App& app, const std::string& title, bool remember) {
    FileDialogRequest request;
    request.save = false;
    request.title = title;
    request.directory = app.settings.LastDirectory.empty() ? CurrentDir() : app.settings.LastDirectory;
    const auto& filters = app.env.FileFilters;
    for (std::size_t i = 0; i + 1 < filters.size(); i += 2)
        if (!filters[i].empty() || !filters[i + 1].empty())
            request.filters.emplace_back(filters[i], filters[i + 1]);
    request.filterIndex = 0;
    request.options = app.env.OpenDialogOptions;
    if (!RunFileDialog(app, request)) return "";
    if (remember && !request.chosen.empty()) SelectFilterFor(app, request.chosen, true);
    return request.chosen;
}

void OpenCommand(App& app, bool showDialog, bool asText) {
    std::string name;
    if (showDialog) {
        name = ChooseFileToOpen(app, asText ? "Datei laden..." : "Datei als Block hinzuf\xFCgen...",
                                asText);
    } else {
        name = app.file.PendingFileName;
        if (asText && !name.empty() && RefusedName(app, name)) return;
        if (!name.empty()) SelectFilterFor(app, name, true);
    }
    if (name.empty()) return;
    if (!asText) {
        InsertFileAsBlock(app, OpeningName(name), false);
        return;
    }
    const KeptName kept = KeepName(app);
    app.text.CurrentFileName = name;
    ReadFileInfo(app);
    RefreshTitle(app);
    app.file.ShortFileName = OpeningName(name);
    EnterFileDirectory(app, app.file.ShortFileName);
    if (!LoadTextFile(app, app.file.ShortFileName)) PutNameBack(app, kept);
}

void ReopenCommand(App& app) {
    const TextStore& t = app.text;
    if (t.CurrentFileName.empty() || !t.DatabaseModeFile.empty()) return;
    LoadTextFile(app, OpeningName(t.CurrentFileName));
}

void LoadNamedFile(App& app, const std::string& name, bool remember) {
    if (RefusedName(app, name)) return;
    const KeptName kept = KeepName(app);
    app.text.CurrentFileName = name;
    if (app.text.DatabaseModeFile.empty()) ReadFileInfo(app);
    if (remember) SelectFilterFor(app, name, true);
    RefreshTitle(app);
    app.file.ShortFileName = OpeningName(name);
    if (!LoadTextFile(app, app.file.ShortFileName)) PutNameBack(app, kept);
}

void OpenStartName(App& app, const std::string& name) {
    if (FileExists(app, name)) {
        LoadNamedFile(app, name, true);
        return;
    }
    if (RefusedName(app, name)) return;
    const std::string dir = DirectoryOf(name);
    if (!IsDirectory(dir)) {
        ShowMissingDirectory(app, dir);
        return;
    }
    NameNewText(app, name);
}

}  // namespace vrk
