// Moving a marked block with the mouse: pressed on it, released elsewhere.
#include "clip/move_block.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/editor_fixture.h"

namespace vrk {
namespace {

using TextLines = std::vector<std::string>;

const TextLines Text = {"eins zwei drei", "vier fuenf", "sechs", "sieben acht"};

class MoveBlockTest : public test::EditorTest {
protected:
    // The pointer goes onto the block (row, col), presses, moves with the
    // button held and lets go over (row, col).
    void DragBlock(std::pair<int, int> from, std::pair<int, int> to) {
        MoveTo(Cell(from.first, from.second));
        Press(Cell(from.first, from.second));
        MoveTo(Cell(from.first, from.second), true);
        MoveTo(Cell(to.first, to.second), true);
        Release(Cell(to.first, to.second));
    }
};

struct MoveCase {
    const char* what;
    int sl, sc, el, ec;  // the block
    std::pair<int, int> from, to;
    TextLines lines;
    std::string where;  // "" when it does not matter
};

TEST_F(MoveBlockTest, TheBlockArrivesWhereTheButtonIsReleased) {
    const int W = TextStore::MaxLineWidth;
    const MoveCase cases[] = {
        {"within its line to an earlier place", 1, 6, 1, 9, {1, 7}, {1, 1},
         {"zweieins  drei", "vier fuenf", "sechs", "sieben acht"}, "line 1 col 5 top 1 first 1"},
        {"within its line to a later place", 1, 1, 1, 4, {1, 2}, {1, 15},
         {" zwei dreieins", "vier fuenf", "sechs", "sieben acht"}, "line 1 col 15 top 1 first 1"},
        {"a piece of a line into a line below", 1, 6, 1, 9, {1, 6}, {3, 1},
         {"eins  drei", "vier fuenf", "zweisechs", "sieben acht"}, "line 3 col 5 top 1 first 1"},
        {"a piece of a line into a line above", 4, 1, 4, 6, {4, 3}, {2, 5},
         {"eins zwei drei", "viersieben fuenf", "sechs", " acht"}, ""},
        {"whole lines down", 1, 1, 2, W, {1, 3}, {4, 1}, {"sechs", "eins zwei drei", "vier fuenf", "sieben acht"}, ""},
        {"whole lines up", 3, 1, 4, W, {4, 2}, {1, 4}, {"sechs", "sieben acht", "eins zwei drei", "vier fuenf"},
         "line 1 col 4 top 1 first 1"},
        {"a column block arrives as whole lines", 1, 1, 2, 4, {2, 2}, {4, 3},
         {" zwei drei", " fuenf", "sechs", "eins", "vier", "sieben acht"}, ""},
        {"a column block up", 3, 2, 4, 3, {4, 2}, {1, 1},
         {"ec", "ie", "eins zwei drei", "vier fuenf", "shs", "sben acht"}, "line 1 col 1 top 1 first 1"},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetText(Text);
        View(1, 1, 1, 1);
        Block(c.sl, c.sc, c.el, c.ec);
        app.text.TextModified = false;
        DragBlock(c.from, c.to);
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(BlockText(), "none");
        if (!c.where.empty()) {
            EXPECT_EQ(Where(), c.where);
        }
        EXPECT_TRUE(app.text.TextModified);
        EXPECT_EQ(app.text.EditCount, 0);
    }
}

TEST_F(MoveBlockTest, AMoveInsertsAlsoInOverwriteMode) {
    SetText(Text);
    app.text.InsertMode = false;
    Block(1, 1, 1, 4);
    DragBlock({1, 2}, {2, 1});
    EXPECT_EQ(Lines(), (TextLines{" zwei drei", "einsvier fuenf", "sechs", "sieben acht"}));
}

TEST_F(MoveBlockTest, APieceThatWrapsItsLineKeepsEveryCharacter) {
    // The drop line is full: typing the piece wraps it onto the line
    // below, which is the block's own line.
    SetText({"aaaa bbbb cccc dddd", "xy zz"});
    app.text.LineWidth = 20;
    Block(2, 1, 2, 2);
    DragBlock({2, 1}, {1, 6});
    std::string all;
    for (const std::string& l : Lines()) all += l + "|";
    EXPECT_EQ(all, "aaaa xybbbb cccc |dddd zz|");
}

TEST_F(MoveBlockTest, NothingMovesOntoTheBlocksOwnLinesOrWithoutRoom) {
    SetMaxLines(app.text, TextStore::LeastMaxLines);
    // A column block let go on one of its lines, beside its columns.
    SetText(Text);
    Block(1, 1, 2, 4);
    DragBlock({1, 2}, {2, 8});
    EXPECT_EQ(Lines(), Text);
    EXPECT_EQ(BlockText(), "1,1-2,4");
    EXPECT_EQ(Where(), "line 1 col 1 top 1 first 1");
    EXPECT_TRUE(app.dialogs.shown.empty());

    // No room for the lines on their way: reported, nothing lost.
    TextLines full(TextStore::LeastMaxLines, "z");
    full[0] = "eins";
    full[1] = "zwei";
    SetText(full);
    Block(1, 1, 2, TextStore::MaxLineWidth);
    DragBlock({1, 1}, {5, 1});
    EXPECT_EQ(app.text.LineCount(), TextStore::LeastMaxLines);
    EXPECT_EQ(app.text.TextLines(1), "eins");
    EXPECT_EQ(app.text.TextLines(5), "z");
    EXPECT_EQ(BlockText(), "lines 1-2");
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.shown[0].lines[0], "Der Speicherplatz ist ersch\xF6pft!");
}

}  // namespace
}  // namespace vrk
