// Compiling with the shipped templates through the real program: a source
// with an error, the compiler's messages in the program's own protocol
// window, and a click on a line that names a place of the text taking the
// cursor there. A compiler this machine lacks skips its case.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/script_runner.h"

namespace vrk::test {
namespace {

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && ::access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(CompileE2e, EachShippedCompilerShowsItsMessagesAndAClickGoesToThePlace) {
    struct Case {
        const char* program;   // what the machine needs for the case
        const char* templ;     // the template the extension chooses
        const char* file;
        const char* source;
        const char* place;     // how a protocol line names the error's place
        int line, col;         // where the cursor goes
    };
    const Case cases[] = {
        {"gcc", "C/C++", "prog.c", "#include <stdio.h>\n\nint main(void)\n{\n    return x;\n}\n", "prog.c:5:", 5, 12},
        {"g++", "C/C++", "prog.cpp", "int main()\n{\n    return y;\n}\n", "prog.cpp:3:", 3, 12},
        {"python3", "Python", "prog.py", "x = 1\ndef f(:\n    pass\n", "prog.py\", line 2", 2, 1},
    };
    int compiled = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        if (!OnPath(c.program)) {
            std::printf("%s is not installed: %s not compiled\n", c.program, c.file);
            continue;
        }
        ++compiled;
        ScriptOptions options;
        options.withResources = true;
        options.workFiles = {{c.file, c.source}};
        options.args = {c.file};
        // Each of the protocol's first lines clicked in turn.
        const ScriptRun run = RunScript(
            {"dump", "cmd 300", "wait 60000", "dump", "help click 1", "dump", "help click 2", "dump", "help click 3",
             "dump"},
            options);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_EQ(run.dumps.size(), 5u);
        EXPECT_EQ(run.dumps[0]["template"]["active"].Str(), c.templ);
        EXPECT_TRUE(run.dumps[0]["help"].IsNull());
        const JsonValue& ended = run.dumps[1];
        EXPECT_EQ(ended["status"]["message"].Str(), "Compiler beendet mit Code 1");
        ASSERT_FALSE(ended["help"].IsNull()) << "no protocol window";
        EXPECT_EQ(ended["help"]["title"].Str(), "Compiler-Protokoll: prog.err");
        const std::vector<std::string> protocol = SplitLines(ended["help"]["text"].Str());
        EXPECT_EQ(ended["help"]["text"].Str() + "\n", run.WorkFile("prog.err")) << "the messages, as written";
        ASSERT_GE(protocol.size(), 3u);
        bool moved = false;
        int line = 1, col = 1;
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(protocol[static_cast<std::size_t>(k)]);
            if (protocol[static_cast<std::size_t>(k)].find(c.place) != std::string::npos) {
                line = c.line;
                col = c.col;
                moved = true;
            }
            EXPECT_EQ(run.dumps[2 + k]["CursorLine"].number, line);
            EXPECT_EQ(run.dumps[2 + k]["CursorCol"].number, col);
        }
        EXPECT_TRUE(moved) << "no line of the first three names " << c.place;
    }
    if (compiled == 0) GTEST_SKIP() << "no compiler of the shipped templates is installed";
}

TEST(CompileE2e, AClickNeedsTheHelpWindowAndItsLine) {
    const ScriptRun closed = RunScript({"help click 1"});
    EXPECT_EQ(closed.exitCode, 2);
    EXPECT_NE(closed.err.find("line 1: the help window is not open"), std::string::npos) << closed.err;
    ScriptOptions options;
    options.withResources = true;
    const ScriptRun shown = RunScript({"cmd 400", "help click 9999"}, options);
    EXPECT_EQ(shown.exitCode, 2);
    EXPECT_NE(shown.err.find("line 2: the help window has no line 9999"), std::string::npos) << shown.err;
}

}  // namespace
}  // namespace vrk::test
