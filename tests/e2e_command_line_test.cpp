// Names on the command line in the real program: a short name is loaded,
// a name that finds no file names the new text its first save creates,
// and that save replaces a file that has appeared meanwhile only after
// Save as's question, all in script mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/script_runner.h"

namespace vrk::test {
namespace {

TEST(CommandLineNames, ANameOfAnyLengthIsLoadedUnlessASwitchComesFirst) {
    struct Case {
        std::vector<std::string> args;
        bool loaded;
        bool saving;
    };
    const Case cases[] = {
        {{"a.c"}, true, true},
        {{"a.c", "/s"}, true, false},
        {{"/s", "a.c"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        ScriptOptions options;
        options.workFiles["a.c"] = "int main(void){return 0;}\n";
        options.args = c.args;
        const ScriptRun run = RunScript({"type x", "dump"}, options);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_EQ(run.dumps.size(), 1u) << run.out;
        const JsonValue& d = run.dumps[0];
        const std::string name = c.loaded ? run.workDir + "/a.c" : "";
        EXPECT_EQ(d["CurrentFileName"].Str(), name);
        EXPECT_EQ(d["lines"].Strings(), c.loaded ? std::vector<std::string>{"xint main(void){return 0;}"}
                                                 : std::vector<std::string>{"x"});
        EXPECT_EQ(d["title"].Str(), c.loaded ? "-A- VRK [(bearbeitet) " + name + "]"
                                             : "-A- VRK [(bearbeitet) ]");
        const JsonValue* save = MenuItemOf(d, 105);
        ASSERT_TRUE(save);
        EXPECT_EQ((*save)["enabled"].Bool(), c.saving);
        EXPECT_TRUE(d["messages"].items.empty());
    }
}

TEST(CommandLineNames, ANewNameIsTheTextsNameAndItsFirstSaveCreatesTheFile) {
    // The one argument is the name whole, blanks included.
    for (const std::string arg : {"neu.txt", "meine notizen.txt"}) {
        SCOPED_TRACE(arg);
        ScriptOptions options;
        options.args = {arg};
        const ScriptRun run = RunScript({"dump", "type Hallo", "key F2", "dump"}, options);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_EQ(run.dumps.size(), 2u) << run.out;
        const std::string name = run.workDir + "/" + arg;
        const JsonValue& start = run.dumps[0];
        EXPECT_EQ(start["CurrentFileName"].Str(), name);
        EXPECT_EQ(start["title"].Str(), "-A- VRK [" + name + "]");
        EXPECT_EQ(start["lines"].Strings(), std::vector<std::string>{""});
        EXPECT_EQ(start["settings"]["FILE01"].Str(), "");
        // Saved in the form of new texts (UTF-8 with LF), and remembered.
        EXPECT_EQ(run.WorkFile(arg), "Hallo\n");
        const JsonValue& saved = run.dumps[1];
        EXPECT_FALSE(saved["TextModified"].Bool());
        EXPECT_EQ(saved["title"].Str(), "-A- VRK [" + name + "]");
        EXPECT_EQ(saved["settings"]["FILE01"].Str(), name);
        EXPECT_TRUE(saved["messages"].items.empty());
    }
}

TEST(CommandLineNames, TheFirstSaveAsksBeforeItReplacesAFileThatAppeared) {
    struct Case {
        const char* click;
        std::string bytes;
        bool modified;
    };
    for (const Case& c : {Case{"&Nein", "Block\n", true}, Case{"&Ja", "Block Text\n", false}}) {
        SCOPED_TRACE(c.click);
        ScriptOptions options;
        options.args = {"neu.txt"};
        // Save block as writes the file under the text's name before the
        // text itself is saved.
        const ScriptRun run = RunScript(
            {"type Block Text", "key Home", "key Shift+Right", "key Shift+Right", "key Shift+Right",
             "key Shift+Right", "key Shift+Right", "cmd 112", "set 1152 neu.txt", "click 1", "key F2",
             "dump", std::string("click \"") + c.click + "\"", "dump"},
            options);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_EQ(run.dumps.size(), 2u) << run.out;
        const std::string name = run.workDir + "/neu.txt";
        const JsonValue& question = run.dumps[0]["dialog"];
        ASSERT_FALSE(question.IsNull());
        EXPECT_EQ(question["title"].Str(), "VRK 0.9724: Warnung");
        const JsonValue& messages = run.dumps[1]["messages"];
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0]["lines"].Strings(),
                  (std::vector<std::string>{name, "Diese Datei ist bereits vorhanden.", "Vorhandene Datei ersetzen?"}));
        EXPECT_EQ(run.WorkFile("neu.txt"), c.bytes);
        EXPECT_EQ(run.dumps[1]["TextModified"].Bool(), c.modified);
        EXPECT_EQ(run.dumps[1]["CurrentFileName"].Str(), name);
    }
}

}  // namespace
}  // namespace vrk::test
