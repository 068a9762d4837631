// How many lines a text holds: the capacity MaxZeilen sets at start-up,
// a file one line longer than the smallest capacity loading whole by
// default, and the partial-load question where a file is longer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/script_runner.h"

namespace vrk::test {
namespace {

std::string Numbered(int lines) {
    std::string bytes;
    for (int i = 1; i <= lines; ++i) bytes += "Zeile " + std::to_string(i) + "\n";
    return bytes;
}

TEST(Capacity, MaxZeilenSetsHowManyLinesAFileMayBringIn) {
    struct Case {
        const char* what;
        const char* ini;  // nullptr: no settings file
        int fileLines;
        int capacity;
        std::string question;  // the partial-load question's last line, "" for none
    };
    const Case cases[] = {
        {"no settings file: a file past the smallest capacity loads whole", nullptr, 16301, 1000000, ""},
        {"the smallest capacity", "[Linux]\r\nMaxZeilen=16300\r\n", 16301, 16300,
         "Die letzte Zeile fehlt dann. 'Abbruch' l\xC3\xA4" "dt die Datei nicht."},
        {"a capacity of its own", "[Linux]\r\nMaxZeilen=20000\r\n", 20003, 20000,
         "Die letzten 3 Zeilen fehlen dann. 'Abbruch' l\xC3\xA4" "dt die Datei nicht."},
        {"a value that is no number", "[Linux]\r\nMaxZeilen=viele\r\n", 16300, 16300, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptOptions options;
        options.workFiles["lang.txt"] = Numbered(c.fileLines);
        if (c.ini) options.windowsFiles["VRK.INI"] = c.ini;
        options.args = {"lang.txt"};
        std::vector<std::string> script;
        if (!c.question.empty()) script = {"click \"&Laden\"", "click \"&OK\""};
        script.push_back("dump");
        const ScriptRun run = RunScript(script, options);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const JsonValue& d = run.LastDump();
        EXPECT_EQ(d["MaxLines"].Int(), c.capacity);
        const int kept = c.question.empty() ? c.fileLines : c.capacity;
        EXPECT_EQ(d["LineCount"].Int(), kept);
        EXPECT_EQ(d["lines"][static_cast<std::size_t>(kept - 1)].Str(), "Zeile " + std::to_string(kept));
        const JsonValue& messages = d["messages"];
        if (c.question.empty()) {
            EXPECT_EQ(messages.size(), 0u);
        } else {
            ASSERT_EQ(messages.size(), 2u);
            EXPECT_EQ(messages[0]["lines"].Strings().back(), c.question);
        }
    }
}

}  // namespace
}  // namespace vrk::test
