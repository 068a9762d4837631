// The caret's blink on the real host: it rests, the caret shown, after a
// while without a key, a click or a change of focus, and any of them
// starts it again. The blink's phases are stepped by hand, not waited for.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <functional>
#include <string>

#include "platform/qt/qt_host.h"
#include "platform/qt/qt_windows.h"

namespace vrk {
namespace {

// Gives each test a shown window with a caret, and steps the blink by calling the host directly.
// Input goes as Qt events to the window's QWindow, so it takes the host's own event path. One test
// counts the phases up to the rest, the other brings the caret to rest before each kind of input
// and looks whether it blinks again.
class CaretBlinkOnQt : public ::testing::Test {
protected:
    CaretBlinkOnQt() {
        WindowSpec desc;
        desc.mainWindow = true;
        desc.title = "blink";
        desc.rect = Rect::At(0, 0, 400, 300);
        w = host.CreateWindow(desc, [](const Message&) { return 0; });
        host.ShowWindow(w, ShowKind::Normal);
        host.ProcessPendingEvents();
        // Taken only after showing: a widget has no QWindow to hand out before its native window
        // exists.
        window = host.TopWidget(w)->windowHandle();
        host.CreateCaret(w, 2, 16);
        host.SetCaretPos(24, 42);
        host.ShowCaret();
    }

    // Steps the blink as its timer would, n phases or until it rests.
    void Blink(int n) {
        // Asking before each step keeps a resting caret from being stepped, so a count larger than
        // the phases left simply ends at rest.
        for (int i = 0; i < n && host.CaretBlinking(); ++i) host.BlinkCaret();
    }
    // In the dark phase the caret's cell is empty.
    bool CaretDrawn() const { return !host.CaretCell(w).isEmpty(); }

    QtHost host{false};
    WindowId w = 0;
    QWindow* window = nullptr;
};

TEST_F(CaretBlinkOnQt, RestsShownAfterItsPhasesWithoutInput) {
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(host.CaretBlinking());
    // The caret starts shown and each step flips it. If the limit were 10, nine steps would leave
    // it dark, and the tenth would show it and bring the rest.
    Blink(QtHost::CaretBlinksBeforeRest - 1);
    EXPECT_TRUE(host.CaretBlinking());
    EXPECT_FALSE(CaretDrawn()) << "an odd phase: the dark one";
    Blink(1);
    EXPECT_FALSE(host.CaretBlinking());
    EXPECT_TRUE(CaretDrawn());

    // Input while it blinks counts the phases from the start again.
    host.CreateCaret(w, 2, 16);
    host.ShowCaret();
    // Two short runs with a key between them: with a limit of 10 that is 8 and 8 steps. Had the
    // key not restarted the count, the caret would rest two steps into the second run.
    Blink(QtHost::CaretBlinksBeforeRest - 2);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QCoreApplication::sendEvent(window, &key);
    Blink(QtHost::CaretBlinksBeforeRest - 2);
    EXPECT_TRUE(host.CaretBlinking());
}

TEST_F(CaretBlinkOnQt, AKeyAClickOrAChangeOfFocusWakesItMovesAndReleasesDoNot) {
    ASSERT_NE(window, nullptr);
    struct Case {
        const char* input;
        std::function<void()> send;
        bool wakes;
    };
    const QPointF at(30, 40), global(130, 140);
    auto mouse = [&](QEvent::Type type, Qt::MouseButton button) {
        // Qt's second button argument is the state after the event, so a release no longer lists
        // the button just let go.
        QMouseEvent e(type, at, global, button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                      Qt::NoModifier);
        // sendEvent delivers before it returns, so the result can be checked at once without
        // running an event loop.
        QCoreApplication::sendEvent(window, &e);
    };
    const Case cases[] = {
        {"key", [&] {
             QKeyEvent e(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
             QCoreApplication::sendEvent(window, &e);
         }, true},
        {"click", [&] { mouse(QEvent::MouseButtonPress, Qt::LeftButton); }, true},
        {"right click", [&] { mouse(QEvent::MouseButtonPress, Qt::RightButton); }, true},
        {"double click", [&] { mouse(QEvent::MouseButtonDblClick, Qt::LeftButton); }, true},
        {"focus", [&] {
             QFocusEvent e(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
             QCoreApplication::sendEvent(window, &e);
         }, true},
        {"caret made anew", [&] {
             host.CreateCaret(w, 2, 16);
             host.ShowCaret();
         }, true},
        {"pointer moved", [&] { mouse(QEvent::MouseMove, Qt::NoButton); }, false},
        {"button released", [&] { mouse(QEvent::MouseButtonRelease, Qt::LeftButton); }, false},
        {"key released", [&] {
             QKeyEvent e(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
             QCoreApplication::sendEvent(window, &e);
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        // The full count is enough from wherever the last case left the blink, and does nothing if
        // the caret still rests.
        Blink(QtHost::CaretBlinksBeforeRest);
        ASSERT_FALSE(host.CaretBlinking());
        c.send();
        EXPECT_EQ(host.CaretBlinking(), c.wakes);
        // Holds for the inputs that wake nothing as well, since a resting caret stays shown.
        EXPECT_TRUE(CaretDrawn()) << "it wakes in its shown phase";
    }
}

}  // namespace
}  // namespace vrk
