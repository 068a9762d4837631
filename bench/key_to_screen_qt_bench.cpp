// A typed key's row and a caret blink through the real host to the
// window's backing store, offscreen: what the program does between a key
// and the display getting its pixels (the window system's part left out).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <cstdlib>
#include <string>

#include "platform/qt/qt_host.h"
#include "platform/qt/qt_windows.h"

namespace vrk {
namespace {

// A main window of 1220 x 964 with 58 rows of 150 cells; a character
// typed changes the cell it lands in and marks its row.
struct TypingWindow {
    TypingWindow() {
        WindowSpec desc;
        desc.mainWindow = true;
        desc.title = "bench";
        desc.rect = Rect::At(0, 0, 1220, 964);
        w = host.CreateWindow(desc, [this](const Message& m) { return Proc(m); });
        host.ShowWindow(w, ShowKind::Normal);
        host.CreateCaret(w, 2, 16);
        host.ShowCaret();
        host.ProcessPendingEvents();
    }

    int Proc(const Message& m) {
        if (m.kind == MsgKind::Char) {
            row.at(col % row.size()) = static_cast<char>(m.wParam);
            col = (col + 1) % 150;
            const Rect area = Rect::At(0, 16, 1220, 16);
            host.Invalidate(w, &area);
            host.SetCaretPos(16 + 8 * col, 16);
        } else if (m.kind == MsgKind::Paint && m.canvas) {
            m.canvas->FillRect(m.paintArea, colours::White);
            for (int y = 0; y < 58 * 16; y += 16)
                if (y + 16 > m.paintArea.top && y < m.paintArea.bottom)
                    m.canvas->DrawCells(16, y, row, 8, colours::Black, colours::White);
        }
        return 0;
    }

    QtHost host{true};
    WindowId w = 0;
    std::string row = std::string(150, 'x');
    std::size_t col = 0;
};

void BM_TypedKeyToBackingStore(benchmark::State& state) {
    TypingWindow win;
    QWidget* client = win.host.Client(win.w);
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(client, &press);
        // The paint of the rest in the next turn, outside the timing.
        state.PauseTiming();
        win.host.ProcessPendingEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TypedKeyToBackingStore)->Unit(benchmark::kMicrosecond);

void BM_CaretBlink(benchmark::State& state) {
    TypingWindow win;
    for (auto _ : state) win.host.BlinkCaret();
}
BENCHMARK(BM_CaretBlink)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vrk

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
