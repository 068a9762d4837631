// The twenty block conversions A..T on small texts: what each makes of the
// block's lines, the frame around them and the marks they leave.
#include "transform/block_conversions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dispatch.h"
#include "tests/block_fixture.h"

namespace vrk {
namespace {

// One row of the table: the text before, the block marked in it, the item's letter and the text
// expected after. The two last fields have defaults, so rows give them only where widths matter.
struct ConversionCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    char item;
    std::vector<std::string> before;
    // In the order first line, last line, first column, last column, all counted from 1 and
    // inclusive: {1, 4, 3, 5} turns "abcdef" into "abCDEf".
    BlockRect block;
    std::vector<std::string> after;
    int tabSize = 8;
    // The limit matters for the tab item. At width 20 and tab size 2, a line of 18 characters
    // grows to exactly 20 and is moved, while one of 19 would reach 21 and is left alone.
    int lineWidth = WholeLine;
};

class ConversionTest : public BlockFixture, public ::testing::WithParamInterface<ConversionCase> {};

// The widths are set on the text before the conversion runs, since the items take them from there
// and not as arguments.
TEST_P(ConversionTest, RewritesTheBlock) {
    const ConversionCase& c = GetParam();
    SetLines(c.before);
    app.text.TabSize = c.tabSize;
    app.text.LineWidth = c.lineWidth;
    MarkBlock(c.block);
    ConvertBlock(app, c.item);
    EXPECT_EQ(Lines(), c.after);
    // Holds for rows whose text stays the same as well, such as sorting a single line.
    EXPECT_TRUE(app.text.TextModified);
    EXPECT_TRUE(app.text.BlockActive);
}

// WholeLine as the last column makes the block reach past the line ends, so these constants mark
// complete lines whatever their length.
const BlockRect Lines1to1{1, 1, 1, WholeLine};
const BlockRect Lines1to2{1, 2, 1, WholeLine};
const BlockRect Lines1to3{1, 3, 1, WholeLine};
const BlockRect Lines1to4{1, 4, 1, WholeLine};
const BlockRect Lines1to5{1, 5, 1, WholeLine};

const ConversionCase Cases[] = {
    // Case: only the item's own range changes; bit 0x20 flips.
    {"LowerInternationalLeavesUmlauts", 'A', {"\xC4" "BC xyZ"}, Lines1to1, {"\xC4" "bc xyz"}},
    {"LowerGermanTakesTheMultiplicationSign", 'B', {"\xC4\xD7\xDF\xFF" "AZ@["}, Lines1to1,
     {"\xE4\xF7\xDF\xFF" "az@["}},
    {"UpperInternationalLeavesUmlauts", 'C', {"\xE4" "bc XYz"}, Lines1to1, {"\xE4" "BC XYZ"}},
    {"UpperGermanTakesTheDivisionSign", 'D', {"\xE4\xF7\xDF\xFF" "az`{"}, Lines1to1,
     {"\xC4\xD7\xDF\xFF" "AZ`{"}},
    {"CaseInAColumnBlockBeyondSomeLineEnds", 'D', {"abcdef", "ab", "abcd", ""}, {1, 4, 3, 5},
     {"abCDEf", "ab", "abCD", ""}},
    {"CaseInAColumnBlockStartingAtColumnOne", 'A', {"ABCD", "A"}, {1, 2, 1, 2}, {"abCD", "a"}},

    // Character sets: same length, the umlauts between their two codes.
    {"OemToAnsi", 'E', {"\x84\x94\x81\xE1\x8E" "x"}, Lines1to1, {"\xE4\xF6\xFC\xDF\xC4" "x"}},
    {"AnsiToOem", 'F', {"\xE4\xF6\xFC\xDF\xC4" "x"}, Lines1to1, {"\x84\x94\x81\xE1\x8E" "x"}},
    {"AnsiToOemInColumns", 'F', {"\xE4\xE4\xE4\xE4", "\xE4"}, {1, 2, 2, 3},
     {"\xE4\x84\x84\xE4", "\xE4"}},

    // Sorting: by unsigned bytes, case-sensitive, a prefix first.
    {"SortForward", 'G', {"b", "a", "c", "a"}, Lines1to4, {"a", "a", "b", "c"}},
    {"SortBackward", 'H', {"b", "a", "c", "a"}, Lines1to4, {"c", "b", "a", "a"}},
    {"SortByBytesPrefixFirst", 'G', {"ab", "a", "B", "\xE4", "z", ""}, {1, 6, 1, WholeLine},
     {"", "B", "a", "ab", "z", "\xE4"}},
    {"SortOneLineChangesNothing", 'G', {"z", "a"}, Lines1to1, {"z", "a"}},
    {"SortLeavesLinesOutsideTheBlock", 'G', {"z", "c", "b", "a"}, {2, 3, 1, WholeLine},
     {"z", "b", "c", "a"}},
    {"SortColumnsOfFullLines", 'G', {"x3y", "x1y", "x2y"}, {1, 3, 2, 2}, {"x1y", "x2y", "x3y"}},
    // Ranges of lines that end inside the block move as they are: a line
    // that goes on after the block gets its range filled with blanks, a
    // line ending inside gets it at its end.
    {"SortColumnsForwardOfShortLines", 'G', {"xx9z", "x", "xx1", "xx5q--"}, {1, 4, 3, 4},
     {"xx", "x 1", "xx5q", "xx9z--"}},
    {"SortColumnsBackwardOfShortLines", 'H', {"xx9z", "x", "xx1", "xx5q--"}, {1, 4, 3, 4},
     {"xx9z", "x 5q", "xx1", "xx  --"}},

    // One tab width right and left.
    {"TabRightOnLines", 'I', {"a", "", "abc"}, Lines1to3, {"  a", "  ", "  abc"}, 2, 20},
    {"TabRightSkipsLinesThatWouldPassTheWidth", 'I',
     {std::string(18, 'x'), std::string(19, 'y')}, Lines1to2,
     {"  " + std::string(18, 'x'), std::string(19, 'y')}, 2, 20},
    {"TabRightAtTheBlockColumnAppendsToShortLines", 'I', {"abcdef", "ab", "abc"}, {1, 3, 4, 6},
     {"abc  def", "ab  ", "abc  "}, 2},
    {"TabLeftOnLines", 'J', {"    a", "   b", "      c", ""}, Lines1to4, {"a", "   b", "  c", ""}, 4},
    {"TabLeftAtTheBlockColumn", 'J', {"ab    cd", "ab  cd", "ab", "ab  "}, {1, 4, 3, 9},
     {"abcd", "ab  cd", "ab", "ab  "}, 4},

    // Whole lines, whatever the columns.
    {"KillEmptyLinesKeepsTabs", 'K', {"a", "", "   ", "\t", "b", ""}, {1, 5, 1, WholeLine},
     {"a", "\t", "b", ""}},
    {"KillEmptyLinesOfAColumnBlockTakesWholeLines", 'K', {"a", " ", "b"}, {1, 3, 2, 3}, {"a", "b"}},
    {"KillEmptyLinesOfTheWholeTextLeavesOneLine", 'K', {"  ", "", " "}, Lines1to3, {""}},
    {"TrimRight", 'L', {"  a b  ", "\ta\t ", "   "}, Lines1to3, {"  a b", "\ta\t", ""}},
    {"TrimLeft", 'M', {"  a b  ", " \ta", "   "}, Lines1to3, {"a b  ", "\ta", ""}},
    {"TrimBoth", 'N', {"  a b  ", "x"}, Lines1to2, {"a b", "x"}},
    {"KillDoublettes", 'O', {"a", "a", "b", "a"}, Lines1to4, {"a", "b", "a"}},
    {"KillDoublettesIsCaseSensitive", 'O', {"a", "A", "a ", "a "}, Lines1to4, {"a", "A", "a "}},
    {"KillDoublettesComparesOnlyBlockLines", 'O', {"a", "a", "a", "a"}, {2, 3, 1, WholeLine},
     {"a", "a", "a"}},
    {"KillDoublettesOfARun", 'O', {"x", "x", "x", "y", "y"}, Lines1to5, {"x", "y"}},

    // Hyphenated words: the three continuations, and blanks at the end.
    {"JoinWithTheFirstWordOfAnIndentedLine", 'P', {"Trenn-", "   ung des Textes"}, Lines1to1,
     {"Trennung", "   des Textes"}},
    {"JoinWithASingleWord", 'P', {"Trenn-", "ung"}, Lines1to1, {"Trennung", ""}},
    {"JoinWithAnEmptyLine", 'P', {"Trenn-", ""}, Lines1to1, {"Trenn", ""}},
    {"JoinAfterTrailingBlanks", 'P', {"Trenn-   ", "   ung"}, Lines1to1, {"Trennung", ""}},
    {"JoinCutsTrailingBlanksWithoutHyphen", 'P', {"abc   ", "de", "   "}, Lines1to3,
     {"abc", "de", "   "}},
    {"JoinEveryBlockLine", 'P', {"ein-", "mal zwei-", "drei vier"}, Lines1to2,
     {"einmal", "zweidrei", "vier"}},
    {"JoinALineOfJustAHyphen", 'P', {"-", "x y"}, Lines1to1, {"x", "y"}},

    // Umlauts as two letters and back.
    {"UmlautsToPairs", 'R', {"F\xFC\xDF" "e", "\xC4\xD6\xDC\xE4\xF6\xFC"}, Lines1to2,
     {"Fuesse", "AeOeUeaeoeue"}},
    {"UmlautsToPairsInColumnsGrowsTheLine", 'R', {"\xC4\xC4\xC4", "\xC4"}, {1, 2, 2, 2},
     {"\xC4" "Ae\xC4", "\xC4"}},
    {"PairsToUmlautsWithoutDictionary", 'S', {"Feuer", "Masse", "AE OE UE SS", "AeOeUeaeoeuess"},
     Lines1to4, {"Fe\xFCr", "Ma\xDF" "e", "AE OE UE SS", "\xC4\xD6\xDC\xE4\xF6\xFC\xDF"}},
    {"PairsToUmlautsInColumns", 'S', {"aeae", "sss"}, {1, 2, 1, 2}, {"\xE4" "ae", "\xDF" "s"}},

    // Runs of blanks.
    {"KillDoubleSpaces", 'T', {"a  b   c", "   ", "  a  ", "\t\t", ""}, Lines1to5,
     {"a b c", "", " a ", "\t\t", ""}},
};

// The generator names each test after its row, so a failure shows the case by name instead of by
// its index.
INSTANTIATE_TEST_SUITE_P(Items, ConversionTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

class BlockFrameTest : public BlockFixture {};

// The sample offers work to many items: blanks at the start, a hyphen at a line end, a blank line,
// an umlaut and a letter pair. An item that ran without a block would show in the text. Item Q,
// which has no row in the table above, is run here as well.
TEST_F(BlockFrameTest, WithoutABlockNoItemDoesAnything) {
    for (char item = 'A'; item <= 'T'; ++item) {
        SetLines({"  Trenn-", "ung", "  ", "ung", "\xE4 Ae"});
        ConvertBlock(app, item);
        EXPECT_EQ(Lines(), (std::vector<std::string>{"  Trenn-", "ung", "  ", "ung", "\xE4 Ae"})) << item;
        EXPECT_FALSE(app.text.TextModified) << item;
        // Not even a repaint may be asked for, so the check for a block has to come before any
        // work on the window.
        EXPECT_EQ(host.Find(app.mainWnd)->invalidations, 0) << item;
    }
}

// The text is lower case already, so item A has nothing to change. The frame around the items
// still sets the modified flag, updates the title and repaints; it does not compare the text
// before and after.
TEST_F(BlockFrameTest, MarksTheTextModifiedEvenWhenNothingChanged) {
    SetLines({"abc"});
    MarkBlock(Lines1to1);
    ConvertBlock(app, 'A');
    EXPECT_EQ(Lines(), (std::vector<std::string>{"abc"}));
    EXPECT_TRUE(app.text.TextModified);
    EXPECT_NE(host.WindowTitle(app.mainWnd).find("(bearbeitet) "), std::string::npos)
        << host.WindowTitle(app.mainWnd);
    // The pointer must be the arrow when the conversion is over, whatever shape it had meanwhile.
    EXPECT_EQ(host.pointer, PointerShape::Arrow);
    EXPECT_GT(host.Find(app.mainWnd)->invalidations, 0);
}

TEST_F(BlockFrameTest, OrdersTheBlockAndPutsTheCursorAtItsStart) {
    SetLines({"zzzzzz", "yyyyyy", "xxxxxx", "wwwwww"});
    MarkBlock({3, 2, 5, 3});  // marked from the bottom right upwards
    app.text.CursorRow = 4;
    app.text.CursorScreenCol = 1;
    // Row and screen column were set directly, so the cursor's place in the text has to be brought
    // into step before the conversion uses it.
    SyncCursor(app.text);
    ConvertBlock(app, 'C');
    EXPECT_EQ(Lines(), (std::vector<std::string>{"zzzzzz", "yyYYYy", "xxXXXx", "wwwwww"}));
    EXPECT_EQ(app.text.BlockStartLine, 2);
    EXPECT_EQ(app.text.BlockEndLine, 3);
    EXPECT_EQ(app.text.BlockStartCol, 3);
    EXPECT_EQ(app.text.BlockEndCol, 5);
    EXPECT_EQ(app.text.CursorLine, 2);
    EXPECT_EQ(app.text.CursorCol, 3);
}

TEST_F(BlockFrameTest, TheCursorComesToABlockAboveTheView) {
    std::vector<std::string> lines(60, "text");
    SetLines(lines);
    app.text.TopLine = 40;
    app.text.CursorRow = 3;
    SyncCursor(app.text);
    MarkBlock({10, 12, 1, WholeLine});
    ConvertBlock(app, 'C');
    EXPECT_EQ(app.text.TopLine, 10);
    EXPECT_EQ(app.text.CursorLine, 10);
    EXPECT_EQ(app.text.CursorCol, 1);
    EXPECT_EQ(app.text.TextLines(10), "TEXT");
    EXPECT_EQ(app.text.TextLines(13), "text");
}

// Marks are a string of one digit per character. The block covers columns 2 to 3 only, yet "1111"
// becomes "0000": the marks are made anew for the complete lines, not just for the converted
// range.
TEST_F(BlockFrameTest, CharacterItemsMarkTheirLinesAgain) {
    SetLines({"abcd", "ab"}, {"1111", "22"});
    MarkBlock({1, 2, 2, 3});
    ConvertBlock(app, 'C');
    EXPECT_EQ(Marks(), (std::vector<std::string>{"0000", "00"}));
}

// Here the marks are moved and not made anew. Line "a" came with mark "1" and still has it in
// first place; sorting the text alone would leave "2" beside it.
TEST_F(BlockFrameTest, SortingLinesTakesTheirMarksAlong) {
    SetLines({"b", "c", "a"}, {"2", "3", "1"});
    MarkBlock(Lines1to3);
    ConvertBlock(app, 'G');
    EXPECT_EQ(Lines(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Marks(), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(BlockFrameTest, TabWidthsOnLinesShiftTheMarks) {
    SetLines({"ab", "    cd"}, {"55", "000033"});
    app.text.TabSize = 4;
    MarkBlock(Lines1to2);
    ConvertBlock(app, 'I');
    EXPECT_EQ(Lines(), (std::vector<std::string>{"    ab", "        cd"}));
    // The four blanks put in front get mark 1 each, and the old marks follow behind them, so the
    // mark string stays as long as its line.
    EXPECT_EQ(Marks(), (std::vector<std::string>{"111155", "1111000033"}));
    ConvertBlock(app, 'J');
    // The second run removes four more blanks from "    cd". The line "ab" has none left by then
    // and must pass through it unchanged, marks included.
    ConvertBlock(app, 'J');
    EXPECT_EQ(Lines(), (std::vector<std::string>{"ab", "cd"}));
    EXPECT_EQ(Marks(), (std::vector<std::string>{"55", "33"}));
}

TEST_F(BlockFrameTest, DeletingLinesAgainDoesNotReachBelowTheText) {
    // The block keeps its line numbers after lines went; a second run
    // finds nothing there to delete and the text stays.
    SetLines({"abc", "", " "});
    MarkBlock(Lines1to3);
    app.text.CursorRow = 3;
    SyncCursor(app.text);
    ConvertBlock(app, 'K');
    EXPECT_EQ(Lines(), (std::vector<std::string>{"abc"}));
    EXPECT_EQ(app.text.BlockEndLine, 3);
    ConvertBlock(app, 'K');
    ConvertBlock(app, 'I');
    EXPECT_EQ(Lines(), (std::vector<std::string>{"        abc"}));
    EXPECT_EQ(app.text.TextLines(2), "");
    EXPECT_EQ(app.text.CursorLine, 1);
}

TEST_F(BlockFrameTest, DeletingLinesKeepsTheCursorInTheText) {
    SetLines({"a", "a", "a"});
    MarkBlock({2, 3, 1, WholeLine});
    app.text.CursorRow = 3;
    SyncCursor(app.text);
    ConvertBlock(app, 'O');
    EXPECT_EQ(Lines(), (std::vector<std::string>{"a", "a"}));
    EXPECT_EQ(app.text.CursorLine, 2);
    EXPECT_EQ(app.text.BlockStartLine, 2);
    EXPECT_EQ(app.text.BlockEndLine, 3);
}

TEST_F(BlockFrameTest, MenuIdsRunTheirItems) {
    // The ids follow the item letters from 250 for A: 252 is C, 267 is R and 268 is S. A shift in
    // the menu numbering would run a neighbouring item and give another text.
    const std::pair<int, std::string> ids[] = {{250, "abc"}, {252, "ABC"}, {267, "Ae"}, {268, "\xC4"}};
    for (const auto& [id, result] : ids) {
        // Each id gets an input that its item changes: upper case for 250, lower case for 252, the
        // umlaut for 267 and the letter pair for 268. The last two are each other's reverse.
        SetLines({id == 268 ? "Ae" : id == 267 ? "\xC4" : id == 250 ? "ABC" : "abc"});
        MarkBlock(Lines1to1);
        DispatchCommand(app, id);
        EXPECT_EQ(app.text.TextLines(1), result) << id;
    }
}

}  // namespace
}  // namespace vrk
