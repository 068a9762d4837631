// The mouse wheel scrolls the view: the cursor keeps its row (or its
// screen column) and takes the text that comes there, the block stays.
#include "text/wheel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/editor_fixture.h"

namespace vrk {
namespace {

// 60 lines "Zeile N"; line 4 is 100 characters long, line 7 is "ab".
std::vector<std::string> Text() {
    std::vector<std::string> lines;
    for (int n = 1; n <= 60; ++n) lines.push_back("Zeile " + std::to_string(n));
    lines[3] = std::string(100, 'x');
    lines[6] = "ab";
    return lines;
}

using WheelTest = test::EditorTest;

TEST_F(WheelTest, ScrollsTheViewAndKeepsTheBlock) {
    struct Case {
        const char* what;
        int top, first, row, screenCol;  // the view before
        MsgKind kind;
        int notches;  // MouseWheel: away from the user; MouseHWheel: to the right
        bool shift;
        int step;     // the desktop's wheel step
        std::string where;
    };
    const MsgKind V = MsgKind::MouseWheel, H = MsgKind::MouseHWheel;
    const Case cases[] = {
        {"a notch towards the user: three lines down, the cursor keeps its row", 1, 1, 2, 3, V, -1, false, 3,
         "line 5 col 3 top 4 first 1"},
        {"two notches away from the user", 10, 1, 1, 1, V, 2, false, 3, "line 4 col 1 top 4 first 1"},
        {"up at the top: nothing", 1, 1, 5, 2, V, 1, false, 3, "line 5 col 2 top 1 first 1"},
        {"up near the top stops at line 1", 2, 1, 1, 1, V, 1, false, 3, "line 1 col 1 top 1 first 1"},
        {"down at the end: the cursor row stops on the last line", 50, 1, 5, 1, V, -5, false, 3,
         "line 60 col 1 top 56 first 1"},
        {"down with the cursor on the last line: nothing", 34, 1, 27, 1, V, -1, false, 3,
         "line 60 col 1 top 34 first 1"},
        {"a shorter line: the column clamped after its end", 1, 1, 4, 9, V, -1, false, 3,
         "line 7 col 3 top 4 first 1"},
        {"clamped back into view", 1, 30, 4, 5, V, -1, false, 3, "line 7 col 3 top 4 first 1"},
        {"the desktop's step", 1, 1, 1, 1, V, -2, false, 5, "line 11 col 1 top 11 first 1"},
        {"Shift: eight columns right, the cursor keeps its screen column", 1, 1, 4, 5, V, -1, true, 3,
         "line 4 col 13 top 1 first 9"},
        {"Shift and a turn away: eight columns left", 1, 17, 4, 1, V, 1, true, 3, "line 4 col 9 top 1 first 9"},
        {"left at column 1: nothing", 1, 1, 4, 5, H, -1, false, 3, "line 4 col 5 top 1 first 1"},
        {"left stops at column 1", 1, 5, 4, 1, H, -1, false, 3, "line 4 col 1 top 1 first 1"},
        {"right stops once the longest line's end shows", 1, 17, 4, 1, H, 2, false, 3,
         "line 4 col 25 top 1 first 25"},
        {"right on a short line: the cursor after its end", 1, 1, 7, 2, H, 1, false, 3,
         "line 7 col 10 top 1 first 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetText(Text());
        View(c.top, c.first, c.row, c.screenCol);
        Block(2, 2, 5, 4);
        host.wheelScrollLines = c.step;
        Send(c.kind, c.notches, 100, 100, c.shift ? MkShift : 0);
        EXPECT_EQ(Where(), c.where);
        EXPECT_EQ(app.text.CursorRow, c.row);
        EXPECT_EQ(BlockText(), "2,2-5,4");
    }
}

TEST_F(WheelTest, LeavingTheLineEndsTheRunOfEdits) {
    SetText(Text());
    View(1, 1, 2, 1);
    Send(MsgKind::Char, 'X');
    // Sideways the cursor stays on its line: the run goes on.
    Send(MsgKind::MouseHWheel, 1, 100, 100);
    Send(MsgKind::MouseHWheel, -1, 100, 100);
    Send(MsgKind::Char, 'Y');
    // Away and back: what comes now is a run of its own.
    Send(MsgKind::MouseWheel, -1, 100, 100);
    Send(MsgKind::MouseWheel, 1, 100, 100);
    EXPECT_EQ(Where(), "line 2 col 3 top 1 first 1");
    Send(MsgKind::Char, 'Z');
    EXPECT_EQ(Lines()[1], "XYZZeile 2");
    host.keysHeld = {{vk::Control, true}};
    Send(MsgKind::KeyDown, 'Z');
    host.keysHeld.clear();
    EXPECT_EQ(Lines()[1], "XYZeile 2");
}

}  // namespace
}  // namespace vrk
