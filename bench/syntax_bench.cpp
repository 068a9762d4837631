// Marking with the shipped C/C++ template: a whole 16 300-line C text, a
// million C lines of 80 characters, one 80-character line, and a
// 32 000-character line of 4 000 bracket pairs; the core on the recording
// fake host.
#include <benchmark/benchmark.h>

#include <string>

#include "app/app.h"
#include "bench/million_lines.h"
#include "syntax/line_marks.h"
#include "syntax/templates.h"
#include "tests/fake_host.h"
#include "tests/text_fill.h"
#include "text/text_store.h"

namespace vrk {
namespace {

// Times syntax marking alone: each benchmark builds an editor with the template loaded and fills
// its text before the timing loop, so the loop holds nothing but MarkAllLines or MarkLine. Every
// pass after the first goes over the same unchanged text. The host stands before the app because
// the app is built from it and must be destroyed first.
struct Editor {
    FakeHost host;
    App app{host};
    Editor() {
        // The program directory is set before the scan, and the scan comes before the template is
        // loaded by its name.
        app.env.ProgramDir = std::string(VRK_RESOURCE_DIR) + "/";
        ScanTemplates(app);
        app.settings.SyntaxHighlightning = true;
        LoadTemplate(app, "C/C++");
    }
};

const char* const CLines[] = {
    "#include <stdio.h>",
    "/* Counts the words of the lines read from standard input. */",
    "static int count_words(const char *line, size_t length) {",
    "    int words = 0, inside = 0;  // inside a word",
    "    for (size_t i = 0; i < length; ++i) {",
    "        if (line[i] == ' ' || line[i] == '\\t') inside = 0;",
    "        else if (!inside) { inside = 1; ++words; }",
    "    }",
    "    printf(\"%d words in \\\"%s\\\"\\n\", words, line);",
    "    return words;",
    "}",
    "",
};

void BM_MarkAllLinesOfACText(benchmark::State& state) {
    Editor e;
    TextStore& t = e.app.text;
    std::vector<std::string> lines;
    for (int i = 1; i <= TextStore::LeastMaxLines; ++i) lines.push_back(CLines[(i - 1) % std::size(CLines)]);
    test::FillText(t, lines);
    for (auto _ : state) MarkAllLines(e.app);
    // Counts lines, not passes, so the reported rate is lines per second.
    state.SetItemsProcessed(state.iterations() * TextStore::LeastMaxLines);
}
BENCHMARK(BM_MarkAllLinesOfACText)->Unit(benchmark::kMillisecond);

void BM_MarkAllLinesOfAMillionLineCText(benchmark::State& state) {
    Editor e;
    test::FillText(e.app.text, bench::CLikeLines());
    for (auto _ : state) MarkAllLines(e.app);
    state.SetItemsProcessed(state.iterations() * bench::MillionLines);
}
BENCHMARK(BM_MarkAllLinesOfAMillionLineCText)->Unit(benchmark::kMillisecond);

void BM_MarkOneLine(benchmark::State& state) {
    Editor e;
    TextStore& t = e.app.text;
    std::string line = "    for (size_t i = 0; i < length; ++i) { if (line[i] == ' ') inside = 0; /* x */";
    line.resize(80, ' ');
    test::FillText(t, {line});
    t.CursorLine = 1;
    t.CursorCol = 40;
    for (auto _ : state) MarkLine(e.app, 1);
}
BENCHMARK(BM_MarkOneLine)->Unit(benchmark::kMicrosecond);

void BM_MarkALineOfBracketPairs(benchmark::State& state) {
    Editor e;
    TextStore& t = e.app.text;
    std::string line;
    // 2 000 pairs nested in each other, then 2 000 side by side.
    line += std::string(2000, '(') + std::string(2000, ')');
    // Adds 8 000 characters to the 4 000 of the nested pairs; at a width of 32 000 the filler
    // makes up the other 20 000.
    for (int i = 0; i < 2000; ++i) line += "[a] ";
    while (line.size() < TextStore::MaxLineWidth) line += "x = y; ";
    // The filler comes in steps of 7 characters and can overshoot, so the line is cut to the exact
    // width.
    line.resize(TextStore::MaxLineWidth);
    test::FillText(t, {line, ""});
    // The cursor waits in the empty second line, away from the line being marked, unlike in
    // BM_MarkOneLine.
    t.CursorLine = 2;
    for (auto _ : state) MarkLine(e.app, 1);
}
BENCHMARK(BM_MarkALineOfBracketPairs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrk
