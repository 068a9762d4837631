// Splitting the command line: a start with a long line of words must not
// take longer than the line is long.
#include <benchmark/benchmark.h>

#include <string>

#include "app/command_line.h"

namespace vrk {
namespace {

std::string LineOfWords(std::size_t bytes) {
    std::string line;
    for (int i = 0; line.size() < bytes; ++i) line += "wort" + std::to_string(i % 1000) + "  ";
    return line;
}

void BM_SplitCommandLine(benchmark::State& state) {
    const std::string line = LineOfWords(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(SplitCommandLine(line));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(line.size()));
    state.SetComplexityN(state.range(0));
}
// Up to the 1.8 MB a command line of the host can carry.
BENCHMARK(BM_SplitCommandLine)->RangeMultiplier(4)->Range(1 << 12, 1 << 21)->Complexity(benchmark::oN);

}  // namespace
}  // namespace vrk
