/*
 * Drives the editor window with mouse messages and checks what they do to the marked block, the
 * cursor and the view. A gesture is a press, moves with the button held and a release, and its
 * state between messages lives in app.mouse and app.mainWindow. A press beside the block starts a
 * new selection, which scrolls by timer at the window's edge; a press on the block starts moving
 * it instead. BlockText and Where put the outcome into short strings, so a case can state it in
 * one line.
 */
#include "text/mouse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/editor_fixture.h"

namespace vrk {
namespace {

// The window shows 27 rows of 77 columns; a cell's middle is Cell(row, col).
const std::vector<std::string> Text = {"Hallo Welt, hier bin ich", "ab", "eine l\xE4ngere Zeile",
                                       "", "ab   cd", "letzte Zeile"};

using MouseTest = test::EditorTest;

// The block reads "line,col-line,col" with both ends included, "lines a-b" for whole lines, or
// "none".
struct DragCase {
    const char* what;
    int fromRow, fromCol;
    std::vector<std::pair<int, int>> path;  // cells (row, col); col 0: the left margin
    std::string block;
    std::string where;  // the cursor after the release
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of DragCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.what; }

class DragTest : public test::EditorTest, public ::testing::WithParamInterface<DragCase> {};

// Whichever way the mouse went, the release puts the cursor on the block's start, gives up the
// capture and leaves a caret.
TEST_P(DragTest, MarksTheBlockAndGoesToItsStart) {
    const DragCase& c = GetParam();
    SetText(Text);
    std::vector<Point> path;
    for (auto [row, col] : c.path)
        path.push_back(col == 0 ? Point{3, Cell(row, 1).y} : Cell(row, col));
    Drag(Cell(c.fromRow, c.fromCol), path);
    EXPECT_EQ(BlockText(), c.block);
    EXPECT_EQ(Where(), c.where);
    EXPECT_FALSE(app.mainWindow.ButtonHeld);
    EXPECT_FALSE(app.mouse.MarginDrag);
    EXPECT_EQ(host.capture, 0);
    EXPECT_TRUE(host.caretCreated);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DragTest,
    ::testing::Values(
        DragCase{"down and right", 1, 3, {{2, 5}, {3, 7}}, "1,3-3,7", "line 1 col 3 top 1 first 1"},
        DragCase{"up and left, kept in order", 3, 7, {{2, 4}, {1, 3}}, "1,3-3,7", "line 1 col 3 top 1 first 1"},
        DragCase{"back and forth: the last point counts", 1, 2, {{3, 9}, {2, 5}}, "1,2-2,5",
                 "line 1 col 2 top 1 first 1"},
        DragCase{"through the margin: whole lines from then on", 1, 5, {{2, 0}, {3, 6}}, "lines 1-3",
                 "line 1 col 1 top 1 first 1"},
        DragCase{"below the last line: the block ends on it", 5, 2, {{20, 4}}, "5,2-6,4",
                 "line 5 col 2 top 1 first 1"},
        DragCase{"from after the end of a short line: it starts on the next", 2, 10, {{3, 4}}, "3,4-3,10",
                 "line 3 col 4 top 1 first 1"},
        DragCase{"a line block keeps its empty first line", 4, 1, {{4, 0}, {6, 3}}, "lines 4-6",
                 "line 4 col 1 top 1 first 1"},
        DragCase{"moving inside the pressed cell marks that cell", 3, 5, {}, "3,5-3,5",
                 "line 3 col 5 top 1 first 1"}));

TEST_F(MouseTest, DraggingBelowTheWindowScrollsEveryTickUpToTheLastLine) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 40; ++i) lines.push_back("Zeile " + std::to_string(i));
    SetText(lines);
    const Point below{100, 470};  // over the status line, under the last row
    Press(Cell(5, 3));
    MoveTo(Cell(5, 3), true);
    MoveTo(Cell(5, 3), true);
    MoveTo(below, true);
    EXPECT_EQ(app.text.TopLine, 2);
    // Checked before the lookup below, because operator[] would add a missing timer. The extra
    // parentheses there keep the comma in the braces from splitting the macro's arguments.
    ASSERT_EQ(host.timers.count({app.mainWnd, DragTimerId}), 1u);
    EXPECT_EQ((host.timers[{app.mainWnd, DragTimerId}]), 250);
    // The limit of 30 keeps a timer that fails to stop from looping forever; 13 ticks are enough
    // to get from 2 to 15.
    for (int tick = 1; tick <= 30 && host.Tick(DragTimerId); ++tick) {
        EXPECT_LE(app.text.BlockEndLine, 40);
        EXPECT_EQ(app.text.TopLine, std::min(2 + tick, 15));
    }
    // The view stops once the last line has passed the bottom row, and the
    // timer with it.
    EXPECT_EQ(app.text.TopLine, 15);
    EXPECT_EQ(host.timers.count({app.mainWnd, DragTimerId}), 0u);
    // The end column comes from the pointer's position, not the text: "Zeile 40" has 8 characters,
    // yet the block reaches column 11.
    EXPECT_EQ(BlockText(), "5,3-40,11");
    Release(below);
    EXPECT_EQ(Where(), "line 5 col 3 top 5 first 1");
}

// With the view starting at column 11, the fifth cell is column 15. The first visible column
// already counts as the edge, so the move there scrolls to 10 and two ticks go on to 8. The block
// ends at 9, the column that cell showed before the last tick.
TEST_F(MouseTest, DraggingLeftOfAScrolledViewScrollsBack) {
    SetText({std::string(120, 'a'), std::string(120, 'b')});
    View(1, 11, 1, 5);
    Press(Cell(1, 5));
    MoveTo(Cell(1, 5), true);
    MoveTo(Cell(1, 5), true);
    MoveTo(Cell(2, 1), true);
    EXPECT_EQ(app.text.FirstCol, 10);
    host.Tick(DragTimerId);
    host.Tick(DragTimerId);
    EXPECT_EQ(app.text.FirstCol, 8);
    EXPECT_EQ(BlockText(), "1,15-2,9");
}

// Losing the focus must stop the timer as well, or the view would go on scrolling with no button
// held. Unlike after a release, no caret is left.
TEST_F(MouseTest, LosingTheFocusDuringADragEndsIt) {
    SetText(std::vector<std::string>(40, "Zeile"));
    Press(Cell(3, 3));
    MoveTo(Cell(3, 3), true);
    MoveTo(Cell(3, 3), true);
    MoveTo({100, 470}, true);
    ASSERT_EQ(host.timers.count({app.mainWnd, DragTimerId}), 1u);
    Send(MsgKind::KillFocus);
    EXPECT_EQ(host.timers.count({app.mainWnd, DragTimerId}), 0u);
    EXPECT_FALSE(app.mainWindow.ButtonHeld);
    EXPECT_EQ(host.capture, 0);
    EXPECT_FALSE(host.caretCreated);
}

struct WordCase {
    const char* what;
    int row, col;
    bool syntax;  // highlighting and keyword-aware blocks on
    std::string block;
    std::string where;  // after the double-click's release
};

void PrintTo(const WordCase& c, std::ostream* os) { *os << c.what; }

class SelectWordTest : public test::EditorTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(SelectWordTest, MarksTheRunUnderThePointer) {
    const WordCase& c = GetParam();
    SetText({"Hallo Welt, hier", "ab   cd", "s = \"ein Text\";"});
    // One digit for each of the line's 15 characters. The equal digits in columns 6 to 13 form the
    // run that the double-click in column 11 is expected to mark.
    SetMarks(app.text, 3, "002043333333342");
    app.settings.SyntaxHighlightning = c.syntax;
    // Stays on in all cases; a run is taken from the marks when highlighting is on too, otherwise
    // the block follows words.
    app.settings.SyntaxIntelliBlock = true;
    DoubleClick(Cell(c.row, c.col));
    EXPECT_EQ(BlockText(), c.block);
    EXPECT_EQ(Where(), c.where);
}

// A comma and the space after it count as one run. Beyond the end of "ab   cd" nothing is marked
// and the cursor goes to column 8, just after the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectWordTest,
    ::testing::Values(
        WordCase{"a word", 1, 8, false, "1,7-1,10", "line 1 col 7 top 1 first 1"},
        WordCase{"the first word", 1, 1, false, "1,1-1,5", "line 1 col 1 top 1 first 1"},
        WordCase{"a run of spaces", 2, 4, false, "2,3-2,5", "line 2 col 3 top 1 first 1"},
        WordCase{"a comma and a space", 1, 11, false, "1,11-1,12", "line 1 col 11 top 1 first 1"},
        WordCase{"after the end of the line", 2, 20, false, "none", "line 2 col 8 top 1 first 1"},
        WordCase{"the string constant around the pointer", 3, 11, true, "3,6-3,13",
                 "line 3 col 6 top 1 first 1"},
        WordCase{"plain text by words even with syntax", 3, 1, true, "3,1-3,1", "line 3 col 1 top 1 first 1"},
        WordCase{"by words while highlighting is off", 3, 11, false, "3,10-3,13", "line 3 col 10 top 1 first 1"}));

TEST_F(MouseTest, DoubleClickAfterTheWordLeavesTheCursorThereUntilTheRelease) {
    SetText({"eins zwei drei"});
    const Point p = Cell(1, 7);
    Press(p);
    Release(p);
    // Sent without the closing release to see the state in between: the cursor stands at 10, one
    // past the word's last column 9. The release would move it to the word's start.
    Send(MsgKind::LButtonDblClk, 0, p.x, p.y, MkLButton);
    EXPECT_EQ(BlockText(), "1,6-1,9");
    EXPECT_EQ(app.text.CursorCol, 10);
    EXPECT_EQ(app.mainWindow.LastMouseMessage, MsgKind::LButtonDblClk);
}

TEST_F(MouseTest, DoubleClickOnAnEmptyTextSelectsNothing) {
    DoubleClick(Cell(1, 1));
    EXPECT_EQ(BlockText(), "none");
}

TEST_F(MouseTest, ThePointerOverTheBlockIsTheArrow) {
    SetText(Text);
    Block(1, 3, 2, 6);
    MoveTo(Cell(2, 6));
    EXPECT_EQ(host.pointer, PointerShape::Arrow);
    EXPECT_EQ(app.mouse.PointerShape, PointerOverBlock);
    EXPECT_EQ(app.mouse.DragOriginCol, 6);
    EXPECT_EQ(app.mouse.DragOriginLine, 2);
    MoveTo(Cell(2, 7));
    EXPECT_EQ(host.pointer, PointerShape::IBeam);
    EXPECT_EQ(app.mouse.PointerShape, PointerOverText);
    EXPECT_EQ(app.mouse.DragOriginCol, 0);
}

TEST_F(MouseTest, APressOnTheBlockKeepsItWhereverItIsReleased) {
    SetText(Text);
    Drag(Cell(1, 3), {Cell(3, 8)});
    ASSERT_EQ(BlockText(), "1,3-3,8");
    // Released where it was pressed: the block stays, the cursor goes to its start.
    View(1, 1, 5, 2);
    MoveTo(Cell(2, 2));
    MoveTo(Cell(2, 5));
    Press(Cell(2, 5));
    EXPECT_EQ(app.mouse.PointerShape, PointerDraggingBlock);
    EXPECT_EQ(host.pointer, PointerShape::Arrow);
    // Going away and coming back to the pressed cell still counts as a release in place.
    MoveTo(Cell(2, 6), true);
    MoveTo(Cell(2, 5), true);
    Release(Cell(2, 5));
    EXPECT_EQ(BlockText(), "1,3-3,8");
    EXPECT_EQ(Where(), "line 1 col 3 top 1 first 1");
    // Released elsewhere the block moves there: its pieces arrive as lines
    // before the line of the release, and nothing stays marked.
    Press(Cell(2, 5));
    MoveTo(Cell(5, 6), true);
    MoveTo(Cell(6, 9), true);
    Release(Cell(6, 9));
    EXPECT_EQ(BlockText(), "none");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Halt, hier bin ich", "ab", "eigere Zeile", "", "ab   cd",
                                                 "llo We", "", "ne l\xE4n", "letzte Zeile"}));
    EXPECT_EQ(Where(), "line 6 col 9 top 1 first 1");
}

// The block goes with the press already, before the release.
TEST_F(MouseTest, AClickBesideTheBlockClearsIt) {
    SetText(Text);
    Drag(Cell(1, 3), {Cell(3, 8)});
    MoveTo(Cell(5, 2));
    Press(Cell(5, 2));
    EXPECT_EQ(BlockText(), "none");
    Release(Cell(5, 2));
    EXPECT_EQ(Where(), "line 5 col 2 top 1 first 1");
}

// The first click after activation is used up: it neither clears the block nor moves the cursor
// from 6,4, though the same click clears the block in the test above. The flag is reset by then,
// so it covers that one click.
TEST_F(MouseTest, TheClickThatActivatesTheWindowMovesNothing) {
    SetText(Text);
    Drag(Cell(1, 3), {Cell(3, 8)});
    View(1, 1, 6, 4);
    Send(MsgKind::Activate, 0);
    EXPECT_FALSE(host.caretCreated);
    Send(MsgKind::Activate, 1);
    MoveTo(Cell(5, 2));
    Press(Cell(5, 2));
    Release(Cell(5, 2));
    EXPECT_EQ(BlockText(), "1,3-3,8");
    EXPECT_EQ(Where(), "line 6 col 4 top 1 first 1");
    EXPECT_FALSE(app.mainWindow.ActivationClick);
}

}  // namespace
}  // namespace vrk
