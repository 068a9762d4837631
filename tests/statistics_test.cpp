/*
 * Checks how a text is counted and how the counts are worded in the statistics dialog. Two plain
 * tests pin down the number format and the word rule. The others use an app on a fake host: they
 * fill its text, mark or clear a block, then call CountText or DiskNote directly or run the whole
 * dialog. The host keeps the dialogs it was shown in host.dialogs, where the tests read the values
 * by control id. A block narrows the count, so it has to be cleared before the whole text is
 * counted again.
 */
#include "tools/statistics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/message_dialog.h"
#include "files/format_thousands.h"
#include "files/save_text.h"
#include "text/block.h"
#include "tests/editor_fixture.h"
#include "tests/scratch_dir.h"

namespace vrk {
namespace {

class StatisticsTest : public test::EditorTest {
protected:
    // The OK click is queued before the dialog opens, since ShowStatistics runs it to its end. The
    // progress window lands in host.dialogs as well, so the result is picked by its number. The
    // next call clears that list, so read the values before running the statistics again.
    const FakeDialog& RunStatistics() {
        host.dialogs.clear();
        host.QueueClick(IdOk);
        ShowStatistics(app);
        for (const auto& r : host.dialogs)
            if (r.dialog->tpl.number == StatisticsDialogNumber) return *r.dialog;
        ADD_FAILURE() << "no statistics dialog";
        return *host.dialogs.back().dialog;
    }
    static std::string Value(const FakeDialog& d, int id) { return d.GetText(id); }
};

// 999 stays as it is and 1000 is the first to get a dot. A minus sign stays outside the grouping:
// -1234 gives -1.234.
TEST(FormatThousands, PutsDotsBetweenGroupsOfThree) {
    struct Case {
        long long n;
        const char* text;
    } cases[] = {{0, "0"},           {999, "999"},           {1000, "1.000"},          {1234, "1.234"},
                 {123456, "123.456"}, {1234567, "1.234.567"}, {16300, "16.300"},
                 {2147483647, "2.147.483.647"}, {-1234, "-1.234"}};
    for (const Case& c : cases) EXPECT_EQ(FormatThousands(c.n), c.text) << c.n;
}

// A run of blanks counts once, and only if text stands before it; a string that is not empty adds
// one. "a  b " has two such runs, after a and after b, and gives 3. The leading run of "  a" adds
// nothing, which leaves 1.
TEST(CountWords, CountsBlankRunsAfterTextPlusOne) {
    struct Case {
        const char* s;
        long long words;
    } cases[] = {{"", 0}, {" ", 1}, {"   ", 1}, {"Hallo", 1}, {"Hallo Welt", 2},
                 {"a  b ", 3}, {"  a", 1}, {"a b c", 3}, {"a ", 2}};
    for (const Case& c : cases) EXPECT_EQ(CountWords(c.s), c.words) << '"' << c.s << '"';
}

TEST_F(StatisticsTest, CountsTheTextTheLineBlockAndTheColumnBlock) {
    struct Case {
        const char* name;
        std::vector<std::string> text;
        // An end column of MaxLineWidth takes whole lines; a smaller one cuts the same columns,
        // both ends included, out of each line. Columns 2 to 4 of "abcdef", "ab" and "a cd ef"
        // leave "bcd", "b" and " cd", with lengths 3, 1 and 3.
        int block[4];  // start line, col, end line, col; 0 for none
        // Lengths are those of the part inside the block, but the line numbers are those of the
        // text. A line that ends before the block's first column counts with length 0.
        int longest, longestLine, shortest, shortestLine;
        // Line breaks are left out of characters, while space adds two bytes for each line: 8
        // characters in four lines take 8 + 4 * 2 = 16. Words are added up line by line, and an
        // empty line gives 0.
        long long characters, space, words;
    } cases[] = {
        {"one line", {"Hallo Welt"}, {0, 0, 0, 0}, 10, 1, 10, 1, 10, 12, 2},
        {"empty text", {""}, {0, 0, 0, 0}, 0, 1, 0, 1, 0, 2, 0},
        {"the first line wins a tie", {"abc", "x", "abc", "y"}, {0, 0, 0, 0}, 3, 1, 1, 2, 8, 16, 4},
        {"line block", {"eins", "zwei drei", "", "vier"}, {2, 1, 3, TextStore::MaxLineWidth}, 9, 2, 0, 3, 9, 13, 2},
        {"column block", {"abcdef", "ab", "a cd ef"}, {1, 2, 3, 4}, 3, 1, 1, 2, 7, 13, 3},
        {"column block beyond the lines", {"ab", "abcdefgh"}, {1, 5, 2, 6}, 2, 2, 0, 1, 2, 6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetText(c.text);
        if (c.block[0]) Block(c.block[0], c.block[1], c.block[2], c.block[3]);
        else ClearBlock(app);
        std::vector<int> seen;
        const TextCounts n = CountText(app.text, [&](int i) { seen.push_back(i); });
        EXPECT_EQ(n.inBlock, c.block[0] != 0);
        EXPECT_EQ(n.longest, c.longest);
        EXPECT_EQ(n.longestLine, c.longestLine);
        EXPECT_EQ(n.shortest, c.shortest);
        EXPECT_EQ(n.shortestLine, c.shortestLine);
        EXPECT_EQ(n.characters, c.characters);
        EXPECT_EQ(n.space, c.space);
        EXPECT_EQ(n.words, c.words);
        // The lines counted carry their numbers in the text.
        const int first = c.block[0] ? c.block[0] : 1;
        // front() and back() need at least one element, so the test stops here if no line was
        // reported.
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.front(), first);
        EXPECT_EQ(seen.back(), c.block[0] ? c.block[2] : app.text.LineCount());
    }
}

// Title, heading and labels follow GermanUi; the values keep their German wording and dots in both
// runs.
TEST_F(StatisticsTest, TheDialogShowsGermanValuesInBothLanguages) {
    for (bool german : {true, false}) {
        SCOPED_TRACE(german);
        app.settings.GermanUi = german;
        SetText({"Hallo Welt"});
        ClearBlock(app);
        app.settings.AutoSave = true;
        app.autosave.AutosaveCount = 1234;
        const FakeDialog& d = RunStatistics();
        EXPECT_EQ(d.tpl.rect.Width(), 550);
        EXPECT_EQ(d.tpl.rect.Height(), 400);
        EXPECT_EQ(d.tpl.title, german ? "Statistik" : "Statistics");
        EXPECT_EQ(Value(d, IdStatHeading), german ? "Statistik-Informationen" : "Statistic information");
        EXPECT_EQ(Value(d, 908), german ? "Zeilen:" : "Lines:");
        // The literal is split after \xFC because a hex escape takes in the hex digits that follow
        // it, and the c of "ck" is one. The free lines are the limit less the lines in use, here
        // 1000000 - 1.
        EXPECT_EQ(Value(d, IdStatLines), "1 St\xFC" "ck, noch 999.999 St\xFC" "ck frei");
        // The longest line comes first, then the shortest; with a single line they are the same.
        EXPECT_EQ(Value(d, IdStatLongest), "Zeile 1 mit 10 Zeichen, Zeile 1 mit 10 Zeichen");
        EXPECT_EQ(Value(d, IdStatWords), "circa 2 St\xFC" "ck");
        EXPECT_EQ(Value(d, IdStatChars), "exakt 10 St\xFC" "ck");
        // A new text has no file: the disk note is empty.
        EXPECT_EQ(Value(d, IdStatSpace), "exakt 12 Bytes, ");
        EXPECT_EQ(Value(d, IdStatAutosaves), "1.234 mal");
    }
}

TEST_F(StatisticsTest, LineCountsAtTheLimitAndInABlock) {
    SetMaxLines(app.text, TextStore::LeastMaxLines);
    std::vector<std::string> lines(TextStore::LeastMaxLines, "x");
    SetText(lines);
    app.settings.AutoSave = false;
    const FakeDialog& full = RunStatistics();
    EXPECT_EQ(Value(full, IdStatLines), "16.300 St\xFC" "ck, noch 0 St\xFC" "ck frei");
    EXPECT_EQ(Value(full, IdStatAutosaves), "(Funktion deaktiviert)");

    SetText(std::vector<std::string>(1234, "ab"));
    Block(10, 1, 1009, 1);
    const FakeDialog& block = RunStatistics();
    EXPECT_EQ(Value(block, IdStatHeading), "Statistik-Informationen \xFC" "ber Blockbereich");
    EXPECT_EQ(Value(block, IdStatLines), "1.000 von 1.234 insgesamt, noch 15.066 St\xFC" "ck frei");
    EXPECT_EQ(Value(block, IdStatChars), "exakt 1.000 St\xFC" "ck");
}

TEST_F(StatisticsTest, OnlyACountOfTheWholeTextRefreshesTheScrollRanges) {
    SetText({"kurz", std::string(100, 'x')});
    // A horizontal range that no longer fits the text.
    FakeHost::Window::Bar& bar = host.Find(app.mainWnd)->hbar;
    bar.max = bar.min;
    Block(1, 1, 1, TextStore::MaxLineWidth);
    RunStatistics();
    EXPECT_FALSE(host.ScrollBarShown(app.mainWnd, false));
    ClearBlock(app);
    RunStatistics();
    EXPECT_TRUE(host.ScrollBarShown(app.mainWnd, false));
}

TEST_F(StatisticsTest, TheProgressFollowsTheTextLineNumbers) {
    SetText(std::vector<std::string>(4, "abc"));
    Block(2, 1, 3, 2);
    RunStatistics();
    // The progress window was opened, titled and closed again.
    bool progress = false;
    for (const auto& r : host.dialogs)
        if (r.dialog->tpl.number == ProgressDialogNumber) {
            progress = true;
            EXPECT_EQ(r.dialog->tpl.title, "Statistik vorbereiten");
            EXPECT_EQ(r.dialog->GetText(IdProgressTitle), "Analysiere Textinhalt...");
            EXPECT_NE(r.dialog->GetText(IdProgressValue).find("75"), std::string::npos);
        }
    EXPECT_TRUE(progress);
    EXPECT_FALSE(app.dialogs.ProgressOpen);
}

TEST_F(StatisticsTest, TheTimesShowWhenTheTextWasLoadedAndLastSaved) {
    ScratchDir dir;
    SetText({"Hallo"});
    app.text.CurrentFileName = dir.Path("brief.txt");
    app.file.LoadedAt = "24.12.2026/17:00:00 Uhr";
    app.file.SavedAt = "(noch nicht)";
    EXPECT_EQ(Value(RunStatistics(), IdStatLoadedSaved), "24.12.2026/17:00:00 Uhr  /  (noch nicht)");
    // Saving writes to CurrentFileName and stamps SavedAt with the host's time; the time of
    // loading stays.
    SaveCommand(app);
    EXPECT_EQ(Value(RunStatistics(), IdStatLoadedSaved), "24.12.2026/17:00:00 Uhr  /  24.12.2026/18:05:00 Uhr");
}

TEST_F(StatisticsTest, TheDiskNoteAsksTheFileSystemInSixtyFourBits) {
    const std::string path = ::testing::TempDir() + "vrk_statistics_note.txt";
    // The temporary stream closes at the end of this statement, so the file is on disk before
    // DiskNote asks about it.
    std::ofstream(path) << "Hallo\n";
    app.text.CurrentFileName = path;
    EXPECT_EQ(DiskNote(app, 12), "Platz im Pfad reicht aus");
    // More than any disk holds: a 32-bit comparison would wrap around.
    EXPECT_EQ(DiskNote(app, 1LL << 62), "Speichermangel im Pfad!");
    // A name without a file behind it gives an empty note, not a shortage.
    app.text.CurrentFileName = path + ".fehlt";
    EXPECT_EQ(DiskNote(app, 12), "");
}

}  // namespace
}  // namespace vrk
