// Compiling with the shipped templates through the real program: a source
// with an error, the compiler's messages in the program's own protocol
// window, and a line's place in the text a link that takes the cursor
// there. A compiler this machine lacks skips its case.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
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

TEST(CompileE2e, EachShippedCompilerShowsItsMessagesAndItsPlacesAreLinks) {
    struct Case {
        const char* program;   // what the machine needs for the case
        const char* templ;     // the template the extension chooses
        const char* file;
        const char* source;
        const char* place;     // how the first link names the error's place
        int line, col;         // where it takes the cursor
    };
    const Case cases[] = {
        {"gcc", "C/C++", "prog.c", "#include <stdio.h>\n\nint main(void)\n{\n    return x;\n}\n", "prog.c:5:12", 5, 12},
        {"g++", "C/C++", "prog.cpp", "int main()\n{\n    return y;\n}\n", "prog.cpp:3:12", 3, 12},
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
        // The protocol window takes the keys: Tab selects the first link,
        // Enter follows it.
        const ScriptRun run =
            RunScript({"dump", "cmd 300", "wait 60000", "dump", "key Tab", "key Enter", "dump"}, options);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_EQ(run.dumps.size(), 3u);
        EXPECT_EQ(run.dumps[0]["template"]["active"].Str(), c.templ);
        EXPECT_TRUE(run.dumps[0]["help"].IsNull());
        const JsonValue& ended = run.dumps[1];
        EXPECT_EQ(ended["status"]["message"].Str(), "Compiler beendet mit Code 1");
        const JsonValue& help = ended["help"];
        ASSERT_FALSE(help.IsNull()) << "no protocol window";
        EXPECT_EQ(help["title"].Str(), "Compiler-Protokoll: prog.err");
        EXPECT_TRUE(help["active"].Bool());
        EXPECT_EQ(help["text"].Str() + "\n", run.WorkFile("prog.err")) << "the messages, as written";
        const std::vector<std::string> lines = SplitLines(help["text"].Str());
        // The lines with "error" stand out.
        ASSERT_FALSE(help["marked"].items.empty());
        for (const JsonValue& n : help["marked"].items) {
            ASSERT_LT(static_cast<std::size_t>(n.number), lines.size());
            std::string upper = lines[static_cast<std::size_t>(n.number)];
            for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            EXPECT_NE(upper.find("ERROR"), std::string::npos) << upper;
        }
        ASSERT_FALSE(help["links"].items.empty());
        const std::string first = help["links"][0]["text"].Str();
        EXPECT_EQ(first.substr(first.size() - std::string(c.place).size()), c.place);
        EXPECT_EQ(run.dumps[2]["CursorLine"].number, c.line);
        EXPECT_EQ(run.dumps[2]["CursorCol"].number, c.col);
    }
    if (compiled == 0) GTEST_SKIP() << "no compiler of the shipped templates is installed";
}

}  // namespace
}  // namespace vrk::test
