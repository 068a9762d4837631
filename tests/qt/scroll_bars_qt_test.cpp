// The main window's scroll bars on the Qt host: they lie over the client
// area along the edges of the part the program gives them, take none of
// the client's room, and a bar that shows or hides tells the window.
#include <QScrollBar>
#include <gtest/gtest.h>

#include <vector>

#include "platform/qt/qt_host.h"
#include "platform/qt/qt_windows.h"

namespace vrk::test {
namespace {

TEST(QtScrollBars, RunAlongThePartTheyAreGivenAndTakeNoRoom) {
    QtHost qt(true);
    std::vector<Message> sizes;
    WindowSpec desc;
    desc.mainWindow = true;
    desc.rect = Rect::At(30, 30, 640, 480);
    const WindowId w = qt.CreateWindow(desc, [&](const Message& m) {
        if (m.kind == MsgKind::Size) sizes.push_back(m);
        return 0;
    });
    qt.ShowWindow(w, ShowKind::Normal);
    qt.SetClientSize(w, 600, 400);
    const Rect client = qt.ClientRect(w);
    ASSERT_EQ(client, (Rect{0, 0, 600, 400}));
    auto* frame = dynamic_cast<MainFrame*>(qt.TopWidget(w));
    ASSERT_NE(frame, nullptr);
    const int extent = qt.ScrollBarExtent(w);
    ASSERT_GT(extent, 0);
    const int menu = frame->client()->y();

    qt.SetScrollBarArea(w, {0, 26, 600, 380});
    sizes.clear();
    qt.SetScrollRange(w, true, 0, 50);
    qt.SetScrollRange(w, false, 0, 9);
    EXPECT_EQ(qt.ClientRect(w), client);
    ASSERT_EQ(sizes.size(), 2u);  // one for each bar that came
    EXPECT_EQ(sizes.back().x, 600);
    EXPECT_EQ(sizes.back().y, 400);
    EXPECT_EQ(frame->bar(true)->geometry(), QRect(600 - extent, menu + 26, extent, 380 - 26 - extent));
    EXPECT_EQ(frame->bar(false)->geometry(), QRect(0, menu + 380 - extent, 600 - extent, extent));

    // Without the horizontal bar the vertical one reaches the part's bottom.
    sizes.clear();
    qt.SetScrollRange(w, false, 0, 0);
    EXPECT_EQ(sizes.size(), 1u);
    EXPECT_TRUE(frame->bar(false)->isHidden());
    EXPECT_EQ(frame->bar(true)->geometry(), QRect(600 - extent, menu + 26, extent, 380 - 26));
    qt.SetScrollRange(w, true, 0, 40);  // a new range only: nothing to make room for
    EXPECT_EQ(sizes.size(), 1u);
}

}  // namespace
}  // namespace vrk::test
