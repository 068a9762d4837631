// The toolbar, the quick info and the status line on the real program.
#include <gtest/gtest.h>

#include <set>

#include <regex>
#include <string>
#include <vector>

#include "tests/script_runner.h"

namespace vrk::test {
namespace {

// Client points of the main window: the toolbar lies at (-2, 0) with a
// one-pixel border, so toolbar x = client x + 1.
const char* const OverPrint = "83 12";       // button 804 (toolbar x 71..92)
const char* const BetweenButtons = "96 12";  // between 804 and 805 (toolbar x 101..)
const char* const OverNew = "10 12";         // button 801
const char* const OverOpen = "30 12";        // button 802

std::string Mouse(const std::string& action, const char* at) { return "mouse " + action + " " + at; }

TEST(Toolbar, DumpShowsTheButtonsListsAndStatusFields) {
    const ScriptRun run = RunScript({"dump", "type abc", "dump"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u) << run.dumpError;
    const JsonValue& bar = run.dumps[0]["toolbar"];
    ASSERT_EQ(bar.size(), 18u);
    // A fresh text: nothing to save, no block to cut or copy, nothing to
    // paste, no template with a compiler.
    const std::set<int> hidden = {803, 805, 806, 807, 812, 813, 814};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(bar[i]["id"].Int(), 801 + i);
        EXPECT_EQ(bar[i]["visible"].Bool(), !hidden.count(801 + i)) << 801 + i;
        EXPECT_FALSE(bar[i]["pressed"].Bool());
    }
    EXPECT_TRUE(run.dumps[1]["toolbar"][2]["visible"].Bool()) << "typing shows the save button";
    for (int i = 16; i < 18; ++i) {
        EXPECT_EQ(bar[i]["id"].Int(), 801 + i);
        EXPECT_EQ(bar[i]["items"].size(), 0u);
        EXPECT_EQ(bar[i]["selection"].Int(), -1);
    }
    const JsonValue& status = run.dumps[0]["status"];
    EXPECT_EQ(status["message"].Str(), "  Willkommen!");
    EXPECT_EQ(status["position"].Str(), "1 1 (1) #000 $00 [0/0]");
    EXPECT_TRUE(std::regex_match(status["clock"].Str(), std::regex("[0-3][0-9]\\.[01][0-9] / [0-2][0-9]:[0-5][0-9]")))
        << status["clock"].Str();
    EXPECT_TRUE(status["quickinfo"].IsNull());
    EXPECT_EQ(run.dumps[1]["status"]["position"].Str(), "4 1 (1) #000 $00 [3/3]");
}

TEST(Toolbar, QuickInfoFollowsThePointerAtTheTicks) {
    const ScriptRun run = RunScript({
        Mouse("move", OverPrint),
        "dump",  // nothing before the tick
        "tick 1",
        "dump",
        Mouse("move", BetweenButtons),
        "tick 1",
        "dump",
        Mouse("move", OverNew),
        Mouse("move", OverOpen),
        "tick 1",
        "dump",
    });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 4u) << run.dumpError;
    EXPECT_EQ(run.dumps[0]["status"]["message"].Str(), "  Willkommen!");
    EXPECT_TRUE(run.dumps[0]["status"]["quickinfo"].IsNull());
    EXPECT_EQ(run.dumps[1]["status"]["message"].Str(), "  Aktuellen Text Drucken");
    EXPECT_EQ(run.dumps[1]["status"]["quickinfo"].Str(), "  Aktuellen Text Drucken");
    EXPECT_EQ(run.dumps[2]["status"]["message"].Str(), "");
    EXPECT_TRUE(run.dumps[2]["status"]["quickinfo"].IsNull());
    EXPECT_EQ(run.dumps[3]["status"]["quickinfo"].Str(), "  Bestehenden Text Laden (F3)");
}

TEST(Toolbar, TypingHidesTheQuickInfoUntilThePointerMovesOn) {
    const ScriptRun run = RunScript({
        Mouse("move", OverPrint),
        "tick 1",
        "type x",
        "dump",
        "tick 1",
        "dump",
        Mouse("move", OverOpen),
        "tick 1",
        "dump",
    });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 3u) << run.dumpError;
    EXPECT_TRUE(run.dumps[0]["status"]["quickinfo"].IsNull());
    EXPECT_EQ(run.dumps[0]["status"]["message"].Str(), "  Aktuellen Text Drucken");
    EXPECT_TRUE(run.dumps[1]["status"]["quickinfo"].IsNull());
    EXPECT_EQ(run.dumps[2]["status"]["quickinfo"].Str(), "  Bestehenden Text Laden (F3)");
    EXPECT_EQ(run.dumps[2]["lines"].Strings(), std::vector<std::string>{"x"});
}

TEST(Toolbar, MouseHoldsAButtonDownUntilItComesUp) {
    const ScriptRun run = RunScript({
        Mouse("down", OverPrint),
        "dump",
        Mouse("up", OverPrint),
        "dump",
        // The click asked for the printer; its box goes away.
        "close",
        // Moving off the held button lets it up again.
        Mouse("down", OverNew),
        Mouse("move", "300 300"),
        "dump",
        Mouse("up", "300 300"),
        "dump",
    });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 4u) << run.dumpError;
    auto pressed = [](const JsonValue& dump) {
        std::vector<int> ids;
        for (const JsonValue& b : dump["toolbar"].items)
            if (b["pressed"].Bool()) ids.push_back(b["id"].Int());
        return ids;
    };
    EXPECT_EQ(pressed(run.dumps[0]), std::vector<int>{804});
    EXPECT_TRUE(pressed(run.dumps[1]).empty());
    EXPECT_TRUE(pressed(run.dumps[2]).empty());
    EXPECT_TRUE(pressed(run.dumps[3]).empty());
}

TEST(Toolbar, ClockShowsTheTimeAgainOnItsMinuteTimer) {
    // The clock follows its own timer, not the minute: setting the time
    // changes nothing until the timer comes.
    const ScriptRun run = RunScript({"now 2026-12-31 23:59:30", "dump", "tick 2", "dump", "tick 6", "dump"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 3u) << run.dumpError;
    EXPECT_TRUE(std::regex_match(run.dumps[0]["status"]["clock"].Str(),
                                 std::regex("[0-3][0-9]\\.[01][0-9] / [0-2][0-9]:[0-5][0-9]")));
    EXPECT_EQ(run.dumps[1]["status"]["clock"].Str(), "01.01 / 00:00");
    EXPECT_EQ(run.dumps[2]["status"]["clock"].Str(), "01.01 / 00:00");
}

}  // namespace
}  // namespace vrk::test
