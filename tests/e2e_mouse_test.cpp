// Marking blocks with the mouse in the real program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/script_runner.h"

namespace vrk::test {
namespace {

// Font 1 has 8 x 16 cells; the text starts at x 16 below the 26-pixel
// toolbar. The client point in the middle of a cell:
std::string At(int row, int col) {
    return std::to_string(16 + (col - 1) * 8 + 3) + " " + std::to_string(26 + (row - 1) * 16 + 5);
}
std::string Mouse(const std::string& action, const std::string& at) { return "mouse " + action + " " + at; }

// Pressing, two moves in the same cell (the first only ends the press),
// then the moves of the drag and the release at the last point.
std::vector<std::string> Drag(const std::string& from, const std::vector<std::string>& path) {
    std::vector<std::string> lines = {Mouse("down", from), Mouse("move", from), Mouse("move", from)};
    for (const std::string& p : path) lines.push_back(Mouse("move", p));
    lines.push_back(Mouse("up", path.back()));
    return lines;
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

std::string BlockOf(const JsonValue& d) {
    return std::to_string(d["BlockStartLine"].Int()) + "," + std::to_string(d["BlockStartCol"].Int()) + "-" +
           std::to_string(d["BlockEndLine"].Int()) + "," + std::to_string(d["BlockEndCol"].Int()) +
           (d["BlockActive"].Bool() ? "" : " inactive");
}
std::string CursorOf(const JsonValue& d) {
    return std::to_string(d["CursorLine"].Int()) + "," + std::to_string(d["CursorCol"].Int());
}

TEST(MouseBlocks, DragMarginDragAndDoubleClickMarkTheText) {
    std::vector<std::string> script = {
        "type Erste Zeile mit Text", "key Enter", "type zweite Zeile", "key Enter",
        "type dritte Zeile hier", "key Enter", "type vierte",
        // The click that makes the window the active one moves nothing.
        Mouse("down", At(2, 2)), Mouse("up", At(2, 2)), "dump"};
    Append(script, Drag(At(1, 3), {At(2, 5), At(3, 8)}));
    script.push_back("dump");
    Append(script, Drag(At(2, 5), {"4 " + At(2, 5).substr(At(2, 5).find(' ') + 1), At(4, 6)}));
    script.push_back("dump");
    Append(script, {Mouse("down", At(2, 3)), Mouse("up", At(2, 3)), Mouse("dbl", At(2, 3)), "dump",
                    Mouse("up", At(2, 3)), "dump"});
    const ScriptRun run = RunScript(script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 5u) << run.dumpError;

    EXPECT_EQ(CursorOf(run.dumps[0]), "4,7");
    EXPECT_EQ(BlockOf(run.dumps[0]), "-1,-1--1,-1 inactive");
    // The drag marks the rectangle and puts the cursor at its start.
    EXPECT_EQ(BlockOf(run.dumps[1]), "1,3-3,8");
    EXPECT_EQ(CursorOf(run.dumps[1]), "1,3");
    EXPECT_EQ(run.dumps[1]["status"]["position"].Str(), "3 1 (4) #115 $73 [20/20]");
    // Through the left margin the drag takes whole lines.
    EXPECT_EQ(BlockOf(run.dumps[2]), "2,1-4,32000");
    EXPECT_EQ(CursorOf(run.dumps[2]), "2,1");
    // A double-click marks the word; the release puts the cursor at its start.
    EXPECT_EQ(BlockOf(run.dumps[3]), "2,1-2,6");
    EXPECT_EQ(CursorOf(run.dumps[3]), "2,7");
    EXPECT_EQ(BlockOf(run.dumps[4]), "2,1-2,6");
    EXPECT_EQ(CursorOf(run.dumps[4]), "2,1");
}

TEST(MouseBlocks, DraggingBelowTheWindowScrollsOnTheDragTimer) {
    std::string text;
    for (int i = 1; i <= 60; ++i) text += "Zeile " + std::to_string(i) + "\r\n";
    ScriptOptions options;
    options.workFiles = {{"lang.txt", text}};
    options.args = {"lang.txt"};
    std::vector<std::string> script = {Mouse("down", At(2, 2)), Mouse("up", At(2, 2))};
    Append(script, {Mouse("down", At(5, 3)), Mouse("move", At(5, 3)), Mouse("move", At(5, 3)),
                    Mouse("move", "100 700"), "dump", "tick 4 3", "dump", Mouse("up", "100 700"), "dump",
                    // A right click on the block without clipbooks says so.
                    Mouse("rdown", At(7, 4)), "dump"});
    const ScriptRun run = RunScript(script, options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 4u) << run.dumpError;
    const int rows = run.dumps[0]["VisibleLines"].Int();
    ASSERT_LT(rows + 5, 60);
    EXPECT_EQ(run.dumps[0]["TopLine"].Int(), 2);
    EXPECT_EQ(run.dumps[1]["TopLine"].Int(), 5);
    // The block's end follows the rows that come under the pointer; each
    // step takes the line there before the view moves on (top line 4 at
    // the last tick, the pointer in row 43).
    EXPECT_EQ(BlockOf(run.dumps[1]), "5,3-" + std::to_string(4 + (700 - 26) / 16) + ",11");
    EXPECT_EQ(CursorOf(run.dumps[2]), "5,3");
    EXPECT_EQ(run.dumps[2]["TopLine"].Int(), 5);
    const JsonValue& dialog = run.dumps[3]["dialog"];
    ASSERT_FALSE(dialog.IsNull());
    EXPECT_EQ(dialog["title"].Str(), "VRK 0.9724: Meldung");
    bool told = false;
    for (std::size_t i = 0; i < dialog["controls"].size(); ++i)
        told = told || dialog["controls"][i]["text"].Str() == "Es stehen keine Clipbooks zur Verf\xC3\xBCgung!";
    EXPECT_TRUE(told);
}

TEST(MouseWheel, ScrollsTheViewTheCursorKeepingItsRowAndTheBlockItsPlace) {
    std::string text;
    for (int i = 1; i <= 60; ++i) text += (i == 10 ? std::string(200, 'x') : "Zeile " + std::to_string(i)) + "\r\n";
    ScriptOptions options;
    options.workFiles = {{"lang.txt", text}};
    options.args = {"lang.txt"};
    const ScriptRun run = RunScript({"key Down", "key Down", "key Shift+Right", "key Shift+Right",
                                     "wheel down 2", "dump", "wheel up 5", "dump", "wheel down 1 shift", "dump",
                                     "wheel right 3", "dump", "wheel left 4", "dump"},
                                    options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 5u) << run.dumpError;
    struct View {
        int top, first, line, col;
    };
    const int cols = run.dumps[0]["VisibleCols"].Int();
    ASSERT_LT(cols + 40, 202);
    const View views[] = {{7, 1, 9, 3}, {1, 1, 3, 3}, {1, 9, 3, 11}, {1, 33, 3, 35}, {1, 1, 3, 3}};
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const JsonValue& d = run.dumps[i];
        EXPECT_EQ(d["TopLine"].Int(), views[i].top);
        EXPECT_EQ(d["FirstCol"].Int(), views[i].first);
        EXPECT_EQ(CursorOf(d), std::to_string(views[i].line) + "," + std::to_string(views[i].col));
        EXPECT_EQ(d["CursorRow"].Int(), 3);
        EXPECT_EQ(BlockOf(d), "3,1-3,2");
    }
    // A word the script cannot carry out stops it.
    EXPECT_EQ(RunScript({"wheel sideways 1"}).exitCode, 2);
    EXPECT_EQ(RunScript({"wheel down 0"}).exitCode, 2);
}

}  // namespace
}  // namespace vrk::test
