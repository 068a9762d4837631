/*
 * Runs a dialog that asks for a clipbook and an entry name, then appends the marked block to that
 * clipbook's file. The dialog's callback only copies the choices into a local record; the file is
 * touched after the dialog has ended with OK. Preview and entry both take their lines from
 * BlockLines, so they show and store the same characters. AppendEntry makes its checks before its
 * single write, and each refusal ends in a message.
 */
#include "clip/add_to_clipbook.h"

#include <algorithm>
#include <array>

#include "app/app.h"
#include "app/control_rows.h"
#include "app/environment.h"
#include "app/message_dialog.h"
#include "clip/clipbook_format.h"
#include "clip/clipbooks.h"
#include "platform/file_reader.h"
#include "platform/files.h"
#include "platform/safe_write.h"
#include "text/string_helpers.h"
#include "text/text_store.h"

namespace vrk {

namespace {

constexpr int DialogWidth = 530;
constexpr int DialogHeight = 390;

// The size must follow the number of rows: with too few rows the rest would be zero-filled and
// still become controls.
constexpr std::array<ControlRow, 9> ControlTable{{
    {IdClipbookLabel, ControlClass::Static, "Clipbook:", "Clipbook:", 50, 10, 90, 20, StyleRight},
    {IdClipbookChoice, ControlClass::ComboBox, "", "", 150, 10, 160, 220, StyleSorted | StyleVScroll},
    {IdEntryNameLabel, ControlClass::Static, "Baustein-Name:", "Clip-name:", 10, 50, 130, 20, StyleRight},
    {IdEntryName, ControlClass::Edit, "Neuer Name", "New name", 150, 50, 160, 20, StyleBorder},
    {IdNoLineBreak, ControlClass::CheckBox, "kein &Zeilenumbruch", "No &linefeed", 10, 90, 140, 20, StyleNone},
    {IdBlockPreview, ControlClass::Edit, "", "", 10, 120, 500, 190,
     StyleBorder | StyleMultiline | StyleReadOnly | StyleVScroll | StyleHScroll},
    {IdHelpButton, ControlClass::Button, "&Hilfe", "&Help", 10, 320, 80, 32, StyleNone},
    {IdCancel, ControlClass::Button, "&Abbruch", "&Cancel", 340, 320, 80, 32, StyleNone},
    {IdOk, ControlClass::Button, "&OK", "&OK", 430, 320, 80, 32, StyleDefault},
}};

DialogTemplate AddBlockTemplate(App& app) {
    DialogTemplate tpl = MakeDialogTemplate(app, AddBlockDialogNumber,
                                            app.Tr("Block zu einem Clipbook zuf\xFCgen", "Add block to clipbook"),
                                            DialogWidth, DialogHeight);
    for (const ControlRow& row : ControlTable) {
        // The other controls keep their places without the help button, as each position is fixed
        // in its row.
        if (row.id == IdHelpButton && app.flags.NoHelp) continue;
        tpl.controls.push_back(RowControl(app.GermanUi(), row));
    }
    ApplyDialogLook(tpl, false);
    return tpl;
}

// The choices of an ended dialog.
struct AddBlockChoice {
    std::string header;
    bool noLineBreak = false;
    int clipbook = -1;  // the selected item of the clipbook list, -1 for none
    // Stays empty when no clipbook is selected.
    std::string title;
};

void InitDialog(App& app, Dialog& d) {
    const ClipbookState& c = app.clipbooks;
    // The titles count from 1, the items of the list from 0.
    for (int i = 1; i <= c.ClipbookCount; ++i) d.AddItem(IdClipbookChoice, c.ClipbookTitles[i]);
    // The active clipbook, else the first.
    const std::string active = ClipbookTitleOf(app.settings.AktivesClipbbook);
    int select = d.ItemCount(IdClipbookChoice) > 0 ? 0 : -1;
    std::string item;
    // The list box sorts its items, so an index into ClipbookTitles would not fit here; the titles
    // are read back from the list instead. With no active title the first item stays selected.
    for (int i = 0, n = d.ItemCount(IdClipbookChoice); i < n && !active.empty(); ++i)
        if (d.ItemText(IdClipbookChoice, i, item) && item == active) select = i;
    d.SetSelection(IdClipbookChoice, select);
    d.SetText(IdBlockPreview, BlockPreview(BlockLines(app.text)));
    d.SetFocus(IdEntryName);  // focusing an edit selects its whole text
}

void Refuse(App& app, MessageKind kind, const std::string& de, const std::string& en, const std::string& help) {
    ShowMessage(app, kind, "Fehler", app.Tr(de, en), help, "&Abbruch");
}

// Serves both a file that cannot be read or is read-only and a write that failed.
void ReportNotWritten(App& app) {
    Refuse(app, MessageKind::Error, "Der Block wurde nicht in das Clipbook geschrieben!",
           "The block was not written to the clipbook!", "&Hilfe|Fehler: Kein Zugriff auf Clipbook");
}

// Blanks are trimmed from the file's line only, so the header must come without blanks around it.
bool HoldsEntry(const std::vector<std::string>& lines, const std::string& header) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return IsHeaderLine(l) && TrimBlanks(l) == header; });
}

}  // namespace

// The corners may come in either order; a block without a start or end line gives an empty list.
std::vector<std::string> BlockLines(const TextStore& t) {
    std::vector<std::string> lines;
    if (t.BlockStartLine < 1 || t.BlockEndLine < 1) return lines;
    const int first = std::min(t.BlockStartLine, t.BlockEndLine);
    const int last = std::min(std::max(t.BlockStartLine, t.BlockEndLine), t.LineCount());
    // The columns count from 1 and include both ends: columns 3 and 5 give from 2 and to 5, so
    // "abcdefg" yields "cde".
    const std::size_t from = static_cast<std::size_t>(std::max(std::min(t.BlockStartCol, t.BlockEndCol), 1) - 1);
    const std::size_t to = static_cast<std::size_t>(std::max(t.BlockStartCol, t.BlockEndCol));
    for (int n = first; n <= last; ++n) {
        const std::string& line = t.TextLines(n);
        // A line that ends before the block's first column still adds an empty string, which keeps
        // one item for each block line.
        lines.push_back(from < line.size() ? line.substr(from, to - from) : std::string());
    }
    return lines;
}

std::string BlockPreview(const std::vector<std::string>& lines) {
    std::string preview;
    for (const std::string& line : lines) {
        // A line goes in whole or not at all: after 31 990 characters a line of 10 makes 32 000
        // and ends the preview.
        if (preview.size() + line.size() >= PreviewLimit) {
            preview += "\r\n ... und so weiter / and more ... ";
            break;
        }
        preview += line;
        preview += "\r\n";
    }
    return preview;
}

void AppendEntry(App& app, const std::string& file, const std::string& header, bool noLineBreak) {
    if (!FileExists(app, file)) {
        Refuse(app, MessageKind::Error, "F\xFCr die Clipbook-Datei|" + file + "|wird der Zugriff verweigert!",
               "No access to clipbbook|" + file + "|possible!", "&Hilfe|Fehler: Kein Zugriff auf Clipbook");
        return;
    }
    const std::vector<std::string> block = BlockLines(app.text);
    std::vector<std::string> written;
    int bad = -1;
    if (!EncodeEntryLines(block, noLineBreak, written, bad)) {
        const std::string n = std::to_string(bad + 1);
        Refuse(app, MessageKind::Error,
               "Zeile " + n + " des Blocks l\xE4\xDFt sich nicht im Clipbook speichern:|" + block[bad],
               "Line " + n + " of the block cannot be stored in a clipbook:|" + block[bad], "");
        return;
    }
    std::vector<std::string> lines;
    std::string bytes;
    FileFacts facts;
    // The file is read twice: as lines to look for the name, and as bytes so that its old content
    // is written back unchanged. The facts are looked at only after they were read.
    if (!ReadClipbookLines(file, lines) || !ReadWholeFile(file, bytes) || !ReadFileFacts(file, facts) ||
        facts.readOnly) {
        ReportNotWritten(app);
        return;
    }
    if (HoldsEntry(lines, header)) {
        // The first entry of a name is the one that inserts.
        const std::string title = ClipbookTitleOf(file);
        const std::string name = EntryNameOf(header);
        ShowMessage(app, MessageKind::Warning, "Fehler",
                    app.Tr("Das Clipbook " + title + " enth\xE4lt schon einen Baustein \"" + name +
                               "\"!|Der Block wurde nicht geschrieben.",
                           "The clipbook " + title + " already holds a clip \"" + name +
                               "\"!|The block was not written."),
                    "&Hilfe|Block zum Clipbook hinzuf\xFCgen", "&Abbruch");
        return;
    }
    // Without this a last line lacking its line end would run together with the header. An empty
    // file gets no blank line in front.
    if (!bytes.empty() && bytes.back() != '\n') bytes += "\r\n";
    bytes += header + "\r\n";
    for (const std::string& line : written) bytes += line + "\r\n";
    // The old bytes and the new entry go out in one write, so no half-built entry is handed over.
    if (WriteFileSafely(file, bytes) != WriteOutcome::Written) ReportNotWritten(app);
}

void AddBlockToClipbook(App& app) {
    AddBlockChoice choice;
    const int result = RunDialog(app, AddBlockTemplate(app), [&](Dialog& d, const DialogEvent& e) {
        if (e.kind == DialogEventKind::Init) {
            InitDialog(app, d);
        } else if (e.kind == DialogEventKind::Command) {
            if (e.id == IdHelpButton) {
                ShowHelp(app, "Block zum Clipbook hinzuf\xFCgen");
            } else if (e.id == IdOk) {
                // The controls are read before the dialog ends; afterwards only the choice record
                // is used.
                choice.header = HeaderForName(d.GetText(IdEntryName));
                choice.noLineBreak = d.GetCheck(IdNoLineBreak);
                choice.clipbook = d.GetSelection(IdClipbookChoice);
                if (choice.clipbook >= 0) choice.title = SelectedComboText(d, IdClipbookChoice);
                d.End(IdOk);
            } else if (e.id == IdCancel) {
                d.End(IdCancel);
            }
        }
    });
    if (result == IdOk) {
        if (choice.clipbook < 0) {
            ShowMessage(app, MessageKind::Warning, "Fehler",
                        app.Tr("Das Clipbook steht derzeit nicht zur Verf\xFCgung!",
                               "Clipbook is not available at the moment!"),
                        "&Hilfe|Fehler: Clipbook nicht verf\xFCgbar", "&Abbruch");
        } else {
            // The file the scan found, in the case it has on disk.
            std::string file = ClipbookFileFor(app, choice.title);
            // The directory must bring its own trailing separator. If no such file exists,
            // AppendEntry refuses with a message and does not create it.
            if (file.empty()) file = app.clipbooks.ClipbookDir + choice.title + ".CBK";
            AppendEntry(app, file, choice.header, choice.noLineBreak);
            // Runs after a refused append too, as AppendEntry returns no result.
            ActivateClipbook(app, app.settings.AktivesClipbbook);
        }
    }
    app.host.SetFocus(app.mainWnd);
}

}  // namespace vrk
