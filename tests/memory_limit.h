// Running a piece of a test with its memory cut short, so that an
// allocation fails as it does on a machine out of memory.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

// The address sanitizer reserves more address space than any limit
// leaves: what runs under one is left out of that build.
#if defined(__SANITIZE_ADDRESS__)
#define VRK_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VRK_ADDRESS_SANITIZER 1
#endif
#endif

namespace vrk::test {

inline constexpr bool CanLimitMemory =
#ifdef VRK_ADDRESS_SANITIZER
    false;
#else
    true;
#endif

// The address space this process takes now, in bytes (0 when unknown).
inline long long AddressSpaceInUse() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmSize:") {
            long long kb = 0;
            status >> kb;
            return kb * 1024;
        }
        std::getline(status, key);
    }
    return 0;
}

// Runs `body` in a child process that may take `more` bytes of address
// space beyond what it holds when it starts. The child's verdict: "" when
// body returned "", else what it returned, or how the child ended when it
// did not get that far (an abort, a signal).
inline std::string RunWithMemoryCut(long long more, const std::function<std::string()>& body) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return "no pipe";
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return "no child process";
    if (pid == 0) {
        ::close(pipeFds[0]);
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(AddressSpaceInUse() + more);
        std::string verdict = ::setrlimit(RLIMIT_AS, &limit) == 0 ? body() : "no limit";
        if (verdict.empty()) verdict = "ok";
        const ssize_t written = ::write(pipeFds[1], verdict.data(), verdict.size());
        ::_exit(written == static_cast<ssize_t>(verdict.size()) ? 0 : 1);
    }
    ::close(pipeFds[1]);
    std::string verdict;
    char buf[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;) verdict.append(buf, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (verdict.empty())
        return WIFSIGNALED(status) ? "the child ended by signal " + std::to_string(WTERMSIG(status))
                                   : "the child ended with " + std::to_string(WEXITSTATUS(status));
    return verdict == "ok" ? "" : verdict;
}

}  // namespace vrk::test
