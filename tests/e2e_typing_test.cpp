// Typing in the real window: a short program with automatic indentation,
// and prose that wraps at a narrow line width and is joined again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/script_runner.h"

namespace vrk::test {
namespace {

TEST(Typing, AShortProgramIndentsItself) {
    const ScriptRun run = RunScript({
        "type void f()\\r{\\r",
        // Tab on the empty line under "{": to the first tab stop.
        "type \\tint x = 0;\\r",
        // Enter keeps the indentation of the line above.
        "type if (x)\\r",
        "type \\tx = 1;\\r",
        // Backspace takes the indentation back one column at a time.
        "chars 8 8 8 8 8 8 8 8",
        "type return x;\\r",
        "chars 8 8 8 8 8 8",
        "key Backspace",
        "type }",
        "dump",
    });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const JsonValue& d = run.LastDump();
    EXPECT_EQ(d["lines"].Strings(), (std::vector<std::string>{
                                        "void f()",
                                        "{",
                                        "       int x = 0;",
                                        "       if (x)",
                                        "               x = 1;",
                                        "       return x;",
                                        "}",
                                    }));
    EXPECT_EQ(d["CursorLine"].Int(), 7);
    EXPECT_EQ(d["CursorCol"].Int(), 2);
    EXPECT_EQ(d["LineCount"].Int(), 7);
    EXPECT_TRUE(d["TextModified"].Bool());
    EXPECT_EQ(d["status"]["position"].Str(), "2 7 (7) #000 $00 [1/1]");
}

TEST(Typing, ProseWrapsAtTheLineWidthAndJoinsAgain) {
    ScriptOptions narrow;
    narrow.args = {"/Z20"};
    const ScriptRun run = RunScript(
        {
            "type Dieser Satz ist zu lang",
            "dump",
            // Take "zu " back at the end of the first line; then Delete
            // joins the next line, which fits now.
            "key Up",
            "key End",
            "chars 8 8 8 8",
            "chars 127",
            "dump",
        },
        narrow);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u);
    const JsonValue& typed = run.dumps[0];
    EXPECT_EQ(typed["LineWidth"].Int(), 20);
    EXPECT_EQ(typed["lines"].Strings(), (std::vector<std::string>{"Dieser Satz ist zu ", "lang"}));
    EXPECT_EQ(typed["CursorLine"].Int(), 2);
    EXPECT_EQ(typed["CursorCol"].Int(), 5);

    const JsonValue& joined = run.dumps[1];
    EXPECT_EQ(joined["lines"].Strings(), (std::vector<std::string>{"Dieser Satz ist lang"}));
    EXPECT_EQ(joined["CursorLine"].Int(), 1);
    EXPECT_EQ(joined["CursorCol"].Int(), 16);
    EXPECT_EQ(joined["beeps"].Int(), 0);
}

}  // namespace
}  // namespace vrk::test
