#include "platform/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <new>
#include <string_view>

#include "platform/files.h"

namespace vrk {

namespace {

constexpr int MaxLinks = 40;  // as many links in a row as the kernel follows

// One write: its test hooks, and the system's error number of the step
// that failed last (a way that fails can give way to another).
struct Job {
    const WriteHooks* hooks = nullptr;
    int error = 0;

    bool Allowed(WriteStep step) {
        if (!hooks || !hooks->before || hooks->before(step)) return true;
        error = EIO;  // a step a test made fail stands for an I/O error
        return false;
    }
    void Report(const std::string& path) const {
        if (hooks && hooks->synced) hooks->synced(path);
    }
    // Keeps errno as the failure's cause and gives false, for
    // `return job.Fail();`.
    bool Fail() {
        error = errno != 0 ? errno : EIO;
        return false;
    }
};

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // False when closing reported an error (a late write failure).
    bool Close() {
        if (fd_ < 0) return true;
        const bool ok = ::close(fd_) == 0;
        fd_ = -1;
        return ok;
    }

private:
    int fd_;
};

// The directory part with its trailing separator, "" for a bare name.
std::string DirPrefix(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string DirOf(const std::string& path) {
    const std::string prefix = DirPrefix(path);
    if (prefix.empty()) return ".";
    return prefix.size() == 1 ? prefix : prefix.substr(0, prefix.size() - 1);
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool WriteAt(int fd, const char* data, std::size_t size, off_t offset, Job& job) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, data + done, size - done, offset + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return job.Fail();
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes the content from the start of the file, piece by piece; size
// gets how many bytes it had.
bool WriteContent(int fd, const FileContent& content, off_t& size, Job& job) {
    size = 0;
    bool failed = false;  // a piece could not be written: job holds the cause
    const PutBytes put = [&](std::string_view piece) {
        failed = failed || !WriteAt(fd, piece.data(), piece.size(), size, job);
        if (!failed) size += static_cast<off_t>(piece.size());
        return !failed;
    };
    bool made = false;
    try {
        made = content(put);
    } catch (const std::bad_alloc&) {
        made = false;
    }
    if (made && !failed) return true;
    if (!failed) job.error = ENOMEM;  // the rest of the content could not be made
    return false;
}

bool Flush(int fd, const std::string& path, Job& job) {
    if (::fsync(fd) != 0) return job.Fail();
    job.Report(path);
    return true;
}

// Flushes the directory entries of the directory holding path (a rename,
// a new name) to the disk, as far as the file system allows.
void FlushDirectoryOf(const std::string& path, Job& job) {
    const std::string dir = DirOf(path);
    FileDescriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid() && ::fsync(fd.get()) == 0) job.Report(dir);
}

// The mode a new file gets: read and write for everyone the umask allows.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Follows symbolic links one at a time, so that a long resolved name is
// noticed instead of cut. path becomes the name of the file the links
// end at (which need not exist yet). False when a link cannot be read,
// the chain is too long or the resolved name exceeds what the system
// takes.
bool FollowLinks(std::string& path) {
    for (int i = 0; i < MaxLinks; ++i) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
        if (!S_ISLNK(st.st_mode)) return true;
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        for (;;) {
            const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
            if (n < 0) return false;
            if (static_cast<std::size_t>(n) < target.size()) {
                target.resize(static_cast<std::size_t>(n));
                break;
            }
            target.resize(target.size() * 2);
        }
        if (target.empty()) return false;
        path = target.front() == '/' ? target : DirPrefix(path) + target;
    }
    return false;
}

// A new temporary file beside target, named after it or, when that name
// would be too long, with a short name in the same directory.
FileDescriptor MakeTempBeside(const std::string& target, std::string& tmp,
                              Job& job) {
    if (!job.Allowed(WriteStep::MakeTemp)) return FileDescriptor();
    for (const std::string& pattern :
         {target + ".vrk-XXXXXX", DirPrefix(target) + ".vrk-XXXXXX"}) {
        tmp = pattern;
        const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
        if (fd >= 0) return FileDescriptor(fd);
        if (errno != ENAMETOOLONG) break;
    }
    job.Fail();
    tmp.clear();
    return FileDescriptor();
}

// Gives the open file `to` the user.* extended attributes of the file
// `from`, as it gets its mode: what programs noted about the file stays
// with it. False when one could not be given (the caller then writes in
// place, which keeps them all); a file system without such attributes
// has none to keep.
bool KeepUserAttributes(const std::string& from, int to) {
    std::string names;
    for (;;) {
        const ssize_t size = ::listxattr(from.c_str(), nullptr, 0);
        if (size < 0) return errno == ENOTSUP || errno == ENODATA;
        names.resize(static_cast<std::size_t>(size));
        if (size == 0) return true;
        const ssize_t got = ::listxattr(from.c_str(), names.data(), names.size());
        if (got >= 0) {
            names.resize(static_cast<std::size_t>(got));
            break;
        }
        if (errno != ERANGE) return false;  // ERANGE: more names came meanwhile
    }
    std::string value;
    for (std::size_t at = 0; at < names.size();) {
        const std::size_t end = names.find('\0', at);
        const std::string name = names.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? names.size() : end + 1;
        if (!std::string_view(name).starts_with("user.")) continue;
        ssize_t size = 0;
        for (;;) {
            size = ::getxattr(from.c_str(), name.c_str(), nullptr, 0);
            if (size < 0) {
                if (errno == ENODATA) break;  // removed meanwhile
                return false;
            }
            value.resize(static_cast<std::size_t>(size));
            size = ::getxattr(from.c_str(), name.c_str(), value.data(), value.size());
            if (size >= 0 || errno != ERANGE) break;
        }
        if (size < 0) {
            if (errno == ENODATA) continue;
            return false;
        }
        if (::fsetxattr(to, name.c_str(), value.data(), static_cast<std::size_t>(size), 0) != 0) return false;
    }
    return true;
}

// Copies the content of the open file `from` into `to` (open for
// writing, empty) and flushes it.
bool CopyContent(int from, int to, const std::string& toPath, Job& job) {
    char buf[65536];
    off_t offset = 0;
    for (;;) {
        const ssize_t n = ::pread(from, buf, sizeof buf, offset);
        if (n < 0) {
            if (errno == EINTR) continue;
            return job.Fail();
        }
        if (n == 0) break;
        if (!WriteAt(to, buf, static_cast<std::size_t>(n), offset, job)) return false;
        offset += n;
    }
    if (::ftruncate(to, offset) != 0) return job.Fail();
    return Flush(to, toPath, job);
}

// The directory for copies of old contents: $XDG_CACHE_HOME/vrk, else
// ~/.cache/vrk; every missing level is made, open to the user only (the
// copies are the user's texts). "" when there is none.
std::string CacheDir() {
    std::string base;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        base = std::string(home) + "/.cache";
    } else {
        return "";
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    const std::string dir = base + "/vrk";
    // Each level from the top; one that exists is passed over, whatever
    // mkdir says of it (a read-only file system above the home).
    for (std::size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
        ::mkdir(dir.substr(0, slash).c_str(), 0700);
        if (slash == std::string::npos) break;
    }
    struct stat st;
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? dir : "";
}

// Puts the old content of the open file somewhere safe before it is
// overwritten: into the backup (replacing an older one) when there is to
// be one, else into a private copy in the cache directory. copy: the
// copy's name; isBackup: the copy is the backup and stays.
bool CopyAside(int fd, const struct stat& old, const std::string& backup, std::string& copy,
               bool& isBackup, Job& job) {
    isBackup = false;
    if (!job.Allowed(WriteStep::CopyAside)) return false;
    if (!backup.empty()) {
        ::unlink(backup.c_str());
        FileDescriptor out(
            ::open(backup.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, old.st_mode & 0777));
        if (out.valid() && CopyContent(fd, out.get(), backup, job) && out.Close()) {
            FlushDirectoryOf(backup, job);
            copy = backup;
            isBackup = true;
            return true;
        }
        if (out.valid()) ::unlink(backup.c_str());
    }
    const std::string dir = CacheDir();
    if (dir.empty()) {
        errno = ENOENT;
        return job.Fail();
    }
    copy = dir + "/saved-XXXXXX";
    FileDescriptor out(::mkostemp(copy.data(), O_CLOEXEC));
    if (!out.valid()) return job.Fail();
    if (CopyContent(fd, out.get(), copy, job) && (out.Close() || job.Fail())) {
        FlushDirectoryOf(copy, job);
        return true;
    }
    ::unlink(copy.c_str());
    return false;
}

// Overwrites an existing file in place once its old content is safe
// elsewhere; every hard link sees the new content, the owner and mode
// stay. When the writing fails the old content is put back.
WriteOutcome WriteInPlace(const std::string& target, const FileContent& content,
                          const std::string& backup, Job& job) {
    FileDescriptor fd(::open(target.c_str(), O_RDWR | O_CLOEXEC));
    if (!fd.valid()) {
        job.Fail();
        return WriteOutcome::Failed;
    }
    struct stat old;
    if (::fstat(fd.get(), &old) != 0) {
        job.Fail();
        return WriteOutcome::Failed;
    }
    if (!S_ISREG(old.st_mode)) {
        errno = EINVAL;
        job.Fail();
        return WriteOutcome::Failed;
    }
    std::string copy;
    bool isBackup = false;
    if (!CopyAside(fd.get(), old, backup, copy, isBackup, job)) return WriteOutcome::Failed;

    off_t size = 0;
    const bool ok = job.Allowed(WriteStep::WriteData) && WriteContent(fd.get(), content, size, job) &&
                    (::ftruncate(fd.get(), size) == 0 || job.Fail()) && Flush(fd.get(), target, job);
    if (ok && (fd.Close() || job.Fail())) {
        if (!isBackup) ::unlink(copy.c_str());
        return WriteOutcome::Written;
    }
    // Put the old content back; the copy stays unless that worked. The
    // write's own failure stays the one told.
    const int cause = job.error;
    fd.Close();
    FileDescriptor again(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
    FileDescriptor saved(::open(copy.c_str(), O_RDONLY | O_CLOEXEC));
    const bool restored = again.valid() && saved.valid() &&
                          CopyContent(saved.get(), again.get(), target, job) && again.Close();
    if (restored && !isBackup) ::unlink(copy.c_str());
    job.error = cause;
    return WriteOutcome::Failed;
}

enum class NewFile { Written, Failed, Exists };

// Makes a file that did not exist: the bytes go to a temporary file that
// then gets the name with link(), so a file another program made in the
// meantime is never replaced. Where no temporary file can be made the
// file is created directly; on failure only a file this call created is
// removed.
NewFile WriteNewFile(const std::string& target, const FileContent& content,
                     Job& job) {
    std::string tmp;
    off_t size = 0;
    FileDescriptor fd = MakeTempBeside(target, tmp, job);
    if (fd.valid()) {
        bool ok = job.Allowed(WriteStep::WriteData) && WriteContent(fd.get(), content, size, job) &&
                  (::fchmod(fd.get(), NewFileMode()) == 0 || job.Fail()) && Flush(fd.get(), tmp, job);
        ok = (fd.Close() || job.Fail()) && ok;
        if (!ok) {
            ::unlink(tmp.c_str());
            return NewFile::Failed;
        }
        int error = EPERM;
        const bool linked = job.Allowed(WriteStep::Replace) &&
                            (::link(tmp.c_str(), target.c_str()) == 0 || (error = errno, false));
        ::unlink(tmp.c_str());
        if (linked) {
            FlushDirectoryOf(target, job);
            return NewFile::Written;
        }
        if (error == EEXIST) return NewFile::Exists;
        // A file system without hard links: create the file directly.
        if (error != EPERM && error != ENOTSUP && error != ENOSYS) {
            errno = error;
            job.Fail();
            return NewFile::Failed;
        }
    }
    if (!job.Allowed(WriteStep::Create)) return NewFile::Failed;
    FileDescriptor out(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!out.valid()) {
        if (errno == EEXIST) return NewFile::Exists;
        job.Fail();
        return NewFile::Failed;
    }
    struct stat made;
    const bool known = ::fstat(out.get(), &made) == 0;
    bool ok = job.Allowed(WriteStep::WriteData) && WriteContent(out.get(), content, size, job) &&
              Flush(out.get(), target, job);
    ok = (out.Close() || job.Fail()) && ok;
    if (!ok) {
        struct stat now;
        if (known && ::lstat(target.c_str(), &now) == 0 && SameFile(now, made))
            ::unlink(target.c_str());
        FlushDirectoryOf(target, job);
        return NewFile::Failed;
    }
    FlushDirectoryOf(target, job);
    return NewFile::Written;
}

enum class Replaced { Written, Failed, InPlace };

// Replaces a file that has only this one name by a new one written
// beside it. InPlace: this way is closed here (owner, temporary file,
// rename), the caller writes in place instead; nothing has changed.
Replaced ReplaceByRename(const std::string& target, const struct stat& old,
                         const FileContent& content, const std::string& backup,
                         Job& job) {
    std::string tmp;
    FileDescriptor fd = MakeTempBeside(target, tmp, job);
    if (!fd.valid()) return Replaced::InPlace;
    off_t size = 0;
    if (!job.Allowed(WriteStep::WriteData) || !WriteContent(fd.get(), content, size, job)) {
        fd.Close();
        ::unlink(tmp.c_str());
        return Replaced::Failed;
    }
    // The owner first: changing it clears the set-user and set-group bits,
    // which the mode then sets again.
    struct stat made;
    bool owner = ::fstat(fd.get(), &made) == 0;
    if (owner && (made.st_uid != old.st_uid || made.st_gid != old.st_gid))
        owner = job.Allowed(WriteStep::KeepOwner) &&
                ::fchown(fd.get(), old.st_uid, old.st_gid) == 0;
    if (!owner || !KeepUserAttributes(target, fd.get())) {
        fd.Close();
        ::unlink(tmp.c_str());
        return Replaced::InPlace;
    }
    bool ok = (::fchmod(fd.get(), old.st_mode & 07777) == 0 || job.Fail()) && Flush(fd.get(), tmp, job);
    ok = (fd.Close() || job.Fail()) && ok;
    if (!ok) {
        ::unlink(tmp.c_str());
        return Replaced::Failed;
    }
    // The old file keeps its content under the backup name: a second name
    // for it where the file system has them, else it is moved there right
    // before the new file takes its place.
    bool linkedBackup = false, movedBackup = false;
    if (!backup.empty()) {
        ::unlink(backup.c_str());
        linkedBackup = ::link(target.c_str(), backup.c_str()) == 0;
    }
    int error = EPERM;
    bool renamed = false;
    if (job.Allowed(WriteStep::Replace)) {
        if (!backup.empty() && !linkedBackup)
            movedBackup = ::rename(target.c_str(), backup.c_str()) == 0;
        renamed = ::rename(tmp.c_str(), target.c_str()) == 0;
        if (!renamed) error = errno;
    }
    if (renamed) {
        FlushDirectoryOf(target, job);
        if (!backup.empty() && DirOf(backup) != DirOf(target)) FlushDirectoryOf(backup, job);
        return Replaced::Written;
    }
    ::unlink(tmp.c_str());
    if (movedBackup) ::rename(backup.c_str(), target.c_str());
    // A backup that is only a second name would be overwritten with the
    // file; the in-place way makes a copy.
    if (linkedBackup) ::unlink(backup.c_str());
    // A directory that refuses the rename (a sticky one, a file we do not
    // own there): write in place.
    if (error == EPERM || error == EACCES) return Replaced::InPlace;
    errno = error;
    job.Fail();
    return Replaced::Failed;
}

}  // namespace

namespace {

WriteOutcome Write(const std::string& ansiName, const FileContent& content, const std::string& backupName,
                   Job& job) {
    std::string hostName;
    if (ansiName.empty() || !AnsiToHost(ansiName, hostName)) return WriteOutcome::BadName;
    std::string target = HostNameForWriting(ansiName);
    if (target.empty()) {
        errno = ENOENT;
        job.Fail();
        return WriteOutcome::Failed;
    }
    if (!FollowLinks(target)) {
        if (errno == 0 || errno == ENOENT) errno = ELOOP;
        job.Fail();
        return WriteOutcome::Failed;
    }
    std::string backup = backupName.empty() ? "" : HostNameForWriting(backupName);

    // Twice at most: a file another program creates while a new one is
    // being made is then replaced the way an existing file is.
    for (int attempt = 0; attempt < 2; ++attempt) {
        struct stat st;
        if (::lstat(target.c_str(), &st) != 0) {
            if (errno != ENOENT) {
                job.Fail();
                return WriteOutcome::Failed;
            }
            const NewFile made = WriteNewFile(target, content, job);
            if (made == NewFile::Exists) continue;
            return made == NewFile::Written ? WriteOutcome::Written : WriteOutcome::Failed;
        }
        if (!S_ISREG(st.st_mode)) {
            errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
            job.Fail();
            return WriteOutcome::Failed;
        }
        // A backup name that is the file itself (saving X.BAK) makes none.
        struct stat b;
        if (!backup.empty() && ::stat(backup.c_str(), &b) == 0 && SameFile(b, st)) backup.clear();
        if (st.st_nlink == 1) {
            const Replaced r = ReplaceByRename(target, st, content, backup, job);
            if (r != Replaced::InPlace)
                return r == Replaced::Written ? WriteOutcome::Written : WriteOutcome::Failed;
        }
        return WriteInPlace(target, content, backup, job);
    }
    return WriteOutcome::Failed;
}

}  // namespace

WriteOutcome WriteFileSafely(const std::string& ansiName, const FileContent& content,
                             const std::string& backupName, const WriteHooks* hooks, int* error) {
    Job job{hooks};
    errno = 0;
    const WriteOutcome outcome = Write(ansiName, content, backupName, job);
    if (error) *error = outcome == WriteOutcome::Failed ? job.error : 0;
    return outcome;
}

WriteOutcome WriteFileSafely(const std::string& ansiName, const std::string& bytes,
                             const std::string& backupName, const WriteHooks* hooks, int* error) {
    return WriteFileSafely(
        ansiName, [&bytes](const PutBytes& put) { return put(bytes); }, backupName, hooks, error);
}

bool CreateEmptyFile(const std::string& ansiName) {
    std::string target = HostNameForWriting(ansiName);
    if (target.empty() || !FollowLinks(target)) return false;
    FileDescriptor fd(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd.valid()) return false;
    const bool ok = ::fsync(fd.get()) == 0;
    if (!fd.Close() || !ok) return false;
    Job job;
    FlushDirectoryOf(target, job);
    return true;
}

void RemoveCreatedFile(const std::string& ansiName, const DiskStamp& made) {
    if (!made.exists) return;
    std::string target = HostNameForWriting(ansiName);
    if (target.empty() || !FollowLinks(target)) return;
    struct stat st;
    if (::lstat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != 0) return;
    if (static_cast<unsigned long long>(st.st_dev) != made.device ||
        static_cast<unsigned long long>(st.st_ino) != made.inode)
        return;
    Job job;
    if (::unlink(target.c_str()) == 0) FlushDirectoryOf(target, job);
}

}  // namespace vrk
