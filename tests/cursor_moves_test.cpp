/*
 * Checks where the cursor and the view end up after a single step, a word move or a jump to a
 * line, and how the window is brought up to date. The cases are table rows: a test sets the text
 * and the view, clears what the fake host has recorded, makes the move, and compares the position
 * and the recorded scrolls with the row. The jump is also measured against repeated CursorUp and
 * CursorDown, so the two ways of moving have to agree. A last test narrows the line width and
 * looks at the area that scrolls.
 */
#include "text/cursor_moves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/editor_fixture.h"

namespace vrk {
namespace {

// Lets a table row name its move as plain data. The enum is scoped because StepRight, WordLeft and
// WordRight are also the names of the functions called below.
enum class Step { Up, Down, Left, Right, StepRight, WordLeft, WordRight };

// There is no default case, so a new Step without a case here would leave the cursor where it is
// and the row would check an unmoved view.
void Do(App& app, Step s) {
    switch (s) {
    case Step::Up: CursorUp(app); break;
    case Step::Down: CursorDown(app); break;
    case Step::Left: CursorLeft(app); break;
    case Step::Right: CursorRight(app); break;
    case Step::StepRight: StepRight(app); break;
    case Step::WordLeft: WordLeft(app); break;
    case Step::WordRight: WordRight(app); break;
    }
}

std::vector<std::string> Numbered(int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back("Zeile " + std::to_string(i));
    return lines;
}

// Wider than the 77 visible columns, so moves along it have to scroll sideways. The cursor
// position after its end is column 101.
const std::string Long100(100, 'x');

struct StepCase {
    const char* what;
    std::vector<std::string> lines;
    int top, first, row, screenCol;
    Step step;
    std::string want;  // the cursor and the view afterwards
    int scrolledBy;    // the picture moved down (+) or up (-) by this many pixels, 0: not moved
};

// GoogleTest finds this overload through the namespace of StepCase and then names a failing case
// by its description instead of dumping its bytes.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.what; }

class CursorStepTest : public test::EditorTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(CursorStepTest, MovesTheCursorAndTheView) {
    const StepCase& c = GetParam();
    SetText(c.lines);
    View(c.top, c.first, c.row, c.screenCol);
    // Setting up the text and view must not count, so the record starts empty just before the
    // move.
    host.scrolls.clear();
    Do(app, c.step);
    EXPECT_EQ(Where(), c.want);
    const TextStore& t = app.text;
    EXPECT_EQ(t.CursorLine, t.TopLine + t.CursorRow - 1);
    EXPECT_EQ(t.CursorCol, t.FirstCol + t.CursorScreenCol - 1);
    // Scrolls are expected for vertical movement of the picture. A row whose view shifts sideways,
    // such as from first column 1 to 9, has 0 here too.
    if (c.scrolledBy == 0) {
        EXPECT_TRUE(host.scrolls.empty());
    } else {
        ASSERT_EQ(host.scrolls.size(), 1u);
        // One text row is 16 pixels high, so a move by a row gives 16 or -16, and it must come as
        // a single scroll.
        EXPECT_EQ(host.scrolls[0], (FakeHost::ScrollRecord{app.mainWnd, 0, c.scrolledBy, app.view.ScrollArea}));
    }
}

// The window shows 27 rows of 77 columns.
INSTANTIATE_TEST_SUITE_P(
    Steps, CursorStepTest,
    ::testing::Values(
        StepCase{"up inside the view", Numbered(5), 1, 1, 3, 2, Step::Up, "line 2 col 2 top 1 first 1", 0},
        StepCase{"up from the top row moves the picture down", Numbered(40), 10, 1, 1, 1, Step::Up,
                 "line 9 col 1 top 9 first 1", 16},
        StepCase{"up on line 1", Numbered(5), 1, 1, 1, 3, Step::Up, "line 1 col 3 top 1 first 1", 0},
        StepCase{"down from the bottom row moves the picture up", Numbered(40), 1, 1, 27, 1, Step::Down,
                 "line 28 col 1 top 2 first 1", -16},
        StepCase{"down on the last line", Numbered(3), 1, 1, 3, 1, Step::Down, "line 3 col 1 top 1 first 1", 0},
        StepCase{"down on the last line in the bottom row", Numbered(27), 1, 1, 27, 1, Step::Down,
                 "line 27 col 1 top 1 first 1", 0},
        StepCase{"left inside the line", {"abcdef"}, 1, 1, 1, 5, Step::Left, "line 1 col 4 top 1 first 1", 0},
        StepCase{"left in column 1 of a view scrolled by 5", {Long100}, 1, 6, 1, 1, Step::Left,
                 "line 1 col 5 top 1 first 1", 0},
        StepCase{"left in column 1 of a view scrolled by 20", {Long100}, 1, 21, 1, 1, Step::Left,
                 "line 1 col 20 top 1 first 13", 0},
        StepCase{"left in column 1 of line 1", {"abc"}, 1, 1, 1, 1, Step::Left, "line 1 col 1 top 1 first 1", 0},
        StepCase{"left in column 1 goes after the end of the line above", {"abc", "de"}, 1, 1, 2, 1, Step::Left,
                 "line 1 col 4 top 1 first 1", 0},
        StepCase{"left in column 1 below a long line scrolls to its end", {Long100, "de"}, 1, 1, 2, 1, Step::Left,
                 "line 1 col 101 top 1 first 24", 0},
        StepCase{"left in column 1 of the top row scrolls up first", Numbered(40), 5, 1, 1, 1, Step::Left,
                 "line 4 col 8 top 4 first 1", 16},
        StepCase{"right inside the line", {"abc"}, 1, 1, 1, 2, Step::Right, "line 1 col 3 top 1 first 1", 0},
        StepCase{"right at the right edge scrolls by 8", {Long100}, 1, 1, 1, 77, Step::Right,
                 "line 1 col 78 top 1 first 9", 0},
        StepCase{"right after the last character goes to the next line", {"abc", "de"}, 1, 1, 1, 4, Step::Right,
                 "line 2 col 1 top 1 first 1", 0},
        StepCase{"right after the end of a long line scrolls back", {Long100, "de"}, 1, 30, 1, 72, Step::Right,
                 "line 2 col 1 top 1 first 1", 0},
        StepCase{"right after the end of the bottom row's line", Numbered(40), 1, 1, 27, 9, Step::Right,
                 "line 28 col 1 top 2 first 1", -16},
        StepCase{"right after the last character of the last line", {"abc", "de"}, 1, 1, 2, 3, Step::Right,
                 "line 2 col 3 top 1 first 1", 0},
        StepCase{"step right passes the end of the line", {"abc"}, 1, 1, 1, 4, Step::StepRight,
                 "line 1 col 5 top 1 first 1", 0},
        StepCase{"step right into the column after the last visible", {"abc"}, 1, 1, 1, 77, Step::StepRight,
                 "line 1 col 78 top 1 first 1", 0},
        StepCase{"step right beyond it scrolls by 8", {"abc"}, 1, 1, 1, 78, Step::StepRight,
                 "line 1 col 79 top 1 first 9", 0}));

// Words are runs of WordChars: letters, digits, _ - ' ´ ` and the umlauts.
const std::vector<std::string> Words = {"foo bar  baz", "  next", "x-y_z'\xE4 Gr\xFC\xDF" "e", ""};

INSTANTIATE_TEST_SUITE_P(
    WordMoves, CursorStepTest,
    ::testing::Values(
        StepCase{"word left from inside a word", Words, 1, 1, 1, 6, Step::WordLeft, "line 1 col 5 top 1 first 1", 0},
        StepCase{"word left from a word's start", Words, 1, 1, 1, 5, Step::WordLeft, "line 1 col 4 top 1 first 1", 0},
        StepCase{"word left from spaces", Words, 1, 1, 1, 9, Step::WordLeft, "line 1 col 8 top 1 first 1", 0},
        StepCase{"word left from after the last word", Words, 1, 1, 1, 13, Step::WordLeft,
                 "line 1 col 10 top 1 first 1", 0},
        StepCase{"word left from column 1 goes to the end of the line above", Words, 1, 1, 2, 1, Step::WordLeft,
                 "line 1 col 13 top 1 first 1", 0},
        StepCase{"word left from the first word of the text", Words, 1, 1, 1, 2, Step::WordLeft,
                 "line 1 col 1 top 1 first 1", 0},
        StepCase{"word left over hyphen, underscore, apostrophe and umlaut", Words, 1, 1, 3, 7, Step::WordLeft,
                 "line 3 col 1 top 1 first 1", 0},
        StepCase{"word right from inside a word", Words, 1, 1, 1, 2, Step::WordRight, "line 1 col 4 top 1 first 1", 0},
        StepCase{"word right from a space", Words, 1, 1, 1, 8, Step::WordRight, "line 1 col 10 top 1 first 1", 0},
        StepCase{"word right to the end of the line", Words, 1, 1, 1, 10, Step::WordRight,
                 "line 1 col 13 top 1 first 1", 0},
        StepCase{"word right from the end of a line to the next word", Words, 1, 1, 1, 13, Step::WordRight,
                 "line 2 col 3 top 1 first 1", 0},
        StepCase{"word right over an umlaut word", Words, 1, 1, 3, 9, Step::WordRight, "line 3 col 14 top 1 first 1",
                 0},
        StepCase{"word right at the end of the text", Words, 1, 1, 4, 1, Step::WordRight,
                 "line 4 col 1 top 1 first 1", 0}));

struct LineMoveCase {
    const char* what;
    int count;       // lines of the text
    int top, row;    // the view and the cursor before
    int to;          // the line asked for
    std::string want;
    int scrolledBy;  // the picture moved by this many pixels in one go; 0: not moved
    // A jump of thousands of lines leaves nothing on screen worth moving. In a window of 27 rows,
    // a shift by 23 rows (368 pixels) is still a scroll.
    bool repainted;  // the whole window is painted anew instead
};

void PrintTo(const LineMoveCase& c, std::ostream* os) { *os << c.what; }

class CursorToLineTest : public test::EditorTest, public ::testing::WithParamInterface<LineMoveCase> {};

TEST_P(CursorToLineTest, GoesWhereSingleStepsGoInOneMove) {
    const LineMoveCase& c = GetParam();
    SetText(Numbered(c.count));
    View(c.top, 1, c.row, 1);
    host.scrolls.clear();
    host.Find(app.mainWnd)->invalid.clear();
    CursorToLine(app, c.to);
    EXPECT_EQ(Where(), c.want);
    if (c.scrolledBy == 0) {
        EXPECT_TRUE(host.scrolls.empty());
    } else {
        ASSERT_EQ(host.scrolls.size(), 1u);
        EXPECT_EQ(host.scrolls[0], (FakeHost::ScrollRecord{app.mainWnd, 0, c.scrolledBy, app.view.ScrollArea}));
    }
    const std::vector<Rect>& invalid = host.Find(app.mainWnd)->invalid;
    // Looks for the full client rectangle among the invalid ones. Smaller rectangles may be there
    // as well and do not count as a full repaint.
    EXPECT_EQ(std::count(invalid.begin(), invalid.end(), host.ClientRect(app.mainWnd)) > 0, c.repainted);

    // Single steps end in the same place.
    View(c.top, 1, c.row, 1);
    const int from = app.text.CursorLine;
    for (int i = from; i < std::max(c.to, 1); ++i) CursorDown(app);
    for (int i = from; i > std::max(c.to, 1); --i) CursorUp(app);
    EXPECT_EQ(Where(), c.want);
}

// 27 rows of 77 columns.
INSTANTIATE_TEST_SUITE_P(
    Moves, CursorToLineTest,
    ::testing::Values(
        LineMoveCase{"down inside the view", 100, 1, 3, 20, "line 20 col 1 top 1 first 1", 0, false},
        LineMoveCase{"down three lines past the bottom row", 100, 1, 20, 30, "line 30 col 1 top 4 first 1", -48,
                     false},
        LineMoveCase{"down far beyond the view", 100000, 1, 1, 90000, "line 90000 col 1 top 89974 first 1", 0, true},
        LineMoveCase{"down no further than the last line", 50, 1, 1, 80, "line 50 col 1 top 24 first 1", -368,
                     false},
        LineMoveCase{"up inside the view", 100, 10, 20, 12, "line 12 col 1 top 10 first 1", 0, false},
        LineMoveCase{"up five lines past the top row", 100, 10, 3, 5, "line 5 col 1 top 5 first 1", 80, false},
        LineMoveCase{"up far beyond the view", 100000, 90000, 5, 1, "line 1 col 1 top 1 first 1", 0, true},
        LineMoveCase{"up to a line before the first", 100, 3, 2, 0, "line 1 col 1 top 1 first 1", 32, false},
        LineMoveCase{"to the line it is on", 100, 3, 2, 4, "line 4 col 1 top 3 first 1", 0, false}));

using CursorScrollTest = test::EditorTest;

TEST_F(CursorScrollTest, ScrollingByARowStopsAtTheLineWidthMarker) {
    // With a narrow line width the marker stands inside the text area, and
    // only the part left of it moves.
    app.text.LineWidth = 20;
    // Works out the text area again from the new width and so has to come after the assignment.
    LayoutTextArea(app);
    SetText(Numbered(40));
    // Row 27 is the bottom row, so the step down has to scroll.
    View(1, 1, 27, 1);
    host.scrolls.clear();
    CursorDown(app);
    ASSERT_EQ(host.scrolls.size(), 1u);
    // The right edge is 20 columns of 8 pixels plus 16 and 4, which is 180, and the bottom is 26
    // plus 27 rows of 16, which is 458. An area spanning the 77 visible columns would reach far
    // beyond the marker.
    EXPECT_EQ(host.scrolls[0].area, (Rect{16, 26, 20 * 8 + 16 + 4, 26 + 27 * 16}));
}

}  // namespace
}  // namespace vrk
