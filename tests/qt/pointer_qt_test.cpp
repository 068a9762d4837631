// Where the real host says the pointer is: over the program's windows the
// place their mouse events report, elsewhere what the window system says.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWindow>

#include "platform/qt/qt_host.h"

namespace vrk {
namespace {

TEST(QtHostPointer, OverTheWindowsTheirMovesTellWhereThePointerIs) {
    QtHost host(false);
    WindowSpec desc;
    desc.mainWindow = true;
    desc.title = "pointer";
    desc.rect = Rect::At(0, 0, 400, 300);
    const WindowId w = host.CreateWindow(desc, [](const Message&) { return 0; });
    host.ShowWindow(w, ShowKind::Normal);
    host.ProcessPendingEvents();
    QWindow* window = host.TopWidget(w)->windowHandle();
    ASSERT_NE(window, nullptr);
    const auto system = [] { return Point{QCursor::pos().x(), QCursor::pos().y()}; };
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(window, &leave);
    ASSERT_NE(system(), (Point{110, 120}));
    EXPECT_EQ(host.PointerPos(), system());

    QEnterEvent enter(QPointF(10, 20), QPointF(10, 20), QPointF(110, 120));
    QCoreApplication::sendEvent(window, &enter);
    EXPECT_EQ(host.PointerPos(), (Point{110, 120}));
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 40), QPointF(130, 140), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    EXPECT_EQ(host.PointerPos(), (Point{130, 140}));

    // Gone from the windows: the window system knows.
    QCoreApplication::sendEvent(window, &leave);
    EXPECT_EQ(host.PointerPos(), system());

    // Another window entered before this one is left (one closing under
    // the pointer): the pointer is over the other one.
    desc.mainWindow = false;
    desc.title = "another";
    const WindowId other = host.CreateWindow(desc, [](const Message&) { return 0; });
    host.ShowWindow(other, ShowKind::Normal);
    host.ProcessPendingEvents();
    QCoreApplication::sendEvent(window, &enter);
    QEnterEvent intoOther(QPointF(1, 2), QPointF(1, 2), QPointF(101, 102));
    QCoreApplication::sendEvent(host.TopWidget(other)->windowHandle(), &intoOther);
    QCoreApplication::sendEvent(window, &leave);
    EXPECT_EQ(host.PointerPos(), (Point{101, 102}));
    host.DestroyWindow(other);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(host.PointerPos(), system()) << "the window it was over is gone";

    // Moved by the program: asked again.
    QCoreApplication::sendEvent(window, &move);
    host.MovePointer({50, 60});
    EXPECT_EQ(host.PointerPos(), (Point{50, 60}));
}

}  // namespace
}  // namespace vrk
