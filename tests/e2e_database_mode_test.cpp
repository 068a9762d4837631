// Database mode in the real program: the text a command file named on the
// command line loads is saved into its own file by every way of saving,
// and the command file gets the line count, all in script mode.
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

}  // namespace
}  // namespace vrk::test
