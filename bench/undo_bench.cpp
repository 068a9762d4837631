// Undo and redo of the largest steps a user makes: a replace-all of
// 50 000 occurrences over 16 300 lines (in a new text, and in a loaded one
// whose lines all have original bytes to put back), the sort of a
// 5 000-line block, and a replace of 100 000 occurrences in a log of a
// million lines; each through the commands as Ctrl+Z and Ctrl+R run
// them, on the recording fake host. Typing's cost with the history
// recording is typing_bench's.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "app/app.h"
#include "search/replace.h"
#include "search/search_next.h"
#include "bench/replace_fixture.h"
#include "tests/fake_host.h"
#include "tests/text_fill.h"
#include "text/editor_view.h"
#include "text/text_store.h"
#include "text/undo.h"
#include "transform/block_conversions.h"

namespace vrk {
namespace {

using Editor = bench::BenchEditor;

// Every "alt" (or term) replaced by "neu" (or with) without a question,
// as one step.
void RunReplace(Editor& e, const std::string& term = "alt", const std::string& with = "neu") {
    App& app = e.app;
    bench::ReplaceAltByNeu(app.settings);
    app.settings.SuchenNach = term;
    app.settings.ErsetzenMit = with;
    app.search = SearchState{};
    app.search.ReplaceReady = true;
    SetSearchRange(app, true);
    ReplaceRun(app);
    EndEditRun(app);
    app.dialogs.shown.clear();
    e.host.dialogs.clear();
}

void ReplaceAll(Editor& e, const std::vector<std::string>& text) {
    test::FillText(e.app.text, text);
    e.app.originals.StartNewText();
    RunReplace(e);
}

// The same in a text loaded from a file whose every line held a TAB: each
// line has its original bytes, which the undo and the redo put back.
void ReplaceAllLoaded(Editor& e, const std::vector<std::string>& text) {
    test::FillText(e.app.text, text);
    LineOriginals originals;
    for (std::size_t i = 0; i < text.size(); ++i) originals.Keep(static_cast<int>(i), "\t" + text[i]);
    originals.SetCount(static_cast<int>(text.size()));
    e.app.originals.StartLoadedText(8, std::move(originals));
    RunReplace(e);
}

// 5000 source-like lines with repeats, marked as a line block and sorted.
std::vector<std::string> SortText() {
    const std::vector<std::string> shapes = {
        "    int value = compute(left, right);", "}", "", "    return result;",
        "void Handle(App& app, int id) {", "    // Zeile mit einem \xE4 und \xDF", "#include <string>",
    };
    std::mt19937 random(5000);
    std::vector<std::string> lines;
    for (int i = 0; i < 5000; ++i) {
        std::string line = shapes[random() % shapes.size()];
        if (random() % 2) line += " " + std::to_string(random() % 100000);
        lines.push_back(line);
    }
    return lines;
}

void Sort(Editor& e, const std::vector<std::string>& text) {
    TextStore& t = e.app.text;
    test::FillText(t, text);
    t.BlockStartLine = 1;
    t.BlockEndLine = static_cast<int>(text.size());
    t.BlockStartCol = 1;
    t.BlockEndCol = TextStore::MaxLineWidth;
    t.BlockActive = true;
    ConvertBlock(e.app, 'G');
    EndEditRun(e.app);
}

// Times the undo (redo: the redo after an untimed undo) of the step made.
template <typename Make>
void UndoOrRedo(benchmark::State& state, const std::vector<std::string>& text, Make make, bool redo) {
    Editor e;
    for (auto _ : state) {
        state.PauseTiming();
        make(e, text);
        if (e.app.undo.Steps() != 1) state.SkipWithError("the command made no single step");
        if (redo) UndoCommand(e.app);
        state.ResumeTiming();
        if (redo)
            RedoCommand(e.app);
        else
            UndoCommand(e.app);
    }
    const bool back = (AllLines(e.app.text) == text) != redo;
    if (!back) state.SkipWithError("the text did not come back");
    state.counters["lines"] = e.app.text.LineCount();
}

// The million-line log whose first 100 000 lines hold "alpha" where the
// others hold "lorem", every "alpha" replaced by "omega": a step that the
// history keeps beside the large text.
std::vector<std::string> LogWithAlpha() {
    std::vector<std::string> text = bench::LogLines();
    for (std::size_t i = 0; i < 100000; ++i) text[i].replace(text[i].find("lorem"), 5, "alpha");
    return text;
}

void ReplaceAlphaInLog(Editor& e, const std::vector<std::string>& text) {
    test::FillText(e.app.text, text);
    e.app.originals.StartLoadedText(8, LineOriginals{});
    ForgetUndo(e.app);
    RunReplace(e, "alpha", "omega");
}

void BM_UndoReplaceAll(benchmark::State& state) { UndoOrRedo(state, bench::ReplaceLines(), ReplaceAll, false); }
void BM_RedoReplaceAll(benchmark::State& state) { UndoOrRedo(state, bench::ReplaceLines(), ReplaceAll, true); }
void BM_UndoReplaceAllLoaded(benchmark::State& state) { UndoOrRedo(state, bench::ReplaceLines(), ReplaceAllLoaded, false); }
void BM_RedoReplaceAllLoaded(benchmark::State& state) { UndoOrRedo(state, bench::ReplaceLines(), ReplaceAllLoaded, true); }
void BM_UndoSortBlock(benchmark::State& state) { UndoOrRedo(state, SortText(), Sort, false); }
void BM_RedoSortBlock(benchmark::State& state) { UndoOrRedo(state, SortText(), Sort, true); }
void BM_UndoReplaceInMillionLines(benchmark::State& state) {
    UndoOrRedo(state, LogWithAlpha(), ReplaceAlphaInLog, false);
}
void BM_RedoReplaceInMillionLines(benchmark::State& state) {
    UndoOrRedo(state, LogWithAlpha(), ReplaceAlphaInLog, true);
}
BENCHMARK(BM_UndoReplaceAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedoReplaceAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoReplaceAllLoaded)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedoReplaceAllLoaded)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoSortBlock)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedoSortBlock)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoReplaceInMillionLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedoReplaceInMillionLines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrk
