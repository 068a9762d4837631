#include "platform/process.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <map>
#include <mutex>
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

namespace {

// The programs started and not yet collected, with a flag their reaper
// sets once they have ended (so a late SIGKILL never meets a new process
// under the same number).
struct Children {
    std::mutex lock;
    std::map<int, std::shared_ptr<std::atomic<bool>>> running;
};

Children& ChildTable() {
    static Children* table = new Children;  // lives as long as the reaper threads
    return *table;
}

}  // namespace

ProgramStart SpawnProgram(const std::vector<std::string>& argv, int outputFd,
                          std::function<void(const ProgramEnd&)> ended) {
    ProgramStart result;
    if (argv.empty() || argv[0].empty()) {
        result.error = ENOENT;
        return result;
    }
    std::vector<std::string> host(argv.size());
    for (std::size_t i = 0; i < argv.size(); ++i)
        if (!AnsiToHost(argv[i], host[i])) {
            result.error = EINVAL;
            return result;
        }
    std::vector<char*> args;
    for (std::string& a : host) args.push_back(a.data());
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (outputFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, outputFd, 1);
        posix_spawn_file_actions_adddup2(&actions, outputFd, 2);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    // None of the editor's files, sockets or pipes reach the program.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    // A session of its own: a signal to the editor's terminal does not
    // reach it, and its process group can be ended as a whole.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    Children& table = ChildTable();
    auto done = std::make_shared<std::atomic<bool>>(false);
    int rc = 0;
    {
        // Registered before the reaper can see it end.
        std::lock_guard<std::mutex> hold(table.lock);
        rc = ::posix_spawnp(&pid, args[0], &actions, &attr, args.data(), environ);
        if (rc == 0) table.running[pid] = done;
    }
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        result.error = rc;
        return result;
    }
    result.pid = pid;
    std::thread([pid, done, ended = std::move(ended)] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        {
            Children& t = ChildTable();
            std::lock_guard<std::mutex> hold(t.lock);
            done->store(true);
            t.running.erase(pid);
        }
        if (!ended) return;
        ProgramEnd end;
        end.pid = pid;
        if (WIFSIGNALED(status))
            end.signal = WTERMSIG(status);
        else
            end.code = WEXITSTATUS(status);
        ended(end);
    }).detach();
    return result;
}

bool StartProgram(const std::vector<std::string>& argv) { return SpawnProgram(argv, -1, nullptr).pid > 0; }

void EndProgramGroup(int pid) {
    std::shared_ptr<std::atomic<bool>> done;
    {
        Children& t = ChildTable();
        std::lock_guard<std::mutex> hold(t.lock);
        auto it = t.running.find(pid);
        if (it == t.running.end()) return;
        done = it->second;
        // Under the lock: the reaper has not collected it, so the number
        // is still this program's group.
        ::kill(-pid, SIGTERM);
    }
    std::thread([pid, done] {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        Children& t = ChildTable();
        std::lock_guard<std::mutex> hold(t.lock);
        if (!done->load()) ::kill(-pid, SIGKILL);
    }).detach();
}

int OpenOutputFile(const std::string& ansiName, const std::string& keepAnsiName) {
    const std::string name = HostNameForWriting(ansiName);
    if (name.empty()) {
        errno = EINVAL;
        return -1;
    }
    // Never blocks on a FIFO, never follows a link, never empties before
    // the checks below.
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    const std::string keep = keepAnsiName.empty() ? "" : ResolveExisting(keepAnsiName);
    struct stat ks;
    if (!keep.empty() && ::stat(keep.c_str(), &ks) == 0 && ks.st_dev == st.st_dev && ks.st_ino == st.st_ino) {
        ::close(fd);
        errno = EEXIST;
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (::ftruncate(fd, 0) != 0 || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int e = errno;
        ::close(fd);
        errno = e;
        return -1;
    }
    return fd;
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
