// DES-encrypting a block of 5 000 lines of 80 characters the way the menu
// runs it (the password asked twice, every line's key schedule made anew,
// the lines re-marked), and converting a full 1 MB text from Windows to
// HTML.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "tests/fake_host.h"
#include "tests/text_fill.h"
#include "text/editor_view.h"
#include "text/text_store.h"
#include "transform/crypt_commands.h"
#include "transform/password_dialog.h"
#include "transform/text_format.h"

namespace vrk {
namespace {

// Members are initialised in the order of their declaration, so host exists before app takes it,
// and both exist when the constructor's body runs.
struct Editor {
    Editor() {
        WindowSpec desc;
        desc.mainWindow = true;
        desc.rect = Rect::At(0, 0, 1024, 768);
        app.mainWnd = host.CreateWindow(desc, nullptr);
        LayoutTextArea(app);
        app.crypt.DesAvailable = true;
    }
    void Fill(const std::vector<std::string>& lines) {
        test::FillText(app.text, lines);
    }
    FakeHost host;
    App app{host};
};

std::vector<std::string> TextLines(int count, int width) {
    // The literal is split after some escapes because a following e or b is a hex digit and would
    // be read as part of the escape.
    const std::string words = "Die Gr\xF6\xDF" "e der \xC4nderung: \"f\xFCnf\" \xFC" "ber 'alles' hinweg, ";
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        std::string line = std::to_string(i) + " ";
        while (static_cast<int>(line.size()) < width) line += words;
        line.resize(static_cast<std::size_t>(width));
        lines.push_back(line);
    }
    return lines;
}

// The text is filled in and the block marked anew before each pass; otherwise the second pass
// would encrypt what the first had already encrypted.
void BM_DesEncryptBlock(benchmark::State& state) {
    Editor e;
    const std::vector<std::string> lines = TextLines(static_cast<int>(state.range(0)), 80);
    for (auto _ : state) {
        state.PauseTiming();
        e.Fill(lines);
        TextStore& t = e.app.text;
        t.BlockStartLine = 1;
        t.BlockEndLine = t.LineCount();
        t.BlockStartCol = 1;
        t.BlockEndCol = TextStore::MaxLineWidth;
        t.BlockActive = true;
        // One step for each time the password is asked. They must be queued before the command
        // starts, and again in every pass, because the command runs the dialogs itself; both enter
        // the same password.
        for (int i = 0; i < 2; ++i)
            e.host.QueueStep([](FakeDialog& d, const FakeDialog::Deliver& deliver) {
                d.SetText(IdPasswordField, "Sesam, \xF6" "ffne dich");
                d.UserClick(IdOk, deliver);
            });
        // Emptied outside the timing, so that the records of earlier passes do not pile up.
        e.app.dialogs.shown.clear();
        e.host.dialogs.clear();
        state.ResumeTiming();
        RunCryptCommand(e.app, CmdDesEncrypt);
    }
    benchmark::DoNotOptimize(e.app.text.TextLines(1).data());
}
BENCHMARK(BM_DesEncryptBlock)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_WindowsToHtml(benchmark::State& state) {
    Editor e;
    // 16 300 lines of 64 characters: a little over 1 MB.
    const std::vector<std::string> lines = TextLines(TextStore::LeastMaxLines, 64);
    for (auto _ : state) {
        state.PauseTiming();
        // Restores the Windows text, since the pass before left HTML in the store.
        e.Fill(lines);
        e.host.dialogs.clear();
        state.ResumeTiming();
        RunTextFormatConversion(e.app, FormatWindows, FormatHtml, BreaksKept);
    }
    benchmark::DoNotOptimize(e.app.text.TextLines(1).data());
}
BENCHMARK(BM_WindowsToHtml)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrk
