// A conversion of the block menu over every line of a million-line text
// (upper case, item C), the way the menu runs it: with the frame, the
// undo history and the other observers of the store.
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

}  // namespace
}  // namespace vrk
