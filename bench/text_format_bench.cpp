// Converting the whole text from the MS-DOS to the Windows format with its
// line breaks inside lines made lines: half a million lines of 80
// characters, every one with an umlaut and a CR inside, become a million.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/million_lines.h"
#include "text/text_store.h"
#include "transform/text_format.h"

namespace vrk {
namespace {

void BM_BreaksInsideLinesBecomeLines(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<std::string> lines = bench::CLikeLines(count);
    for (std::string& line : lines) {
        line[10] = '\r';
        line[20] = '\x84';
    }
    bench::LongTextProgram p({""});
    TextStore& t = p.app.text;
    for (auto _ : state) {
        state.PauseTiming();
        test::FillText(t, lines);
        state.ResumeTiming();
        RunTextFormatConversion(p.app, FormatMsDos, FormatWindows, BreaksToLines);
    }
    if (t.LineCount() != 2 * count) state.SkipWithError("not every break became a line");
}
BENCHMARK(BM_BreaksInsideLinesBecomeLines)->Arg(8150)->Arg(bench::MillionLines / 2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrk
