#include "platform/private_dir.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/files.h"

namespace vrk {

namespace {

// Opens the level `name` below the open directory `parent` when it is a
// real directory owned by this user, and makes it private; -1 otherwise.
int OpenOwnLevel(int parent, const std::string& name, bool make) {
    // An existing level may refuse the mkdir with another error than
    // EEXIST (a read-only file system): the open below decides.
    if (make) ::mkdirat(parent, name.c_str(), 0700);
    const int fd = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    // A directory open to others may have let them in: it is closed to
    // them from now on; one of another user's is not ours to use.
    if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
        ((st.st_mode & 07777) != 0700 && ::fchmod(fd, 0700) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

PrivateDir::PrivateDir(const std::string& ansiDir, int ownLevels, bool make) {
    std::string base = ansiDir;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    std::vector<std::string> own;  // host names, from the top
    for (int i = 0; i < ownLevels; ++i) {
        const std::size_t slash = base.rfind('/');
        std::string host;
        if (slash == std::string::npos || !AnsiToHost(base.substr(slash + 1), host) || host.empty() ||
            host == "." || host == "..")
            return;
        own.insert(own.begin(), host);
        base.resize(slash == 0 ? 1 : slash);
    }
    if (make && !MakePrivateDirectories(base)) return;
    const std::string hostBase = ResolveExisting(base);
    if (hostBase.empty()) return;
    int fd = ::open(hostBase.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const std::string& name : own) {
        if (fd < 0) return;
        const int next = OpenOwnLevel(fd, name, make);
        ::close(fd);
        fd = next;
    }
    fd_ = fd;
}

PrivateDir::~PrivateDir() {
    if (fd_ >= 0) ::close(fd_);
}

PrivateDir::NewFile PrivateDir::Create(const std::string& ansiName, const std::string& bytes) {
    std::string name;
    if (fd_ < 0 || !AnsiToHost(ansiName, name) || name.empty() || name.find('/') != std::string::npos)
        return NewFile::Failed;
    // O_EXCL takes only a name nothing holds, and does not follow a link
    // there, not even a dangling one.
    const int fd = ::openat(fd_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return errno == EEXIST ? NewFile::NameTaken : NewFile::Failed;
    // 0600 whatever the umask leaves of it.
    bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        // The name is the directory's own: nobody else can have put
        // something else there meanwhile.
        ::unlinkat(fd_, name.c_str(), 0);
        return NewFile::Failed;
    }
    ::fsync(fd_);
    return NewFile::Written;
}

bool PrivateDir::HoldsFile(const std::string& ansiName) const {
    std::string name;
    struct stat st;
    return fd_ >= 0 && AnsiToHost(ansiName, name) && !name.empty() && name.find('/') == std::string::npos &&
           ::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
}

bool PrivateDir::Remove(const std::string& ansiName) {
    std::string name;
    return HoldsFile(ansiName) && AnsiToHost(ansiName, name) && ::unlinkat(fd_, name.c_str(), 0) == 0;
}

}  // namespace vrk
