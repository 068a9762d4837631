// The main window's client area on the real host: it keeps the picture its
// procedure painted, so the caret blinks and moves over it without a Paint
// message, and the procedure paints only what the program marked.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/qt_host.h"
#include "platform/qt/qt_windows.h"

namespace vrk {
namespace {

class MainWindowPaintOnQt : public ::testing::Test {
protected:
    MainWindowPaintOnQt() {
        WindowSpec desc;
        desc.mainWindow = true;
        desc.title = "paint";
        desc.rect = Rect::At(0, 0, 400, 300);
        w = host.CreateWindow(desc, [this](const Message& m) {
            if (m.kind == MsgKind::Char) typed(m.wParam);
            if (m.kind != MsgKind::Paint || !m.canvas) return 0;
            areas.push_back(m.paintArea);
            // Three rows of black cells on white.
            m.canvas->FillRect(m.paintArea, colours::White);
            for (int row = 0; row < 3; ++row)
                m.canvas->DrawCells(16, 26 + 16 * row, rows[row], 8, colours::Black, colours::White);
            return 0;
        });
        host.ShowWindow(w, ShowKind::Normal);
        host.ProcessPendingEvents();
        Screen();
        areas.clear();
    }

    // The client area as the screen shows it (painting what is marked).
    QImage Screen() {
        host.ProcessPendingEvents();
        return host.Client(w)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The client area as the display has it now, without painting anything.
    QImage OnScreen() {
        QWidget* top = host.TopWidget(w);
        QWidget* client = host.Client(w);
        const QPoint at = client->mapTo(top, QPoint(0, 0));
        return top->screen()
            ->grabWindow(top->winId(), at.x(), at.y(), client->width(), client->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // A typed key as the window system delivers it, handled at once.
    void Type(char c) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (c - 'a'), Qt::NoModifier, QString(QChar(c)));
        QCoreApplication::sendEvent(host.Client(w), &press);
    }

    // The pixels in which two pictures differ, as the rectangle around them.
    static QRect Changed(const QImage& a, const QImage& b) {
        QRect box;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
        return box;
    }

    QtHost host{true};
    WindowId w = 0;
    std::vector<Rect> areas;  // the paintArea of every Paint message
    std::string rows[3] = {"XXXXXXXX", "XXXXXXXX", "XXXXXXXX"};
    std::function<void(int)> typed = [](int) {};
};

TEST_F(MainWindowPaintOnQt, TheCaretBlinksAndMovesWithoutPainting) {
    host.CreateCaret(w, 2, 16);
    host.SetCaretPos(24, 42);
    host.ShowCaret();
    const QImage on = Screen();
    host.BlinkCaret();
    const QImage off = Screen();
    host.BlinkCaret();
    const QImage onAgain = Screen();
    EXPECT_EQ(Changed(on, off), QRect(24, 42, 2, 16));
    EXPECT_EQ(Changed(on, onAgain), QRect());

    host.SetCaretPos(40, 26);
    const QImage moved = Screen();
    EXPECT_EQ(Changed(on, moved), QRect(24, 42, 2, 16) | QRect(40, 26, 2, 16));
    host.HideCaret();
    const QImage hidden = Screen();
    EXPECT_EQ(Changed(off, hidden), QRect());

    EXPECT_TRUE(areas.empty()) << areas.size() << " paints";
}

TEST_F(MainWindowPaintOnQt, TheProcedurePaintsOnlyWhatWasMarked) {
    const Rect row2 = Rect::At(0, 42, 400, 16);
    host.Invalidate(w, &row2);
    Screen();
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0], row2);

    // Two rows apart: each by itself, not everything between them.
    areas.clear();
    const Rect row1 = Rect::At(0, 26, 400, 16);
    host.Invalidate(w, &row1);
    const Rect row5 = Rect::At(0, 90, 400, 16);
    host.Invalidate(w, &row5);
    Screen();
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0], row1);
    EXPECT_EQ(areas[1], row5);

    // A picture taken again shows the kept picture.
    areas.clear();
    Screen();
    EXPECT_TRUE(areas.empty());

    // Everything marked: one paint of the whole client area.
    host.Invalidate(w, nullptr);
    Screen();
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0], host.ClientRect(w));
}

// What a key changed goes to the screen while the key is handled, past
// Qt's paint; what lies beneath another widget, and the other windows the
// key changed, follow with the paint in the next turn.
TEST_F(MainWindowPaintOnQt, AKeysRowReachesTheScreenAtOnceTheRestWithThePaint) {
    WindowSpec child;
    child.parent = w;
    child.rect = Rect::At(40, 40, 8, 40);  // across the second row, as the line-width marker lies
    child.background = colours::Black;
    const WindowId marker = host.CreateWindow(child, [](const Message&) { return 0; });
    child.rect = Rect::At(0, 250, 400, 50);
    child.background = colours::White;
    Colour status = colours::White;
    const WindowId line = host.CreateWindow(child, [&](const Message& m) {
        if (m.kind == MsgKind::Paint && m.canvas) m.canvas->FillRect(m.paintArea, status);
        return 0;
    });
    typed = [&](int c) {
        rows[1][2] = static_cast<char>(c);
        const Rect row2 = Rect::At(0, 42, 400, 16);
        host.Invalidate(w, &row2);
        status = colours::Black;
        host.Invalidate(line, nullptr);
    };
    host.ProcessPendingEvents();
    const QImage before = OnScreen();

    Type('o');
    const QImage now = OnScreen();
    const QRect changed = Changed(before, now);
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_TRUE(QRect(32, 42, 8, 16).contains(changed)) << "only the typed cell, beside the marker";
    EXPECT_EQ(now.pixel(44, 50), qRgb(0, 0, 0)) << "the marker stays over the row";
    EXPECT_EQ(now.pixel(10, 270), qRgb(255, 255, 255)) << "the status line waits for the paint";

    host.ProcessPendingEvents();
    const QImage painted = OnScreen();
    EXPECT_EQ(Changed(now, painted), QRect(0, 250, 400, 50));
    EXPECT_EQ(Changed(painted, Screen()), QRect()) << "the screen holds what Qt paints";
    host.DestroyWindow(marker);
}

TEST_F(MainWindowPaintOnQt, TheCaretBlinksOnTheScreenWithoutAPaint) {
    host.CreateCaret(w, 2, 16);
    host.SetCaretPos(24, 42);
    host.ShowCaret();
    host.ProcessPendingEvents();
    const QImage on = OnScreen();
    host.BlinkCaret();
    const QImage off = OnScreen();
    EXPECT_EQ(Changed(on, off), QRect(24, 42, 2, 16));
    EXPECT_EQ(Changed(off, Screen()), QRect());
    host.BlinkCaret();
    EXPECT_EQ(Changed(on, OnScreen()), QRect());
    EXPECT_TRUE(areas.empty()) << areas.size() << " paints";
}

// A caret cell half beneath a child window blinks only beside it.
TEST_F(MainWindowPaintOnQt, TheCaretBlinksBesideAChildWindowNotOverIt) {
    WindowSpec child;
    child.parent = w;
    child.rect = Rect::At(25, 40, 20, 20);
    child.background = colours::Black;
    const WindowId cover = host.CreateWindow(child, [](const Message&) { return 0; });
    host.CreateCaret(w, 2, 16);
    host.SetCaretPos(24, 42);
    host.ShowCaret();
    host.ProcessPendingEvents();
    const QImage on = OnScreen();
    host.BlinkCaret();
    host.ProcessPendingEvents();
    const QImage off = OnScreen();
    EXPECT_EQ(Changed(on, off), QRect(24, 42, 1, 16));
    EXPECT_EQ(off.pixel(25, 50), qRgb(0, 0, 0)) << "the child stays over the cell";
    host.BlinkCaret();
    host.ProcessPendingEvents();
    EXPECT_EQ(Changed(on, OnScreen()), QRect());
    host.DestroyWindow(cover);
}

}  // namespace
}  // namespace vrk
