// Long work on the real host: its turns paint the windows and hold back
// everything else (timers, posted messages, the window's close box) until
// a message loop runs again; a timer that fired several times meanwhile
// arrives once.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <vector>

#include "platform/qt/qt_host.h"

namespace vrk {
namespace {

TEST(LongWorkOnQt, ATurnPaintsAndHoldsTheRestForTheNextLoop) {
    QtHost host(false);  // real timers
    std::vector<MsgKind> got;
    WindowSpec desc;
    desc.mainWindow = true;
    desc.rect = Rect::At(0, 0, 300, 200);
    const WindowId w = host.CreateWindow(desc, [&](const Message& m) {
        got.push_back(m.kind);
        if (m.kind == MsgKind::Paint && m.canvas) m.canvas->FillRect(m.paintArea, colours::White);
        return 0;
    });
    host.ShowWindow(w, ShowKind::Normal);
    host.ProcessPendingEvents();
    got.clear();

    host.SetTimer(w, 9, 1);
    Message note;
    note.kind = MsgKind::User;
    host.PostMessage(w, note);
    host.Invalidate(w, nullptr);
    // The work: a while of steps, each offering a turn.
    QElapsedTimer work;
    work.start();
    while (work.elapsed() < 4 * Host::LongWorkTurnMs) {
        QThread::usleep(500);
        host.LongWorkTurn(false);
    }
    host.KillTimer(w, 9);
    const auto count = [&](MsgKind k) { return std::count(got.begin(), got.end(), k); };
    EXPECT_GE(count(MsgKind::Paint), 1) << "the turns paint what was marked";
    EXPECT_EQ(count(MsgKind::Timer), 0);
    EXPECT_EQ(count(MsgKind::User), 0);

    got.clear();
    host.ProcessPendingEvents();
    EXPECT_EQ(count(MsgKind::User), 1) << "the posted message comes with the next loop";
    EXPECT_EQ(count(MsgKind::Timer), 1) << "the timer's many firings as one message";
    host.DestroyWindow(w);
    host.ProcessPendingEvents();
}

}  // namespace
}  // namespace vrk
