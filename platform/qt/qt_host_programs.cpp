// The Qt host's program starts: a watched program's end reaches its
// window as a ProgramEnded message on the program's own thread.
#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include "platform/qt/qt_host.h"

namespace vrk {

ProgramStart QtHost::StartProgram(const std::vector<std::string>& argv, int outputFd, WindowId notify) {
    if (notify == 0) return SpawnProgram(argv, outputFd, nullptr);
    QPointer<QtHost> self(this);
    // The reaper thread hands the end over to the event loop.
    auto ended = [self, notify](const ProgramEnd& end) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, notify, end] {
                if (!self) return;
                Message m;
                m.kind = MsgKind::ProgramEnded;
                m.wParam = end.pid;
                m.x = end.code;
                m.y = end.signal;
                if (self->Find(notify)) self->Deliver(notify, m);
                --self->watchedPrograms_;
            },
            Qt::QueuedConnection);
    };
    ++watchedPrograms_;
    const ProgramStart started = SpawnProgram(argv, outputFd, ended);
    if (started.pid <= 0) --watchedPrograms_;
    return started;
}

void QtHost::EndProgram(int pid) { EndProgramGroup(pid); }

}  // namespace vrk
