// The real program from start to end: the empty text after start-up, the
// quit question answered each way, a file from the command line, the
// resize rules and the autosave count-down, all in script mode.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/script_runner.h"

namespace vrk::test {
namespace {

std::vector<std::string> Buttons(const JsonValue& dialog) {
    std::vector<std::string> shown;
    for (const JsonValue& c : dialog["controls"].items)
        if (c["class"].Str() == "button" && c["visible"].Bool() && c["id"].Int() != 4)
            shown.push_back(c["text"].Str());
    return shown;
}

TEST(StartAndQuit, StartsEmptyAndQuitsThroughTheQuestion) {
    ScriptRun run = RunScript({"dump", "close", "dump", "click \"&Nein\"", "dump", "close",
                               "click \"&Ja\"", "dump"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 3u) << run.out;  // the last dump never runs

    const JsonValue& start = run.dumps[0];
    EXPECT_EQ(start["title"].Str(), "-A- VRK [unbenannt]");
    EXPECT_EQ(start["lines"].Strings(), std::vector<std::string>{""});
    EXPECT_TRUE(start["dialog"].IsNull());

    const JsonValue& question = run.dumps[1]["dialog"];
    EXPECT_EQ(question["title"].Str(), "VRK 0.9724: Meldung");
    EXPECT_EQ(Buttons(question), (std::vector<std::string>{"&Nein", "&Ja"}));

    // "&Nein" keeps the program running with the question answered 1.
    const JsonValue& after = run.dumps[2];
    EXPECT_TRUE(after["dialog"].IsNull());
    ASSERT_EQ(after["messages"].size(), 1u);
    EXPECT_EQ(after["messages"][0]["lines"].Strings(),
              (std::vector<std::string>{"VRK 0.9724:", "Wollen Sie VRK wirklich schon beenden?"}));
    EXPECT_EQ(after["messages"][0]["answer"].Int(), 1);
}

TEST(StartAndQuit, AltF4AsksTheQuitQuestion) {
    ScriptRun run = RunScript({"key Alt+F4", "dump", "click \"&Nein\"", "key Alt+F4", "click \"&Ja\"", "dump"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 1u) << run.out;  // "&Ja" ends the program
    const JsonValue& question = run.dumps[0]["dialog"];
    ASSERT_FALSE(question.IsNull());
    EXPECT_EQ(question["title"].Str(), "VRK 0.9724: Meldung");
    EXPECT_EQ(Buttons(question), (std::vector<std::string>{"&Nein", "&Ja"}));
}

TEST(StartAndQuit, ModifiedTextAsksWithSaveAndSaveWithoutNameKeepsRunning) {
    ScriptRun run = RunScript({"type abc", "close", "dump", "click \"&Sichern\"", "dump", "click 2", "dump"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 3u) << run.out;

    const JsonValue& question = run.dumps[0]["dialog"];
    EXPECT_EQ(question["title"].Str(), "VRK 0.9724: Warnung");
    EXPECT_EQ(Buttons(question), (std::vector<std::string>{"&Nein", "&Ja", "&Sichern"}));

    // A text without a name asks for one; cancelling that keeps the
    // program running with the text intact.
    bool nameField = false;
    for (const JsonValue& c : run.dumps[1]["dialog"]["controls"].items) nameField |= c["id"].Int() == 1152;
    EXPECT_TRUE(nameField) << "the save dialog with its file-name field";
    const JsonValue& after = run.dumps[2];
    EXPECT_TRUE(after["dialog"].IsNull());
    EXPECT_EQ(after["lines"].Strings(), std::vector<std::string>{"abc"});
    EXPECT_TRUE(after["TextModified"].Bool());
}

TEST(StartAndQuit, SaveInTheQuestionWritesTheFileAndEnds) {
    ScriptOptions options;
    options.workFiles["brief.txt"] = "erste\r\nzweite\n";
    options.args = {"brief.txt"};
    ScriptRun run = RunScript({"dump", "key End", "type !", "close", "click \"&Sichern\"", "dump"},
                              options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 1u) << run.out;
    EXPECT_EQ(run.dumps[0]["lines"].Strings(), (std::vector<std::string>{"erste", "zweite"}));
    EXPECT_NE(run.dumps[0]["title"].Str().find("brief.txt"), std::string::npos)
        << run.dumps[0]["title"].Str();
    EXPECT_EQ(run.WorkFile("brief.txt"), "erste!\r\nzweite\r\n");
}

TEST(StartAndQuit, SwitchesReachTheProgram) {
    ScriptOptions options;
    options.args = {"/Z10", "/s1"};
    ScriptRun run = RunScript({"dump"}, options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 1u);
    EXPECT_EQ(run.dumps[0]["LineWidth"].Int(), 20);
    EXPECT_FALSE(run.dumps[0]["settings"]["BackUps"].Bool());
}

TEST(StartAndQuit, EveryWayOutGivesUpTheInstanceEntry) {
    struct Case {
        const char* how;
        std::vector<std::string> lines;
        int exitCode;
    } cases[] = {
        {"quit", {"type x", "quit", "dump"}, 0},
        {"the end of the script", {"type x"}, 0},
        {"a bad line", {"type x", "frobnicate"}, 2},
        {"the quit question", {"close", "click \"&Ja\""}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ScriptRun run = RunScript(c.lines);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        // The registry's directory was made, and no entry is left in it.
        const std::filesystem::path registry = std::filesystem::path(run.runtimeDir) / "vrk";
        ASSERT_TRUE(std::filesystem::is_directory(registry));
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(registry))
            left.push_back(entry.path().filename().string());
        EXPECT_EQ(left, std::vector<std::string>{});
    }
}

TEST(MainWindow, ResizeKeepsTheMinimumAndTheCursorVisible) {
    std::vector<std::string> script;
    for (int i = 1; i < 60; ++i) script.push_back("type line " + std::to_string(i) + "\\r");
    script.push_back("type the very last line of all");
    script.push_back("dump");
    script.push_back("resize 100 100");
    script.push_back("dump");
    ScriptRun run = RunScript(script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u) << run.out;

    const JsonValue& big = run.dumps[0];
    EXPECT_EQ(big["LineCount"].Int(), 60);
    EXPECT_EQ(big["CursorLine"].Int(), 60);

    // 320 x 240 at least: rows = (240 - 26 - 21) / cell height. The view
    // stays where it was and the cursor moves up onto the last visible row,
    // its column pulled back into that shorter line.
    const JsonValue& small = run.dumps[1];
    const int rows = (240 - 26 - 21) / small["LineHeight"].Int();
    EXPECT_EQ(small["VisibleLines"].Int(), rows);
    EXPECT_EQ(small["TopLine"].Int(), big["TopLine"].Int());
    EXPECT_EQ(small["CursorRow"].Int(), rows);
    const int line = big["TopLine"].Int() + rows - 1;
    EXPECT_EQ(small["CursorLine"].Int(), line);
    const int length = static_cast<int>(("line " + std::to_string(line)).size());
    EXPECT_EQ(small["CursorCol"].Int(), length);
}

TEST(MainWindow, KeepMaximizedMaximizesAgainAfterAResize) {
    const ScriptRun normal = RunScript({"dump", "dump"});
    ScriptOptions options;
    options.args = {"/F"};
    const ScriptRun run = RunScript({"dump", "dump", "resize 500 400", "dump", "dump", "dump"}, options);
    ASSERT_EQ(normal.exitCode, 0) << normal.err;
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(normal.dumps.size(), 2u);
    ASSERT_EQ(run.dumps.size(), 5u);
    // Maximized, the text area is larger than in the window of the first size.
    const JsonValue& maximized = run.dumps[1];
    EXPECT_GT(maximized["VisibleLines"].Int(), normal.dumps[1]["VisibleLines"].Int());
    EXPECT_GT(maximized["VisibleCols"].Int(), normal.dumps[1]["VisibleCols"].Int());
    // The resize shows for a moment; then the window is maximized again.
    EXPECT_EQ(run.dumps[2]["VisibleLines"].Int(), (400 - 26 - 21) / run.dumps[2]["LineHeight"].Int());
    for (std::size_t i : {3u, 4u}) {
        EXPECT_EQ(run.dumps[i]["VisibleLines"].Int(), maximized["VisibleLines"].Int());
        EXPECT_EQ(run.dumps[i]["VisibleCols"].Int(), maximized["VisibleCols"].Int());
    }
}

TEST(MainWindow, AutosaveCountsDownInTheStatusLine) {
    ScriptRun run = RunScript({"tick 6 8", "dump", "tick 6", "dump", "tick 6", "dump"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 3u) << run.out;
    EXPECT_EQ(run.dumps[0]["status"]["message"].Str(), "Noch 2 Minuten bis AUTOSAVE");
    EXPECT_EQ(run.dumps[1]["status"]["message"].Str(), "Noch 1 Minute bis AUTOSAVE");
    // The autosave ran when the count-down reached zero.
    EXPECT_EQ(run.dumps[2]["status"]["message"].Str(), "AUTOSAVE OK");
}

}  // namespace
}  // namespace vrk::test
