// The Qt host's program starts: a watched program's end reaches its
// window as a ProgramEnded message through the event loop.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <vector>

#include "platform/qt/qt_host.h"

namespace vrk {
namespace {

TEST(QtHostPrograms, WatchedProgramsReportTheirEnd) {
    QtHost host(true);
    std::vector<Message> ended;
    WindowSpec win;
    win.rect = Rect::At(10, 10, 200, 100);
    const WindowId w = host.CreateWindow(win, [&](const Message& m) {
        if (m.kind == MsgKind::ProgramEnded) ended.push_back(m);
        return 0;
    });
    // Ends by itself with exit code 4, which the message must carry in x, with 0 in y.
    const ProgramStart code = host.StartProgram({"sh", "-c", "exit 4"}, -1, w);
    // The shell kills itself with signal 9 ($$ is its own process id); the signal number arrives
    // in y.
    const ProgramStart killed = host.StartProgram({"sh", "-c", "kill -9 $$"}, -1, w);
    // Started for window 0, so it runs unwatched: it has a pid but is missing from the count and
    // sends no message.
    const ProgramStart quiet = host.StartProgram({"true"}, -1, 0);
    const ProgramStart missing = host.StartProgram({"vrk-no-such-viewer"}, -1, w);
    ASSERT_GT(code.pid, 0);
    ASSERT_GT(killed.pid, 0);
    ASSERT_GT(quiet.pid, 0);
    EXPECT_EQ(missing.pid, 0);
    EXPECT_EQ(host.WatchedPrograms(), 2);
    QElapsedTimer clock;
    clock.start();
    // Messages arrive only while events are processed. The 30 seconds keep a lost end from hanging
    // the test.
    while (host.WatchedPrograms() > 0 && clock.elapsed() < 30000) {
        host.ProcessPendingEvents();
        QThread::msleep(5);
    }
    ASSERT_EQ(ended.size(), 2u);
    for (const Message& m : ended) {
        // The two programs may end in either order, so the pid tells which message this is.
        if (m.wParam == code.pid) {
            EXPECT_EQ(m.x, 4);
            EXPECT_EQ(m.y, 0);
        } else {
            EXPECT_EQ(m.wParam, killed.pid);
            EXPECT_EQ(m.y, 9);
        }
    }
    host.DestroyWindow(w);
}

}  // namespace
}  // namespace vrk
