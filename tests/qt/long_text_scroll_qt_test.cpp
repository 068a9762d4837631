// A text of a million lines in the main window on the real host: the
// vertical scroll bar spans all of it, Ctrl+End and dragging the thumb to
// the bottom of the bar both bring the last line onto the bottom row, and
// the bar follows the view (at the refresh timer's tick).
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <map>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/main_window.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_windows.h"
#include "text/editor_view.h"
#include "text/text_store.h"

namespace vrk {
namespace {

// Keeps the characters the painter puts into cells, by row (y) and
// column (x), so that a test reads a painted row of text.
class CellCanvas : public Canvas {
public:
    void FillRect(const Rect&, Colour) override {}
    void Line(Point, Point, Colour, int) override {}
    void Ellipse(const Rect&, Colour, Colour) override {}
    void Polygon(const Point*, int, Colour, Colour) override {}
    void SelectFont(const FontSpec&) override {}
    void DrawText(int x, int y, const std::string& text, Colour, Colour) override {
        for (std::size_t k = 0; k < text.size(); ++k) cells[y][x + static_cast<int>(k) * 8] = text[k];
    }
    void DrawCells(int x, int y, const std::string& text, int cellWidth, Colour, Colour) override {
        for (std::size_t k = 0; k < text.size(); ++k) cells[y][x + static_cast<int>(k) * cellWidth] = text[k];
    }
    void DrawTextTransparent(int, int, const std::string&, Colour) override {}
    int TextWidth(const std::string& text) override { return 8 * static_cast<int>(text.size()); }
    int TextHeight(const std::string&) override { return 16; }
    Rect Bounds() const override { return {0, 0, 2000, 2000}; }

    // The row at y from x on, without the blanks at its end.
    std::string Row(int y, int x) const {
        std::string s;
        const auto row = cells.find(y);
        if (row == cells.end()) return s;
        for (const auto& [at, ch] : row->second)
            if (at >= x) s += ch;
        return s.substr(0, s.find_last_not_of(' ') + 1);
    }
    std::map<int, std::map<int, char>> cells;
};

class LongTextOnQt : public ::testing::Test {
protected:
    static constexpr int Lines = 1000000;

    LongTextOnQt() {
        WindowSpec win;
        win.mainWindow = true;
        win.title = "long";
        win.rect = Rect::At(30, 30, 640, 480);
        win.background = colours::White;
        app.mainWnd = host.CreateWindow(win, [this](const Message& m) { return MainWindowProc(app, m); });
        SelectEditorFont(app, 1);
        host.ShowWindow(app.mainWnd, ShowKind::Normal);
        const Rect client = host.ClientRect(app.mainWnd);
        Message size;
        size.kind = MsgKind::Size;
        size.wParam = SizeRestored;
        size.x = client.Width();
        size.y = client.Height();
        MainWindowProc(app, size);
        std::vector<std::string> lines;
        lines.reserve(Lines);
        for (int i = 1; i <= Lines; ++i) lines.push_back("Zeile " + std::to_string(i));
        ReplaceLines(app.text, 1, app.text.LineCount(), std::move(lines), {}, LineChange::Load);
        SetScrollRanges(app);
        host.ProcessPendingEvents();
        frame = dynamic_cast<MainFrame*>(host.TopWidget(app.mainWnd));
    }
    // The window goes while the program it talks to is still there: its
    // last messages (the focus leaving it) reach a live App.
    ~LongTextOnQt() override { host.DestroyWindow(app.mainWnd); }

    QScrollBar* Bar() const { return frame->bar(true); }

    void Press(int key, Qt::KeyboardModifiers mods) {
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(host.Client(app.mainWnd), &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods);
        QApplication::sendEvent(host.Client(app.mainWnd), &release);
    }

    // The main window's refresh timer ticks: the bars follow the view.
    void Tick() {
        Message tick;
        tick.kind = MsgKind::Timer;
        tick.wParam = RefreshTimerId;
        MainWindowProc(app, tick);
    }

    // The user takes the thumb in its middle and lets it go far below the
    // bar's end.
    void DragThumbToTheBottom() {
        QScrollBar* bar = Bar();
        QStyleOptionSlider o;
        o.initFrom(bar);
        o.subControls = QStyle::SC_All;
        o.orientation = bar->orientation();
        o.minimum = bar->minimum();
        o.maximum = bar->maximum();
        o.sliderPosition = bar->sliderPosition();
        o.sliderValue = bar->value();
        o.singleStep = bar->singleStep();
        o.pageStep = bar->pageStep();
        o.upsideDown = bar->invertedAppearance();
        const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, bar);
        ASSERT_TRUE(thumb.isValid());
        const QPointF from = thumb.center();
        const QPointF to(from.x(), bar->height() + 200);
        QMouseEvent press(QEvent::MouseButtonPress, from, bar->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(bar, &press);
        for (int step = 1; step <= 4; ++step) {
            const QPointF at(from.x(), from.y() + (to.y() - from.y()) * step / 4);
            QMouseEvent move(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(bar, &move);
        }
        QMouseEvent release(QEvent::MouseButtonRelease, to, bar->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(bar, &release);
        host.ProcessPendingEvents();
    }

    // The text of the bottom row as the window paints it.
    std::string BottomRow() {
        CellCanvas canvas;
        Message paint;
        paint.kind = MsgKind::Paint;
        paint.canvas = &canvas;
        paint.paintArea = host.ClientRect(app.mainWnd);
        MainWindowProc(app, paint);
        const ViewState& v = app.view;
        return canvas.Row(v.TextArea.top + (app.text.VisibleLines - 1) * v.LineHeight, v.LeftMargin);
    }

    QtHost host{true};
    App app{host};
    MainFrame* frame = nullptr;
};

TEST_F(LongTextOnQt, CtrlEndAndTheThumbReachTheLastLine) {
    ASSERT_NE(frame, nullptr);
    const TextStore& t = app.text;
    ASSERT_EQ(t.LineCount(), Lines);
    ASSERT_GT(t.VisibleLines, 1);
    const int lastTop = Lines - t.VisibleLines + 1;
    EXPECT_EQ(Bar()->minimum(), 0);
    EXPECT_EQ(Bar()->maximum(), lastTop - 1);

    Press(Qt::Key_End, Qt::ControlModifier);
    Tick();
    EXPECT_EQ(t.CursorLine, Lines);
    EXPECT_EQ(t.TopLine, lastTop);
    EXPECT_EQ(Bar()->value(), Bar()->maximum());
    EXPECT_EQ(BottomRow(), "Zeile 1000000");

    Press(Qt::Key_Home, Qt::ControlModifier);
    Tick();
    ASSERT_EQ(t.TopLine, 1);
    ASSERT_EQ(Bar()->value(), 0);
    EXPECT_EQ(BottomRow(), "Zeile " + std::to_string(t.VisibleLines));

    DragThumbToTheBottom();
    EXPECT_EQ(t.TopLine, lastTop);
    EXPECT_EQ(Bar()->value(), Bar()->maximum());
    EXPECT_EQ(BottomRow(), "Zeile 1000000");
}

}  // namespace
}  // namespace vrk
