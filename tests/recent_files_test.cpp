/*
 * Tests the two lists of remembered files, the grouping of large numbers and the menu command that
 * reopens a file. RememberFileQuiet puts a name at the head of both lists and removes an older
 * entry for the same file, ignoring case. The recent list holds ten names as they were given, the
 * top list a hundred in lower case. The command tests go on from there to the menu captions, the
 * loaded text and the messages shown.
 */
#include "files/recent_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/menus.h"
#include "files/file_filters.h"
#include "files/top_files.h"
#include "tests/load_fixture.h"
#include "text/ansi_case.h"

namespace vrk {
namespace {

// "1:a;2:b;" for the entries that are not empty.
template <std::size_t N>
std::string Entries(const std::array<std::string, N>& list) {
    // Empty entries are left out but still counted, so a gap stays visible: "a", "", "c" gives
    // "1:a;3:c;".
    std::string s;
    for (std::size_t i = 0; i < N; ++i)
        if (!list[i].empty()) s += std::to_string(i + 1) + ":" + list[i] + ";";
    return s;
}

// Both ends are included. The capital F in the names lets the tests tell the recent list, which
// keeps it, from the top list, which lowers it.
std::vector<std::string> Numbered(int from, int to) {
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i) names.push_back("/t/F" + std::to_string(i) + ".txt");
    return names;
}

TEST(RememberFile, BothListsTakeTheNameAtTheirHead) {
    struct Case {
        const char* what;
        std::vector<std::string> names;  // remembered in this order
        std::string recent;
        std::string top;                 // "" = the recent entries in lower case
    } cases[] = {
        {"one file", {"/Texte/Brief.TXT"}, "1:/Texte/Brief.TXT;", "1:/texte/brief.txt;"},
        {"the same again", {"/Texte/Brief.TXT", "/Texte/Brief.TXT"}, "1:/Texte/Brief.TXT;", "1:/texte/brief.txt;"},
        {"another case is the same file, its case is kept",
         {"/Texte/Brief.TXT", "/a.txt", "/TEXTE/brief.txt"},
         "1:/TEXTE/brief.txt;2:/a.txt;",
         "1:/texte/brief.txt;2:/a.txt;"},
        {"an umlaut differing in case",
         {"/\xC4rger.txt", "/b.txt", "/\xE4rger.TXT"},
         "1:/\xE4rger.TXT;2:/b.txt;",
         "1:/\xE4rger.txt;2:/b.txt;"},
        {"the one in the middle moves up, the others close ranks",
         {"/1", "/2", "/3", "/2"},
         "1:/2;2:/3;3:/1;",
         "1:/2;2:/3;3:/1;"},
    };
    // Each case starts with fresh settings, so the expected lists hold nothing but that case's own
    // names.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings s;
        for (const std::string& name : c.names) RememberFileQuiet(s, name);
        EXPECT_EQ(Entries(s.RecentFiles), c.recent);
        EXPECT_EQ(Entries(s.TopFiles), c.top);
    }
}

TEST(RememberFile, TheEleventhAndTheHundredAndFirstPushTheOldestOut) {
    Settings s;
    for (const std::string& name : Numbered(1, 11)) RememberFileQuiet(s, name);
    // Eleven names meet ten entries, so F1 has dropped out and F2 is last. The top list still has
    // room and keeps f1 as its eleventh entry, index 10.
    EXPECT_EQ(s.RecentFiles.front(), "/t/F11.txt");
    EXPECT_EQ(s.RecentFiles.back(), "/t/F2.txt");
    EXPECT_EQ(s.TopFiles[10], "/t/f1.txt");

    // Together with the first eleven these make 101 names for a hundred entries, which pushes f1
    // out of the top list as well.
    for (const std::string& name : Numbered(12, 101)) RememberFileQuiet(s, name);
    EXPECT_EQ(s.TopFiles.front(), "/t/f101.txt");
    EXPECT_EQ(s.TopFiles.back(), "/t/f2.txt");
    // Remembering one from the middle frees no entry at the end.
    RememberFileQuiet(s, "/t/F50.txt");
    EXPECT_EQ(s.TopFiles.front(), "/t/f50.txt");
    EXPECT_EQ(s.TopFiles.back(), "/t/f2.txt");
    // The name was moved, not added: the gap at its old place is filled by the entries sliding
    // down, so the last one survives.
    EXPECT_EQ(std::count(s.TopFiles.begin(), s.TopFiles.end(), "/t/f50.txt"), 1);
}

TEST(RememberFile, AFreeTopEntryIsTakenLikeAnyOther) {
    Settings s;
    // The placeholder is ordinary text to the list: it is neither overwritten nor skipped but
    // slides down to the second place.
    s.TopFiles[0] = " - frei - ";
    RememberFileQuiet(s, "/a.txt");
    EXPECT_EQ(Entries(s.TopFiles), "1:/a.txt;2: - frei - ;");
}

TEST(FormatThousands, GroupsOfThreeDigits) {
    const std::pair<long long, const char*> cases[] = {
        {0, "0"},          {999, "999"},           {1000, "1.000"},
        {1234, "1.234"},   {123456, "123.456"},    {1234567, "1.234.567"},
        {2147483647, "2.147.483.647"}, {5000000000LL, "5.000.000.000"}, {-1234, "-1.234"},
    };
    // The minus sign does not count as a digit, so -1234 becomes "-1.234", and 5000000000 shows
    // that values beyond 32 bits are kept whole.
    for (const auto& [n, text] : cases) EXPECT_EQ(FormatThousands(n), text) << n;
}

class RecentFileCommandTest : public LoadFixture, public ::testing::Test {
protected:
    std::string MenuCaption(int id) {
        const MenuItem* m = FindMenuItem(app, id);
        // A missing item gives a text of its own, so it cannot be mistaken for an item whose
        // caption is empty.
        return m ? m->caption : "<none>";
    }
};

TEST_F(RecentFileCommandTest, ChoosingAFileInTheFileDialogPutsItIntoTheMenu) {
    BuildMenus(app);
    SelectFilterFor(app, "/home/anna/Brief.txt", true);
    EXPECT_EQ(MenuCaption(124), "&1 /home/anna/Brief.txt");
    EXPECT_EQ(app.settings.TopFiles[0], "/home/anna/brief.txt");
    // Without remember neither list changes.
    SelectFilterFor(app, "/home/anna/Zwei.txt", false);
    // Item 125 belongs to the second entry. With nothing remembered there, only its number remains
    // as the caption.
    EXPECT_EQ(MenuCaption(125), "&2 ");
}

TEST_F(RecentFileCommandTest, AnEntryLoadsItsFileUnderTheNameAsStoredAndMovesToTheHead) {
    BuildMenus(app);
    dir.Write("Brief.TXT", "Liebe Anna\r\n");
    // The entry differs from the file on disk in case, both in the directory and in the name, so
    // loading has to find the file regardless of case.
    const std::string entry = LowerCaseAnsi(dir.Dir()) + "BRIEF.txt";
    app.settings.RecentFiles[0] = "/x/other.txt";
    app.settings.RecentFiles[2] = entry;
    // The command counts entries from 1, so 3 means RecentFiles[2].
    RecentFileCommand(app, 3);
    EXPECT_EQ(Text(), std::vector<std::string>{"Liebe Anna"});
    EXPECT_EQ(app.text.CurrentFileName, entry);
    EXPECT_EQ(app.settings.RecentFiles[0], entry);
    EXPECT_EQ(app.settings.RecentFiles[1], "/x/other.txt");
    // The list was other, empty, entry. Moving the third to the head pushes other down to index 1
    // and the empty one to index 2.
    EXPECT_EQ(app.settings.RecentFiles[2], "");
    EXPECT_EQ(MenuCaption(124), RecentCaption(1, entry));
    EXPECT_TRUE(Shown().empty());
}

TEST_F(RecentFileCommandTest, AMissingOrEmptyEntryIsReportedAndLoadsNothing) {
    SetLines({"bleibt"});
    app.settings.RecentFiles[0] = dir.Path("weg.txt");
    // Entry 1 names a file that was never written, entry 2 is empty. Both give the same message,
    // the second with an empty middle line.
    for (int entry : {1, 2}) {
        RecentFileCommand(app, entry);
        ASSERT_EQ(app.dialogs.shown.size(), 1u);
        const ShownMessage& m = app.dialogs.shown[0];
        EXPECT_TRUE(m.system);
        EXPECT_EQ(m.kind, 3);
        EXPECT_EQ(m.title, "VRK: Meldung");
        EXPECT_EQ(m.lines, (std::vector<std::string>{"Die gew\xE4hlte Datei", app.settings.RecentFiles[entry - 1],
                                                     "existiert nicht mehr!"}));
        app.dialogs.shown.clear();
        EXPECT_EQ(Text(), std::vector<std::string>{"bleibt"});
    }
    // A name whose file is gone is reported but not dropped from the list.
    EXPECT_EQ(app.settings.RecentFiles[0], dir.Path("weg.txt"));
}

TEST_F(RecentFileCommandTest, KeepingTheChangesLoadsNothing) {
    dir.Write("a.txt", "neu\r\n");
    SetLines({"alt"});
    app.text.TextModified = true;
    app.settings.RecentFiles[0] = dir.Path("a.txt");
    // "&Ja" keeps the changes and therefore loads nothing; "&Nein" gives them up. The text is
    // still modified after the first answer, so the question comes again for the second.
    host.QueueClickCaption("&Ja");
    RecentFileCommand(app, 1);
    EXPECT_EQ(Text(), std::vector<std::string>{"alt"});
    host.QueueClickCaption("&Nein");
    RecentFileCommand(app, 1);
    EXPECT_EQ(Text(), std::vector<std::string>{"neu"});
}

}  // namespace
}  // namespace vrk
