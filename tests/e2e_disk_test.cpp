// A file changed on disk by another program while the real program runs
// in script mode: `write` is the other program, `focus out` / `focus in`
// the user going to it and coming back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/script_runner.h"

namespace vrk::test {
namespace {

using Lines = std::vector<std::string>;

// Starts the program with brief.txt already loaded as one line, "alt", with an LF line end. The
// default ini holds a bare section and so sets nothing; a test that needs a setting passes the
// complete file text.
ScriptOptions WithBrief(const std::string& ini = "[Benutzer]\r\n") {
    ScriptOptions options;
    options.workFiles = {{"brief.txt", "alt\n"}};
    options.windowsFiles = {{"VRK.INI", ini}};
    options.args = {"brief.txt"};
    return options;
}

Lines Strings(const JsonValue& array) {
    Lines out;
    for (const JsonValue& v : array.items) out.push_back(v.Str());
    return out;
}

TEST(DiskScript, WriteGivesTheFileItsBytesAsTheyAre) {
    ScriptOptions options;
    options.workFiles = {{"da.txt", "alter Inhalt, lang\n"}};
    const ScriptRun run = RunScript({"write neu.txt a\\tb\\r\\n\\\\ \xC3\xA4", "write da.txt kurz", "write leer.txt",
                                     "write \"mit Blank.txt\" x y"},
                                    options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.WorkFile("neu.txt"), "a\tb\r\n\\ \xC3\xA4");
    EXPECT_EQ(run.WorkFile("da.txt"), "kurz");
    EXPECT_EQ(run.WorkFile("leer.txt"), "");
    EXPECT_EQ(run.WorkFile("mit Blank.txt"), "x y");
}

TEST(DiskScript, BadWriteAndFocusLinesStopTheScript) {
    struct Case {
        const char* line;
        const char* error;
    };
    const Case cases[] = {
        {"write /no/such/dir/x.txt abc", "cannot write /no/such/dir/x.txt: No such file or directory"},
        {"write", "write needs a file and a text"},
        {"focus", "focus needs out or in"},
        {"focus sideways", "focus needs out or in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ScriptRun run = RunScript({"dump", c.line, "dump"});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.dumps.size(), 1u);
        EXPECT_NE(run.err.find("script line 2: " + std::string(c.error)), std::string::npos) << run.err;
    }
}

// "neu\n" has the size of "alt\n" and comes within the same second.
TEST(DiskScript, SavingOverAChangedFileAsksAndNoKeepsTheOtherVersion) {
    // The typed X makes the text differ from the file, then write changes the file behind the
    // program's back. The first save is answered with &Nein and must leave the text modified; the
    // second, answered with &Ja, writes it and clears the flag.
    const ScriptRun run = RunScript({"type X", "write brief.txt neu\\n", "cmd 105", "dump", "click \"&Nein\"", "dump",
                                     "cmd 105", "click \"&Ja\"", "dump"},
                                    WithBrief());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 3u);
    const JsonValue& dialog = run.dumps[0]["dialog"];
    ASSERT_FALSE(dialog.IsNull());
    EXPECT_EQ(dialog["title"].Str(), "VRK 0.9724: Warnung");
    // Read from the second dump because the first was taken while the question was still open; by
    // now it has been answered.
    const JsonValue& asked = run.dumps[1]["messages"];
    ASSERT_EQ(asked.items.size(), 1u);
    EXPECT_EQ(Strings(asked[0]["lines"]),
              (Lines{"Die Datei", run.workDir + "/brief.txt", "wurde seit dem Laden von einem anderen Programm ge\xC3\xA4ndert.",
                     "Trotzdem \xC3\xBC" "berschreiben?"}));
    EXPECT_EQ(asked[0]["kind"].Int(), 2);
    EXPECT_TRUE(run.dumps[1]["TextModified"].Bool());
    EXPECT_FALSE(run.dumps[2]["TextModified"].Bool());
    EXPECT_EQ(run.WorkFile("brief.txt"), "Xalt\n");  // an LF file stays one
}

// Four rounds, one dump each: nothing changed, so no question; a change, which asks; the same
// change again after &Nein, which stays silent; and a further write, which asks anew. Refusing
// therefore covers just the version on disk at that moment, not later ones.
TEST(DiskScript, TheFocusComingBackTellsOfTheChangeOnceAndYesLoadsIt) {
    const ScriptRun run = RunScript({"focus out", "focus in", "dump",                          // unchanged
                                     "focus out", "write brief.txt neu\\n", "focus in", "dump",  // asks
                                     "click \"&Nein\"", "focus out", "focus in", "dump",          // not again
                                     "write brief.txt zweite Fassung\\n", "focus out", "focus in", "click \"&Ja\"",
                                     "dump"},
                                    WithBrief());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 4u);
    EXPECT_TRUE(run.dumps[0]["dialog"].IsNull());
    EXPECT_TRUE(run.dumps[0]["messages"].items.empty());
    const JsonValue& dialog = run.dumps[1]["dialog"];
    ASSERT_FALSE(dialog.IsNull());
    EXPECT_EQ(dialog["title"].Str(), "VRK 0.9724: Meldung");
    EXPECT_TRUE(run.dumps[2]["dialog"].IsNull());
    const JsonValue& told = run.dumps[2]["messages"];
    // A dump lists the messages since the dump before it: this one holds the question refused with
    // &Nein, and the last dump again has one, not two. A repeated question for the same change
    // would show up as an open dialog above.
    ASSERT_EQ(told.items.size(), 1u);
    EXPECT_EQ(told[0]["kind"].Int(), 4);
    EXPECT_EQ(Strings(told[0]["lines"]),
              (Lines{"Die Datei", run.workDir + "/brief.txt", "wurde von einem anderen Programm ge\xC3\xA4ndert.", "Neu laden?"}));
    EXPECT_EQ(Strings(run.dumps[2]["lines"]), Lines{"alt"});
    // The next change is told again, and "&Ja" loads it.
    EXPECT_EQ(run.dumps[3]["messages"].items.size(), 1u);
    EXPECT_EQ(Strings(run.dumps[3]["lines"]), Lines{"zweite Fassung"});
    EXPECT_FALSE(run.dumps[3]["TextModified"].Bool());
}

// Two questions come one after the other. &Ja agrees to load the file again, which opens the
// question about unsaved changes; &Nein there gives up the typed X, and the loading goes on.
TEST(DiskScript, AModifiedTextIsLoadedAgainOnlyAfterTheUnsavedChangesQuestion) {
    const ScriptRun run = RunScript({"type X", "focus out", "write brief.txt neu\\n", "focus in", "click \"&Ja\"",
                                     "dump", "click \"&Nein\"", "dump"},
                                    WithBrief());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u);
    const JsonValue& question = run.dumps[0]["dialog"];
    ASSERT_FALSE(question.IsNull());
    // While the second question is open the text must still be the edited one, so nothing is lost
    // before the user has answered.
    EXPECT_EQ(Strings(run.dumps[0]["lines"]), Lines{"Xalt"});
    EXPECT_EQ(Strings(run.dumps[1]["lines"]), Lines{"neu"});
    EXPECT_FALSE(run.dumps[1]["TextModified"].Bool());
}

TEST(DiskScript, TheAutosaveSkipsAChangedFileAndSaysSo) {
    // tick 6 lets enough time pass for the autosave set to 1 minute to fall due, with a modified
    // text and a changed file both waiting.
    const ScriptRun run = RunScript({"type X", "write brief.txt neu\\n", "tick 6", "dump"},
                                    WithBrief("[Benutzer]\r\nAutoSaveMinuten=1\r\n"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 1u);
    EXPECT_EQ(run.dumps[0]["status"]["message"].Str(), "AUTOSAVE: Datei wurde ge\xC3\xA4ndert, nicht gesichert");
    // Unlike a save by the user, the autosave opens no question; the status line alone tells of
    // it.
    EXPECT_TRUE(run.dumps[0]["messages"].items.empty());
    // The text has to stay marked as modified, since the X exists only in memory.
    EXPECT_TRUE(run.dumps[0]["TextModified"].Bool());
    // "Xalt" here would mean that the autosave had overwritten the other program's version.
    EXPECT_EQ(run.WorkFile("brief.txt"), "neu\n");
}

}  // namespace
}  // namespace vrk::test
