// Replacing every occurrence of a word without asking in a full text, and
// searching it hit by hit; the same in a log of a million lines, as one
// message of the main window: the undo history and the journal of a
// failing message record it as they do in the program.
#include <benchmark/benchmark.h>

#include <string>

#include "app/app.h"
#include "app/command_ids.h"
#include "search/finders.h"
#include "search/replace.h"
#include "search/search_next.h"
#include "tests/fake_host.h"
#include "bench/replace_fixture.h"
#include "tests/text_fill.h"
#include "text/editor_view.h"
#include "text/text_store.h"
#include "text/undo.h"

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
    // Start leaves the settings alone, so this word holds for all passes. It stands once in each
    // line as a whole word, so 100 searches should give 100 hits.
    setup.app.settings.SuchenNach = "ungefaltet";
    for (auto _ : state) {
        state.PauseTiming();
        setup.Start();
        // Set after Start, which replaces the whole SearchState and would clear the flag.
        setup.app.search.SearchReady = true;
        state.ResumeTiming();
        for (int i = 0; i < 100; ++i) SearchNext(setup.app);
    }
    if (setup.app.search.HitCount != 100) state.SkipWithError("a hit was missed");
}
BENCHMARK(BM_SearchNextThroughTheText)->Unit(benchmark::kMillisecond);

// The log loaded from a file (its lines loaded as they stand) in the
// program's main window.
struct LogSetup : bench::BenchEditor {
    const std::vector<std::string> log = bench::LogLines();
    LogSetup() : BenchEditor(true) { bench::ReplaceZeileByReihe(app.settings); }
    void Start() {
        test::FillText(app.text, log);
        app.originals.StartLoadedText(8, LineOriginals{});
        ForgetUndo(app);
        app.search = SearchState{};
        app.search.ReplaceReady = true;
        SetSearchRange(app, true);
        app.dialogs.shown.clear();
        host.dialogs.clear();
    }
};

void BM_ReplaceAllMillionLines(benchmark::State& state) {
    LogSetup setup;
    App& app = setup.app;
    for (auto _ : state) {
        state.PauseTiming();
        setup.Start();
        state.ResumeTiming();
        setup.Command(CmdReplaceNext);
    }
    if (app.search.ReplaceCount != bench::MillionLines || app.text.TextLines(bench::MillionLines).rfind("Reihe", 0) != 0)
        state.SkipWithError("not every occurrence was replaced");
    state.counters["replaced"] = app.search.ReplaceCount;
}
BENCHMARK(BM_ReplaceAllMillionLines)->Unit(benchmark::kMillisecond);

// One search step through the whole log: the term stands only in its
// last line.
void BM_SearchThroughMillionLines(benchmark::State& state) {
    LogSetup setup;
    App& app = setup.app;
    setup.Start();
    app.settings.SuchenNach = "Schluss";
    SetLine(app.text, bench::MillionLines, "Schluss");
    int hits = 0;
    for (auto _ : state) {
        app.search.SearchLine = 1;
        app.search.SearchCol = 1;
        app.search.SearchEndLine = app.text.LineCount();
        app.search.SearchContinues = false;
        hits += FindNextOccurrence(app, false) > 0 ? 1 : 0;
    }
    if (hits != static_cast<int>(state.iterations()) || app.search.SearchLine != bench::MillionLines)
        state.SkipWithError("the last line was not found");
}
BENCHMARK(BM_SearchThroughMillionLines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrk
