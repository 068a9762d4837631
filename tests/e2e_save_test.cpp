// Saving and the autosave through the real program in script mode: the
// menu's save with a backup, the quit question's save, and the minute
// timer's autosave of a named and an unnamed text, skipped under a dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/script_runner.h"

namespace vrk::test {
namespace {

ScriptOptions WithBrief(const std::string& ini) {
    ScriptOptions options;
    options.workFiles = {{"brief.txt", "alt\n"}};
    options.windowsFiles = {{"VRK.INI", ini}};
    options.args = {"brief.txt"};
    return options;
}

TEST(SaveScript, TheMenusSaveWritesTheTextAndKeepsTheOldVersionAsBackup) {
    const ScriptRun run =
        RunScript({"type X", "cmd 105", "dump"}, WithBrief("[Benutzer]\r\nBackUps=-1\r\n"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.WorkFile("brief.txt"), "Xalt\n");
    EXPECT_EQ(run.WorkFile("brief.DUP"), "alt\n");
    EXPECT_FALSE(run.LastDump()["TextModified"].Bool());
}

TEST(SaveScript, TheQuitQuestionsSaveWritesTheTextAndEnds) {
    const ScriptRun run = RunScript({"type Y", "close", "click \"&Sichern\"", "dump"},
                                    WithBrief("[Benutzer]\r\n"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.dumps.empty());  // the program ended with the answer
    EXPECT_EQ(run.WorkFile("brief.txt"), "Yalt\n");
}

TEST(SaveScript, TheAutosaveWritesANamedTextWhenItsMinutesAreUp) {
    const ScriptRun run =
        RunScript({"type X", "tick 6", "dump", "tick 6", "dump"},
                  WithBrief("[Benutzer]\r\nAutoSaveMinuten=2\r\nBackUps=-1\r\n"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u);
    EXPECT_EQ(run.dumps[0]["status"]["message"].Str(), "Noch 1 Minute bis AUTOSAVE");
    EXPECT_TRUE(run.dumps[0]["TextModified"].Bool());
    EXPECT_EQ(run.dumps[1]["status"]["message"].Str(), "AUTOSAVE OK");
    EXPECT_FALSE(run.dumps[1]["TextModified"].Bool());
    EXPECT_EQ(run.WorkFile("brief.txt"), "Xalt\n");
    EXPECT_EQ(run.WorkFile("brief.DUP"), "alt\n");
    EXPECT_EQ(run.ProgramFile("AUTOSAVE.TXT"), "");
}

TEST(SaveScript, AnUnnamedTextIsAutosavedInTheProgramDirectoryAndKeepsThatName) {
    ScriptOptions options;
    options.windowsFiles = {{"VRK.INI", "[Benutzer]\r\nAutoSaveMinuten=1\r\n"}};
    const ScriptRun run = RunScript({"type abc", "tick 6", "dump", "type d", "cmd 105", "dump"}, options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u);
    const std::string name = run.programDir + "/AUTOSAVE.TXT";
    EXPECT_EQ(run.dumps[0]["CurrentFileName"].Str(), name);
    EXPECT_EQ(run.dumps[0]["title"].Str(), "-A- VRK [" + name + "]");
    // A later save writes to the same file without asking for a name.
    EXPECT_EQ(run.ProgramFile("AUTOSAVE.TXT"), "abcd\n");
    EXPECT_TRUE(run.dumps[1]["dialog"].IsNull());
}

TEST(SaveScript, AnAutosaveFallingDueUnderADialogIsSkipped) {
    ScriptOptions options;
    options.windowsFiles = {{"VRK.INI", "[Benutzer]\r\nAutoSaveMinuten=1\r\n"}};
    const ScriptRun run = RunScript(
        {"type abc", "close", "tick 6", "click \"&Nein\"", "dump", "tick 6", "dump"}, options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u);
    EXPECT_EQ(run.dumps[0]["status"]["message"].Str(), "AUTOSAVE l\xC3\xA4uft jetzt!");
    EXPECT_EQ(run.dumps[0]["CurrentFileName"].Str(), "");
    EXPECT_TRUE(run.dumps[0]["TextModified"].Bool());
    // The next minute is a full period later and saves.
    EXPECT_EQ(run.dumps[1]["status"]["message"].Str(), "AUTOSAVE OK");
    EXPECT_EQ(run.ProgramFile("AUTOSAVE.TXT"), "abc\n");
}

// A file-size limit (`ulimit -f`) stops a save midway: the save says that
// the file could not be saved, the half-written new file beside it is gone,
// the file keeps its old bytes and the program runs on.
TEST(SaveScript, ASaveBeyondTheFileSizeLimitFailsWithItsMessageAndKeepsTheFile) {
    std::string old;
    for (int i = 0; i < 12000; ++i) old += std::string(99, static_cast<char>('a' + i % 26)) + "\n";
    ScriptOptions options;
    options.workFiles = {{"brief.txt", old}};
    options.args = {"brief.txt"};
    options.fileSizeLimit = 1 << 20;  // the text's 1.2 MB do not fit, the dump does
    // A new text afterwards keeps the dump within the limit.
    const ScriptRun run = RunScript(
        {"type X", "cmd 105", "click \"&Abbruch\"", "cmd 101", "click \"&Nein\"", "dump"}, options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 1u) << run.out;
    const JsonValue& messages = run.LastDump()["messages"];
    ASSERT_GE(messages.size(), 1u);
    const JsonValue& failed = messages[0];
    EXPECT_EQ(failed["kind"].Int(), 3);
    const std::vector<std::string> lines = failed["lines"].Strings();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Achtung! Die von Ihnen gew\xC3\xA4hlte Datei");
    EXPECT_EQ(lines[1], run.workDir + "/brief.txt");
    EXPECT_EQ(run.WorkFile("brief.txt"), old);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(run.workDir)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"brief.txt"});
}

TEST(SaveScript, TheStatisticsShowTheTimeOfTheLastSave) {
    struct Case {
        const char* how;
        std::vector<std::string> save;
        std::string savedAt;
    };
    const Case cases[] = {
        {"F2", {"key F2"}, "01.03.2026/10:00:00 Uhr"},
        {"Save as", {"cmd 106", "set 1152 neu.txt", "click 1"}, "01.03.2026/10:00:00 Uhr"},
        // The clock moves on with the minutes ticked.
        {"the autosave", {"tick 6 10"}, "01.03.2026/10:10:00 Uhr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        std::vector<std::string> script = {"now 2026-03-01 10:00:00", "cmd 114", "dump", "click 1", "type X"};
        script.insert(script.end(), c.save.begin(), c.save.end());
        script.insert(script.end(), {"cmd 114", "dump"});
        const ScriptRun run = RunScript(script, WithBrief("[Benutzer]\r\n"));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_EQ(run.dumps.size(), 2u) << run.out;
        const JsonValue* before = DialogControl(run.dumps[0]["dialog"], 921);
        const JsonValue* after = DialogControl(run.dumps[1]["dialog"], 921);
        ASSERT_TRUE(before && after);
        const std::string loadedAt = (*before)["text"].Str().substr(0, 23);
        EXPECT_EQ((*before)["text"].Str(), loadedAt + "  /  (noch nicht)");
        EXPECT_EQ((*after)["text"].Str(), loadedAt + "  /  " + c.savedAt);
    }
}

}  // namespace
}  // namespace vrk::test
