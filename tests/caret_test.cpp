/*
 * Checks how the view position becomes a caret on the fake host and a text in the status line. The
 * tests set the top line, cursor row, first column and screen column; UpdateCaret derives the text
 * line and column from them, moves the caret and writes the status. Creating and destroying the
 * caret and hiding the pointer are checked through the host's recorded state.
 */
#include "text/caret.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "tests/fake_host.h"
#include "tests/text_fill.h"
#include "text/editor_view.h"

namespace vrk {
namespace {

class CaretTest : public ::testing::Test {
protected:
    CaretTest() {
        WindowSpec desc;
        desc.mainWindow = true;
        desc.rect = Rect::At(0, 0, 640, 480);
        app.mainWnd = host.CreateWindow(desc, nullptr);
        LayoutTextArea(app);
    }
    // Must stay declared before app: members are built in declaration order, and app is
    // constructed from host.
    FakeHost host;
    App app{host};
};

struct StatusCase {
    std::vector<std::string> lines;
    int topLine, cursorRow, firstCol, screenCol;
    std::string expected;
};

class StatusTextTest : public CaretTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusTextTest, DescribesTheCursorPosition) {
    const StatusCase& c = GetParam();
    TextStore& t = app.text;
    test::FillText(t, c.lines);
    t.TopLine = c.topLine;
    t.CursorRow = c.cursorRow;
    t.FirstCol = c.firstCol;
    t.CursorScreenCol = c.screenCol;
    UpdateCaret(app);
    EXPECT_EQ(app.status.PositionText, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StatusTextTest,
    ::testing::Values(
        // at a character
        StatusCase{{"Hallo Welt"}, 1, 1, 1, 2, "2 1 (1) #097 $61 [10/10]"},
        // after the last character
        StatusCase{{"Hallo Welt"}, 1, 1, 1, 11, "11 1 (1) #000 $00 [10/10]"},
        // leading and trailing spaces do not count in the second length
        StatusCase{{"  ab  "}, 1, 1, 1, 1, "1 1 (1) #032 $20 [6/2]"},
        StatusCase{{"   "}, 1, 1, 1, 2, "2 1 (1) #032 $20 [3/0]"},
        // a cp1252 letter above 127
        StatusCase{{"a\xE4"}, 1, 1, 1, 2, "2 1 (1) #228 $E4 [2/2]"},
        // scrolled view: line = TopLine + CursorRow - 1, column likewise
        StatusCase{{"", "", "", "0123456789ABC", ""}, 3, 2, 9, 3, "11 4 (5) #065 $41 [13/13]"},
        // an empty text
        StatusCase{{""}, 1, 1, 1, 1, "1 1 (1) #000 $00 [0/0]"}));

TEST_F(CaretTest, CaretFollowsTheCursorCell) {
    test::FillText(app.text, {"abc", "defg"});
    CreateCaret(app);
    EXPECT_TRUE(host.caretCreated);
    EXPECT_TRUE(host.caretShown);
    EXPECT_EQ(host.caretWidth, 2);
    EXPECT_EQ(host.caretHeight, 16);
    EXPECT_EQ(host.caretPos, (Point{16, 26}));
    EXPECT_EQ(app.status.PositionText, "1 1 (2) #097 $61 [3/3]");

    app.text.CursorRow = 2;
    app.text.CursorScreenCol = 4;
    UpdateCaret(app);
    // Cells are 8 wide and 16 high from an origin of 16,26, so row 2, column 4 lands on 40,42.
    EXPECT_EQ(host.caretPos, (Point{16 + 3 * 8, 26 + 16}));
    EXPECT_EQ(app.text.CursorLine, 2);
    EXPECT_EQ(app.text.CursorCol, 4);

    DestroyCaret(app);
    EXPECT_FALSE(host.caretCreated);
    EXPECT_FALSE(app.view.CaretExists);
}

// The width is chosen at creation, so a change of InsertMode shows after the caret has been
// destroyed and created again.
TEST_F(CaretTest, OverwriteModeGetsACellWideCaretOnlyWhenNew) {
    app.text.InsertMode = false;
    CreateCaret(app);
    EXPECT_EQ(host.caretWidth, 9);
    // An existing caret is not made again.
    app.text.InsertMode = true;
    CreateCaret(app);
    EXPECT_EQ(host.caretWidth, 9);
    DestroyCaret(app);
    CreateCaret(app);
    EXPECT_EQ(host.caretWidth, 2);
}

// Two hides and one show must leave the pointer visible. This matters where the system counts the
// calls, as ShowCursor of Win32 does: a second hide passed on would need a second show.
TEST_F(CaretTest, PointerHidesOnceAndShowsOnce) {
    HidePointer(app);
    EXPECT_FALSE(host.pointerShown);
    EXPECT_TRUE(app.view.PointerHidden);
    HidePointer(app);
    ShowPointer(app);
    EXPECT_TRUE(host.pointerShown);
    EXPECT_FALSE(app.view.PointerHidden);
    ShowPointer(app);
    EXPECT_TRUE(host.pointerShown);
}

}  // namespace
}  // namespace vrk
