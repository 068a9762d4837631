// Replacing every occurrence of a word without asking in a full text, and
// searching it hit by hit.
#include <benchmark/benchmark.h>

#include <string>

#include "app/app.h"
#include "search/replace.h"
#include "search/search_next.h"
#include "tests/fake_host.h"
#include "tests/text_fill.h"
#include "text/editor_view.h"
#include "text/text_store.h"

namespace vrk {
namespace {

constexpr int Lines = TextStore::MaxLines;
constexpr int Occurrences = 50000;

// 16300 lines holding 50000 whole-word occurrences of "alt", some in
// capitals, and one more inside a word at each line's end that the
// whole-word test passes over.
void FillText(TextStore& t) {
    const int withFour = Occurrences - 3 * Lines;
    std::vector<std::string> lines;
    for (int i = 1; i <= Lines; ++i) {
        std::string line = "Zeile " + std::to_string(i) + ": der Wert alt, ALT und alt";
        if (i <= withFour) line += " (alt)";
        line += " bleibt ungefaltet.";
        lines.push_back(std::move(line));
    }
    test::FillText(t, lines);
}

struct Setup {
    FakeHost host;
    App app{host};
    Setup() {
        WindowSpec desc;
        desc.mainWindow = true;
        desc.rect = Rect::At(0, 0, 1024, 768);
        app.mainWnd = host.CreateWindow(desc, nullptr);
        LayoutTextArea(app);
        Settings& o = app.settings;
        o.SuchenNach = "alt";
        o.ErsetzenMit = "neu";
        o.GrossKlein = false;
        o.GanzWort = true;
        o.SofortErsetzen = false;
        o.Bereich = false;
        o.TextAnfang = true;
    }
    void Start() {
        FillText(app.text);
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
