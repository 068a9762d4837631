// Loading a full 1 MB text with tabs, a file of 1 000 000 lines of 80
// characters whole, the first 16 300 lines of a 50 MB file, and inserting
// a 10 000-line file as a block into a 6 000-line text.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "app/app.h"
#include "bench/million_lines.h"
#include "files/insert_block.h"
#include "files/load_text.h"
#include "platform/charset.h"
#include "platform/files.h"
#include "tests/fake_host.h"
#include "tests/text_fill.h"
#include "tests/scratch_dir.h"
#include "text/text_store.h"

namespace vrk {
namespace {

// 16 300 lines of about 64 bytes, every line with tabs: about 1 MB.
std::string TabbedText() {
    std::string bytes;
    for (int i = 1; i <= TextStore::LeastMaxLines; ++i)
        bytes += "\tif (zeile" + std::to_string(i) + " > 0)\t{ wert = wert + zeile; }\t// Kommentar\r\n";
    return bytes;
}

void LoadFullTabbedFile(benchmark::State& state, int policy) {
    ScratchDir dir;
    const std::string name = dir.Write("voll.txt", TabbedText());
    FakeHost host;
    App app{host};
    app.settings.ZeilenUmbruchImmer = policy;
    for (auto _ : state) {
        LoadTextFile(app, name);
        benchmark::DoNotOptimize(app.text.LineCount());
    }
    if (app.text.LineCount() != TextStore::LeastMaxLines) state.SkipWithError("not every line was loaded");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(FileSize(name)));
}
// With the line width wrapped to (the setting's default) and fitted to
// the text (no pass over the lines for wrapping).
void BM_LoadFullTabbedFile(benchmark::State& state) { LoadFullTabbedFile(state, 1); }
void BM_LoadFullTabbedFileFitWidth(benchmark::State& state) { LoadFullTabbedFile(state, 2); }
BENCHMARK(BM_LoadFullTabbedFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFullTabbedFileFitWidth)->Unit(benchmark::kMillisecond);

// The 81 MB file of a million lines, into a text that holds as much
// (the text before is given back first, as every load does); without
// syntax highlighting, whose marking of all lines has its own benchmark.
void LoadMillionLines(benchmark::State& state, bool utf8) {
    ScratchDir dir;
    const std::string name =
        dir.Write("million.txt", utf8 ? bench::MillionUmlautLinesUtf8File() : bench::MillionLinesFile());
    FakeHost host;
    App app{host};
    app.settings.SyntaxBeiDateiNeu = 3;
    for (auto _ : state) {
        LoadTextFile(app, name);
        benchmark::DoNotOptimize(app.text.LineCount());
    }
    const int middle = bench::MillionLines / 2;
    if (app.text.LineCount() != bench::MillionLines || app.file.Form.utf8 != utf8 ||
        app.text.TextLines(middle) != (utf8 ? bench::MillionUmlautLine(middle) : bench::MillionLine(middle)))
        state.SkipWithError("the file was not loaded whole");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(FileSize(name)));
}
void BM_LoadMillionLines(benchmark::State& state) { LoadMillionLines(state, false); }
// The German text as UTF-8, converted to the text's characters as it is read.
void BM_LoadMillionLinesUtf8(benchmark::State& state) { LoadMillionLines(state, true); }
BENCHMARK(BM_LoadMillionLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMillionLinesUtf8)->Unit(benchmark::kMillisecond);

// 819 200 lines of 64 bytes with umlauts, LF line ends: 50 MB, of which
// "&Laden" keeps the first 16 300 lines.
std::string LongFile() {
    std::string bytes;
    bytes.reserve(50 << 20);
    char number[16];
    for (int i = 1; i <= 819200; ++i) {
        std::snprintf(number, sizeof number, "%06d", i);
        std::string line = "Zeile " + std::string(number) + ": Der Text wird gepr\xFC" "ft, bevor er ge\xE4ndert wird";
        line.resize(63, ' ');
        bytes += line + "\n";
    }
    return bytes;
}

void PartialLoad(benchmark::State& state, bool utf8) {
    ScratchDir dir;
    const std::string name = dir.Write("lang.txt", utf8 ? AnsiToUtf8(LongFile()) : LongFile());
    FakeHost host;
    App app{host};
    SetMaxLines(app.text, TextStore::LeastMaxLines);
    app.text.CurrentFileName = name;
    for (auto _ : state) {
        host.QueueClickCaption("&Laden");
        LoadTextFile(app, name);
        benchmark::DoNotOptimize(app.text.LineCount());
        state.PauseTiming();
        app.dialogs.shown.clear();
        state.ResumeTiming();
    }
    if (app.text.LineCount() != TextStore::LeastMaxLines || app.file.Form.utf8 != utf8 ||
        app.text.TextLines(TextStore::LeastMaxLines).rfind("Zeile 016300: ", 0) != 0)
        state.SkipWithError("the first lines were not loaded as they should");
}

void BM_PartialLoadCp1252(benchmark::State& state) { PartialLoad(state, false); }
void BM_PartialLoadUtf8(benchmark::State& state) { PartialLoad(state, true); }
BENCHMARK(BM_PartialLoadCp1252)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartialLoadUtf8)->Unit(benchmark::kMillisecond);

void BM_InsertFileAsBlock(benchmark::State& state) {
    ScratchDir dir;
    std::string bytes;
    for (int i = 1; i <= 10000; ++i) bytes += "Eingef\xFCgte Zeile " + std::to_string(i) + "\twith a tab\r\n";
    const std::string name = dir.Write("block.txt", bytes);
    FakeHost host;
    App app{host};
    app.startup.BlockTempFile = dir.Write("TMPblock", "");
    for (auto _ : state) {
        state.PauseTiming();
        TextStore& t = app.text;
        std::vector<std::string> lines;
        for (int i = 1; i <= 6000; ++i) lines.push_back("Vorhandene Zeile " + std::to_string(i));
        test::FillText(t, lines);
        t.TopLine = t.CursorLine = 3000;
        t.CursorRow = 1;
        state.ResumeTiming();
        InsertFileAsBlock(app, name, false);
        benchmark::DoNotOptimize(t.LineCount());
    }
    if (app.text.LineCount() != 16000) state.SkipWithError("not every line was inserted");
}
BENCHMARK(BM_InsertFileAsBlock)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrk
