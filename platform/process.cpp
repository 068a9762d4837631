#include "platform/process.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "platform/files.h"

extern char** environ;

namespace vrk {

std::vector<std::string> SplitCommandWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;  // "" is an empty word
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

bool StartProgram(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) return false;
    std::vector<std::string> host(argv.size());
    for (std::size_t i = 0; i < argv.size(); ++i)
        if (!AnsiToHost(argv[i], host[i])) return false;
    std::vector<char*> args;
    for (std::string& a : host) args.push_back(a.data());
    args.push_back(nullptr);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // The program runs in its own session: a signal to the editor's
    // terminal does not reach it.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, args[0], nullptr, &attr, args.data(), environ);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) return false;
    // Collect the exit status when it ends, so no zombie stays behind.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

namespace {

// The start time of a process (clock ticks after boot), "" when it does
// not run. With the pid it names the process even when pids are reused.
std::string StartTimeOf(long pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    if (!std::getline(in, stat)) return "";
    // The name in parentheses may hold blanks; the fields after it are plain.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return "";
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    // Field 3 is the state; the start time is field 22.
    for (int i = 3; i <= 22; ++i)
        if (!(fields >> field)) return "";
    return field;
}

bool Alive(long pid, const std::string& startTime) {
    if (pid <= 0) return false;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) return false;
    const std::string now = StartTimeOf(pid);
    // Without /proc the pid alone has to do.
    return now.empty() || startTime.empty() || now == startTime;
}

// Makes `dir` for the pid files private to this user; false when it
// cannot be made safe (someone else's directory, a link, loose rights).
bool MakePrivateDir(const std::string& dir) {
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st;
    if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    return (st.st_mode & 077) == 0 || ::chmod(dir.c_str(), 0700) == 0;
}

// The user's runtime directory, else one of ours in /tmp; "" when
// neither is safe.
std::string PrivateDir() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/') {
        const std::string dir = std::string(runtime) + "/vrk";
        if (MakePrivateDir(dir)) return dir;
    }
    const std::string dir = "/tmp/vrk-" + std::to_string(::getuid());
    return MakePrivateDir(dir) ? dir : "";
}

bool IsPidName(const std::string& name) {
    if (name.size() < 5 || !name.ends_with(".pid")) return false;
    for (std::size_t i = 0; i + 4 < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    return true;
}

}  // namespace

InstanceRegistry::InstanceRegistry() {
    dir_ = PrivateDir();
    if (dir_.empty()) return;
    const long pid = static_cast<long>(::getpid());
    const std::string file = dir_ + "/" + std::to_string(pid) + ".pid";
    // The file appears complete under its name (written first under a name
    // that others do not count), so nobody reads it half-written.
    const std::string scratch = dir_ + "/" + std::to_string(pid) + ".new";
    ::unlink(scratch.c_str());
    const int fd =
        ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return;
    const std::string content = std::to_string(pid) + " " + StartTimeOf(pid) + "\n";
    bool ok = ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
    ok = ::close(fd) == 0 && ok;
    // A file of an earlier process with the same pid is replaced.
    if (ok && ::rename(scratch.c_str(), file.c_str()) == 0)
        ownFile_ = file;
    else
        ::unlink(scratch.c_str());
}

InstanceRegistry::~InstanceRegistry() {
    if (!ownFile_.empty()) ::unlink(ownFile_.c_str());
}

int InstanceRegistry::Count() const {
    int count = ownFile_.empty() ? 1 : 0;
    if (dir_.empty()) return count;
    std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(dir_.c_str()), ::closedir);
    if (!d) return 1;
    while (dirent* e = ::readdir(d.get())) {
        const std::string name = e->d_name;
        if (!IsPidName(name)) continue;
        const std::string path = dir_ + "/" + name;
        long pid = 0;
        std::string startTime;
        {
            std::ifstream in(path);
            in >> pid >> startTime;
        }
        if (pid == std::strtol(name.c_str(), nullptr, 10) && Alive(pid, startTime))
            ++count;
        else
            ::unlink(path.c_str());
    }
    return count < 1 ? 1 : count;
}

}  // namespace vrk
