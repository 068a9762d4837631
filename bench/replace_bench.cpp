// Replacing every occurrence of a word without asking in a full text, and
// searching it hit by hit.
#include <benchmark/benchmark.h>

#include <string>

#include "app/app.h"
#include "search/replace.h"
#include "search/search_next.h"
#include "tests/fake_host.h"
#include "bench/replace_fixture.h"
#include "tests/text_fill.h"
#include "text/editor_view.h"
#include "text/text_store.h"

namespace vrk {
namespace {

constexpr int Occurrences = bench::ReplaceOccurrences;

struct Setup : bench::BenchEditor {
    Setup() { bench::ReplaceAltByNeu(app.settings); }
    void Start() {
        test::FillText(app.text, bench::ReplaceLines());
        SearchState& s = app.search;
        s = SearchState{};
        s.ReplaceReady = true;
        SetSearchRange(app, true);
        app.dialogs.shown.clear();
        host.dialogs.clear();
    }
};

void BM_ReplaceAllWithoutAsking(benchmark::State& state) {
    Setup setup;
    for (auto _ : state) {
        state.PauseTiming();
        setup.Start();
        state.ResumeTiming();
        ReplaceRun(setup.app);
    }
    if (setup.app.search.ReplaceCount != Occurrences) state.SkipWithError("not every occurrence was replaced");
    state.counters["replaced"] = setup.app.search.ReplaceCount;
}
BENCHMARK(BM_ReplaceAllWithoutAsking)->Unit(benchmark::kMillisecond);

void BM_SearchNextThroughTheText(benchmark::State& state) {
    Setup setup;
    setup.app.settings.SuchenNach = "ungefaltet";
    for (auto _ : state) {
        state.PauseTiming();
        setup.Start();
        setup.app.search.SearchReady = true;
        state.ResumeTiming();
        for (int i = 0; i < 100; ++i) SearchNext(setup.app);
    }
    if (setup.app.search.HitCount != 100) state.SkipWithError("a hit was missed");
}
BENCHMARK(BM_SearchNextThroughTheText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrk
