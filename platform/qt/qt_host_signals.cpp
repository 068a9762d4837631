// The Qt host's end by a signal: the signal handler only writes the
// signal's number into a pipe; a socket notifier on the pipe's other end
// hands it to the program from whichever event loop runs.
#include <QSocketNotifier>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/qt/qt_host.h"

namespace vrk {

namespace {

// The signal pipe: [0] read by the notifier, [1] written by the handler.
// One for the process, as the signal handlers are.
int signalPipe[2] = {-1, -1};

constexpr int EndSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Only async-signal-safe calls here.
extern "C" void OnEndSignal(int signal) {
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &number, 1);
    errno = saved;
}

}  // namespace

void QtHost::WatchEndSignals(EndSignalHandler handler) {
    endSignalHandler_ = std::move(handler);
    if (signalNotifier_) return;
    if (signalPipe[0] < 0 && ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("vrk: no pipe for the signals");
        return;
    }
    signalNotifier_ = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(signalNotifier_.get(), &QSocketNotifier::activated, this, [this] { EndSignalArrived(); });
    for (const int signal : EndSignals) {
        struct sigaction old {};
        if (::sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;  // started with nohup
        struct sigaction action {};
        action.sa_handler = OnEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(signal, &action, nullptr);
    }
}

void QtHost::EndSignalArrived() {
    unsigned char number = 0;
    if (::read(signalPipe[0], &number, 1) != 1) return;
    // The program ends here, whatever loop runs: nothing is handled after
    // the handler (no second signal, no further script line).
    signalNotifier_->setEnabled(false);
    const int code = endSignalHandler_ ? endSignalHandler_(number) : 128 + number;
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}

}  // namespace vrk
