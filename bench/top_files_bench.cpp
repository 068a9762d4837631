// "Aufräumen" in the Top-100 dialog over 100 entries: every entry looked
// up on disk, the vanished half freed, the list filled again with the
// names as they are on disk. Measured through the whole dialog (built,
// cleaned up once, cancelled), so the figure is an upper bound.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/app.h"
#include "files/top_files.h"
#include "tests/fake_host.h"
#include "text/ansi_case.h"

namespace vrk {
namespace {

void BM_TopFilesCleanUp(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "vrk-top-bench";
    fs::create_directories(dir / "Texte");
    FakeHost host;
    App app(host);
    WindowSpec win;
    win.mainWindow = true;
    app.mainWnd = host.CreateWindow(win, [](const Message&) { return 0; });
    std::array<std::string, 100> entries;
    for (int i = 0; i < 100; ++i) {
        const fs::path file = dir / "Texte" / ("Brief" + std::to_string(i) + ".TXT");
        if (i % 2 == 0) std::ofstream(file) << "x";
        // Stored in lower case: the lookup has to fold every component.
        entries[i] = LowerCaseAnsi(file.string());
    }
    for (auto _ : state) {
        app.settings.TopFiles = entries;
        host.QueueClick(IdTopCleanUp);
        host.QueueClick(IdCancel);
        ShowTopFiles(app);
        host.dialogs.clear();
    }
    if (app.settings.TopFiles[1] != "- frei -" || app.settings.TopFiles[0] == "- frei -")
        state.SkipWithError("the clean-up freed the wrong entries");
    fs::remove_all(dir);
}
BENCHMARK(BM_TopFilesCleanUp)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrk
