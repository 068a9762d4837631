// Saving and the autosave through the real program in script mode: the
// menu's save with a backup, the quit question's save, and the minute
// timer's autosave of a named and an unnamed text, skipped under a dialog.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vrk::test
