// Saving and the autosave through the real program in script mode: the
// menu's save with a backup, the quit question's save, and the minute
// timer's autosave of a named and an unnamed text, skipped under a dialog.
#include <gtest/gtest.h>

#include <algorithm>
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

// A file loaded in part is never written over unasked: the autosave keeps
// a copy in the rescue directory, F2's question answered with Enter
// writes nothing, the quit question's save asks it too.
TEST(SaveScript, AFileLoadedInPartIsWrittenOnlyWhenTheUserSaysSo) {
    std::string file;
    for (int i = 1; i <= 16301; ++i) file += "\tZeile " + std::to_string(i) + "\n";
    ScriptOptions options;
    options.workFiles = {{"lang.txt", file}};
    options.windowsFiles = {{"VRK.INI", "[Benutzer]\r\nAutoSaveMinuten=1\r\n[Linux]\r\nMaxZeilen=16300\r\n"}};
    options.args = {"lang.txt"};
    const ScriptRun run = RunScript({"click \"&Laden\"", "click \"&OK\"", "dump", "type X", "tick 6", "dump",
                                     "key F2", "dump", "key Enter", "close", "click \"&Sichern\"", "dump",
                                     "click \"&Ja\"", "dump"},
                                    options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 4u) << run.out;
    EXPECT_FALSE(run.dumps[0]["form"]["complete"].Bool());
    const auto& told = run.dumps[0]["messages"].items;
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1]["kind"].Int(), 4);
    EXPECT_EQ(told[1]["lines"][3].Str(), "1 Zeile am Ende wurde nicht geladen.");

    // The copy, named as a rescue file and offered already.
    const std::string dir = run.stateDir + "/vrk/rescue/";
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], ".offered");
    EXPECT_EQ(names[1].rfind("lang.txt-", 0), 0u);
    EXPECT_EQ(ReadFileBytes(dir + ".offered"), names[1] + "\n");
    const std::string kept = "X" + file.substr(0, file.rfind("\tZeile 16301"));
    EXPECT_EQ(ReadFileBytes(dir + names[1]), kept);
    EXPECT_EQ(run.dumps[1]["status"]["message"].Str(),
              "AUTOSAVE: unvollst\xC3\xA4ndig geladen, Kopie in " + dir + names[1]);
    EXPECT_TRUE(run.dumps[1]["TextModified"].Bool());

    // F2 asks; Enter is "&Nein".
    const JsonValue& asked = run.dumps[2]["dialog"];
    ASSERT_FALSE(asked.IsNull());
    EXPECT_EQ(asked["title"].Str(), "VRK 0.9724: Warnung");
    // The quit question's save asks the same; "&Ja" writes and ends.
    EXPECT_EQ(run.dumps[3]["messages"][0]["answer"].Int(), 1);
    EXPECT_EQ(run.dumps[3]["messages"][0]["lines"][2].Str(), "wurde nicht vollst\xC3\xA4ndig geladen.");
    EXPECT_EQ(run.dumps[3]["dialog"]["title"].Str(), "VRK 0.9724: Warnung");
    EXPECT_EQ(run.WorkFile("lang.txt"), kept);
}

}  // namespace
}  // namespace vrk::test
