/*
 * Checks marking, finding and deleting text blocks through the editor fixture. A case gives two
 * corners in either order; the test marks them, lets GoToBlockStart order the block and move the
 * cursor, and for a deletion then calls DeleteBlock. Results are compared as lines, a cursor
 * string from Where() and a block string from BlockText(). The last test follows the same block
 * state through the menu, where selecting and clearing must switch the commands.
 */
#include "text/block.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dispatch.h"
#include "app/menus.h"
#include "tests/editor_fixture.h"
#include "text/undo.h"

namespace vrk {
namespace {

// The lengths 11, 6, 0, 12 and 6 matter to the cases: a block from column 7 on shortens the first
// and fourth lines and leaves the others alone.
const std::vector<std::string> Text = {"Erste Zeile", "zweite", "", "vierte Zeile", "f\xFCnfte"};

struct DeleteCase {
    const char* what;
    int startLine, startCol, endLine, endCol;  // as marked, in either order
    std::vector<std::string> want;
    std::string where;  // the cursor afterwards
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its description
// instead of dumping its bytes.
void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.what; }

class DeleteBlockTest : public test::EditorTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteBlockTest, GoesToTheStartAndRemovesTheBlock) {
    const DeleteCase& c = GetParam();
    SetText(Text);
    View(1, 1, 5, 3);
    Block(c.startLine, c.startCol, c.endLine, c.endCol);
    GoToBlockStart(app);
    DeleteBlock(app);
    EXPECT_EQ(Lines(), c.want);
    EXPECT_EQ(Where(), c.where);
    EXPECT_EQ(BlockText(), "none");
    EXPECT_TRUE(app.text.TextModified);
    // The longest length has to be found again after a deletion: cutting from column 7 on takes it
    // from 12 down to 6.
    EXPECT_EQ(app.text.LongestLine(), [&] {
        int longest = 0;
        for (const std::string& l : c.want) longest = std::max(longest, static_cast<int>(l.size()));
        return longest;
    }());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteBlockTest,
    ::testing::Values(
        DeleteCase{"columns of three lines, marked backwards", 4, 8, 2, 3,
                   {"Erste Zeile", "zw", "", "vieile", "f\xFCnfte"}, "line 2 col 3 top 1 first 1"},
        DeleteCase{"columns of one line", 1, 1, 1, 6, {"Zeile", "zweite", "", "vierte Zeile", "f\xFCnfte"},
                   "line 1 col 1 top 1 first 1"},
        DeleteCase{"columns past the end of some lines", 1, 7, 5, 40,
                   {"Erste ", "zweite", "", "vierte", "f\xFCnfte"}, "line 1 col 7 top 1 first 1"},
        DeleteCase{"whole lines in the middle", 2, 1, 3, TextStore::MaxLineWidth,
                   {"Erste Zeile", "vierte Zeile", "f\xFCnfte"}, "line 2 col 1 top 1 first 1"},
        DeleteCase{"whole lines up to the end of the text", 5, TextStore::MaxLineWidth, 3, 1,
                   {"Erste Zeile", "zweite"}, "line 2 col 1 top 1 first 1"},
        DeleteCase{"every line", 1, 1, 5, TextStore::MaxLineWidth, {""}, "line 1 col 1 top 1 first 1"}));

// A plain TEST_F on a parameterized fixture works as long as its body does not call GetParam,
// which has no value here.
TEST_F(DeleteBlockTest, UndoBringsTheDeletedBlockBack) {
    SetText(Text);
    Block(2, 1, 2, 3);
    GoToBlockStart(app);
    DeleteBlock(app);
    ASSERT_EQ(Lines()[1], "ite");
    UndoCommand(app);
    EXPECT_EQ(Lines(), Text);
}

TEST_F(DeleteBlockTest, AColumnFarRightKeepsTheCursorInView) {
    const std::string wide(200, 'w');
    SetText({wide, wide});
    Block(1, 150, 2, 160);
    GoToBlockStart(app);
    DeleteBlock(app);
    // Columns 150 to 160 are eleven characters, so 200 become 189.
    EXPECT_EQ(Lines(), (std::vector<std::string>{std::string(189, 'w'), std::string(189, 'w')}));
    EXPECT_EQ(app.text.CursorCol, 150);
    EXPECT_LE(app.text.CursorScreenCol, app.text.VisibleCols);
}

struct StartCase {
    const char* what;
    int startLine, startCol, endLine, endCol;
    std::string where;
    std::string block;  // the block as left: ordered
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.what; }

class GoToBlockStartTest : public test::EditorTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(GoToBlockStartTest, PutsTheCursorOnTheFirstCharacter) {
    const StartCase& c = GetParam();
    std::vector<std::string> lines;
    for (int i = 1; i <= 60; ++i) lines.push_back("Zeile " + std::to_string(i) + " mit Text");
    lines[39] = std::string(120, 'l');
    SetText(lines);
    View(20, 1, 10, 4);  // the cursor on line 29
    Block(c.startLine, c.startCol, c.endLine, c.endCol);
    GoToBlockStart(app);
    EXPECT_EQ(Where(), c.where);
    EXPECT_EQ(BlockText(), c.block);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GoToBlockStartTest,
    ::testing::Values(
        StartCase{"a block above, marked backwards", 12, 9, 3, 2, "line 3 col 2 top 3 first 1", "3,2-12,9"},
        StartCase{"a block below the window", 50, 5, 52, 7, "line 50 col 5 top 24 first 1", "50,5-52,7"},
        StartCase{"a line block", 31, TextStore::MaxLineWidth, 33, 1, "line 31 col 1 top 20 first 1", "lines 31-33"},
        StartCase{"a start right of the window", 40, 100, 40, 110, "line 40 col 100 top 20 first 25", "40,100-40,110"},
        StartCase{"a start after the end of its line", 25, 30, 25, 35, "line 25 col 18 top 20 first 1", "25,30-25,35"},
        StartCase{"no block", -1, -1, -1, -1, "line 29 col 4 top 20 first 1", "none"}));

TEST_F(GoToBlockStartTest, SelectAllMarksEveryLineAndRefreshesTheCommands) {
    BuildMenus(app);
    SetText(Text);
    app.text.EditCount = 1;  // an edited text has its block commands
    ASSERT_TRUE(host.ShownItem(app.mainWnd, 205));
    DispatchCommand(app, 205);
    EXPECT_EQ(BlockText(), "lines 1-5");
    // Items 205 and 206 trade places: with all lines marked 206 is enabled and 205 is not, and
    // ClearBlock reverses both without a separate menu refresh.
    EXPECT_TRUE(host.ShownItem(app.mainWnd, 206)->enabled);
    EXPECT_FALSE(host.ShownItem(app.mainWnd, 205)->enabled);
    ClearBlock(app);
    EXPECT_EQ(BlockText(), "none");
    EXPECT_FALSE(host.ShownItem(app.mainWnd, 206)->enabled);
    EXPECT_TRUE(host.ShownItem(app.mainWnd, 205)->enabled);
}

}  // namespace
}  // namespace vrk
