// Sorting a block of 5 000 and of 1 000 000 whole lines forward (item G),
// the way the menu runs it: with the frame, on a text of source-like lines
// with repeats.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "app/app.h"
#include "tests/fake_host.h"
#include "tests/text_fill.h"
#include "text/editor_view.h"
#include "text/text_store.h"
#include "transform/block_conversions.h"

namespace vrk {
namespace {

// Two lines taking turns: every arrival of the smaller one turns the run
// of the larger round, the most work equal keys can make.
std::vector<std::string> AlternatingLines(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(i % 2 ? "}" : "    return result;");
    return lines;
}

std::vector<std::string> SourceLines(int count) {
    const std::vector<std::string> shapes = {
        "    int value = compute(left, right);", "}", "", "    return result;",
        "void Handle(App& app, int id) {", "    // Zeile mit einem \xE4 und \xDF", "#include <string>",
    };
    std::mt19937 random(5000);
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        std::string line = shapes[random() % shapes.size()];
        // About half the lines repeat exactly, the rest differ at the end.
        if (random() % 2) line += " " + std::to_string(random() % 100000);
        lines.push_back(line);
    }
    return lines;
}

void SortLineBlockForward(benchmark::State& state, const std::vector<std::string>& lines) {
    const int count = static_cast<int>(lines.size());
    FakeHost host;
    App app(host);
    WindowSpec desc;
    desc.mainWindow = true;
    desc.rect = Rect::At(0, 0, 1024, 768);
    app.mainWnd = host.CreateWindow(desc, nullptr);
    LayoutTextArea(app);
    TextStore& t = app.text;
    for (auto _ : state) {
        state.PauseTiming();
        test::FillText(t, std::vector<std::string>(lines.begin(), lines.begin() + count));
        t.BlockStartLine = 1;
        t.BlockEndLine = count;
        t.BlockStartCol = 1;
        t.BlockEndCol = TextStore::MaxLineWidth;
        t.BlockActive = true;
        state.ResumeTiming();
        ConvertBlock(app, 'G');
    }
    benchmark::DoNotOptimize(t.TextLines(1).data());
}

void BM_SortLineBlockForward(benchmark::State& state) {
    SortLineBlockForward(state, SourceLines(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_SortLineBlockForward)->Arg(5000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_SortAlternatingLinesForward(benchmark::State& state) {
    SortLineBlockForward(state, AlternatingLines(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_SortAlternatingLinesForward)->Arg(5000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrk
