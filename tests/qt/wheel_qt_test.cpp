// The mouse wheel on the Qt host: whole notches reach the main window as
// wheel messages, a finer wheel's steps add up to them, and a child
// window leaves the wheel to the window below it.
#include <QApplication>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <vector>

#include "platform/qt/qt_host.h"
#include "platform/qt/qt_windows.h"

namespace vrk::test {
namespace {

struct Turn {
    MsgKind kind;
    int notches;
    int buttons;
    bool operator==(const Turn&) const = default;
};

void PrintTo(const Turn& t, std::ostream* os) {
    *os << (t.kind == MsgKind::MouseWheel ? "wheel " : t.kind == MsgKind::MouseHWheel ? "hwheel " : "other ")
        << t.notches << " buttons " << t.buttons;
}

void Roll(QWidget* w, QPoint angle, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    const QPointF at(20, 20);
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), angle, Qt::NoButton, mods, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

TEST(QtWheel, NotchesReachTheMainWindow) {
    QtHost qt(true);
    std::vector<Turn> turns;
    WindowSpec desc;
    desc.rect = Rect::At(40, 40, 300, 200);
    desc.mainWindow = true;
    const WindowId w = qt.CreateWindow(desc, [&](const Message& m) {
        if (m.kind == MsgKind::MouseWheel || m.kind == MsgKind::MouseHWheel)
            turns.push_back({m.kind, m.wParam, m.buttons});
        return 0;
    });
    WindowSpec childDesc;
    childDesc.parent = w;
    childDesc.rect = Rect::At(0, 0, 300, 26);
    int childTurns = 0;
    const WindowId child = qt.CreateWindow(childDesc, [&](const Message& m) {
        if (m.kind == MsgKind::MouseWheel || m.kind == MsgKind::MouseHWheel) ++childTurns;
        return 0;
    });
    for (int i = 0; i < 3; ++i) qt.ProcessPendingEvents();
    QWidget* client = qt.Client(w);
    ASSERT_NE(client, nullptr);

    Roll(client, {0, 240});                          // two notches away from the user
    Roll(client, {0, -120}, Qt::ShiftModifier);      // one towards, Shift held
    Roll(client, {0, -60});                          // half a notch: nothing yet
    Roll(client, {0, -60});                          // the other half
    Roll(client, {120, 0});                          // tilted to the left
    Roll(client, {-360, 0});                         // three to the right
    const std::vector<Turn> want = {{MsgKind::MouseWheel, 2, 0},  {MsgKind::MouseWheel, -1, MkShift},
                                    {MsgKind::MouseWheel, -1, 0}, {MsgKind::MouseHWheel, -1, 0},
                                    {MsgKind::MouseHWheel, 3, 0}};
    EXPECT_EQ(turns, want);

    // A child window (the toolbar) leaves the wheel to the window below
    // it: the window system hands an event it did not take on to there.
    QWheelEvent e(QPointF(5, 5), qt.Client(child)->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(qt.Client(child), &e);
    EXPECT_EQ(childTurns, 0);
    EXPECT_FALSE(e.isAccepted());
    EXPECT_GE(qt.WheelScrollLines(), 1);
}

}  // namespace
}  // namespace vrk::test
