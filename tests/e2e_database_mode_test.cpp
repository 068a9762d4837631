// Database mode in the real program: a command file named on the command
// line is carried out as a command line, the text it names is saved into
// its own file by every way of saving, and the command file gets the line
// count, all in script mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/script_runner.h"

namespace vrk::test {
namespace {

const char* const Settings = "[Benutzer]\r\n";

// The program started with the command file as its one argument.
ScriptOptions WithCommandFile(const std::string& line) {
    ScriptOptions options;
    options.workFiles = {{"befehl.cmd", "$C$" + line}, {"daten.txt", "eins\r\nzwei\r\n"}};
    options.windowsFiles = {{"VRK.INI", Settings}};
    options.args = {"befehl.cmd"};
    return options;
}

TEST(DatabaseMode, EveryWayOfSavingWritesTheTextIntoItsFileAndTheCountIntoTheCommandFile) {
    struct Case {
        const char* how;
        std::vector<std::string> save;
        std::string commandFile;  // "" for as it was written
    };
    const Case cases[] = {
        {"the autosave", {"tick 6 10", "dump"}, "3"},
        {"Save", {"cmd 105", "dump"}, ""},
        {"the quit question's save", {"close", "click \"&Sichern\""}, "3\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        std::vector<std::string> script = {"dump", "type neu", "key Enter"};
        script.insert(script.end(), c.save.begin(), c.save.end());
        const ScriptRun run = RunScript(script, WithCommandFile("daten.txt"));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_FALSE(run.dumps.empty()) << run.out;
        EXPECT_EQ(run.dumps[0]["CurrentFileName"].Str(), run.workDir + "/daten.txt");
        EXPECT_EQ(run.dumps[0]["title"].Str(), "-A- VRK [Datenbank-Modus]");
        EXPECT_EQ(run.WorkFile("daten.txt"), "neu\r\neins\r\nzwei\r\n");
        EXPECT_EQ(run.WorkFile("befehl.cmd"), c.commandFile.empty() ? "$C$daten.txt" : c.commandFile);
        if (run.dumps.size() == 2) {
            EXPECT_FALSE(run.dumps[1]["TextModified"].Bool());
            EXPECT_EQ(run.dumps[1]["title"].Str(), "-A- VRK [Datenbank-Modus]");
        }
    }
}

TEST(DatabaseMode, TheCommandFilesLineIsSplitAndItsSwitchesAppliedAsAtStartUp) {
    struct Case {
        std::string line;  // after the marker
        bool loaded;
        int lineWidth;
        bool settingsWritten, saving;
    };
    const Case cases[] = {
        {"daten.txt", true, 32000, true, true},
        {" daten.txt", true, 32000, true, true},
        {"daten.txt /Z40", true, 40, true, true},
        {"daten.txt /s", true, 32000, true, false},
        // Only word 1 is taken as the file.
        {"/Z40 daten.txt", false, 40, true, true},
        {" /I", false, 32000, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("[" + c.line + "]");
        // Typing makes Save available unless a switch took it away.
        const ScriptRun run = RunScript({"type x", "dump", "close", "click \"&Ja\""}, WithCommandFile(c.line));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_EQ(run.dumps.size(), 1u) << run.out;
        const JsonValue& d = run.dumps[0];
        EXPECT_EQ(d["title"].Str(), "-A- VRK [(bearbeitet) Datenbank-Modus]");
        EXPECT_EQ(d["CurrentFileName"].Str(), c.loaded ? run.workDir + "/daten.txt" : "");
        const std::vector<std::string> text = c.loaded ? std::vector<std::string>{"xeins", "zwei"}
                                                       : std::vector<std::string>{"x"};
        EXPECT_EQ(d["lines"].Strings(), text);
        EXPECT_EQ(d["LineWidth"].Int(), c.lineWidth);
        const JsonValue* save = MenuItemOf(d, 105);
        ASSERT_TRUE(save);
        EXPECT_EQ((*save)["enabled"].Bool(), c.saving);
        // The settings are written unless the command file says /I; the
        // command file learns the line count either way.
        EXPECT_EQ(run.WindowsFile("VRK.INI") != Settings, c.settingsWritten);
        EXPECT_EQ(run.WorkFile("befehl.cmd"), c.loaded ? "2\r\n" : "1\r\n");
    }
}

// A command file may name a text that has no file yet: the database's
// first run starts with it empty and its first save makes the file. One
// whose directory is missing says so and names nothing.
TEST(DatabaseMode, ACommandFileNamingNoFileYetStartsThatTextEmpty) {
    struct Case {
        std::string line;
        std::vector<std::string> script;
        std::string name;   // relative to the work directory; "" for none
        std::string bytes;  // of neu.txt at the end
        std::vector<std::string> message;  // the one message shown, if any
    };
    const Case cases[] = {
        {"neu.txt", {"type x", "cmd 105", "dump"}, "neu.txt", "x\n", {}},
        // Without a name, Save asks for one: the dialog is cancelled.
        {"fehlt/neu.txt /Z40",
         {"click \"OK\"", "type x", "cmd 105", "click 2", "dump"},
         "",
         "",
         {"Ein Fehler ist beim Laden aufgetreten:", "Das Verzeichnis", "", "gibt es nicht!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ScriptRun run = RunScript(c.script, WithCommandFile(c.line));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_EQ(run.dumps.size(), 1u) << run.out;
        const JsonValue& d = run.dumps[0];
        EXPECT_EQ(d["CurrentFileName"].Str(), c.name.empty() ? "" : run.workDir + "/" + c.name);
        EXPECT_EQ(d["title"].Str(), c.name.empty() ? "-A- VRK [(bearbeitet) Datenbank-Modus]"
                                                   : "-A- VRK [Datenbank-Modus]");
        EXPECT_EQ(d["lines"].Strings(), std::vector<std::string>{"x"});
        std::vector<std::string> message = c.message;
        if (!message.empty()) message[2] = run.workDir + "/fehlt/";
        ASSERT_EQ(d["messages"].size(), message.empty() ? 0u : 1u);
        if (!message.empty()) {
            EXPECT_EQ(d["messages"][0]["lines"].Strings(), message);
        }
        EXPECT_EQ(run.WorkFile("neu.txt"), c.bytes);
        EXPECT_EQ(run.WorkFile("befehl.cmd"), "$C$" + c.line);
    }
}

}  // namespace
}  // namespace vrk::test
