// Cut, Copy and Paste through the own clipboard file and the system
// clipboard, for every ClipFormat, with line and column blocks.
#include "clip/clipboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menu_state.h"
#include "app/menus.h"
#include "app/toolbar.h"
#include "tests/key_fixture.h"
#include "tests/memory_limit.h"
#include "tests/scratch_dir.h"
#include "text/block.h"

namespace vrk {
namespace {

// The block corners and cursor columns in the tables count into these lines of 10, 12, 6 and 12
// characters. The short third line lets a column block reach past a line end.
const std::vector<std::string> Text = {"Hallo Welt", "zweite Zeile", "dritte", "vierte Zeile"};

// Starts each test with Text loaded, an empty own clipboard file and no block. Results are mostly
// compared through Describe(): the lines joined by "|", then the cursor as line:column, the top
// line, and "block-" for no block or "block[...]" with its corners.
class ClipboardTest : public test::KeyFixture {
protected:
    ClipboardTest() {
        // The scratch file start-up makes: there, empty.
        app.startup.ClipboardFile = dir.Write("TMPclip.TMP", "");
        app.startup.BlockTempFile = dir.Path("TMPblock.TMP");
        SetLines(Text);
    }
    std::string OwnFile() const { return dir.Read("TMPclip.TMP"); }
    // The own clipboard as a cut or copy of this run left it.
    void OwnClipboard(const std::string& bytes) {
        // The file and the flag belong together: with bytes in the file but the flag unset, a
        // paste under ClipFormat 1 inserts nothing.
        dir.Write("TMPclip.TMP", bytes);
        app.clip.OwnClipboardWritten = true;
    }
    bool PasteEnabled() const {
        // A missing item counts as disabled, so a false result alone does not prove that the menu
        // was built.
        const MenuItem* m = FindMenuItem(app, 203);
        return m && m->enabled;
    }

    ScratchDir dir;
};

struct CutCopyCase {
    const char* what;
    // 1 writes the own file and leaves the system clipboard empty, 2 writes both, 3 writes the
    // system clipboard and leaves the own file alone.
    int format;
    bool cut;
    int sl, sc, el, ec;   // the block
    int line, col;        // the cursor before
    // The first line is a marker: JAUS1JAUS for a piece of one line, even a whole one, JAUS2JAUS
    // for several lines or rows of columns. The rows follow, ended by CR LF. A line too short to
    // reach the block still gives an empty row, so the rectangle keeps its height.
    std::string own;      // the own clipboard file afterwards
    // A piece of one line has no line break here, while rows of a larger block all end with CR LF,
    // the last one too. That final break is what later adds an empty line when the text is pasted
    // from the system clipboard.
    std::string system;   // the system clipboard afterwards ("-": none): with 2 the block too
    std::string after;    // Describe() afterwards
};

TEST_F(ClipboardTest, CutAndCopyByClipFormat) {
    // Columns 1 to W stand for whole lines. Cutting several of them removes the lines, but cutting
    // a single one leaves an empty line behind.
    const int W = TextStore::MaxLineWidth;
    const CutCopyCase cases[] = {
        {"own copy within a line: the block is no longer marked", 2, false, 1, 7, 1, 10, 1, 1,
         "JAUS1JAUS\r\nWelt\r\n", "Welt", "Hallo Welt|zweite Zeile|dritte|vierte Zeile @1:7 top=1 block-"},
        {"own cut within a line", 1, true, 1, 7, 1, 10, 3, 2, "JAUS1JAUS\r\nWelt\r\n", "-",
         "Hallo |zweite Zeile|dritte|vierte Zeile @1:7 top=1 block-"},
        {"own cut of one whole line leaves it empty", 2, true, 2, 1, 2, W, 2, 5, "JAUS1JAUS\r\nzweite Zeile\r\n",
         "zweite Zeile", "Hallo Welt||dritte|vierte Zeile @2:1 top=1 block-"},
        {"own cut of a three-line column block takes the columns", 2, true, 1, 2, 3, 4, 1, 2,
         "JAUS2JAUS\r\nall\r\nwei\r\nrit\r\n", "all\r\nwei\r\nrit\r\n",
         "Ho Welt|zte Zeile|dte|vierte Zeile @1:1 top=1 block-"},
        {"own cut of a column block beyond a line end", 2, true, 2, 8, 3, 12, 2, 8,
         "JAUS2JAUS\r\nZeile\r\n\r\n", "Zeile\r\n\r\n", "Hallo Welt|zweite |dritte|vierte Zeile @2:1 top=1 block-"},
        {"own copy of a line block", 1, false, 2, 1, 3, W, 3, 1, "JAUS2JAUS\r\nzweite Zeile\r\ndritte\r\n", "-",
         "Hallo Welt|zweite Zeile|dritte|vierte Zeile @3:1 top=1 block-"},
        {"own cut of a line block keeps the cursor's line number", 2, true, 1, 1, 2, W, 2, 4,
         "JAUS2JAUS\r\nHallo Welt\r\nzweite Zeile\r\n", "Hallo Welt\r\nzweite Zeile\r\n",
         "dritte|vierte Zeile @2:1 top=1 block-"},
        {"own cut of the last lines: the cursor stays on the text", 2, true, 3, 1, 4, W, 4, 3,
         "JAUS2JAUS\r\ndritte\r\nvierte Zeile\r\n", "dritte\r\nvierte Zeile\r\n",
         "Hallo Welt|zweite Zeile @2:1 top=1 block-"},
        {"system copy within a line keeps the block", 3, false, 1, 7, 1, 10, 2, 1, "", "Welt",
         "Hallo Welt|zweite Zeile|dritte|vierte Zeile @1:7 top=1 block[1:7-1:10]"},
        {"system cut within a line", 3, true, 1, 1, 1, 6, 1, 8, "", "Hallo ",
         "Welt|zweite Zeile|dritte|vierte Zeile @1:1 top=1 block-"},
        {"system copy of a line block: every line ends with CR LF", 3, false, 1, 1, 2, W, 2, 3, "",
         "Hallo Welt\r\nzweite Zeile\r\n", "Hallo Welt|zweite Zeile|dritte|vierte Zeile @1:1 top=1 block-"},
        {"system cut of a column block", 3, true, 2, 2, 4, 4, 4, 1, "", "wei\r\nrit\r\nier\r\n",
         "Hallo Welt|zte Zeile|dte|vte Zeile @2:1 top=1 block-"},
    };
    for (const CutCopyCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetLines(Text);
        // The rows share one fixture, so the modified flag, the own file, its flag and the system
        // clipboard are all put back by hand. Otherwise a row that fails to write something could
        // pass on what the row before it left.
        app.text.TextModified = false;
        app.settings.ClipFormat = c.format;
        app.clip.OwnClipboardWritten = false;
        dir.Write("TMPclip.TMP", "");
        host.hasClipboard = false;
        host.clipboard.clear();
        PlaceCursor(c.line, c.col);
        SetBlock(c.sl, c.sc, c.el, c.ec);
        if (c.cut)
            CutBlock(app);
        else
            CopyBlock(app);
        EXPECT_EQ(OwnFile(), c.own);
        // The flag must follow the file: formats 1 and 2 set it, and format 3 leaves it false
        // because it wrote no own block.
        EXPECT_EQ(app.clip.OwnClipboardWritten, !c.own.empty());
        EXPECT_EQ(host.hasClipboard ? host.clipboard : "-", c.system);
        EXPECT_EQ(Describe(), c.after);
        EXPECT_EQ(app.text.TextModified, c.cut);
    }
}

TEST_F(ClipboardTest, NothingHappensWithoutABlockOrUnderSlashC) {
    for (int format : {1, 2, 3}) {
        SCOPED_TRACE(format);
        app.settings.ClipFormat = format;
        PlaceCursor(1, 3);
        CutBlock(app);
        CopyBlock(app);
        EXPECT_EQ(Describe(), "Hallo Welt|zweite Zeile|dritte|vierte Zeile @1:3 top=1 block-");
        EXPECT_FALSE(app.text.TextModified);
    }
    // From here on a block is marked and foreign text is waiting, so a cut, copy or paste that got
    // through would show in the text, in the block marks or in the system clipboard.
    app.flags.NoClipboard = true;
    host.SetClipboardText("fremd");
    for (int format : {1, 2, 3}) {
        SCOPED_TRACE(format);
        app.settings.ClipFormat = format;
        SetBlock(1, 1, 1, 5);
        CutBlock(app);
        CopyBlock(app);
        PasteBlock(app);
        EXPECT_EQ(Describe(), "Hallo Welt|zweite Zeile|dritte|vierte Zeile @1:3 top=1 block[1:1-1:5]");
        EXPECT_EQ(host.clipboard, "fremd");
    }
}

// Under format 1 a paste inserts nothing while another program's text is on the system clipboard.
// The copy therefore has to empty that clipboard, or the old text would block the paste of the
// block just copied.
TEST_F(ClipboardTest, OnlyTheOwnFormatEmptiesTheSystemClipboard) {
    app.settings.ClipFormat = 1;
    host.SetClipboardText("von anderswo");
    SetBlock(1, 1, 1, 5);
    CopyBlock(app);
    EXPECT_FALSE(host.ClipboardHasText());
    PlaceCursor(4, 1);
    PasteBlock(app);
    EXPECT_EQ(Describe(), "Hallo Welt|zweite Zeile|dritte|Hallovierte Zeile @4:6 top=1 block-");
}

// Which clipboard Paste takes after an own Copy (ClipFormat 2: the own
// file and the system clipboard) and what happened to the system
// clipboard since.
TEST_F(ClipboardTest, PasteTakesTheOwnFileWhileTheSystemClipboardHoldsTheOwnBlock) {
    // The text on the system clipboard decides. While it still matches the own block, format 2
    // prefers the file, since the file knows that the block was columns; foreign text wins over
    // the file under format 2 and stops the paste under format 1.
    struct Case {
        const char* what;
        const char* since;  // "": nothing; "other": another program copies "fremd ";
                            // "clear": the clipboard is emptied; "copy3": an own Copy of "Hallo" with ClipFormat 3
        int format;         // ClipFormat of the paste
        std::string after;
    };
    const Case cases[] = {
        {"the column block keeps its shape", "", 2,
         "Hallo Welt|zweite Zeile|dritte|all|wei|rit|vierte Zeile @4:1 top=1 block-"},
        {"another program's text", "other", 2, "Hallo Welt|zweite Zeile|dritte|fremd vierte Zeile @4:7 top=1 block-"},
        {"an emptied system clipboard", "clear", 2,
         "Hallo Welt|zweite Zeile|dritte|all|wei|rit|vierte Zeile @4:1 top=1 block-"},
        {"own text without the file beside it", "copy3", 2,
         "Hallo Welt|zweite Zeile|dritte|Hallovierte Zeile @4:6 top=1 block-"},
        {"the own format: the own block", "", 1,
         "Hallo Welt|zweite Zeile|dritte|all|wei|rit|vierte Zeile @4:1 top=1 block-"},
        {"the own format: nothing while another program's text is there", "other", 1,
         "Hallo Welt|zweite Zeile|dritte|vierte Zeile @4:1 top=1 block-"},
        {"the system clipboard only: its text, lines with their last break", "", 3,
         "Hallo Welt|zweite Zeile|dritte|all|wei|rit||vierte Zeile @4:1 top=1 block-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLines(Text);
        app.settings.ClipFormat = 2;
        // Gives the copy something foreign to replace, so that the check of the clipboard below
        // proves the copy wrote it.
        host.OtherProgramCopies("alt");
        SetBlock(1, 2, 3, 4);
        CopyBlock(app);
        EXPECT_EQ(host.clipboard, "all\r\nwei\r\nrit\r\n");
        const std::string since = c.since;
        if (since == "other") host.OtherProgramCopies("fremd ");
        if (since == "clear") host.ClearClipboard();
        // The system clipboard now holds "Hallo" while the own file still has the older column
        // block. Both come from this program, so knowing who owns the clipboard is not enough to
        // pick the file.
        if (since == "copy3") {
            app.settings.ClipFormat = 3;
            SetBlock(1, 1, 1, 5);
            CopyBlock(app);
        }
        app.settings.ClipFormat = c.format;
        PlaceCursor(4, 1);
        ClearBlock(app);
        PasteBlock(app);
        EXPECT_EQ(Describe(), c.after);
    }
}

TEST_F(ClipboardTest, CopyThenTextFromAnotherProgram) {
    // With ClipFormat 2 Paste takes the other program's text, with 1 nothing.
    for (int format : {2, 1}) {
        SCOPED_TRACE(format);
        SetLines(Text);
        app.text.TextModified = false;
        app.settings.ClipFormat = format;
        SetBlock(1, 1, 1, 5);
        CopyBlock(app);
        host.OtherProgramCopies("fremd ");
        PlaceCursor(2, 1);
        PasteBlock(app);
        // "fremd " has six characters, so the cursor goes from column 1 to 7. Under format 1 text
        // and cursor stay put, and the older "Hallo" in the own file is not used as a substitute.
        EXPECT_EQ(Describe(), format == 2 ? "Hallo Welt|fremd zweite Zeile|dritte|vierte Zeile @2:7 top=1 block-"
                                          : "Hallo Welt|zweite Zeile|dritte|vierte Zeile @2:1 top=1 block-");
    }
}

// The marker picks the way in. A JAUS1JAUS piece goes in at the cursor, obeys InsertMode and moves
// the cursor past itself: "abc" over "llo" gives "Haabc Welt". Rows under JAUS2JAUS become new
// lines before the cursor line, and the cursor keeps its line number and column. Without a marker
// the first line is text too and must not be dropped as a header.
TEST_F(ClipboardTest, OwnPasteTypesAPieceOfOneLineAndInsertsSeveralLines) {
    struct Case {
        const char* what;
        std::string own;
        bool insertMode;
        int line, col;
        std::string after;
    };
    const Case cases[] = {
        {"one line, inserted", "JAUS1JAUS\r\nabc\r\n", true, 1, 3,
         "Haabcllo Welt|zweite Zeile|dritte|vierte Zeile @1:6 top=1 block-"},
        {"one line, overwriting", "JAUS1JAUS\r\nabc\r\n", false, 1, 3,
         "Haabc Welt|zweite Zeile|dritte|vierte Zeile @1:6 top=1 block-"},
        {"one line after the end: the gap is filled", "JAUS1JAUS\r\nx\r\n", true, 3, 8,
         "Hallo Welt|zweite Zeile|dritte x|vierte Zeile @3:9 top=1 block-"},
        {"control bytes stay characters", "JAUS1JAUS\r\na\x08\x7F\tb\r\n", true, 3, 1,
         "Hallo Welt|zweite Zeile|a\x08\x7F\tbdritte|vierte Zeile @3:6 top=1 block-"},
        {"three pieces become three lines before the cursor line", "JAUS2JAUS\r\nall\r\nwei\r\nrit\r\n", true, 2,
         4, "Hallo Welt|all|wei|rit|zweite Zeile|dritte|vierte Zeile @2:4 top=1 block-"},
        {"a file without a marker line is pasted whole", "erste\r\nzweite\r\n", true, 1, 1,
         "erste|zweite|Hallo Welt|zweite Zeile|dritte|vierte Zeile @1:1 top=1 block-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLines(Text);
        app.settings.ClipFormat = 1;
        app.text.InsertMode = c.insertMode;
        OwnClipboard(c.own);
        PlaceCursor(c.line, c.col);
        // A value other than 0 makes it visible that the paste resets the count.
        app.text.EditCount = 3;
        PasteBlock(app);
        EXPECT_EQ(Describe(), c.after);
        EXPECT_TRUE(app.text.TextModified);
        EXPECT_EQ(app.text.EditCount, 0);
    }
}

TEST_F(ClipboardTest, CutAndPasteRoundTrips) {
    app.settings.ClipFormat = 2;
    // A cut whole line pastes into the current line at the cursor.
    PlaceCursor(2, 1);
    // One whole line is stored as a piece of one line, so it goes in at column 8, between "vierte
    // " and "Zeile", and its 12 characters move the cursor to column 20.
    SetBlock(2, 1, 2, TextStore::MaxLineWidth);
    CutBlock(app);
    PlaceCursor(4, 8);
    PasteBlock(app);
    EXPECT_EQ(Describe(), "Hallo Welt||dritte|vierte zweite ZeileZeile @4:20 top=1 block-");
    // A cut column block pastes as lines, as often as wanted.
    SetLines(Text);
    SetBlock(1, 2, 3, 4);
    CutBlock(app);
    PlaceCursor(4, 1);
    PasteBlock(app);
    // Pasting does not use up the file. The cursor is still on 4:1 after the first paste, so the
    // second set of rows goes in above the first.
    PasteBlock(app);
    EXPECT_EQ(Describe(), "Ho Welt|zte Zeile|dte|all|wei|rit|all|wei|rit|vierte Zeile @4:1 top=1 block-");
}

// The file's content is well formed, marker included; what rules it out is that
// OwnClipboardWritten is still false.
TEST_F(ClipboardTest, TheStartUpScratchFileIsNoClipboard) {
    // Lines in the scratch file, but no cut or copy of this run wrote them.
    dir.Write("TMPclip.TMP", "JAUS1JAUS\r\nalt\r\n");
    app.settings.ClipFormat = 1;
    RefreshMenuState(app);
    EXPECT_FALSE(PasteEnabled());
    PlaceCursor(1, 1);
    PasteBlock(app);
    EXPECT_EQ(Describe(), "Hallo Welt|zweite Zeile|dritte|vierte Zeile @1:1 top=1 block-");
    // The first copy makes it one.
    SetBlock(3, 1, 3, 3);
    CopyBlock(app);
    // There is no RefreshMenuState before this check: the copy itself has to bring the menu item
    // up to date.
    EXPECT_TRUE(PasteEnabled());
}

TEST_F(ClipboardTest, PasteIsEnabledWhenAnotherProgramCopiesText) {
    app.settings.ClipFormat = 3;
    RefreshMenuState(app);
    EXPECT_FALSE(PasteEnabled());
    host.OtherProgramCopies("Text");
    // The change reaches the menu when the posted messages are delivered, so the item is read
    // after this call. The same holds for the emptied clipboard below.
    host.DeliverPosted();
    EXPECT_TRUE(PasteEnabled());
    EXPECT_TRUE(ToolbarButtonShown(app, 807));
    host.ClearClipboard();
    host.DeliverPosted();
    EXPECT_FALSE(PasteEnabled());
}

TEST_F(ClipboardTest, PasteFromTheSystemClipboard) {
    struct Case {
        const char* what;
        // A std::string with an explicit length, because a plain literal would end at the NUL and
        // the case would no longer test it.
        std::string utf8;  // as the other program gives it
        std::string after;
    };
    const Case cases[] = {
        {"one line is typed at the cursor", "neu ", "Hallo Welt|zweite neu Zeile|dritte|vierte Zeile @2:12 top=1 block-"},
        {"a TAB in it becomes spaces", "a\tb", "Hallo Welt|zweite a       bZeile|dritte|vierte Zeile @2:17 top=1 block-"},
        {"umlauts arrive in cp1252", "\xC3\xA4\xE2\x82\xAC", "Hallo Welt|zweite \xE4\x80Zeile|dritte|vierte Zeile @2:10 top=1 block-"},
        {"the text ends at a NUL", std::string("ab\0cd", 5), "Hallo Welt|zweite abZeile|dritte|vierte Zeile @2:10 top=1 block-"},
        {"a line break: lines before the cursor line", "eins\nzwei",
         "Hallo Welt|eins|zwei|zweite Zeile|dritte|vierte Zeile @2:8 top=1 block-"},
        {"a final line break adds an empty line", "eins\n",
         "Hallo Welt|eins||zweite Zeile|dritte|vierte Zeile @2:8 top=1 block-"},
    };
    // The cursor starts on column 8, before "Zeile". A piece without a line break moves it by the
    // characters inserted: "a", seven spaces for the TAB and "b" make nine, so it ends on 17. With
    // a line break the text goes in as whole lines above, a bare LF being enough, and the cursor
    // stays on 2:8.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLines(Text);
        app.settings.ClipFormat = 3;
        host.OtherProgramCopies(c.utf8);
        PlaceCursor(2, 8);
        PasteBlock(app);
        EXPECT_EQ(Describe(), c.after);
        EXPECT_TRUE(app.dialogs.shown.empty());
    }
}

TEST_F(ClipboardTest, SystemPasteReplacesTheBlock) {
    app.settings.ClipFormat = 3;
    host.OtherProgramCopies("Erde");
    PlaceCursor(3, 1);
    SetBlock(1, 7, 1, 10);
    PasteBlock(app);
    EXPECT_EQ(Describe(), "Hallo Erde|zweite Zeile|dritte|vierte Zeile @1:11 top=1 block-");
}

// A full store takes as many pasted lines as the block they replace
// leaves room for; the others are counted and reported, none of the text
// is lost.
TEST_F(ClipboardTest, PastingIntoAFullStoreTakesOnlyTheLinesThereIsRoomFor) {
    SetMaxLines(app.text, TextStore::LeastMaxLines);
    app.settings.ClipFormat = 3;
    struct Case {
        const char* what;
        bool block;              // lines 5-6 marked, to be replaced
        std::vector<std::string> lines;  // lines 2.. afterwards
        std::string message;
    };
    const Case cases[] = {
        {"without a block nothing comes in", false, {"L2", "L3"},
         "Beim Einf\xFCgen des Blocks / Clipboards konnten 3 Zeilen"},
        {"the block's two lines make room for two in their place", true, {"L2", "L3", "L4", "eins", "zwei", "L7"},
         "Beim Einf\xFCgen des Blocks / Clipboards konnten 1 Zeilen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> full;
        for (int i = 1; i <= TextStore::LeastMaxLines; ++i) full.push_back("L" + std::to_string(i));
        SetLines(full);
        app.dialogs.shown.clear();
        host.OtherProgramCopies("eins\nzwei\ndrei");
        PlaceCursor(2, 1);
        if (c.block) SetBlock(5, 1, 6, TextStore::MaxLineWidth);
        PasteBlock(app);
        const TextStore& t = app.text;
        EXPECT_EQ(t.LineCount(), TextStore::LeastMaxLines);
        for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(t.TextLines(static_cast<int>(i) + 2), c.lines[i]);
        // The last line still being in its place shows that nothing was pushed off the end to make
        // room.
        EXPECT_EQ(t.TextLines(TextStore::LeastMaxLines), "L" + std::to_string(TextStore::LeastMaxLines));
        ASSERT_EQ(app.dialogs.shown.size(), 1u);
        EXPECT_EQ(app.dialogs.shown[0].lines[0], c.message);
    }
}

// A text from the system clipboard whose lines do not fit into memory:
// the block it was to replace comes back, the text is as it was, and the
// message says so.
TEST_F(ClipboardTest, APasteMemoryCannotHoldLeavesTheTextAsItWas) {
    if (!test::CanLimitMemory) GTEST_SKIP() << "the address sanitizer takes more address space than any limit";
    app.settings.ClipFormat = 3;
    // The 4000 lines hold 79,996,000 characters, more than the 70 << 20 = 73,400,320 bytes passed
    // to RunWithMemoryCut. A smaller text might fit, and the test would then no longer reach the
    // failure.
    const std::string line = std::string(19999, 'x') + "\r\n";
    host.clipboard.reserve(4000 * line.size());
    for (int i = 0; i < 4000; ++i) host.clipboard += line;
    // The clipboard string is filled directly, so the flag that says it holds text has to be set
    // by hand.
    host.hasClipboard = true;
    PlaceCursor(4, 3);
    SetBlock(2, 1, 3, TextStore::MaxLineWidth);
    const std::string before = Describe();
    // The result comes back as a string: empty for success, otherwise what went wrong. The text is
    // compared first, since a changed text is the worse failure.
    const std::string verdict = test::RunWithMemoryCut(70 << 20, [&]() -> std::string {
        PasteBlock(app);
        if (Describe() != before) return "the text changed: " + Where();
        const std::vector<std::string> message = {"Der Arbeitsspeicher ist ersch\xF6pft!",
                                                  "Es wurde nichts eingef\xFCgt, der Text ist unver\xE4ndert."};
        if (app.dialogs.shown.size() != 1 || app.dialogs.shown[0].lines != message)
            return "not the message of memory running out";
        return "";
    });
    EXPECT_EQ(verdict, "");
}

TEST_F(ClipboardTest, CharactersTheCharacterSetLacksAreReported) {
    app.settings.ClipFormat = 3;
    host.OtherProgramCopies("a\xE2\x86\x92" "b\xE2\x9C\x93");  // an arrow and a check mark
    PlaceCursor(1, 1);
    PasteBlock(app);
    // A character of three UTF-8 bytes becomes one "?", and the message counts characters, so it
    // says 2 and not 6. The text goes in all the same, and four characters move the cursor to
    // column 5.
    EXPECT_EQ(Describe(), "a?b?Hallo Welt|zweite Zeile|dritte|vierte Zeile @1:5 top=1 block-");
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    const ShownMessage& m = app.dialogs.shown[0];
    EXPECT_EQ(m.title, "VRK 0.9724: Meldung");
    EXPECT_EQ(m.lines, (std::vector<std::string>{"Das Clipboard enth\xE4lt 2 Zeichen, die der Zeichensatz von VRK",
                                                 "nicht darstellen kann. Sie werden als \"?\" eingef\xFCgt!"}));
}

TEST_F(ClipboardTest, ALargeTextFromTheSystemClipboardGoesInAsLines) {
    // From 32760 bytes on (its NUL counted) even a text without a line
    // break goes through the own clipboard file, wrapped at the width.
    app.settings.ClipFormat = 3;
    // Narrower than the 32000 characters read at a time, so both limits show: the first 32000 are
    // wrapped into 30000 and 2000, the remaining 759 form a third line, and with the four old
    // lines that makes 7.
    app.text.LineWidth = 30000;
    host.OtherProgramCopies(std::string(32759, 'x'));
    PlaceCursor(1, 1);
    PasteBlock(app);
    // The reader takes at most 32000 characters as one line.
    EXPECT_EQ(app.text.LineCount(), 7);
    EXPECT_EQ(app.text.TextLines(1), std::string(30000, 'x'));
    EXPECT_EQ(app.text.TextLines(2), std::string(2000, 'x'));
    EXPECT_EQ(app.text.TextLines(3), std::string(759, 'x'));
    EXPECT_EQ(app.text.TextLines(4), "Hallo Welt");
    // One byte less is typed into the line (and wrapped there).
    SetLines(Text);
    app.text.LineWidth = TextStore::MaxLineWidth;
    host.OtherProgramCopies(std::string(32758, 'y'));
    PlaceCursor(4, 1);
    PasteBlock(app);
    EXPECT_EQ(app.text.TextLines(3), "dritte");
    EXPECT_EQ(app.text.TextLines(4).substr(0, 3), "yyy");
    std::size_t typed = 0;
    // Adds up all lines from the fourth on, so the check holds wherever the wrapping falls: no
    // character may be lost or added, the 12 of "vierte Zeile" included.
    for (int n = 4; n <= app.text.LineCount(); ++n) typed += app.text.TextLines(n).size();
    EXPECT_EQ(typed, 32758u + std::string("vierte Zeile").size());
}

TEST_F(ClipboardTest, AClipboardFileThatCannotBeWrittenLosesNothing) {
    app.startup.ClipboardFile = dir.Path("no-such-dir/TMPclip.TMP");
    // A multi-line paste would insert the file's old lines: error 4 instead.
    app.settings.ClipFormat = 3;
    // The line break matters: it sends the text through the own clipboard file, which cannot be
    // written here.
    host.OtherProgramCopies("eins\nzwei");
    PlaceCursor(1, 1);
    PasteBlock(app);
    EXPECT_EQ(Describe(), "Hallo Welt|zweite Zeile|dritte|vierte Zeile @1:1 top=1 block-");
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.shown[0].title, "VRK 0.9724: Fehler");
    EXPECT_EQ(app.dialogs.shown[0].lines[0], "Allgemeiner Windows-Speicherfehler!");
    EXPECT_EQ(app.dialogs.shown[0].helpCaption, "&Hilfe");
    EXPECT_EQ(app.dialogs.shown[0].buttons, (std::vector<std::string>{"&Abbruch"}));
    // An own cut that could not keep the block takes nothing away.
    app.settings.ClipFormat = 2;
    SetBlock(2, 1, 3, TextStore::MaxLineWidth);
    CutBlock(app);
    EXPECT_EQ(app.text.LineCount(), 4);
    // Counted over the whole test: the failed paste and the failed cut together gave one beep.
    EXPECT_EQ(host.beeps, 1);
}

// Calls the report directly with error 1, so no failing clipboard is needed. GermanUi switches the
// title, the text and the button caption together.
TEST_F(ClipboardTest, PasteErrorsInEnglish) {
    app.settings.GermanUi = false;
    ReportPasteError(app, 1);
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.shown[0].title, "VRK 0.9724: Error");
    EXPECT_EQ(app.dialogs.shown[0].lines, (std::vector<std::string>{"Access to clipboard denied by system."}));
    EXPECT_EQ(app.dialogs.shown[0].buttons, (std::vector<std::string>{"&Cancel"}));
}

TEST_F(ClipboardTest, KeysAndCommands) {
    struct Case {
        const char* what;
        std::vector<std::string> keys;  // "cmd N" for a command
        std::string after;
    };
    const Case cases[] = {
        {"ctrl+x, ctrl+v", {"C+X", "Down", "C+V"}, "|Hallo Weltzweite Zeile|dritte|vierte Zeile @2:11 top=1 block-"},
        {"ctrl+c, shift+insert", {"C+C", "Down", "S+Ins"}, "Hallo Welt|Hallo Weltzweite Zeile|dritte|vierte Zeile @2:11 top=1 block-"},
        {"shift+delete cuts", {"S+Del"}, "|zweite Zeile|dritte|vierte Zeile @1:1 top=1 block-"},
        {"ctrl+insert toggles the insert mode only", {"C+C", "C+Ins"}, "Hallo Welt|zweite Zeile|dritte|vierte Zeile @1:1 top=1 block-"},
        {"the menu items", {"cmd 201", "Down", "cmd 203"}, "|Hallo Weltzweite Zeile|dritte|vierte Zeile @2:11 top=1 block-"},
        {"the context menu items", {"cmd 271", "Down", "cmd 272"},
         "Hallo Welt|Hallo Weltzweite Zeile|dritte|vierte Zeile @2:11 top=1 block-"},
        {"the toolbar buttons", {"cmd 805", "Down", "cmd 807"}, "|Hallo Weltzweite Zeile|dritte|vierte Zeile @2:11 top=1 block-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLines(Text);
        app.settings.ClipFormat = 2;
        // Needed in each round, since the Ctrl+Insert row turns the insert mode over and the rows
        // after it would otherwise overwrite "zweite Zeile" when they paste.
        app.text.InsertMode = true;
        PlaceCursor(2, 2);
        SetBlock(1, 1, 1, TextStore::MaxLineWidth);
        for (const std::string& k : c.keys) {
            if (k.rfind("cmd ", 0) == 0)
                Send(MsgKind::Command, std::stoi(k.substr(4)));
            else
                Press(k);
        }
        EXPECT_EQ(Describe(), c.after);
    }
}

TEST_F(ClipboardTest, SlashCLocksTheKeys) {
    app.flags.NoClipboard = true;
    app.settings.ClipFormat = 2;
    OwnClipboard("JAUS1JAUS\r\nzzz\r\n");
    PlaceCursor(2, 1);
    SetBlock(1, 1, 1, 5);
    // Shift+Delete belongs here too: with the clipboard locked it must not fall back to deleting
    // the marked block.
    for (const char* key : {"C+X", "C+C", "S+Del"}) Press(key);
    EXPECT_EQ(Describe(), "Hallo Welt|zweite Zeile|dritte|vierte Zeile @2:1 top=1 block[1:1-1:5]");
    ClearBlock(app);
    for (const char* key : {"C+V", "S+Ins"}) Press(key);
    EXPECT_EQ(Describe(), "Hallo Welt|zweite Zeile|dritte|vierte Zeile @2:1 top=1 block-");
}

}  // namespace
}  // namespace vrk
