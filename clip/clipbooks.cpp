/*
 * Reads clipbook files from disk, mirrors their titles and entry names in two toolbar lists, and
 * types a chosen entry into the text. A scan fills the shared ClipbookState and ends by activating
 * one clipbook, which stores its full name there and in the settings. A choice in the lists comes
 * back as plain text and is turned into a file name or a header line again before it is acted on.
 * Activation and insertion each read the file afresh, so an entry is typed as the file stands at
 * that moment. A scan has to run first, because titles are looked up in its results.
 */
#include "clip/clipbooks.h"

#include "app/app.h"
#include "app/environment.h"
#include "app/message_dialog.h"
#include "app/toolbar.h"
#include "clip/clipbook_format.h"
#include "files/long_lines.h"
#include "platform/file_reader.h"
#include "platform/files.h"
#include "text/ansi_case.h"
#include "text/string_helpers.h"
#include "text/text_store.h"
#include "text/typing.h"

namespace vrk {

namespace {

constexpr int CodeEnter = 13;

Controls& Toolbar(App& app) { return app.host.WindowControls(app.status.ToolbarWnd); }

// The index of the list item with exactly this text; -1 when none.
int ItemIndex(Controls& list, int id, const std::string& text) {
    std::string item;
    for (int i = 0, n = list.ItemCount(id); i < n; ++i)
        if (list.ItemText(id, i, item) && item == text) return i;
    return -1;
}

// The scan's index (1-based) of the clipbook with that title: the exact
// title first, then ignoring case; 0 when none.
int TitleIndex(const ClipbookState& c, const std::string& title) {
    // The exact pass comes first so that two files such as "Notes" and "NOTES" both stay reachable
    // on a disk that tells case apart. Index 0 is the unused element and can therefore mean
    // "none".
    for (int i = 1; i <= c.ClipbookCount; ++i)
        if (c.ClipbookTitles[i] == title) return i;
    const std::string upper = UpperCaseAnsi(title);
    for (int i = 1; i <= c.ClipbookCount; ++i)
        if (UpperCaseAnsi(c.ClipbookTitles[i]) == upper) return i;
    return 0;
}

void ShowLoadError(App& app) {
    ShowMessage(app, MessageKind::Error, "Fehler",
                app.Tr("Fehler beim Laden des Clipbooks!", "Error while loading a clipbook!"),
                "&Hilfe|Fehler: beim Laden eines Clipbooks", "&Abbruch");
}

}  // namespace

bool ReadClipbookLines(const std::string& file, std::vector<std::string>& lines) {
    lines.clear();
    FileReader reader;
    if (!reader.Open(file)) return false;
    std::string line, piece;
    for (;;) {
        // A line longer than MaxLineWidth arrives in several pieces, which are joined until an end
        // other than Piece comes. On Failed the lines completed so far stay in lines, but the
        // unfinished one is dropped.
        const LineEnd end = reader.NextLine(piece, TextStore::MaxLineWidth);
        if (end == LineEnd::Failed) return false;
        if (end == LineEnd::None) break;
        line += piece;
        if (end == LineEnd::Piece) continue;
        lines.push_back(std::move(line));
        line.clear();
        // Tested after the push, so a last line without a line end is kept.
        if (end == LineEnd::Last) break;
    }
    return true;
}

std::string ClipbookFileFor(const App& app, const std::string& title) {
    const ClipbookState& c = app.clipbooks;
    const int i = TitleIndex(c, title);
    return i ? c.ClipbookDir + c.ClipbookFiles[i] : std::string();
}

void ScanClipbooks(App& app) {
    ClipbookState& c = app.clipbooks;
    c.ClipbookDir = app.env.ProgramDir + "CLIPBOOK" + PathSeparator;
    c.ClipbookCount = 0;
    // One empty element keeps the titles and files 1-based and in step with ClipbookCount.
    c.ClipbookTitles.assign(1, "");
    c.ClipbookFiles.assign(1, "");
    c.ActiveClipbookFile.clear();
    for (const std::string& name : ListMatching(c.ClipbookDir, "*.CBK")) {
        const std::string title = ClipbookTitleOf(name);
        // Directories, and ".CBK" alone (a title no list can show).
        if (title.empty() || IsDirectory(c.ClipbookDir + name)) continue;
        // The first usable file is the fallback when the setting leads nowhere.
        if (c.ActiveClipbookFile.empty()) c.ActiveClipbookFile = c.ClipbookDir + name;
        ++c.ClipbookCount;
        c.ClipbookTitles.push_back(title);
        c.ClipbookFiles.push_back(name);
    }
    Controls& bar = Toolbar(app);
    bar.ClearItems(ClipbookList);
    bar.ClearItems(ClipbookEntryList);
    const bool any = c.ClipbookCount > 0;
    bar.Enable(ClipbookList, any);
    bar.Enable(ClipbookEntryList, any);
    if (!any) return;
    for (int i = 1; i <= c.ClipbookCount; ++i) bar.AddItem(ClipbookList, c.ClipbookTitles[i]);
    // The entry list offers the active clipbook's entries from the start.
    const std::string& wanted = app.settings.AktivesClipbbook;
    // Just the title of the setting counts: its directory is dropped and the name is looked up
    // among the files of this scan.
    const std::string again = wanted.empty() ? "" : ClipbookFileFor(app, ClipbookTitleOf(wanted));
    ActivateClipbook(app, again.empty() || !FileExists(app, again) ? c.ActiveClipbookFile : again);
}

void ActivateClipbook(App& app, const std::string& file) {
    ClipbookState& c = app.clipbooks;
    if (c.ClipbookCount == 0) return;
    const int index = TitleIndex(c, ClipbookTitleOf(file));
    if (index == 0) return;
    // Always the file the scan found, never a name from outside.
    const std::string found = c.ClipbookDir + c.ClipbookFiles[index];
    if (!FileExists(app, found)) return;
    // The parameter file may refer to ActiveClipbookFile itself, as in the call from
    // ScanClipbooks, so it must not be read after this assignment.
    c.ActiveClipbookFile = found;
    app.settings.AktivesClipbbook = found;
    Controls& bar = Toolbar(app);
    bar.ClearItems(ClipbookEntryList);
    std::vector<std::string> lines;
    // After a reading error the list keeps what was read before it.
    const bool read = ReadClipbookLines(found, lines);
    for (const std::string& line : lines)
        if (IsHeaderLine(line)) bar.AddItem(ClipbookEntryList, EntryNameOf(line));
    // The item is searched by its text, so its place in the list need not match the scan's index.
    bar.SetSelection(ClipbookList, ItemIndex(bar, ClipbookList, c.ClipbookTitles[index]));
    if (!read) ShowLoadError(app);
}

void InsertClipbookEntry(App& app, const std::string& header) {
    Settings& s = app.settings;
    TextStore& t = app.text;
    const bool indent = s.Einruecken;
    s.Einruecken = false;
    // Every line break of the entry splits the line, as every character
    // is inserted, whatever the typing mode and the Shift key say.
    const bool insertMode = t.InsertMode;
    const bool shift = app.keys.ShiftDown;
    t.InsertMode = true;
    app.keys.ShiftDown = false;
    app.host.SetFocus(app.mainWnd);
    app.host.SetPointer(PointerShape::Hourglass);
    std::vector<std::string> lines;
    // The whole file is read before anything is typed: a reading error leaves the text untouched
    // and ends in a beep.
    const bool read = ReadClipbookLines(app.clipbooks.ActiveClipbookFile, lines);
    if (read) {
        std::size_t i = 0;
        // The header as the list shows it: without the blanks around it.
        while (i < lines.size() && !(IsHeaderLine(lines[i]) && TrimBlanks(lines[i]) == header)) ++i;
        // Steps over the header. Without a match i is already at the end and nothing is typed; of
        // two entries with the same name the first is taken.
        for (++i; i < lines.size(); ++i) {
            const EntryLine e = ReadEntryLine(lines[i]);
            if (e.kind == EntryLineKind::End) break;
            if (e.kind == EntryLineKind::Skipped) continue;
            TypeString(app, ExpandTabs(e.text, t.TabSize));
            // With the entry lines "abc__" and "def", the first is typed as "abc" without a break,
            // so "abcdef" comes out as one line.
            if (e.lineBreak) HandleChar(app, CodeEnter);
        }
    }
    s.Einruecken = indent;
    t.InsertMode = insertMode;
    app.keys.ShiftDown = shift;
    app.host.SetPointer(PointerShape::Arrow);
    if (!read) app.host.Beep();
}

void ClipbookListChosen(App& app, int listId) {
    Controls& bar = Toolbar(app);
    const int index = bar.GetSelection(listId);
    std::string text;
    if (index < 0 || !bar.ItemText(listId, index, text)) return;
    // ActivateClipbook strips one final ".CBK", so it is added here even to a title that ends in
    // ".CBK" itself.
    if (listId == ClipbookList)
        ActivateClipbook(app, app.clipbooks.ClipbookDir + text + ".CBK");
    else if (listId == ClipbookEntryList)
        InsertClipbookEntry(app, ":" + text + ":");
}

}  // namespace vrk
