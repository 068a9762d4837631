// A window's controls on the Qt host, with real mouse events.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/qt/qt_host.h"
#include "tests/window_controls_cases.h"

namespace vrk::test {
namespace {

// Gives the shared control cases their mouse and paint actions on the Qt host; most tests below
// only build one and hand it to a case.
class QtDriver : public ControlsDriver {
public:
    QtDriver() : qt(true) {}
    Host& host() override { return qt; }
    void Press(WindowId w, int id) override { Send(w, id, QEvent::MouseButtonPress, Qt::LeftButton); }
    // Qt's set of held buttons no longer includes the one being released, so none is held here,
    // while a press includes its own.
    void Release(WindowId w, int id) override { Send(w, id, QEvent::MouseButtonRelease, Qt::NoButton); }
    void Paint(WindowId w, int id) override {
        QWidget* widget = qt.ControlWidget(w, id);
        ASSERT_NE(widget, nullptr);
        // Grabbing renders the widget at once, so painting need not wait for the event loop; the
        // picture itself is not used.
        widget->grab();
    }
    // Public, because the last test needs host calls beyond what the driver offers.
    QtHost qt;

private:
    void Send(WindowId w, int id, QEvent::Type type, Qt::MouseButtons held) {
        QWidget* widget = qt.ControlWidget(w, id);
        ASSERT_NE(widget, nullptr);
        // The centre is surely inside the control: a widget of 50 by 20 is hit at (25, 10).
        const QPointF local = QRectF(widget->rect()).center();
        QMouseEvent e(type, local, widget->mapToGlobal(local), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &e);
    }
};

TEST(QtWindowControls, ClickReachesTheWindowProcedure) {
    QtDriver d;
    ClickReachesTheWindowProcedure(d);
}

TEST(QtWindowControls, OwnerDrawnButtonPaintsPressedAndUp) {
    QtDriver d;
    OwnerDrawnButtonPaintsPressedAndUp(d);
}

TEST(QtWindowControls, ControlAtFindsOnlyVisibleControls) {
    QtDriver d;
    ControlAtFindsOnlyVisibleControls(d);
}

TEST(QtWindowControls, ControlsAreWorkedById) {
    QtDriver d;
    ControlsAreWorkedById(d);
}

TEST(QtWindowControls, HiddenChildWindowStaysHiddenWhenItsParentIsShown) {
    QtDriver d;
    WindowSpec top;
    top.rect = Rect::At(50, 50, 200, 100);
    // Both children are created while the parent is hidden. Qt shows children along with their
    // parent unless they were hidden explicitly, so the hidden one has to be marked.
    top.visible = false;
    const WindowId parent = d.qt.CreateWindow(top, nullptr);
    WindowSpec child;
    child.parent = parent;
    child.rect = Rect::At(5, 5, 50, 20);
    child.visible = false;
    const WindowId hidden = d.qt.CreateWindow(child, nullptr);
    child.visible = true;
    // With the border the 50 by 20 window keeps a client area of 48 by 18, whose own origin is
    // still (0, 0).
    child.border = true;
    const WindowId shown = d.qt.CreateWindow(child, nullptr);
    d.qt.ShowWindow(parent, ShowKind::Normal);
    EXPECT_FALSE(d.qt.IsVisible(hidden));
    EXPECT_TRUE(d.qt.IsVisible(shown));
    // The border takes one pixel on each side of the client area.
    EXPECT_EQ(d.qt.ClientRect(shown), (Rect{0, 0, 48, 18}));
}

}  // namespace
}  // namespace vrk::test
