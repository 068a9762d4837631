// Inserting a clipbook entry of 2 000 lines into an empty text: every
// line is typed through the typing logic and followed by Enter, on the
// recording fake host.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/app.h"
#include "app/toolbar.h"
#include "clip/clipbooks.h"
#include "tests/fake_host.h"
#include "tests/scratch_dir.h"
#include "text/editor_view.h"
#include "text/text_store.h"

namespace vrk {
namespace {

constexpr int EntryLines = 2000;

// The host is declared before the app because the app is built on it and must be destroyed first.
struct Editor {
    FakeHost host;
    App app{host};

    explicit Editor(const std::string& programDir) {
        WindowSpec desc;
        desc.mainWindow = true;
        desc.rect = Rect::At(0, 0, 1220, 964);
        app.mainWnd = host.CreateWindow(desc, nullptr);
        SelectEditorFont(app, 1);
        LayoutTextArea(app);
        CreateToolbar(app);
        // Has to be set before the scan, which finds the CLIPBOOK directory through it.
        app.env.ProgramDir = programDir;
        ScanClipbooks(app);
    }
};

// Each pass gets a new editor, so the entry goes into an empty text every time; building and
// destroying the editor stay outside the timing.
void BM_InsertLongEntry(benchmark::State& state) {
    ScratchDir dir;
    std::filesystem::create_directory(dir.Path("CLIPBOOK"));
    // The line between colons names the entry, and the lines after it are its content. The same
    // name, colons included, is what the insertion asks for.
    std::string book = ":Lang:\r\n";
    for (int i = 1; i <= EntryLines; ++i)
        book += "    Zeile " + std::to_string(i) + ": if (wert > grenze) { zaehler++; } /* Kommentar */\r\n";
    dir.Write("CLIPBOOK/LANG.CBK", book);
    for (auto _ : state) {
        state.PauseTiming();
        auto editor = std::make_unique<Editor>(dir.Dir());
        state.ResumeTiming();
        InsertClipbookEntry(editor->app, ":Lang:");
        benchmark::DoNotOptimize(editor->app.text.LineCount());
        state.PauseTiming();
        // The Enter after the last line opens one more, empty line: 2000 lines typed leave 2001.
        if (editor->app.text.LineCount() != EntryLines + 1) state.SkipWithError("the entry was not inserted whole");
        editor.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InsertLongEntry)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrk
