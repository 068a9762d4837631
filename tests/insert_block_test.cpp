/*
 * Inserts whole files as blocks before the cursor line and compares the complete text afterwards,
 * along with the cursor, the modified flag and the messages shown. A test sets the text, then the
 * cursor, queues a click if a question will come, and calls InsertFileAsBlock, whose last argument
 * leaves out the first line of the file. Files come from the shared fixtures or are written into
 * the test directory. Covered are character sets, a full store, lines that are too long, a missing
 * file and memory running out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/insert_block.h"
#include "tests/memory_limit.h"
#include "tests/load_fixture.h"

namespace vrk {
namespace {

class InsertBlockTest : public LoadFixture, public ::testing::Test {
protected:
    // Puts the line in the top row of the view with column 1 at the left edge. The fields describe
    // the same position twice, as line and column and as row and screen column, so they have to be
    // changed together.
    void CursorOn(int line) {
        app.text.TopLine = line;
        app.text.CursorRow = 1;
        app.text.FirstCol = app.text.CursorScreenCol = 1;
        app.text.CursorLine = line;
        app.text.CursorCol = 1;
    }
};

using Lines = std::vector<std::string>;

TEST_F(InsertBlockTest, LinesGoBeforeTheCursorLineWhichStaysOnTheFirstOfThem) {
    struct Case {
        std::string file;
        Lines inserted;
    };
    // The last line without a line break comes in too, as does a TAB
    // expanded; a NUL cuts its line.
    for (const Case& c : {Case{"lf.txt", {"erste Zeile", "zweite", "", "vierte"}},
                          Case{"no_final_break.txt", {"eins    zwei", "letzte\x01Zeile"}},
                          Case{"bytes.txt", {"nul", "\xE4\xF6\xFC\xDF \x80\x81\xFF", "CR\rmitten"}}}) {
        SCOPED_TRACE(c.file);
        SetLines({"oben", "unten"});
        CursorOn(2);
        InsertFileAsBlock(app, Fixture(c.file), false);
        Lines expected = {"oben"};
        expected.insert(expected.end(), c.inserted.begin(), c.inserted.end());
        expected.push_back("unten");
        EXPECT_EQ(Text(), expected);
        // The line number stays at 2 while "unten" moves down, so the cursor now stands on the
        // first inserted line.
        EXPECT_EQ(app.text.CursorLine, 2);
        EXPECT_TRUE(app.text.TextModified);
        // The insert sets TextModified but leaves EditCount at 0; the two are separate.
        EXPECT_EQ(app.text.EditCount, 0);
        EXPECT_TRUE(Shown().empty());
    }
}

TEST_F(InsertBlockTest, AUtf8FileComesInAsItsCharacters) {
    struct Case {
        const char* what;
        std::string bytes;
        Lines inserted;
    };
    // "\x9F" and "e" are separate literals because the escape would otherwise take the e as
    // another hex digit. The euro sign E2 82 AC becomes the single cp1252 byte 80. One character
    // without a cp1252 code keeps the whole file as bytes: in the Greek row even C3 A4, which
    // alone would become E4, stays as it is. E4 F6 is not valid UTF-8 and is taken as cp1252.
    const Case cases[] = {
        {"UTF-8", "Gr\xC3\xBC\xC3\x9F" "e\n\xE2\x82\xAC 5\n", {"Gr\xFC\xDF" "e", "\x80 5"}},
        {"with a byte-order mark", "\xEF\xBB\xBF\xC3\x84rger\r\n", {"\xC4rger"}},
        // Characters cp1252 lacks: the bytes as they are, nothing turned into '?'.
        {"with Greek", "\xCE\xB1\xC3\xA4\n", {"\xCE\xB1\xC3\xA4"}},
        {"cp1252", "\xE4\xF6\n", {"\xE4\xF6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLines({"oben", "unten"});
        CursorOn(2);
        InsertFileAsBlock(app, dir.Write("block.txt", c.bytes), false);
        Lines expected = {"oben"};
        expected.insert(expected.end(), c.inserted.begin(), c.inserted.end());
        expected.push_back("unten");
        EXPECT_EQ(Text(), expected);
        EXPECT_TRUE(Shown().empty());
    }
}

TEST_F(InsertBlockTest, TheFirstLineCanBeLeftOut) {
    // A text of one empty line still has a line for the block to go before, which is why an empty
    // string ends the expected result.
    SetLines({""});
    CursorOn(1);
    InsertFileAsBlock(app, Fixture("crlf.txt"), true);
    EXPECT_EQ(Text(), (Lines{"zweite", "", "vierte", ""}));
}

TEST_F(InsertBlockTest, LinesBeyondTheStoreAreCountedAndReported) {
    SetMaxLines(app.text, TextStore::LeastMaxLines);
    Lines text(16000, "alt");
    SetLines(text);
    CursorOn(16000);
    InsertFileAsBlock(app, NumberedFile("many.txt", 30000), false);
    EXPECT_EQ(app.text.LineCount(), TextStore::LeastMaxLines);
    EXPECT_EQ(app.text.TextLines(16000), "Zeile 1");
    EXPECT_EQ(app.text.TextLines(16299), "Zeile 300");
    EXPECT_EQ(app.text.TextLines(16300), "alt");
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.shown[0].lines[0], "Beim Einf\xFCgen des Blocks / Clipboards konnten 29700 Zeilen");
}

TEST_F(InsertBlockTest, TheLongLineQuestionAndThePolicies) {
    struct Case {
        int policy;
        std::string answer;  // "" when no question is asked
        Lines inserted;
        int lineWidth;
    };
    const std::string a45(45, 'A'), a20(20, 'A');
    // Width 20 applied to two lines of 45 characters. The A line has no blank and breaks hard into
    // 20, 20 and 5. The second breaks after its blank at column 18, which stays at the end of the
    // piece, and its 27 C then make 20 and 7.
    const Lines wrapped = {a20, a20, "AAAAA", std::string(17, 'B') + " ", std::string(20, 'C'), std::string(7, 'C')};
    const Lines whole = {a45, std::string(17, 'B') + " " + std::string(27, 'C')};
    // Policy 3 wraps here, although the same setting cuts long lines when a file is loaded.
    // Cutting happens only by the answer "Ab&schneiden", which keeps 17 B, the blank and 2 C, 20
    // characters in all. "&Abbruch" inserts nothing.
    for (const Case& c : {// Without the question the lines are wrapped; fit width then widens to the text.
                          Case{1, "", wrapped, 20}, Case{2, "", wrapped, 20}, Case{3, "", wrapped, 20},
                          Case{4, "&Umbrechen", wrapped, 20}, Case{4, "A&npassen", whole, 45},
                          Case{4, "Ab&schneiden", {a20, std::string(17, 'B') + " CC"}, 20},
                          Case{4, "&Abbruch", {}, 20}}) {
        SCOPED_TRACE(std::to_string(c.policy) + c.answer);
        app.settings.ZeilenUmbruchImmer = c.policy;
        // Set again for each case, because "A&npassen" leaves the width at 45.
        app.text.LineWidth = 20;
        SetLines({"x"});
        CursorOn(1);
        if (!c.answer.empty()) host.QueueClickCaption(c.answer);
        InsertFileAsBlock(app, Fixture("long45.txt"), false);
        Lines expected = c.inserted;
        expected.push_back("x");
        EXPECT_EQ(Text(), expected);
        EXPECT_EQ(app.text.LineWidth, c.lineWidth);
        EXPECT_EQ(Shown().size(), c.answer.empty() ? 0u : 1u);
    }
}

TEST_F(InsertBlockTest, AFileThatCannotBeReadShowsTheAccessError) {
    SetLines({"bleibt"});
    CursorOn(1);
    InsertFileAsBlock(app, dir.Path("fehlt.txt"), false);
    EXPECT_EQ(Text(), Lines{"bleibt"});
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.shown[0].title, "VRK 0.9724: Fehler");
    // rfind with start position 0 can match only at the beginning, so this tests the prefix; the
    // rest of the line is not compared.
    EXPECT_EQ(app.dialogs.shown[0].lines[0].rfind("Fehler 2 ", 0), 0u);
    EXPECT_EQ(app.dialogs.shown[0].lines[1], "beim Dateizugriff f\xFCr Block hinzuladen/Clipboard einf\xFCgen!");
}

// Memory not enough for the lines of a large file: what was read goes
// again, the text is as it was, the message says so, and the program goes
// on.
TEST_F(InsertBlockTest, AFileMemoryCannotHoldLeavesTheTextAsItWas) {
    if (!test::CanLimitMemory) GTEST_SKIP() << "the address sanitizer takes more address space than any limit";
    // 80 MB of lines.
    std::string bytes;
    // 20000 bytes with the line break, times 4000, makes 80,000,000 bytes. The cut below is 70 <<
    // 20, or 73,400,320 bytes, less than the file's lines need.
    const std::string line = std::string(19999, 'x') + "\n";
    for (int i = 0; i < 4000; ++i) bytes += line;
    const std::string name = dir.Write("gross.txt", bytes);
    // Swapping with an empty temporary gives the buffer back; clear() would keep the 80 MB
    // allocated while memory is cut.
    std::string().swap(bytes);
    SetLines({"oben", "unten"});
    CursorOn(2);
    // The checks inside report by returning a sentence, and the first that fails ends the run. An
    // empty string means that all of them held.
    const std::string verdict = test::RunWithMemoryCut(70 << 20, [&]() -> std::string {
        if (InsertFileAsBlock(app, name, false)) return "the insert says lines came in";
        if (Text() != Lines{"oben", "unten"})
            return "the text changed: " + std::to_string(app.text.LineCount()) + " lines";
        if (app.text.CursorLine != 2) return "the cursor moved";
        if (app.text.TextModified) return "the text counts as modified";
        const std::vector<std::string> message = {"Der Arbeitsspeicher ist ersch\xF6pft!",
                                                  "Es wurde nichts eingef\xFCgt, der Text ist unver\xE4ndert."};
        if (app.dialogs.shown.size() != 1 || app.dialogs.shown[0].lines != message)
            return "not the message of memory running out";
        // The four lines of lf.txt and the two already there make 6, which shows that inserting
        // works again after the failure.
        if (!InsertFileAsBlock(app, Fixture("lf.txt"), false) || app.text.LineCount() != 6)
            return "a small file does not come in afterwards";
        return "";
    });
    EXPECT_EQ(verdict, "");
}

}  // namespace
}  // namespace vrk
