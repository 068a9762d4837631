// Opening files in the real program: through the open dialog as a user
// works it, again after the file changed, as a block, and from the
// command line, in script mode.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "tests/memory_limit.h"
#include "tests/scratch_dir.h"
#include "tests/script_runner.h"

namespace vrk::test {
namespace {

TEST(Files, OpenThroughTheDialogThenReopenAndAddAsBlock) {
    ScriptOptions options;
    options.workFiles["brief.txt"] = "Sehr geehrte Damen,\r\n\tmit Tab\r\n";
    options.workFiles["anhang.txt"] = "Anhang\n";
    options.workFiles["daten.sql"] = "select 1;\n";
    ScriptRun run = RunScript({"cmd 102", "dump", "screenshot open.png", "set 1152 brief.txt", "click 1", "dump",
                               "cmd 108", "dump", "select 1120 anhang.txt", "click 1", "dump", "cmd 103", "dump"},
                              options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 5u) << run.out;

    const JsonValue& dialog = run.dumps[0]["dialog"];
    ASSERT_FALSE(dialog.IsNull());
    EXPECT_EQ(dialog["title"].Str(), "Datei laden...");
    const JsonValue* files = DialogControl(dialog, 1120);
    ASSERT_TRUE(files);
    // The list shows the first filter's files: text files.
    EXPECT_EQ((*files)["items"].Strings(), (std::vector<std::string>{"anhang.txt", "brief.txt"}));
    ASSERT_TRUE(DialogControl(dialog, 1152));
    ASSERT_TRUE(DialogControl(dialog, 1136));
    EXPECT_EQ((*DialogControl(dialog, 1088))["text"].Str(), run.workDir + "/");
    EXPECT_FALSE(run.WorkFile("open.png").empty());

    const JsonValue& loaded = run.dumps[1];
    EXPECT_TRUE(loaded["dialog"].IsNull());
    EXPECT_EQ(loaded["lines"].Strings(), (std::vector<std::string>{"Sehr geehrte Damen,", "        mit Tab"}));
    EXPECT_EQ(loaded["CurrentFileName"].Str(), run.workDir + "/brief.txt");
    EXPECT_EQ(loaded["title"].Str(), "-A- VRK [" + run.workDir + "/brief.txt]");
    EXPECT_EQ(loaded["settings"]["LetzterFilter"].Str(), ".TXT");
    EXPECT_EQ(loaded["settings"]["LastDir"].Str(), run.workDir + "/");
    EXPECT_FALSE(loaded["TextModified"].Bool());

    EXPECT_EQ(run.dumps[2]["dialog"]["title"].Str(), "Datei als Block hinzufügen...");
    EXPECT_EQ(run.dumps[3]["lines"].Strings(),
              (std::vector<std::string>{"Anhang", "Sehr geehrte Damen,", "        mit Tab"}));
    EXPECT_TRUE(run.dumps[3]["TextModified"].Bool());
    // Reopening reads the file again without a question.
    EXPECT_EQ(run.dumps[4]["lines"].Strings(), (std::vector<std::string>{"Sehr geehrte Damen,", "        mit Tab"}));
    EXPECT_TRUE(run.dumps[4]["messages"].items.empty());
}

// The whole round: open through the dialog, edit, save as a new name
// through the save dialog, then open that file again: the bytes are the
// text as edited, in the file's own form (cp1252 with LF line ends).
TEST(Files, OpenEditSaveAsAndReopenGiveTheEditedBytes) {
    ScriptOptions options;
    options.workFiles["alt.txt"] = "erste Zeile\nzweite \xE4 Zeile\n";
    ScriptRun run = RunScript({"cmd 102", "set 1152 alt.txt", "click 1", "key Ctrl+End", "key End", "type !",
                               "key F2", "cmd 106", "set 1152 neu.txt", "click 1", "dump", "cmd 101", "cmd 102",
                               "set 1152 neu.txt", "click 1", "dump"},
                              options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u) << run.out;
    EXPECT_EQ(run.dumps[0]["CurrentFileName"].Str(), run.workDir + "/neu.txt");
    EXPECT_FALSE(run.dumps[0]["TextModified"].Bool());
    EXPECT_EQ(run.WorkFile("alt.txt"), "erste Zeile\nzweite \xE4 Zeile!\n");
    EXPECT_EQ(run.WorkFile("neu.txt"), "erste Zeile\nzweite \xE4 Zeile!\n");
    EXPECT_EQ(run.dumps[1]["lines"].Strings(), (std::vector<std::string>{"erste Zeile", "zweite \xC3\xA4 Zeile!"}));
    EXPECT_EQ(run.dumps[1]["CurrentFileName"].Str(), run.workDir + "/neu.txt");
}

TEST(Files, AFifoOnTheCommandLineGivesTheLoadErrorInsteadOfWaiting) {
    ScriptOptions options;
    options.workFiles["placeholder"] = "";
    options.timeoutSeconds = 20;
    ScratchDir fifoDir;
    const std::string fifo = fifoDir.Path("pipe.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    options.args = {fifo};
    // The box is open when the script starts; the program never waited.
    ScriptRun run = RunScript({"dump", "click \"OK\"", "dump"}, options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u);
    EXPECT_EQ(run.dumps[0]["dialog"]["title"].Str(), "VRK: Meldung");
    const JsonValue& messages = run.dumps[1]["messages"];
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]["title"].Str(), "VRK: Meldung");
    EXPECT_EQ(messages[0]["lines"].Strings(),
              (std::vector<std::string>{"Ein Fehler ist beim Laden aufgetreten:", "Zugriff auf Datei wurde verweigert!"}));
    EXPECT_EQ(run.dumps[1]["CurrentFileName"].Str(), fifo);
}

// A name that finds an entry the program cannot open says so, the
// same as a file it may not read: a symbolic link that leads round in a
// loop, and a name with a line break or a TAB (no name of this program
// can hold one: it names no text and enters no list).
TEST(Files, ANameOnTheCommandLineThatCannotBeOpenedShowsTheLoadError) {
    ScratchDir place;
    const std::string loop = place.Path("schleife.txt");
    ASSERT_EQ(::symlink("schleife.txt", loop.c_str()), 0);
    struct Case {
        std::string name;
        std::string reason;
        std::string textName;  // CurrentFileName afterwards
    };
    const std::string badName = "Der Dateiname enth\xC3\xA4lt Zeichen, die kein Dateiname enthalten kann!";
    const Case cases[] = {
        {loop, "Zugriff auf Datei wurde verweigert!", loop},
        {place.Write("zwei\nZeilen.txt", "Text\n"), badName, ""},
        {place.Write("mit\tTab.txt", "Text\n"), badName, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptOptions options;
        options.args = {c.name};
        const ScriptRun run = RunScript({"click \"OK\"", "dump"}, options);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_EQ(run.dumps.size(), 1u);
        const JsonValue& messages = run.dumps[0]["messages"];
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0]["title"].Str(), "VRK: Meldung");
        EXPECT_EQ(messages[0]["lines"].Strings(),
                  (std::vector<std::string>{"Ein Fehler ist beim Laden aufgetreten:", c.reason}));
        EXPECT_EQ(run.dumps[0]["CurrentFileName"].Str(), c.textName);
        EXPECT_EQ(run.dumps[0]["settings"]["FILE01"].Str(), c.textName);
    }
}

// Under an address-space limit (ulimit -v) a text whose lines do not fit:
// the load ends with the message and an empty text under the file's name,
// and the program goes on and ends normally.
TEST(Files, ALoadThatRunsOutOfMemoryEndsWithAMessage) {
    if (!CanLimitMemory) GTEST_SKIP() << "the address sanitizer takes more address space than the limit leaves";
    ScriptOptions options;
    // About 130 MB of lines: with the program's own 90 MB they do not fit
    // into the limit.
    std::string text;
    const std::string line = std::string(31999, 'b') + "\n";
    text.reserve(4063 * line.size());
    for (int i = 0; i < 4063; ++i) text += line;
    options.workFiles["gross.txt"] = std::move(text);
    options.addressSpaceKb = 200000;
    options.args = {"gross.txt"};
    const ScriptRun run = RunScript({"dump", "click \"OK\"", "type abc", "dump"}, options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u);
    EXPECT_EQ(run.dumps[0]["dialog"]["title"].Str(), "VRK: Meldung");
    const JsonValue& messages = run.dumps[1]["messages"];
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]["lines"].Strings(),
              (std::vector<std::string>{"Ein Fehler ist beim Laden aufgetreten:",
                                        "Der Arbeitsspeicher reicht f\xC3\xBCr diese Datei nicht aus!"}));
    EXPECT_EQ(run.dumps[1]["lines"].Strings(), std::vector<std::string>{"abc"});
    EXPECT_EQ(run.dumps[1]["CurrentFileName"].Str(), run.workDir + "/gross.txt");
}

TEST(Files, ADirectoryGivenAsTheFileShowsTheLoadErrorBox) {
    ScriptOptions options;
    ScratchDir folder;
    options.args = {folder.Path("")};
    ScriptRun run = RunScript({"click \"OK\"", "dump"}, options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 1u);
    const JsonValue& messages = run.dumps[0]["messages"];
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]["title"].Str(), "VRK: Meldung");
}

}  // namespace
}  // namespace vrk::test
