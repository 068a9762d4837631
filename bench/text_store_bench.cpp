// The store's line moves at the top of a full text and in the middle of a
// long one, and painting a full screen one character cell at a time.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/counting_canvas.h"
#include "app/app.h"
#include "tests/fake_host.h"
#include "tests/text_fill.h"
#include "text/editor_view.h"
#include "text/text_store.h"

namespace vrk {
namespace {

void Fill(TextStore& t, int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back("Zeile " + std::to_string(i) + " mit etwas Text, damit sie lang ist.");
    test::FillText(t, lines);
}

void BM_InsertAndDeleteAtTopOfFullStore(benchmark::State& state) {
    TextStore t;
    Fill(t, TextStore::LeastMaxLines - 1);
    for (auto _ : state) {
        InsertEmptyLineQuiet(t, 1);
        DeleteLineQuiet(t, 1);
    }
    benchmark::DoNotOptimize(t.TextLines(1).data());
}
BENCHMARK(BM_InsertAndDeleteAtTopOfFullStore);

// One line in and out again in the middle of a text of 16 300 and of
// 1 000 000 lines: the lines after it move each time.
void BM_InsertAndDeleteInTheMiddle(benchmark::State& state) {
    TextStore t;
    SetMaxLines(t, TextStore::MostMaxLines);
    const int count = static_cast<int>(state.range(0));
    Fill(t, count);
    for (auto _ : state) {
        InsertEmptyLineQuiet(t, count / 2);
        DeleteLineQuiet(t, count / 2);
    }
    benchmark::DoNotOptimize(t.TextLines(1).data());
}
BENCHMARK(BM_InsertAndDeleteInTheMiddle)->Arg(TextStore::LeastMaxLines)->Arg(1000000)
    ->Unit(benchmark::kMicrosecond);

void BM_PaintFullScreen(benchmark::State& state) {
    FakeHost host;
    App app(host);
    WindowSpec desc;
    desc.mainWindow = true;
    desc.rect = Rect::At(0, 0, 1024, 768);
    app.mainWnd = host.CreateWindow(desc, nullptr);
    LayoutTextArea(app);
    TextStore& t = app.text;
    std::vector<std::string> lines, lineMarks;
    for (int i = 1; i <= 200; ++i) {
        std::string line;
        std::string marks;
        while (static_cast<int>(line.size()) < t.VisibleCols + 20) {
            line += "if (x) { y = \"abc\"; } ";
            marks += "11020202020333322202205";
        }
        lineMarks.push_back(marks.substr(0, line.size()));
        lines.push_back(std::move(line));
    }
    test::FillText(t, lines, lineMarks);
    t.BlockStartLine = 5;
    t.BlockEndLine = 20;
    t.BlockStartCol = 10;
    t.BlockEndCol = 60;
    t.BlockActive = true;
    app.settings.ZeilenEnden = true;
    bench::CountingCanvas canvas(Rect{0, 0, 1024, 768});
    for (auto _ : state) PaintText(app, canvas);
    benchmark::DoNotOptimize(canvas.calls);
    state.counters["cells"] = static_cast<double>(t.VisibleLines) * t.VisibleCols;
}
BENCHMARK(BM_PaintFullScreen);

}  // namespace
}  // namespace vrk
