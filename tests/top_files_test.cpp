/*
 * Tests the list of the 100 top files, first the function that turns stored entries into list
 * items, then the dialog around it. The dialog tests queue selections, clicks and checks on the
 * fake host before calling ShowTopFiles, which works through them in that order and has finished
 * when it returns. What follows the call examines the loaded text, the two file lists in the
 * settings and the messages shown. The files are real ones in the fixture's directory, so sizes,
 * times and spelling come from disk.
 */
#include "files/top_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "files/recent_files.h"
#include "platform/files.h"
#include "tests/load_fixture.h"
#include "text/ansi_case.h"

namespace vrk {
namespace {

TEST(TopListItems, OrderOfUseOrCharacterCodesWithoutFreeEntries) {
    std::array<std::string, 100> entries;
    entries[0] = "c:\\texte\\a.txt";
    entries[1] = " - frei - ";
    entries[2] = "  C:\\B.TXT ";
    entries[3] = "- frei -";
    // Entry 4 stays empty, as do 6 to 98. Empty entries are skipped like the two spellings of the
    // free mark and do not end the list, so entry 99 still appears.
    entries[5] = "a:\\x.txt";
    entries[99] = "/Z\xC4.txt";
    // Items come out trimmed and in lower case, including letters above 127: \xC4 becomes \xE4.
    // Sorting looks at the untouched entries by code, here blank (0x20), '/' (0x2F), 'a' (0x61),
    // 'c' (0x63).
    EXPECT_EQ(TopListItems(entries, false),
              (std::vector<std::string>{"c:\\texte\\a.txt", "c:\\b.txt", "a:\\x.txt", "/z\xE4.txt"}));
    // Sorted by the stored texts: the blanks before C:\B.TXT sort it first.
    EXPECT_EQ(TopListItems(entries, true),
              (std::vector<std::string>{"c:\\b.txt", "/z\xE4.txt", "a:\\x.txt", "c:\\texte\\a.txt"}));
}

class TopFilesTest : public LoadFixture, public ::testing::Test {
protected:
    // Files on disk in mixed case, entered in the list as the program
    // stores them: in lower case.
    void SetUp() override {
        app.settings.TopFiles[0] = Entry("Brief.TXT", "Liebe Anna\r\n");
        app.settings.TopFiles[1] = Entry("Notiz.txt", "Notiz\r\n");
        app.settings.TopFiles[2] = Entry("Alt.txt", "alt\r\n");
        // Never written to disk: this is the missing file of the tests below, and the list shows
        // it as stored because there is no name on disk to take the spelling from.
        app.settings.TopFiles[3] = LowerCaseAnsi(dir.Path("weg.txt"));
    }
    // Writes the file under its mixed-case name but returns the whole path in lower case, so a
    // test sees the disk spelling again only if the dialog looked it up.
    std::string Entry(const std::string& name, const std::string& bytes) {
        return LowerCaseAnsi(dir.Write(name, bytes));
    }
    FakeDialog& Dialog() { return *host.dialogs.back().dialog; }
    // Reads items until ItemText reports that there is none at the index, so the result has the
    // list's current length and order.
    std::vector<std::string> Items(FakeDialog& d) {
        std::vector<std::string> items;
        std::string text;
        for (int i = 0; d.ItemText(IdTopList, i, text); ++i) items.push_back(text);
        return items;
    }
    // Looks at the dialog in the middle of the steps.
    void Check(const std::function<void(FakeDialog&)>& check) {
        // The check is copied into the step, because it runs later, inside ShowTopFiles. Variables
        // it refers to must live until that call returns.
        host.QueueStep([check](FakeDialog& d, const auto&) { check(d); });
    }
};

TEST_F(TopFilesTest, TheListShowsTheNamesAsOnDiskAndOpensTheChosenOne) {
    Check([&](FakeDialog& d) {
        EXPECT_EQ(d.tpl.title, "VRK: TOP-100-Dateien");
        EXPECT_EQ(d.tpl.rect.Width(), 600);
        EXPECT_EQ(d.tpl.rect.Height(), 412);
        EXPECT_EQ(Items(d), (std::vector<std::string>{dir.Path("Brief.TXT"), dir.Path("Notiz.txt"),
                                                      dir.Path("Alt.txt"), LowerCaseAnsi(dir.Path("weg.txt"))}));
        EXPECT_FALSE(d.GetCheck(IdTopSort));
        EXPECT_FALSE(d.IsVisible(IdTopOpen));
        EXPECT_FALSE(d.IsVisible(IdTopOpenRun));
    });
    host.QueueSelect(IdTopList, 1);
    Check([](FakeDialog& d) {
        EXPECT_TRUE(d.IsVisible(IdTopOpen));
        EXPECT_TRUE(d.IsVisible(IdTopOpenRun));
        // "Notiz" and the line end \r\n make 5 + 2 = 7 bytes.
        EXPECT_EQ(d.GetText(IdTopSize), "7");
        // Eight characters of time come first, then the German suffix.
        EXPECT_EQ(d.GetText(IdTopTime).substr(8), " Uhr");
    });
    host.QueueClick(IdTopOpen);
    ShowTopFiles(app);

    EXPECT_EQ(Text(), std::vector<std::string>{"Notiz"});
    EXPECT_EQ(app.text.CurrentFileName, dir.Path("Notiz.txt"));
    // The recent files keep the spelling from disk, while the top list stores lower case. The
    // opened file moves from entry 1 to entry 0 there and pushes the former first one down.
    EXPECT_EQ(app.settings.RecentFiles[0], dir.Path("Notiz.txt"));
    EXPECT_EQ(app.settings.TopFiles[0], LowerCaseAnsi(dir.Path("Notiz.txt")));
    EXPECT_EQ(app.settings.TopFiles[1], LowerCaseAnsi(dir.Path("Brief.TXT")));
    EXPECT_TRUE(Shown().empty());
}

TEST_F(TopFilesTest, FileFactsOfABigFileAndOfAMissingOne) {
    app.settings.TopFiles[4] = Entry("gross.bin", std::string(1234567, 'x'));
    app.settings.GermanUi = false;
    host.QueueSelect(IdTopList, 4);
    Check([](FakeDialog& d) {
        // The digits are grouped with dots even though the German interface is switched off.
        EXPECT_EQ(d.GetText(IdTopSize), "1.234.567");
        EXPECT_EQ(d.GetText(IdTopTime).size(), 8u);  // no " Uhr" in English
    });
    // A file that is gone is no error on selection: date, time and attributes read "unbekannt", in
    // the English interface too, and the size is 0.
    host.QueueSelect(IdTopList, 3);
    Check([](FakeDialog& d) {
        EXPECT_EQ(d.GetText(IdTopDate), "unbekannt");
        EXPECT_EQ(d.GetText(IdTopTime), "unbekannt");
        EXPECT_EQ(d.GetText(IdTopAttributes), "unbekannt");
        EXPECT_EQ(d.GetText(IdTopSize), "0");
    });
    // No open button is clicked in this run, so the current file name must survive looking at the
    // entries.
    const std::string kept = app.text.CurrentFileName = "/mein/text.txt";
    ShowTopFiles(app);
    EXPECT_EQ(app.text.CurrentFileName, kept);
}

TEST_F(TopFilesTest, SortingAndCleaningUp) {
    // Selecting first makes the open buttons visible, so that finding them hidden after the sort
    // means something.
    host.QueueSelect(IdTopList, 0);
    host.QueueClick(IdTopSort);
    Check([&](FakeDialog& d) {
        EXPECT_EQ(Items(d), (std::vector<std::string>{dir.Path("Alt.txt"), dir.Path("Brief.TXT"),
                                                      dir.Path("Notiz.txt"), LowerCaseAnsi(dir.Path("weg.txt"))}));
        EXPECT_FALSE(d.IsVisible(IdTopOpen));
    });
    // Queued as a raw step because the file has to vanish while the dialog is open, after the list
    // was filled and before the clean-up click.
    host.QueueStep([&](FakeDialog& d, const auto& deliver) {
        RemoveFile(dir.Path("Brief.TXT"));
        d.UserSelect(IdTopList, 0, deliver);
        d.UserClick(IdTopCleanUp, deliver);
    });
    Check([&](FakeDialog& d) {
        EXPECT_EQ(Items(d), (std::vector<std::string>{dir.Path("Alt.txt"), dir.Path("Notiz.txt")}));
        EXPECT_TRUE(d.IsVisible(IdTopOpen));  // the buttons keep their state
        EXPECT_EQ(d.GetSelection(IdTopList), -1);
    });
    // Nothing is selected now: opening is an internal error.
    host.QueueClick(IdTopOpen);
    ShowTopFiles(app);

    EXPECT_TRUE(app.settings.TopSort);
    // Clean-up frees entries where they are stored, not where they are displayed: Brief.TXT stood
    // second in the sorted list but in entry 0, and weg.txt in entry 3.
    EXPECT_EQ(app.settings.TopFiles[0], "- frei -");
    EXPECT_EQ(app.settings.TopFiles[3], "- frei -");
    EXPECT_EQ(app.settings.TopFiles[99], "- frei -");
    EXPECT_EQ(Shown(), std::vector<std::string>{"VRK 0.9724: Top-100 laden: Interner Fehler bei der Auswahl"});
    EXPECT_TRUE(app.text.CurrentFileName.empty());
}

TEST_F(TopFilesTest, OpenPlusNineFillsTheRecentFilesWithTheRunFromTheChoice) {
    for (std::size_t i = 0; i < app.settings.RecentFiles.size(); ++i)
        app.settings.RecentFiles[i] = "/r" + std::to_string(i + 1);
    // The third-last item of four.
    host.QueueSelect(IdTopList, 1);
    host.QueueClick(IdTopOpenRun);
    ShowTopFiles(app);

    EXPECT_EQ(Text(), std::vector<std::string>{"Notiz"});
    const auto& r = app.settings.RecentFiles;
    EXPECT_EQ(r[0], dir.Path("Notiz.txt"));
    EXPECT_EQ(r[1], dir.Path("Alt.txt"));
    EXPECT_EQ(r[2], LowerCaseAnsi(dir.Path("weg.txt")));
    // The run overwrites the front of the recent files and does not push the others down: three
    // items are left from the choice on, so r[3] is still "/r4". Only the chosen file is loaded;
    // the missing one is entered all the same.
    for (std::size_t i = 3; i < r.size(); ++i) EXPECT_EQ(r[i], "/r" + std::to_string(i + 1));
}

TEST_F(TopFilesTest, AModifiedTextIsKeptOnCancelAndGivenUpOnGoingOn) {
    SetLines({"bearbeitet"});
    app.text.TextModified = true;
    host.QueueClickCaption("&Abbruch");
    ShowTopFiles(app);
    // Cancelling the question ends the call before the list dialog is created.
    EXPECT_EQ(host.dialogs.size(), 1u);  // only the question
    EXPECT_EQ(Shown(), std::vector<std::string>{"VRK 0.9724: Meldung: Sie wollen eine Datei aus den Top-100 laden."});

    // Second round with the text still modified: the question comes first again, so its answer has
    // to be queued ahead of the steps for the list.
    host.QueueClickCaption("&Weiter");
    host.QueueSelect(IdTopList, 2);
    host.QueueClick(IdTopOpen);
    ShowTopFiles(app);
    EXPECT_EQ(Text(), std::vector<std::string>{"alt"});
    EXPECT_FALSE(app.text.TextModified);
}

TEST_F(TopFilesTest, CancelOpensNothing) {
    SetLines({"bleibt"});
    host.QueueSelect(IdTopList, 0);
    host.QueueClick(IdCancel);
    ShowTopFiles(app);
    EXPECT_EQ(Text(), std::vector<std::string>{"bleibt"});
    // Selecting alone, without an open button, must leave the recent files untouched as well.
    EXPECT_TRUE(app.settings.RecentFiles[0].empty());
}

}  // namespace
}  // namespace vrk
