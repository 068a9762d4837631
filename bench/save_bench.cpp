// Saving a full text: 16 300 lines of about 1 MB with tabs, through the
// whole Save command (progress window, the safe writer with its flushes,
// the title and menu refresh), and the gathering of the bytes alone; and
// a loaded file of 1 000 000 lines of 80 characters with one line edited.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/app.h"
#include "bench/million_lines.h"
#include "files/load_text.h"
#include "files/save_text.h"
#include "tests/fake_host.h"
#include "tests/text_fill.h"

namespace vrk {
namespace {

void FillFullText(TextStore& t) {
    std::vector<std::string> lines;
    for (int i = 1; i <= TextStore::LeastMaxLines; ++i) {
        std::string line = "\tZeile " + std::to_string(i) + "\tmit etwas Text, Tabs\tund Umlauten \xE4\xF6\xFC";
        while (line.size() < 62) line += " x";
        lines.push_back(std::move(line));
    }
    test::FillText(t, lines);
}

// dir: where the file goes ($VRK_BENCH_DIR, else the system's temporary
// directory): a disk-backed one shows what the flushes cost there.
std::string BenchDir() {
    if (const char* d = std::getenv("VRK_BENCH_DIR"); d && *d) return d;
    return std::filesystem::temp_directory_path().string();
}

// Saves the text (made modified again each time) into `name`, then
// removes the file.
void SaveAgainAndAgain(benchmark::State& state, App& app, const std::string& name) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        app.text.TextModified = true;
        SaveCommand(app);
        if (app.text.TextModified) state.SkipWithError("the save failed");
        bytes = static_cast<std::size_t>(std::filesystem::file_size(name));
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    std::filesystem::remove(name);
}

void BM_SaveFullText(benchmark::State& state) {
    FakeHost host;
    App app(host);
    WindowSpec win;
    win.mainWindow = true;
    app.mainWnd = host.CreateWindow(win, [](const Message&) { return 0; });
    FillFullText(app.text);
    const std::string name = BenchDir() + "/vrk-save-bench.txt";
    app.text.CurrentFileName = name;
    SaveAgainAndAgain(state, app, name);
}
BENCHMARK(BM_SaveFullText)->Unit(benchmark::kMillisecond);

void BM_GatherTextBytes(benchmark::State& state) {
    FakeHost host;
    App app(host);
    FillFullText(app.text);
    for (auto _ : state) {
        std::string bytes = TextFileBytes(app.text, app.file.Form, app.originals);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_GatherTextBytes)->Unit(benchmark::kMillisecond);

// A TAB-indented file of 16 300 lines, about 1 MB, as loading gives it
// (its TABs expanded in memory), saved whole through the Save command
// with one line edited at its end, or with every line edited.
void SaveLoadedTabbedFile(benchmark::State& state, int everyNth) {
    FakeHost host;
    App app(host);
    WindowSpec win;
    win.mainWindow = true;
    app.mainWnd = host.CreateWindow(win, [](const Message&) { return 0; });
    std::string text;
    for (int i = 1; i <= TextStore::LeastMaxLines; ++i)
        text += "\tif (zeile" + std::to_string(i) + " > 0)\t{ wert = wert + zeile; }\t// Kommentar\r\n";
    const std::string name = BenchDir() + "/vrk-save-tabbed-bench.txt";
    std::ofstream(name, std::ios::binary) << text;
    app.text.CurrentFileName = name;
    LoadTextFile(app, name);
    if (app.text.LineCount() != TextStore::LeastMaxLines) state.SkipWithError("not every line was loaded");
    for (int i = everyNth; i <= TextStore::LeastMaxLines; i += everyNth) SetLine(app.text, i, app.text.TextLines(i) + " x");
    SaveAgainAndAgain(state, app, name);
}
void BM_SaveLoadedTabbedFile(benchmark::State& state) { SaveLoadedTabbedFile(state, 10000); }
void BM_SaveLoadedTabbedFileEveryLineEdited(benchmark::State& state) { SaveLoadedTabbedFile(state, 1); }
BENCHMARK(BM_SaveLoadedTabbedFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLoadedTabbedFileEveryLineEdited)->Unit(benchmark::kMillisecond);

// The 81 MB file of a million lines as loading gives it, a line in its
// middle edited, saved through the Save command (run with VRK_BENCH_DIR
// on a file system in memory for the time without the disk's flush).
void BM_SaveLoadedMillionLines(benchmark::State& state) {
    FakeHost host;
    App app(host);
    WindowSpec win;
    win.mainWindow = true;
    app.mainWnd = host.CreateWindow(win, [](const Message&) { return 0; });
    const std::string name = BenchDir() + "/vrk-save-million-bench.txt";
    std::ofstream(name, std::ios::binary) << bench::MillionLinesFile();
    app.text.CurrentFileName = name;
    LoadTextFile(app, name);
    if (app.text.LineCount() != bench::MillionLines) state.SkipWithError("not every line was loaded");
    const int middle = bench::MillionLines / 2;
    SetLine(app.text, middle, app.text.TextLines(middle) + " x");
    SaveAgainAndAgain(state, app, name);
}
BENCHMARK(BM_SaveLoadedMillionLines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrk
