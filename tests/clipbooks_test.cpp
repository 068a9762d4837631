// The clipbooks: scanning the CLIPBOOK folder, activating one through the
// toolbar list, inserting entries, the block's context menu, adding a
// block in the dialog and writing the entry.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/dispatch.h"
#include "app/help.h"
#include "app/main_window.h"
#include "app/message_dialog.h"
#include "app/toolbar.h"
#include "clip/add_to_clipbook.h"
#include "clip/clipbook_format.h"
#include "clip/clipbooks.h"
#include "tests/editor_fixture.h"
#include "tests/fake_host.h"
#include "tests/scratch_dir.h"
#include "text/editor_view.h"
#include "text/text_store.h"

namespace vrk {
namespace {

using Deliver = std::function<void(const DialogEvent&)>;

// Each test starts with its own scratch folder holding an empty CLIPBOOK subfolder. A test writes
// its clipbooks with Book, calls ScanClipbooks so the app learns of them, and then acts through
// the toolbar, a command or a direct call. Results are read back from the text, the toolbar lists,
// the message dialogs and the files. A file written or removed after the scan is not known to the
// app until the next scan, and several tests rely on that.
class ClipbookTest : public test::EditorTest {
protected:
    ClipbookTest() {
        // The toolbar has to exist before a test scans, because the scan fills its two lists and
        // Bar() dereferences the controls of its window unchecked.
        CreateToolbar(app);
        app.env.ProgramDir = dir.Dir();
        std::filesystem::create_directory(dir.Path("CLIPBOOK"));
    }

    // A clipbook file of these lines, each ended by CR LF.
    std::string Book(const std::string& name, const std::vector<std::string>& lines) {
        std::string bytes;
        for (const std::string& l : lines) bytes += l + "\r\n";
        return dir.Write("CLIPBOOK/" + name, bytes);
    }
    std::string Read(const std::string& name) { return dir.Read("CLIPBOOK/" + name); }
    void Cursor(int line, int col) { View(1, 1, line, col); }

    FakeControls& Bar() { return *host.ControlsOf(app.status.ToolbarWnd); }
    // Returns a copy, so a list taken before an action still shows the old state afterwards. The
    // id must belong to a toolbar control, since the result of Find is not checked.
    std::vector<std::string> Items(int id) { return Bar().Find(id)->items; }
    // The user picks an item of a toolbar list, as the host reports it.
    void Choose(int id, const std::string& item) {
        const std::vector<std::string> items = Items(id);
        const auto it = std::find(items.begin(), items.end(), item);
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on
        // without the choice having been made.
        ASSERT_NE(it, items.end()) << item;
        // The selection is set before the message goes out, because the notification carries only
        // the control's id and the handler has to ask the list which item was picked.
        Bar().SetSelection(id, static_cast<int>(it - items.begin()));
        Message m;
        m.kind = MsgKind::Command;
        m.wParam = m.control = id;
        m.notify = NotifySelChange;
        host.Send(app.status.ToolbarWnd, m);
        // Runs whatever the handler posted instead of doing at once, so the caller can check the
        // finished result directly after Choose.
        host.DeliverPosted();
    }
    // The message dialogs shown so far as "title: line|line".
    std::vector<std::string> Messages() {
        std::vector<std::string> out;
        for (const ShownMessage& m : app.dialogs.shown) {
            std::string s = m.title + ":";
            // The first line follows the title after a blank and later ones after a bar: title "T"
            // with lines "a" and "b" gives "T: a|b".
            for (std::size_t i = 0; i < m.lines.size(); ++i) s += (i ? "|" : " ") + m.lines[i];
            out.push_back(s);
        }
        // Emptying the list makes each call report only the messages since the previous one, so a
        // test can check several steps one after another.
        app.dialogs.shown.clear();
        return out;
    }

    ScratchDir dir;
};

// Two entries with comment lines around them. Inserting "Adresse" yields just the street and the
// town: the line ";Kommentar" before the next header belongs to no output.
const std::vector<std::string> Gruss = {"; Gruesse", ":Adresse:", "Hauptstrasse 1", "12345 Stadt",
                                        ";Kommentar", ":Ende:", "Tschuess"};

// The extension counts in either case and only the last suffix is cut, so "html.tags.cbk" is
// listed as "html.tags". The text file and the folder named like a clipbook must both be skipped.
TEST_F(ClipbookTest, ScanListsTheClipbooksByNameAndActivatesTheFirst) {
    Book("b.cbk", {":b1:"});
    Book("A.CBK", {":Zweiter:", "x", "  :Erster:  ", "y"});
    Book("html.tags.cbk", {":t:"});
    dir.Write("CLIPBOOK/notiz.txt", ":n:\r\n");
    std::filesystem::create_directory(dir.Path("CLIPBOOK/ordner.cbk"));
    ScanClipbooks(app);
    const ClipbookState& c = app.clipbooks;
    EXPECT_EQ(c.ClipbookDir, dir.Dir() + "CLIPBOOK/");
    // Titles count from 1 with an empty slot 0, so three clipbooks make four elements. The toolbar
    // list has no such slot, and title n is its item n - 1.
    EXPECT_EQ(c.ClipbookCount, 3);
    EXPECT_EQ(c.ClipbookTitles, (std::vector<std::string>{"", "A", "b", "html.tags"}));
    EXPECT_EQ(Items(ClipbookList), (std::vector<std::string>{"A", "b", "html.tags"}));
    // On a first start the entry list offers the first clipbook at once.
    EXPECT_EQ(c.ActiveClipbookFile, c.ClipbookDir + "A.CBK");
    EXPECT_EQ(app.settings.AktivesClipbbook, c.ClipbookDir + "A.CBK");
    // Entry names are sorted and lose their colons and outer blanks: the file holds Zweiter first
    // and Erster indented.
    EXPECT_EQ(Items(ClipbookEntryList), (std::vector<std::string>{"Erster", "Zweiter"}));
    EXPECT_EQ(Bar().GetSelection(ClipbookList), 0);
    EXPECT_TRUE(Bar().IsEnabled(ClipbookList));
    EXPECT_TRUE(Bar().IsEnabled(ClipbookEntryList));
}

// Scanning one clipbook first makes sure the lists were filled and enabled, so the later checks
// prove that the refresh command clears old state and not merely that nothing was ever set.
TEST_F(ClipbookTest, WithoutClipbooksBothListsAreDisabled) {
    Book("a.cbk", {":x:"});
    ScanClipbooks(app);
    std::filesystem::remove(dir.Path("CLIPBOOK/a.cbk"));
    // Refreshing finds none now: the lists empty and go grey.
    DispatchCommand(app, 359);
    EXPECT_EQ(app.clipbooks.ClipbookCount, 0);
    EXPECT_EQ(app.clipbooks.ActiveClipbookFile, "");
    EXPECT_TRUE(Items(ClipbookList).empty());
    EXPECT_TRUE(Items(ClipbookEntryList).empty());
    EXPECT_FALSE(Bar().IsEnabled(ClipbookList));
    EXPECT_FALSE(Bar().IsEnabled(ClipbookEntryList));
    // Activating a path whose title the last scan did not find must leave no clipbook active.
    ActivateClipbook(app, dir.Path("CLIPBOOK/a.cbk"));
    EXPECT_EQ(app.clipbooks.ActiveClipbookFile, "");
}

// The setting names a clipbook by a full path from wherever the program
// lived then; only its title counts, and only the scanned folder is read.
TEST_F(ClipbookTest, TheSettingIsResolvedByItsTitleInTheFolder) {
    Book("a.cbk", {":a1:"});
    Book("briefe.cbk", {":Anrede:"});
    // This clipbook lies outside the scanned folder and its title matches none inside it. Its
    // entry "geheim" would show up in the list if the path in the setting were opened as it
    // stands.
    ScratchDir elsewhere;
    const std::string outside = elsewhere.Write("fremd.cbk", ":geheim:\r\n");
    const struct {
        std::string setting;
        std::string active;
    } cases[] = {
        {"C:\\VRK\\CLIPBOOK\\BRIEFE.CBK", "briefe.cbk"},
        {"/old/place/CLIPBOOK/briefe.cbk", "briefe.cbk"},
        {outside, "a.cbk"},
        {"", "a.cbk"},
    };
    // The first two settings differ in separators, folder and case, yet both lead to briefe.cbk by
    // title. The last two match no title and end at a.cbk, the first clipbook of the sorted list.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        app.settings.AktivesClipbbook = c.setting;
        ScanClipbooks(app);
        EXPECT_EQ(app.clipbooks.ActiveClipbookFile, app.clipbooks.ClipbookDir + c.active);
        // The scan has already replaced the setting with the resolved path, so the raw value is
        // passed again here to show that a direct activation resolves it by the same rule.
        ActivateClipbook(app, c.setting);
        EXPECT_EQ(app.clipbooks.ActiveClipbookFile, app.clipbooks.ClipbookDir + c.active);
        EXPECT_EQ(app.settings.AktivesClipbbook, app.clipbooks.ClipbookDir + c.active);
        EXPECT_NE(Items(ClipbookEntryList), std::vector<std::string>{"geheim"});
    }
}

TEST_F(ClipbookTest, ChoosingAClipbookFillsTheEntryList) {
    Book("a.cbk", {":a1:"});
    Book("GRUSS.CBK", Gruss);
    ScanClipbooks(app);
    Choose(ClipbookList, "GRUSS");
    EXPECT_EQ(app.clipbooks.ActiveClipbookFile, app.clipbooks.ClipbookDir + "GRUSS.CBK");
    EXPECT_EQ(Items(ClipbookEntryList), (std::vector<std::string>{"Adresse", "Ende"}));
    EXPECT_EQ(Bar().GetSelection(ClipbookList), 1);
}

TEST_F(ClipbookTest, AnUnreadableClipbookIsReported) {
    Book("a.cbk", {":a1:"});
    Book("b.cbk", {":b1:"});
    ScanClipbooks(app);
    std::filesystem::remove(dir.Path("CLIPBOOK/b.cbk"));
    // A folder in place of the file keeps the name present while reading it as a clipbook fails.
    // The title is still in the toolbar list, as no new scan has run.
    std::filesystem::create_directory(dir.Path("CLIPBOOK/b.cbk"));
    Choose(ClipbookList, "b");
    EXPECT_EQ(Messages(), (std::vector<std::string>{"VRK 0.9724: Fehler: Fehler beim Laden des Clipbooks!"}));
    // The entries of a.cbk must not stay in the list, or the user could pick one that does not
    // belong to the clipbook just chosen.
    EXPECT_TRUE(Items(ClipbookEntryList).empty());
}

TEST_F(ClipbookTest, ChoosingAnEntryTypesItAtTheCursorEveryTime) {
    Book("GRUSS.CBK", Gruss);
    ScanClipbooks(app);
    SetText({"vorher"});
    // Columns count from 1, so 7 is the position just behind the six letters of "vorher".
    Cursor(1, 7);
    Choose(ClipbookEntryList, "Adresse");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"vorherHauptstrasse 1", "12345 Stadt", ""}));
    // The same item again inserts the piece a second time.
    Choose(ClipbookEntryList, "Adresse");
    // The first insertion ended with a line break and left the cursor on the empty third line,
    // which is where the second copy begins.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"vorherHauptstrasse 1", "12345 Stadt", "Hauptstrasse 1",
                                                 "12345 Stadt", ""}));
    EXPECT_TRUE(app.text.TextModified);
    EXPECT_EQ(host.pointer, PointerShape::Arrow);
}

// Covers the special lines of an entry. A bare "Hinweis:" ending in a colon is left out, while a
// leading semicolon protects such text and is removed: ";;Hinweis:" gives ";Hinweis:" and ";:X:"
// gives ":X:". The indented ":Naechster:" still counts as a header and ends the entry.
TEST_F(ClipbookTest, InsertingFollowsTheLineTableWithoutIndenting) {
    Book("t.cbk", {":Tabelle:", "Hinweis:", ";;Hinweis:", ";:X:", "  eingerueckt", "a\tb", "ohne Umbruch__",
                   "  :Naechster:", "nicht mehr"});
    ScanClipbooks(app);
    SetText({"    int a;"});
    Cursor(1, 11);
    // With a tab size of 4 the tab after "a" fills up to column 5, which gives "a", three blanks
    // and "b".
    app.text.TabSize = 4;
    // Automatic indenting is on and the current line starts with four blanks. Inserted lines must
    // still keep their own indentation, and the setting must be on again afterwards.
    app.settings.Einruecken = true;
    InsertClipbookEntry(app, ":Tabelle:");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"    int a;;Hinweis:", ":X:", "  eingerueckt", "a   b",
                                                 "ohne Umbruch"}));
    EXPECT_TRUE(app.settings.Einruecken);
    // An indented header is found as the list shows it.
    InsertClipbookEntry(app, ":Naechster:");
    // The trailing "__" of the previous entry suppressed its last line break, so the cursor stayed
    // behind "ohne Umbruch" and the next entry continues on that line.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"    int a;;Hinweis:", ":X:", "  eingerueckt", "a   b",
                                                 "ohne Umbruchnicht mehr", ""}));
}

// In overwrite mode, or with Shift held, Enter would only move down: the
// entry still comes in as its lines.
TEST_F(ClipbookTest, AnEntryKeepsItsLineBreaksInOverwriteMode) {
    Book("GRUSS.CBK", Gruss);
    ScanClipbooks(app);
    // One flag drives both cases: false means overwrite mode without Shift, true means insert mode
    // with Shift held. Both states must be back after the insertion, and "alt" must be pushed
    // down, not overwritten.
    for (const bool shift : {false, true}) {
        SCOPED_TRACE(shift);
        SetText({"alt"});
        Cursor(1, 1);
        app.text.InsertMode = shift;
        app.keys.ShiftDown = shift;
        InsertClipbookEntry(app, ":Adresse:");
        EXPECT_EQ(Lines(), (std::vector<std::string>{"Hauptstrasse 1", "12345 Stadt", "alt"}));
        EXPECT_EQ(app.text.InsertMode, shift);
        EXPECT_EQ(app.keys.ShiftDown, shift);
    }
}

TEST_F(ClipbookTest, AnEntryOfOneJoinedLineInsertsInsideTheLine) {
    Book("t.cbk", {":Ort:", "Berlin, den __"});
    ScanClipbooks(app);
    SetText({"<>"});
    // Column 2 lies between the two brackets. Only the "__" is dropped at the end of the entry;
    // the blank before it is part of the text.
    Cursor(1, 2);
    Choose(ClipbookEntryList, "Ort");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"<Berlin, den >"}));
}

TEST_F(ClipbookTest, AMissingNameOrFileInsertsNothing) {
    Book("t.cbk", {":a:", "text"});
    ScanClipbooks(app);
    SetText({"x"});
    // An unknown name is passed over silently, whereas the removed file below causes one beep.
    // Even on that failure the indent setting and the arrow pointer have to be restored.
    InsertClipbookEntry(app, ":b:");
    EXPECT_EQ(Lines(), std::vector<std::string>{"x"});
    EXPECT_EQ(host.beeps, 0);
    std::filesystem::remove(dir.Path("CLIPBOOK/t.cbk"));
    app.settings.Einruecken = true;
    InsertClipbookEntry(app, ":a:");
    EXPECT_EQ(Lines(), std::vector<std::string>{"x"});
    EXPECT_EQ(host.beeps, 1);
    EXPECT_TRUE(app.settings.Einruecken);
    EXPECT_EQ(host.pointer, PointerShape::Arrow);
}

TEST_F(ClipbookTest, RightClickOnABlockOpensTheContextMenuOnceClipbooksExist) {
    SetText({"abc"});
    Message click;
    click.kind = MsgKind::RButtonDown;
    click.x = click.y = 50;
    click.buttons = MkRButton;
    Book("a.cbk", {":a:"});
    ScanClipbooks(app);
    host.Send(app.mainWnd, click);
    EXPECT_EQ(host.contextMenusShown, 0);  // no block
    // The same click is sent again with a block present, so the block alone makes the difference
    // between no menu and one.
    Block(1, 1, 1, 2);
    host.Send(app.mainWnd, click);
    EXPECT_EQ(host.contextMenusShown, 1);
    EXPECT_TRUE(Messages().empty());
}

// --- appending ------------------------------------------------------------

TEST_F(ClipbookTest, AppendingWritesTheEntryToTheFileTheScanFound) {
    Book("briefe.cbk", {":Anrede:", "Hallo"});
    // The last line has no line break. Appending has to supply one first, or the new header would
    // run into "Zeile ohne Umbruch" and not be recognised.
    dir.Write("CLIPBOOK/ohne.cbk", ":x:\r\nletzte Zeile ohne Umbruch");
    ScanClipbooks(app);
    SetText({"Zeile eins", "Zeile zwei", "drei"});
    Block(1, 7, 2, 10);
    AppendEntry(app, ClipbookFileFor(app, "BRIEFE"), ":Neu:", false);
    EXPECT_EQ(Read("briefe.cbk"), ":Anrede:\r\nHallo\r\n:Neu:\r\neins\r\nzwei\r\n");
    LineBlock(3, 3);
    // The last argument true asks for joined lines, so "drei" is stored with the marker "__".
    AppendEntry(app, ClipbookFileFor(app, "ohne"), ":d:", true);
    EXPECT_EQ(Read("ohne.cbk"), ":x:\r\nletzte Zeile ohne Umbruch\r\n:d:\r\ndrei__\r\n");
    // Still two files: asking for "BRIEFE" found the existing briefe.cbk and did not create a
    // second spelling of it, and no temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path("CLIPBOOK")), std::filesystem::directory_iterator{}), 2);
    EXPECT_TRUE(Messages().empty());
}

// Each refusal must name its reason and leave the file byte for byte as it was. ":schlecht" cannot
// be stored because it starts with a colon without ending in one; the second case fails on an
// entry name that is already taken.
TEST_F(ClipbookTest, AppendingIsRefusedBeforeAnythingIsWritten) {
    const std::vector<std::string> book = {":Anrede:", "Hallo"};
    Book("b.cbk", book);
    ScanClipbooks(app);
    const std::string file = ClipbookFileFor(app, "b");
    const std::string before = Read("b.cbk");
    SetText({"gut", ":schlecht", ":Anrede:", "  :Anrede:"});
    struct Case {
        int from, to;
        std::string header;
        bool noLineBreak;
        std::string message;
    } cases[] = {
        {1, 2, ":Neu:", false,
         "VRK 0.9724: Fehler: Zeile 2 des Blocks l\xE4\xDF" "t sich nicht im Clipbook speichern:|:schlecht"},
        {1, 1, ":Anrede:", false,
         "VRK 0.9724: Fehler: Das Clipbook b enth\xE4lt schon einen Baustein \"Anrede\"!|"
         "Der Block wurde nicht geschrieben."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        LineBlock(c.from, c.to);
        AppendEntry(app, file, c.header, c.noLineBreak);
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(Read("b.cbk"), before);
    }
    app.settings.GermanUi = false;
    LineBlock(3, 3);
    AppendEntry(app, file, ":x:", true);
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "VRK 0.9724: Error: Line 1 of the block cannot be stored in a clipbook:|:Anrede:"});
    // The same block with joining off would be acceptable, so what is reported is the file that
    // does not exist.
    AppendEntry(app, file + ".weg", ":x:", false);
    EXPECT_EQ(Messages(), std::vector<std::string>{"VRK 0.9724: Error: No access to clipbbook|" + file +
                                                   ".weg|possible!"});
    EXPECT_EQ(Read("b.cbk"), before);
}

// The file is made read-only but stays readable, so the checks before writing still pass and the
// write itself fails. This needs an ordinary user account, since root may write regardless of the
// mode bits.
TEST_F(ClipbookTest, AFailedWriteIsReportedAndLeavesTheFile) {
    Book("b.cbk", {":a:", "x"});
    ScanClipbooks(app);
    const std::string file = ClipbookFileFor(app, "b");
    ::chmod(file.c_str(), 0444);
    SetText({"neu"});
    LineBlock(1, 1);
    AppendEntry(app, file, ":n:", false);
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "VRK 0.9724: Fehler: Der Block wurde nicht in das Clipbook geschrieben!"});
    EXPECT_EQ(Read("b.cbk"), ":a:\r\nx\r\n");
}

// The block goes into a clipbook and comes back unchanged when its entry
// is inserted at the start of an empty text.
TEST_F(ClipbookTest, AddedBlocksComeBackUnchanged) {
    // The block gathers lines that mean something in a clipbook: a comment, a closing colon, a
    // trailing "__", an empty line and an indented header. Each has to be stored so that inserting
    // restores it exactly.
    for (const bool noLineBreak : {false, true}) {
        SCOPED_TRACE(noLineBreak);
        // Joined into one line, a line may not start with ":".
        std::vector<std::string> block = {"plain", ";x", "a:", "a__", "", "  :Y:  ", "ende"};
        if (!noLineBreak) block.insert(block.begin() + 1, ":X:");
        // Writing the clipbook afresh in each pass removes the entry of the pass before, whose
        // name would otherwise be refused as already present.
        Book("r.cbk", {":vorher:", "v"});
        ScanClipbooks(app);
        std::vector<std::string> text = block;
        // Inserting an unjoined entry ends with a line break and leaves an empty last line. The
        // extra line makes the text comparable, and the block below leaves it out.
        text.push_back("");
        SetText(text);
        LineBlock(1, static_cast<int>(block.size()));
        AppendEntry(app, ClipbookFileFor(app, "r"), ":Rund:", noLineBreak);
        ASSERT_TRUE(Messages().empty());
        // Activating again reads the file anew, which brings the appended entry into the list that
        // Choose picks from.
        ActivateClipbook(app, app.settings.AktivesClipbbook);
        EXPECT_EQ(Items(ClipbookEntryList), (std::vector<std::string>{"Rund", "vorher"}));
        SetText({""});
        app.text.BlockActive = false;
        // SetText has replaced the lines the block pointed at, so its old bounds are reset along
        // with the flag before anything is inserted.
        app.text.BlockStartLine = app.text.BlockEndLine = app.text.BlockStartCol = app.text.BlockEndCol = -1;
        Cursor(1, 1);
        Choose(ClipbookEntryList, "Rund");
        std::string joined;
        // When joined, the whole block returns as the single line "plain;xa:a__  :Y:  ende": the
        // marker added for joining is gone, but the block's own "__" remains.
        for (const std::string& l : block) joined += l;
        EXPECT_EQ(Lines(), noLineBreak ? std::vector<std::string>{joined} : text);
    }
}

// --- the dialog ------------------------------------------------------------

TEST_F(ClipbookTest, TheDialogShowsThePreviewAndTheActiveClipbook) {
    Book("a.cbk", {":a:"});
    Book("b.cbk", {":b:"});
    ScanClipbooks(app);
    ActivateClipbook(app, ClipbookFileFor(app, "b"));
    SetText({"eins", "zwei"});
    LineBlock(1, 2);
    int focus = 0;
    // The step has to be queued before the command, because it acts while the dialog is open. The
    // focus is noted there, as cancelling gives it back to the main window.
    host.QueueStep([&focus](FakeDialog& d, const Deliver& deliver) {
        focus = d.focusId;
        d.UserClick(IdCancel, deliver);
    });
    DispatchCommand(app, 278);
    ASSERT_EQ(host.dialogs.size(), 1u);
    FakeDialog& d = *host.dialogs[0].dialog;
    EXPECT_EQ(d.tpl.title, "Block zu einem Clipbook zuf\xFCgen");
    EXPECT_EQ(d.tpl.rect.Width(), 530);
    EXPECT_EQ(d.tpl.rect.Height(), 390);
    EXPECT_EQ(d.Find(IdClipbookChoice)->items, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(d.GetText(IdClipbookChoice), "b");
    EXPECT_EQ(d.GetText(IdEntryName), "Neuer Name");
    EXPECT_EQ(d.GetText(IdBlockPreview), "eins\r\nzwei\r\n");
    EXPECT_EQ(focus, IdEntryName);
    EXPECT_NE(d.Find(IdHelpButton), nullptr);
    EXPECT_EQ(Read("b.cbk"), ":b:\r\n");
    EXPECT_EQ(host.focus, app.mainWnd);

    // Language and help button are settled when the dialog is built, so it has to be opened a
    // second time to see the change.
    app.flags.NoHelp = true;
    app.settings.GermanUi = false;
    DispatchCommand(app, 278);
    FakeDialog& english = *host.dialogs.back().dialog;
    EXPECT_EQ(english.tpl.title, "Add block to clipbook");
    EXPECT_EQ(english.GetText(IdEntryName), "New name");
    EXPECT_EQ(english.Find(IdHelpButton), nullptr);
}

TEST_F(ClipbookTest, OkAppendsToTheChosenClipbookAndShowsTheNewEntry) {
    Book("a.cbk", {":a:"});
    Book("briefe.cbk", {":b:"});
    ScanClipbooks(app);
    // The literal is split after \xDF because a hex escape takes in every hex digit that follows,
    // and the "e" of "en" is one.
    SetText({"Mit freundlichen Gr\xFC\xDF" "en", "Anna"});
    LineBlock(1, 2);
    host.QueueStep([](FakeDialog& d, const Deliver& deliver) {
        d.UserSelect(IdClipbookChoice, 1, deliver);
        // The name is typed without colons and with outer blanks; the file must receive ":Gruss:".
        d.SetText(IdEntryName, "  Gruss  ");
        d.UserClick(IdNoLineBreak, deliver);
        // The second click switches the option off again, so the stored lines carry no "__".
        d.UserClick(IdNoLineBreak, deliver);
        d.UserClick(IdOk, deliver);
    });
    AddBlockToClipbook(app);
    EXPECT_EQ(Read("briefe.cbk"), ":b:\r\n:Gruss:\r\nMit freundlichen Gr\xFC\xDF" "en\r\nAnna\r\n");
    EXPECT_EQ(Read("a.cbk"), ":a:\r\n");
    // The active clipbook stays; the entry list is read again.
    EXPECT_EQ(app.clipbooks.ActiveClipbookFile, app.clipbooks.ClipbookDir + "a.cbk");
    ActivateClipbook(app, ClipbookFileFor(app, "briefe"));
    // The sorting ignores case: by character code the capital G would come before "b".
    EXPECT_EQ(Items(ClipbookEntryList), (std::vector<std::string>{"b", "Gruss"}));
    // No clipbook is selected this time, so the entry goes to the active one, which the dialog
    // offers by itself. A name already enclosed in colons must not get a second pair.
    host.QueueStep([](FakeDialog& d, const Deliver& deliver) {
        d.SetText(IdEntryName, ":Zeile:");
        d.UserClick(IdNoLineBreak, deliver);
        d.UserClick(IdOk, deliver);
    });
    LineBlock(2, 2);
    AddBlockToClipbook(app);
    // No activation happens in between: adding to the active clipbook has to refresh the entry
    // list by itself.
    EXPECT_EQ(Items(ClipbookEntryList), (std::vector<std::string>{"b", "Gruss", "Zeile"}));
    EXPECT_EQ(Read("briefe.cbk"),
              ":b:\r\n:Gruss:\r\nMit freundlichen Gr\xFC\xDF" "en\r\nAnna\r\n:Zeile:\r\nAnna__\r\n");
}

TEST_F(ClipbookTest, OkWithoutAClipbookTellsItIsNotAvailable) {
    // The folder is empty, so the dialog opens with no clipbook to choose, and only OK brings the
    // message.
    ScanClipbooks(app);
    SetText({"x"});
    LineBlock(1, 1);
    host.QueueStep([](FakeDialog& d, const Deliver& deliver) { d.UserClick(IdOk, deliver); });
    AddBlockToClipbook(app);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"VRK 0.9724: Fehler: Das Clipbook steht derzeit nicht zur Verf\xFCgung!"});
}

TEST_F(ClipbookTest, APreviewOfALongBlockIsCutOff) {
    std::vector<std::string> lines(40, std::string(1000, 'x'));
    const std::string preview = BlockPreview(lines);
    const std::string tail = "\r\n ... und so weiter / and more ... ";
    // Without this check a preview shorter than the tail would make the unsigned subtraction below
    // wrap around, and substr would throw.
    ASSERT_GT(preview.size(), tail.size());
    EXPECT_EQ(preview.substr(preview.size() - tail.size()), tail);
    // Each line takes 1002 bytes with its CR LF, so 31 whole lines make 31062 bytes before the
    // tail. The other nine lines are left out, and the cut falls between lines.
    EXPECT_EQ(preview.size(), 31 * 1002 + tail.size());
    EXPECT_EQ(BlockPreview({"a", "b"}), "a\r\nb\r\n");
}

TEST_F(ClipbookTest, BlockLinesAreTheBlocksColumnsInEitherDirection) {
    SetText({"abcdef", "gh", "ijklmn"});
    // The block starts at the lower right and ends at the upper left. It still means columns 2 to
    // 5 from top to bottom, and the short line "gh" gives only its "h", without padding.
    Block(3, 5, 1, 2);
    EXPECT_EQ(BlockLines(app.text), (std::vector<std::string>{"bcde", "h", "jklm"}));
    LineBlock(2, 3);
    EXPECT_EQ(BlockLines(app.text), (std::vector<std::string>{"gh", "ijklmn"}));
}

TEST(ClipbookHelp, EveryClipbookMessageHasItsTopic) {
    std::ifstream in(std::string(VRK_RESOURCE_DIR) + "/VRK.HLP", std::ios::binary);
    ASSERT_TRUE(in.good());
    const std::vector<HelpTopic> topics =
        ParseHelpFile(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    // The keys must match the topic titles in the help file, so renaming a topic there means
    // changing it here as well.
    for (const char* key : {"Clipbooks", "Block zum Clipbook hinzuf\xFCgen", "Meldung: Keine Clipbooks vorhanden",
                            "Fehler: beim Laden eines Clipbooks", "Fehler: Clipbook nicht verf\xFCgbar",
                            "Fehler: Kein Zugriff auf Clipbook"}) {
        const HelpTopic* topic = FindHelpTopic(topics, key);
        ASSERT_NE(topic, nullptr) << key;
        EXPECT_FALSE(topic->text.empty()) << key;
    }
}

}  // namespace
}  // namespace vrk
