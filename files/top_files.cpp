/*
 * Lists the stored last files in a dialog and loads the one chosen. ShowTopFiles first has the
 * user agree to lose unsaved changes, then runs the dialog from BuildTemplate. Its handler fills
 * the list, shows the facts of the selected file and, when an open button is pressed, copies the
 * selection into a Choice. OpenChoice works from that copy once the dialog has ended. Sorting and
 * cleaning up change app.settings at once, so Cancel does not undo them.
 */
#include "files/top_files.h"

#include <algorithm>

#include "app/app.h"
#include "app/control_rows.h"
#include "app/environment.h"
#include "app/fonts.h"
#include "app/menus.h"
#include "app/message_dialog.h"
#include "files/file_filters.h"
#include "files/file_info.h"
#include "files/open_commands.h"
#include "files/recent_files.h"
#include "text/ansi_case.h"
#include "text/string_helpers.h"

namespace vrk {

namespace {

constexpr int DialogWidth = 600;
constexpr int DialogHeight = 412;

// The controls in the order they are added; BuildTemplate appends Cancel after them. The umlauts
// are single-byte codes, and a literal is split where the next letter is also a hex digit: without
// the split in \xDF""e the e would be read as part of the escape.
constexpr std::array<ControlRow, 15> ControlTable{{
    {IdTopSort, ControlClass::CheckBox, "S&ortieren", "S&ort", 4, 2, 70, 20, StyleNone},
    {IdTopCaption, ControlClass::Static, "Die letzten 100 geladenen Dateien", "The last 100 files", 75, 5, 330, 20,
     StyleCentre},
    {IdTopList, ControlClass::ListBox, "", "", 5, 25, 395, 350, StyleBorder | StyleVScroll},
    {1402, ControlClass::Static, "Bearbeitet am:", "Edited on:", 410, 25, 175, 20, StyleNone},
    {IdTopDate, ControlClass::Static, "", "", 410, 45, 175, 20, StyleRight},
    {1404, ControlClass::Static, "Bearbeitet um:", "Edited at:", 410, 70, 175, 20, StyleNone},
    {IdTopTime, ControlClass::Static, "", "", 410, 90, 175, 20, StyleRight},
    {1406, ControlClass::Static, "Datei-Attribute:", "Attributes:", 410, 115, 175, 20, StyleNone},
    {IdTopAttributes, ControlClass::Static, "", "", 410, 135, 175, 20, StyleRight},
    {1408, ControlClass::Static, "Gr\xF6\xDF""e in Bytes:", "Size in bytes:", 410, 160, 175, 20, StyleNone},
    {IdTopSize, ControlClass::Static, "", "", 410, 180, 175, 20, StyleRight},
    {IdTopOpen, ControlClass::Button, "\xD6&ffnen", "&Open", 410, 215, 175, 32, StyleNone},
    {IdTopOpenRun, ControlClass::Button, "\xD6""ff&nen + ", "O&pen + ", 410, 250, 175, 32, StyleNone},
    {IdTopCleanUp, ControlClass::Button, "Aufr\xE4umen", "Clean up", 410, 305, 80, 20, StyleNone},
    {IdHelpButton, ControlClass::Button, "&Hilfe", "&Help ", 410, 345, 80, 30, StyleNone},
}};

// The fields that change with the selection: BuildTemplate gives them the dialog font, and
// ShowFileFacts blanks them when nothing is selected.
constexpr int ValueFields[] = {IdTopDate, IdTopTime, IdTopAttributes, IdTopSize};

DialogTemplate BuildTemplate(App& app) {
    DialogTemplate tpl = MakeDialogTemplate(app, TopFilesDialogNumber,
                                            app.Tr("VRK: TOP-100-Dateien", "VRK: TOP-100-Files"), DialogWidth,
                                            DialogHeight);
    for (const ControlRow& row : ControlTable) {
        std::string caption = app.Tr(row.german, row.english);
        // The caption counts only the files beyond the selected one, so it is one less than the
        // RecentCount names ReadChoice collects at most.
        if (row.id == IdTopOpenRun) caption += std::to_string(RecentCount - 1);
        ControlSpec c = MakeControl(row.id, row.cls, caption, Rect::At(row.x, row.y, row.w, row.h), row.style);
        if (std::find(std::begin(ValueFields), std::end(ValueFields), row.id) != std::end(ValueFields)) {
            c.hasFont = true;
            c.font = DialogFont();
        }
        if (row.id == IdHelpButton && app.flags.NoHelp) {
            // Present, but without the dialog font.
            c.hasFont = true;
            c.font = DialogOwnFont();
        }
        tpl.controls.push_back(c);
    }
    tpl.controls.push_back(
        MakeControl(IdCancel, ControlClass::Button, app.Tr("&Abbruch", "&Cancel"), Rect::At(506, 345, 80, 30)));
    ApplyDialogLook(tpl, false);
    return tpl;
}

// The name a list entry shows: the file's name as it is on disk, so that
// opening and saving it reach that file and no second one beside it.
std::string RealName(const std::string& entry) {
    const std::string found = ToShortPath(entry);
    return found.empty() ? entry : found;
}

// Clears first, because the list is filled again after sorting and cleaning up. TopListItems
// delivers lower-case names, which RealName turns back into the names on disk where it finds them.
void FillList(App& app, Dialog& d) {
    d.ClearItems(IdTopList);
    for (const std::string& item : TopListItems(app.settings.TopFiles, app.settings.TopSort))
        d.AddItem(IdTopList, RealName(item));
}

void ShowOpenButtons(Dialog& d, bool on) {
    d.Show(IdTopOpen, on);
    d.Show(IdTopOpenRun, on);
}

// Runs at each change of the selection. "ERROR" stands for no selected item; then the facts are
// blanked and the open buttons hidden, so that they are offered only with a file to open.
void ShowFileFacts(App& app, Dialog& d) {
    const std::string t = SelectedListText(d, IdTopList);
    if (t == "ERROR") {
        ShowOpenButtons(d, false);
        for (int id : ValueFields) d.SetText(id, "");
        return;
    }
    const std::string kept = app.text.CurrentFileName;
    // ReadFileInfo is given no name of its own, so the selected file stands in as the current one
    // for this call. The old name must be back before anything else uses it, or the loaded text
    // would pass for the selected file.
    app.text.CurrentFileName = t;
    ReadFileInfo(app);
    app.text.CurrentFileName = kept;
    const FileInfoState& f = app.file;
    d.SetText(IdTopDate, f.FileDate);
    d.SetText(IdTopTime, app.GermanUi() ? f.FileTime + " Uhr" : f.FileTime);
    d.SetText(IdTopAttributes, f.FileAttributes);
    // An unknown size is a word instead of digits and is shown as 0.
    const long long size = f.FileSize == "unbekannt" ? 0 : static_cast<long long>(LeadingDecimal(f.FileSize));
    d.SetText(IdTopSize, FormatThousands(size));
    ShowOpenButtons(d, true);
}

// What the dialog ended with, read before it goes away.
struct Choice {
    int button = IdCancel;
    std::string name;                // "ERROR" when no item is selected
    std::vector<std::string> run;    // 1421: the selected item and those after it
};

Choice ReadChoice(Dialog& d, int button) {
    Choice c;
    c.button = button;
    c.name = SelectedListText(d, IdTopList);
    // Counted from 0, negative without a selection. The run starts at the selected item and stops
    // after RecentCount names or at the end of the list: with 10 items and k = 8 it holds at most
    // two.
    const int k = d.GetSelection(IdTopList);
    if (button == IdTopOpenRun && k >= 0) {
        std::string text;
        for (int j = 0; j < RecentCount && d.ItemText(IdTopList, k + j, text); ++j) c.run.push_back(text);
    }
    return c;
}

// Carries out the choice after the dialog. The handler left the hourglass on when the button was
// pressed, so both ways through here put the arrow back. Without a selected item only the message
// appears, and the text and its modified flag stay untouched.
void OpenChoice(App& app, const Choice& c) {
    if (c.name == "ERROR") {
        app.host.SetPointer(PointerShape::Arrow);
        ShowMessage(app, MessageKind::Error, app.Tr("Top-100 laden", "Load from Top-100"),
                    app.Tr("Interner Fehler bei der Auswahl", "Internal error while selecting"), "",
                    app.Tr("&Abbruch", "&Cancel"));
        return;
    }
    app.text.TextModified = false;  // the user agreed to lose the changes
    app.file.PendingFileName = c.name;
    if (c.button == IdTopOpenRun) {
        // The selected file becomes the first recent one. A run shorter than RecentCount
        // overwrites only the leading entries, and those behind them stay.
        for (std::size_t j = 0; j < c.run.size(); ++j) app.settings.RecentFiles[j] = c.run[j];
        SetRecentCaptions(app);
    }
    app.host.SetPointer(PointerShape::Arrow);
    OpenCommand(app, false, true);
    SelectFilterFor(app, c.name, true);
}

}  // namespace

std::vector<std::string> TopListItems(const std::array<std::string, 100>& entries, bool sorted) {
    // Sorts a copy, so the settings keep the order of use. The sort sees the entries before
    // trimming and lower-casing: "Z.TXT" comes before "a.txt", though the list shows both in lower
    // case.
    std::array<std::string, 100> order = entries;
    if (sorted) std::sort(order.begin(), order.end());  // by character codes
    std::vector<std::string> items;
    for (const std::string& entry : order)
        if (!IsFreeTopEntry(entry)) items.push_back(LowerCaseAnsi(TrimBlanks(entry)));
    return items;
}

void CleanUpTopFiles(App& app) {
    // Entries are overwritten where they stand and none moves up, so the order of use is kept.
    // TopListItems leaves the freed ones out.
    for (std::string& entry : app.settings.TopFiles)
        if (!FileExists(app, TrimBlanks(entry))) entry = "- frei -";
}

void ShowTopFiles(App& app) {
    if (app.text.TextModified) {
        const int answer = ShowMessage(
            app, MessageKind::Question, app.Tr("Meldung", "Message"),
            app.Tr("Sie wollen eine Datei aus den Top-100 laden.|"
                   "Der derzeit geladenene Text ist zwar bearbeitet,|"
                   "aber noch nicht gespeichert worden. Was soll nun|"
                   "geschehen?",
                   "You try to load a file from Top-100.|"
                   "The current text is edited, but not saved.|"
                   "What now?"),
            "&Hilfe|Meldung: Top-100 laden - Text nicht gesichert", app.Tr("&Abbruch|&Weiter", "&Cancel|C&ont"));
        // Answer 1 is the first button, Cancel: the text and its modified flag stay as they are.
        if (answer == 1) return;
    }
    const DialogTemplate tpl = BuildTemplate(app);
    Choice choice;
    DialogProc proc = [&](Dialog& d, const DialogEvent& e) {
        if (e.kind == DialogEventKind::Init) {
            FillList(app, d);
            d.SetCheck(IdTopSort, app.settings.TopSort);
            ShowOpenButtons(d, false);
            return;
        }
        if (e.kind != DialogEventKind::Command) return;
        switch (e.id) {
        case IdTopList:
            if (e.notify == NotifySelChange) ShowFileFacts(app, d);
            break;
        case IdTopSort:
            // Flips the setting without reading the check box; the two agree because Init set the
            // box from the same setting. The buttons are hidden since refilling the list drops the
            // selection they refer to.
            app.settings.TopSort = !app.settings.TopSort;
            ShowOpenButtons(d, false);
            FillList(app, d);
            break;
        case IdTopCleanUp:
            app.host.SetPointer(PointerShape::Hourglass);
            CleanUpTopFiles(app);
            FillList(app, d);
            app.host.SetPointer(PointerShape::Arrow);
            break;
        case IdHelpButton: ShowHelp(app, "Top-100"); break;
        case IdTopOpen:
        case IdTopOpenRun:
            app.host.SetPointer(PointerShape::Hourglass);
            // Must come before End, as the names are read from the dialog's own list.
            choice = ReadChoice(d, e.id);
            d.End(e.id);
            break;
        case IdCancel: d.End(IdCancel); break;
        default: break;
        }
    };
    const int result = RunDialog(app, tpl, proc);
    if (result == IdTopOpen || result == IdTopOpenRun) OpenChoice(app, choice);
}

}  // namespace vrk
