// A disk that fills up, for tests of what a failed write leaves behind.
#pragma once

#include <csignal>

#include <sys/resource.h>

namespace vrk::test {

// Every file a process writes may hold at most `limit` bytes while this
// lives: the disk fills up midway through a larger write.
class DiskFullAfter {
public:
    explicit DiskFullAfter(long limit) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_;
        small.rlim_cur = static_cast<rlim_t>(limit);
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~DiskFullAfter() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }
    DiskFullAfter(const DiskFullAfter&) = delete;
    DiskFullAfter& operator=(const DiskFullAfter&) = delete;

private:
    rlimit old_{};
    void (*oldSignal_)(int) = nullptr;
};

}  // namespace vrk::test
