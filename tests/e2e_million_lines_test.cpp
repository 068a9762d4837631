// A file of a million lines in the real program: it loads whole without a
// question, a line in its middle is found and edited, and the save writes
// back every other line byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/script_runner.h"

namespace vrk::test {

namespace {

constexpr int Lines = 1000000;
constexpr int Edited = 500000;

// Line n of the file, UTF-8 with umlauts, without its line break.
std::string FileLine(int n) {
    char number[16];
    std::snprintf(number, sizeof number, "%07d", n);
    return "Zeile " + std::string(number) + ": Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln, lorem ipsum dolor sit amet";
}

// The file, its lines each followed by LF; `edited` goes before line
// Edited's text.
std::string FileBytes(const std::string& edited = "") {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(Lines) * 64);
    for (int n = 1; n <= Lines; ++n) {
        if (n == Edited) bytes += edited;
        bytes += FileLine(n);
        bytes += '\n';
    }
    return bytes;
}

// Where a and b first differ, or npos when they are the same.
std::size_t FirstDifference(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return i;
    return a.size() == b.size() ? std::string::npos : n;
}

TEST(MillionLines, AFileOfAMillionLinesLoadsWholeAndSavesWithOnlyTheEditedLineChanged) {
    ScriptOptions options;
    options.workFiles["gross.txt"] = FileBytes();
    options.args = {"gross.txt"};
    // The search finds the line; an x typed at its start, then F2 saves.
    const ScriptRun run = RunScript({"cmd 210", "set 602 " + FileLine(Edited).substr(0, 14), "click \"&OK\"",
                                     "key Home", "type x", "key F2", "quit"},
                                    options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string saved = run.WorkFile("gross.txt");
    const std::string expected = FileBytes("x");
    EXPECT_EQ(saved.size(), expected.size());
    EXPECT_EQ(FirstDifference(saved, expected), std::string::npos);
}

}  // namespace
}  // namespace vrk::test
