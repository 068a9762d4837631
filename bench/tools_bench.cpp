// The statistics count over a full text of 16 300 lines and over a
// million lines of 80 characters, and reading the help file and
// finding a topic in it.
#include <benchmark/benchmark.h>

#include <string>

#include "app/app.h"
#include "app/help.h"
#include "bench/million_lines.h"
#include "platform/files.h"
#include "tests/fake_host.h"
#include "tests/text_fill.h"
#include "tools/statistics.h"

namespace vrk {
namespace {

void BM_CountFullText(benchmark::State& state) {
    FakeHost host;
    App app(host);
    TextStore& t = app.text;
    std::string line;
    while (line.size() < 200) line += "wort ";
    line.resize(200);
    test::FillText(t, std::vector<std::string>(TextStore::LeastMaxLines, line));
    long long percent = 0;
    for (auto _ : state) {
        // The progress is asked once per line, as the command does.
        const TextCounts c = CountText(t, [&](int i) { percent += static_cast<long long>(i) * 100 / t.LineCount(); });
        benchmark::DoNotOptimize(c.words);
    }
    benchmark::DoNotOptimize(percent);
}
BENCHMARK(BM_CountFullText)->Unit(benchmark::kMillisecond);

void BM_CountMillionLines(benchmark::State& state) {
    FakeHost host;
    App app(host);
    TextStore& t = app.text;
    test::FillText(t, bench::CLikeLines());
    long long percent = 0;
    for (auto _ : state) {
        const TextCounts c = CountText(t, [&](int i) { percent += static_cast<long long>(i) * 100 / t.LineCount(); });
        benchmark::DoNotOptimize(c.words);
    }
    benchmark::DoNotOptimize(percent);
}
BENCHMARK(BM_CountMillionLines)->Unit(benchmark::kMillisecond);

void BM_ReadHelpFileAndFindATopic(benchmark::State& state) {
    const std::string path = std::string(VRK_RESOURCE_DIR) + "/VRK.HLP";
    for (auto _ : state) {
        std::string bytes;
        ReadWholeFile(path, bytes);
        const auto topics = ParseHelpFile(bytes);
        benchmark::DoNotOptimize(FindHelpTopic(topics, "Suchen und Ersetzen"));
    }
}
BENCHMARK(BM_ReadHelpFileAndFindATopic)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrk
