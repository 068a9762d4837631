// Painting the editor view through the real Qt canvas onto an offscreen
// image: a full repaint of a 200 x 60-cell view, one row of it, and for
// comparison the same screen drawn one character per call.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <string>

#include "app/app.h"
#include "platform/qt/qt_canvas.h"
#include "tests/fake_host.h"
#include "tests/text_fill.h"
#include "text/editor_view.h"
#include "text/text_store.h"

namespace vrk {
namespace {

// A client area that holds 200 x 60 cells of 8 x 16 pixels: (1624 - 32) / 8
// + 1 columns, (1007 - 47) / 16 rows.
constexpr int ClientWidth = 1624;
constexpr int ClientHeight = 1007;

// The painter with the editor's state for a screen of program text.
struct View {
    explicit View(bool coloured) {
        host.screen = {0, 0, 4000, 3000};
        WindowSpec desc;
        desc.mainWindow = true;
        desc.rect = Rect::At(0, 0, ClientWidth, ClientHeight);
        app.mainWnd = host.CreateWindow(desc, nullptr);
        SelectEditorFont(app, 1);
        TextStore& t = app.text;
        std::vector<std::string> lines, lineMarks;
        for (int i = 1; i <= 100; ++i) {
            std::string line, marks;
            while (static_cast<int>(line.size()) < t.VisibleCols + 20) {
                line += "if (x) { y = \"abc\"; } ";
                marks += "11020202020333322202205";
            }
            lineMarks.push_back(coloured ? marks.substr(0, line.size()) : std::string(line.size(), '0'));
            lines.push_back(std::move(line));
        }
        test::FillText(t, lines, lineMarks);
        t.BlockStartLine = 5;
        t.BlockEndLine = 20;
        t.BlockStartCol = 10;
        t.BlockEndCol = 60;
        t.BlockActive = coloured;
        app.settings.ZeilenEnden = true;
    }
    FakeHost host;
    App app{host};
};

// Draws every run one character per call, as painting did before runs.
class PerCellCanvas : public QtCanvas {
public:
    using QtCanvas::QtCanvas;
    void DrawCells(int x, int y, const std::string& text, int cellWidth, Colour fg, Colour bg) override {
        for (std::size_t k = 0; k < text.size(); ++k)
            DrawText(x + static_cast<int>(k) * cellWidth, y, text.substr(k, 1), fg, bg);
    }
};

template <class CanvasType>
void Paint(benchmark::State& state, bool coloured, bool oneRow) {
    View view(coloured);
    App& app = view.app;
    if (app.text.VisibleCols != 200 || app.text.VisibleLines != 60) {
        state.SkipWithError("the view is not 200 x 60 cells");
        return;
    }
    QImage image(ClientWidth, ClientHeight, QImage::Format_RGB32);
    FontCache fonts;
    const int row = 30;
    const Rect area = oneRow ? Rect{0, app.view.TextArea.top + (row - 1) * app.view.LineHeight, ClientWidth,
                                    app.view.TextArea.top + row * app.view.LineHeight}
                             : Rect{0, 0, ClientWidth, ClientHeight};
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setClipRect(QRect(area.left, area.top, area.Width(), area.Height()));
        CanvasType canvas(fonts, &painter, QRect(0, 0, ClientWidth, ClientHeight));
        PaintText(app, canvas, area);
    }
    benchmark::DoNotOptimize(image.constBits());
    state.counters["cells"] = static_cast<double>(app.text.VisibleCols) * (oneRow ? 1 : app.text.VisibleLines);
}

void BM_PaintFullViewQt(benchmark::State& state) { Paint<QtCanvas>(state, true, false); }
BENCHMARK(BM_PaintFullViewQt)->Unit(benchmark::kMillisecond);

void BM_PaintFullViewQtPlainText(benchmark::State& state) { Paint<QtCanvas>(state, false, false); }
BENCHMARK(BM_PaintFullViewQtPlainText)->Unit(benchmark::kMillisecond);

void BM_PaintOneRowQt(benchmark::State& state) { Paint<QtCanvas>(state, true, true); }
BENCHMARK(BM_PaintOneRowQt)->Unit(benchmark::kMicrosecond);

void BM_PaintFullViewQtOneCallPerCell(benchmark::State& state) { Paint<PerCellCanvas>(state, true, false); }
BENCHMARK(BM_PaintFullViewQtOneCallPerCell)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrk

int main(int argc, char** argv) {
    // Fonts need a GUI application; no display is needed.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
