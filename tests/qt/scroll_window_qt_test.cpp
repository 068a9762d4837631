// Moving the picture of a window on the Qt host: the pixels move, only the
// uncovered strip is painted, and the caret's picture does not travel.
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

#include "platform/qt/qt_host.h"

namespace vrk::test {
namespace {

// Rows of 16 pixels, each in the colour of the text line it shows.
const Colour RowColours[] = {colours::Red, colours::Green, colours::Blue, colours::Yellow, colours::Magenta,
                             colours::LightGrey, colours::DarkGrey, colours::Black};

TEST(QtScrollWindow, MovesThePixelsAndPaintsOnlyTheUncoveredRow) {
    QtHost qt(true);
    int top = 2;  // the line in the first row
    std::vector<Rect> painted;
    WindowSpec desc;
    desc.rect = Rect::At(40, 40, 160, 96);
    const WindowId w = qt.CreateWindow(desc, [&](const Message& m) {
        if (m.kind != MsgKind::Paint || !m.canvas) return 0;
        painted.push_back(m.paintArea);
        for (int row = 0; row < 6; ++row)
            m.canvas->FillRect(Rect::At(0, row * 16, 160, 16), RowColours[(top - 1 + row) % 8]);
        return 0;
    });
    qt.CreateCaret(w, 2, 16);
    qt.SetCaretPos(20, 0);
    qt.ShowCaret();
    for (int i = 0; i < 3; ++i) qt.ProcessPendingEvents();
    QWidget* client = qt.TopWidget(w);
    ASSERT_TRUE(client && client->isVisible());

    // One line up: the picture of rows 1..5 moves down by a row.
    painted.clear();
    top = 1;
    qt.ScrollWindow(w, 0, 16, Rect::At(0, 0, 160, 96));
    qt.ProcessPendingEvents();
    qt.ProcessPendingEvents();
    ASSERT_FALSE(painted.empty());
    // The uncovered row and the caret's cell below it (where its picture
    // went), nothing further down: rows 2 to 5 keep their moved pixels.
    for (const Rect& r : painted) EXPECT_LE(r.bottom, 32) << r.top << ".." << r.bottom;
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(client->winId()).toImage();
    ASSERT_FALSE(shot.isNull());
    for (int row = 0; row < 6; ++row) {
        const Colour want = RowColours[(top - 1 + row) % 8];
        const QColor got = shot.pixelColor(100, row * 16 + 8);
        EXPECT_EQ((Colour{static_cast<std::uint8_t>(got.red()), static_cast<std::uint8_t>(got.green()),
                          static_cast<std::uint8_t>(got.blue())}),
                  want)
            << "row " << row;
    }
    // No trace of the caret's picture where the move took it.
    const QColor underCaret = shot.pixelColor(20, 24);
    EXPECT_EQ((Colour{static_cast<std::uint8_t>(underCaret.red()), static_cast<std::uint8_t>(underCaret.green()),
                      static_cast<std::uint8_t>(underCaret.blue())}),
              RowColours[top]);
}

}  // namespace
}  // namespace vrk::test
