/*
 * Takes a drop from the window message to a loaded file. DropFiles first settles unsaved changes
 * and the drop point, then sorts out binary names by their extension and lists the rest in a modal
 * dialog. The dialog's handler leaves the picked name in a local variable, and the button that
 * ended the dialog decides how OpenCommand loads it.
 */
#include "files/drop_files.h"

#include <array>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "app/control_rows.h"
#include "app/message_dialog.h"
#include "files/file_filters.h"
#include "files/open_commands.h"
#include "platform/files.h"
#include "platform/message.h"
#include "text/ansi_case.h"

namespace vrk {

namespace {

constexpr int DialogWidth = 570;
constexpr int DialogHeight = 330;

// After the id, the class and the German and English texts come x, y, width, height and style. The
// question and both load buttons start hidden, and the dialog's handler shows them by these ids.
constexpr std::array<ControlRow, 10> ControlTable{{
    {IdDropCountLabel, ControlClass::Static, "Anzahl Dateien:", "Number of files:", 10, 10, 100, 20, StyleNone},
    {IdDropCount, ControlClass::Static, "", "", 120, 10, 100, 20, StyleBorder | StyleRight},
    {IdDropFilesLabel, ControlClass::Static, "Dateien:", "Files:", 10, 40, 50, 20, StyleNone},
    {IdDropList, ControlClass::ListBox, "", "", 70, 40, 475, 160, StyleBorder | StyleVScroll | StyleSorted},
    {IdDropFound, ControlClass::Static, "Die angezeigten Dateien wurden gefunden. W\xE4hlen Sie eine davon aus.",
     "The shown files were found. Please select one.", 10, 210, 450, 20, StyleNone},
    {IdDropWhatNow, ControlClass::Static, "Was m\xF6""chten Sie nun damit machen?", "What now?", 10, 230, 450, 20,
     StyleHidden},
    {IdHelpButton, ControlClass::Button, "&Hilfe", "&Help", 10, 260, 80, 32, StyleNone},
    {IdDropAsBlock, ControlClass::Button, "als &Block hinzuladen", "load as &block", 110, 260, 160, 32, StyleHidden},
    {IdDropAsText, ControlClass::Button, "als &neuen Text laden", "load as new &text", 290, 260, 160, 32,
     StyleHidden},
    {IdCancel, ControlClass::Button, "&Abbruch", "&Cancel", 470, 260, 80, 32, StyleNone},
}};

DialogTemplate BuildTemplate(App& app) {
    DialogTemplate tpl = MakeDialogTemplate(app, DropDialogNumber, "Drag'n'Drop-Aktion", DialogWidth, DialogHeight);
    for (const ControlRow& row : ControlTable) {
        if (row.id == IdHelpButton && app.flags.NoHelp) continue;
        tpl.controls.push_back(RowControl(app.GermanUi(), row));
    }
    ApplyDialogLook(tpl, false);
    return tpl;
}

// The first button here is the one that cancels, so answer 1 stops the drop, whereas in the yes/no
// questions about changed files 1 means go on.
bool GoesOnDespiteChanges(App& app) {
    if (!app.text.TextModified) return true;
    const int answer =
        ShowMessage(app, MessageKind::Question, "Drag'n'Drop",
                    app.Tr("Sie haben eine/mehrere Dateien auf dem Fenster|"
                           "von VRK fallenlassen. Der derzeit geladenene|"
                           "Text ist zwar bearbeitet, aber noch nicht|"
                           "gespeichert worden. Was soll nun geschehen?",
                           "You have dropped one or more files on the VRK-window.|"
                           "Your current text is edited, but not saved yet.|"
                           "What now?"),
                    "&Hilfe|Warnung: Drag and Drop - Text nicht gesichert", "&Abbruch|&Weiter");
    return answer != 1;
}

// The right and bottom edges lie outside: in a client area 640 wide starting at 0, x = 639 is
// accepted and x = 640 is not.
bool InClientArea(App& app, int x, int y) {
    const Rect client = app.host.ClientRect(app.mainWnd);
    return x >= client.left && x < client.right && y >= client.top && y < client.bottom;
}

void ReportOnlyBinaries(App& app) {
    ShowMessage(app, MessageKind::Information, "Drag'n'Drop",
                app.Tr("Drag and Drop-Aktion fehlgeschlagen!|"
                       "Sie haben nur Dateien auf VRKs Fenster gezogen,|"
                       "die eindeutig bin\xE4ren Ursprungs und keine Texte|"
                       "sind.",
                       "Drag and Drop-action mismatch!|"
                       "All dropped files are binary-types and will not be loaded!"),
                "&Hilfe|Meldung: Drag And Drop - Keine Textdatei", "&Abbruch");
}

}  // namespace

// The result has exactly four characters, as IsBinaryName compares whole fields: "main.o" gives
// ".O  ", "page.html" gives ".HTM" and "makefile" gives "MAKE". Cutting the path off first keeps a
// dot in a directory's name from counting.
std::string DropExtension(const std::string& name) {
    const std::string last = FileNameOf(name);
    const std::size_t dot = last.rfind('.');
    std::string ext = dot == std::string::npos ? last.substr(0, 4) : last.substr(dot, 4);
    ext = UpperCaseAnsi(ext);
    ext.resize(4, ' ');
    return ext;
}

bool IsBinaryName(const std::string& name) {
    const std::string ext = DropExtension(name);
    const std::string_view fields = BinaryExtensions;
    // Steps by whole fields, so a match cannot straddle two extensions. A new entry in
    // BinaryExtensions must be filled with blanks to four characters, or the fields after it
    // shift. A name without a dot never matches, since each field begins with one.
    for (std::size_t at = 0; at + 4 <= fields.size(); at += 4)
        if (fields.substr(at, 4) == ext) return true;
    return false;
}

void DropFiles(App& app, const Message& drop) {
    if (!GoesOnDespiteChanges(app)) return;
    if (!InClientArea(app, drop.x, drop.y)) return;
    // Names are taken whole: a name may begin or end with blanks.
    std::vector<std::string> accepted;
    for (const std::string& name : drop.files)
        if (!IsBinaryName(name)) accepted.push_back(name);
    // Ends here when no name is left, so the dialog never opens with an empty list.
    if (accepted.empty()) {
        ReportOnlyBinaries(app);
        return;
    }
    const DialogTemplate tpl = BuildTemplate(app);
    std::string chosen = "ERROR";
    // The handler holds references to accepted and chosen, which live in this function; both are
    // needed until RunDialog returns.
    DialogProc proc = [&](Dialog& d, const DialogEvent& e) {
        if (e.kind == DialogEventKind::Init) {
            for (const std::string& name : accepted) d.AddItem(IdDropList, name);
            // Counts the files listed, not those dropped: five dropped with two binaries among
            // them show 3.
            d.SetText(IdDropCount, std::to_string(accepted.size()) + " St\xFC""ck");
            d.SetFocus(IdCancel);
            return;
        }
        if (e.kind != DialogEventKind::Command) return;
        switch (e.id) {
        case IdDropList:
            // The first pick brings up the question and both load buttons; nothing hides them
            // again while the dialog runs.
            if (e.notify == NotifySelChange)
                for (int id : {IdDropWhatNow, IdDropAsBlock, IdDropAsText}) d.Show(id, true);
            break;
        case IdHelpButton: ShowHelp(app, "Drag and Drop"); break;
        case IdDropAsBlock:
        case IdDropAsText:
            // Hidden until a file is picked: Enter does not load.
            if (!d.IsVisible(e.id)) break;
            // The list box sorts its rows, so a row's position need not be its index in accepted;
            // the name is therefore read back as text, and before End closes the dialog.
            chosen = SelectedListText(d, IdDropList);
            d.End(e.id);
            break;
        case IdCancel: d.End(IdCancel); break;
        default: break;
        }
    };
    const int result = RunDialog(app, tpl, proc);
    if ((result != IdDropAsBlock && result != IdDropAsText) || chosen == "ERROR") return;
    // Set only once a load is certain, so a cancelled dialog leaves the pending name as it was.
    // OpenCommand gets no name as an argument, so this must come before either call.
    app.file.PendingFileName = chosen;
    if (result == IdDropAsBlock) {
        OpenCommand(app, false, false);
        return;
    }
    OpenCommand(app, false, true);
    // Only a new text moves its filter to the front and enters the recent files; a file added as a
    // block returned above.
    SelectFilterFor(app, chosen, true);
}

}  // namespace vrk
