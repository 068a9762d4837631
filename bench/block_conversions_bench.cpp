// A conversion of the block menu over every line of a million-line text
// (upper case, item C), the way the menu runs it: with the frame, the
// undo history and the other observers of the store; and the same on a
// few lines at the text's end, far from the cursor.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/million_lines.h"
#include "text/text_store.h"
#include "transform/block_conversions.h"

namespace vrk {
namespace {

void BM_UpperCaseAllLines(benchmark::State& state) {
    const std::vector<std::string> lines = bench::CLikeLines(static_cast<int>(state.range(0)));
    bench::LongTextProgram p(lines);
    TextStore& t = p.app.text;
    for (auto _ : state) {
        state.PauseTiming();
        test::FillText(t, lines);
        t.BlockStartLine = 1;
        t.BlockEndLine = t.LineCount();
        t.BlockStartCol = 1;
        t.BlockEndCol = TextStore::MaxLineWidth;
        t.BlockActive = true;
        state.ResumeTiming();
        ConvertBlock(p.app, 'C');
    }
    benchmark::DoNotOptimize(t.TextLines(1).data());
}
BENCHMARK(BM_UpperCaseAllLines)->Arg(16300)->Arg(bench::MillionLines)->Unit(benchmark::kMillisecond);

// The same on ten lines at the end of the text with the cursor on line 1:
// the cursor goes to the block's start first.
void BM_UpperCaseTenLinesFarBelowTheCursor(benchmark::State& state) {
    const std::vector<std::string> lines = bench::CLikeLines(static_cast<int>(state.range(0)));
    bench::LongTextProgram p(lines);
    TextStore& t = p.app.text;
    for (auto _ : state) {
        state.PauseTiming();
        p.GoTo(1);
        p.Forget();
        t.BlockStartLine = t.LineCount() - 9;
        t.BlockEndLine = t.LineCount();
        t.BlockStartCol = 1;
        t.BlockEndCol = TextStore::MaxLineWidth;
        t.BlockActive = true;
        state.ResumeTiming();
        ConvertBlock(p.app, 'C');
    }
    if (t.CursorLine != t.LineCount() - 9) state.SkipWithError("the cursor is not at the block's start");
}
BENCHMARK(BM_UpperCaseTenLinesFarBelowTheCursor)->Arg(16300)->Arg(bench::MillionLines)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrk
