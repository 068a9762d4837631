// What keeping the bytes of a TAB-indented file's lines costs a line put
// in and taken out near the top of a full text (Enter, then Delete on the
// empty line): the keeper renumbers every line below, as the store moves
// them.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "files/load_text.h"
#include "tests/fake_host.h"
#include "tests/scratch_dir.h"
#include "tests/text_fill.h"
#include "text/text_store.h"

namespace vrk {
namespace {

std::string TabbedLine(int i) { return "\tif (zeile" + std::to_string(i) + " > 0)\t{ wert = wert + zeile; }\t// Kommentar"; }

void InsertAndDelete(benchmark::State& state, App& app) {
    if (app.text.LineCount() != TextStore::LeastMaxLines - 1) state.SkipWithError("the text is not as it should be");
    for (auto _ : state) {
        InsertEmptyLineQuiet(app.text, 100);
        DeleteLineQuiet(app.text, 100);
    }
}

// Loaded from its file: every line keeps its bytes.
void BM_LineInAndOutOfALoadedTabbedFile(benchmark::State& state) {
    ScratchDir dir;
    std::string bytes;
    for (int i = 1; i < TextStore::LeastMaxLines; ++i) bytes += TabbedLine(i) + "\n";
    const std::string name = dir.Write("voll.txt", bytes);
    FakeHost host;
    App app{host};
    app.settings.ZeilenUmbruchImmer = 2;
    app.text.CurrentFileName = name;
    LoadTextFile(app, name);
    if (app.originals.Lines().size() != static_cast<std::size_t>(TextStore::LeastMaxLines - 1))
        state.SkipWithError("the originals were not kept");
    InsertAndDelete(state, app);
}
BENCHMARK(BM_LineInAndOutOfALoadedTabbedFile)->Unit(benchmark::kMicrosecond);

// The same lines with nothing kept.
void BM_LineInAndOutOfTheSameLinesWithNothingKept(benchmark::State& state) {
    FakeHost host;
    App app{host};
    std::vector<std::string> lines;
    for (int i = 1; i < TextStore::LeastMaxLines; ++i) lines.push_back(TabbedLine(i));
    test::FillText(app.text, lines);
    InsertAndDelete(state, app);
}
BENCHMARK(BM_LineInAndOutOfTheSameLinesWithNothingKept)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vrk
