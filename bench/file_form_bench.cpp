// Loading and saving a full text of 16 300 lines, about 1 MB with
// umlauts, as UTF-8 and as the same text in cp1252: the UTF-8 form may
// cost at most one and a half times the cp1252 one.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/app.h"
#include "files/file_form.h"
#include "files/load_text.h"
#include "files/save_text.h"
#include "platform/charset.h"
#include "platform/files.h"
#include "tests/fake_host.h"
#include "tests/scratch_dir.h"
#include "text/text_store.h"

namespace vrk {
namespace {

// 16 300 lines of about 62 characters, each with umlauts, LF line ends:
// packed with them (every other character of a line's end), or as in
// ordinary German prose.
std::string Cp1252Text(bool prose = false) {
    std::string bytes;
    for (int i = 1; i <= TextStore::LeastMaxLines; ++i) {
        if (prose) {
            bytes += "Zeile " + std::to_string(i) +
                     ": Der Text wird gepr\xFC" "ft, bevor er ge\xE4ndert wird; sonst bleibt er.\n";
            continue;
        }
        std::string line = "Zeile " + std::to_string(i) + ": Gr\xFC\xDF" "e aus K\xF6ln, \xC4rger \xFC" "ber \xD6l";
        while (line.size() < 62) line += " \xE4";
        bytes += line + "\n";
    }
    return bytes;
}

void Load(benchmark::State& state, bool utf8, bool prose = false) {
    ScratchDir dir;
    const std::string cp1252 = Cp1252Text(prose);
    const std::string name = dir.Write("voll.txt", utf8 ? AnsiToUtf8(cp1252) : cp1252);
    FakeHost host;
    App app{host};
    for (auto _ : state) {
        LoadTextFile(app, name);
        benchmark::DoNotOptimize(app.text.LineCount());
    }
    if (app.text.LineCount() != TextStore::LeastMaxLines || app.file.Form.utf8 != utf8)
        state.SkipWithError("the file was not loaded as it should");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(FileSize(name)));
}

void BM_LoadUtf8(benchmark::State& state) { Load(state, true); }
void BM_LoadCp1252(benchmark::State& state) { Load(state, false); }
BENCHMARK(BM_LoadUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCp1252)->Unit(benchmark::kMillisecond);
void BM_LoadUtf8Prose(benchmark::State& state) { Load(state, true, true); }
void BM_LoadCp1252Prose(benchmark::State& state) { Load(state, false, true); }
BENCHMARK(BM_LoadUtf8Prose)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCp1252Prose)->Unit(benchmark::kMillisecond);

// The bytes a save writes, gathered in the form.
void Gather(benchmark::State& state, bool utf8) {
    FakeHost host;
    App app{host};
    ScratchDir dir;
    LoadTextFile(app, dir.Write("voll.txt", Cp1252Text()));
    FileForm form = app.file.Form;
    form.utf8 = utf8;
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string bytes = TextFileBytes(app.text, form, app.originals);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}

void BM_GatherUtf8(benchmark::State& state) { Gather(state, true); }
void BM_GatherCp1252(benchmark::State& state) { Gather(state, false); }
BENCHMARK(BM_GatherUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GatherCp1252)->Unit(benchmark::kMillisecond);

// The whole save (the safe writer with its flushes) to the system's
// temporary directory, or $VRK_BENCH_DIR.
void Save(benchmark::State& state, bool utf8) {
    FakeHost host;
    App app{host};
    WindowSpec win;
    win.mainWindow = true;
    app.mainWnd = host.CreateWindow(win, [](const Message&) { return 0; });
    ScratchDir dir;
    LoadTextFile(app, dir.Write("voll.txt", Cp1252Text()));
    app.file.Form.utf8 = utf8;
    const char* d = std::getenv("VRK_BENCH_DIR");
    const std::string name =
        (d && *d ? std::string(d) : std::filesystem::temp_directory_path().string()) + "/vrk-form-bench.txt";
    for (auto _ : state) {
        if (!WriteTextFile(app, name)) state.SkipWithError("the save failed");
    }
    std::filesystem::remove(name);
}

void BM_SaveUtf8(benchmark::State& state) { Save(state, true); }
void BM_SaveCp1252(benchmark::State& state) { Save(state, false); }
BENCHMARK(BM_SaveUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveCp1252)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrk
