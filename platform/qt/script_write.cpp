/*
 * Replaces a file by filling a temporary one in the same directory and renaming it over the
 * target. The first error is kept in one variable that makes the later steps be skipped, and the
 * temporary file is then removed. Until the rename succeeds, the old content stays in place.
 */
#include "platform/qt/script_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace vrk {

namespace {

std::string Reason(int code) { return std::strerror(code); }

bool WriteAll(int fd, const std::string& bytes, int& failure) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        // A signal came before any byte was written, so the same piece is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno; treating it as EIO keeps the loop from spinning
            // forever.
            failure = n < 0 ? errno : EIO;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool WriteAsOtherProgram(const std::string& path, const std::string& bytes, std::string& error) {
    if (path.empty()) {
        error = "write needs a file name";
        return false;
    }
    // Through a symbolic link to the file it names.
    std::string target = path;
    struct stat st;
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) {
        error = "cannot write " + path + ": not a regular file";
        return false;
    }
    if (exists) {
        char resolved[PATH_MAX];
        // Renaming onto the link's own path would replace the link, so the target becomes the file
        // behind it.
        if (::realpath(path.c_str(), resolved)) target = resolved;
    }
    std::string pattern = target + ".write-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        error = "cannot write " + path + ": " + Reason(errno);
        return false;
    }
    mode_t mode = 0;
    if (exists) {
        mode = st.st_mode & 07777;
    } else {
        // umask can be read only by setting it, hence the second call that puts it back. A mask of
        // 022 gives 0666 & ~022 = 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    int failure = 0;
    // mkstemp creates the file with mode 0600, so the wanted permissions must be set before it
    // takes the target's place.
    if (::fchmod(fd, mode) != 0) failure = errno;
    if (!failure) WriteAll(fd, bytes, failure);
    // Closes the descriptor even after a failure, but its error counts only if none came earlier.
    if (::close(fd) != 0 && !failure) failure = errno;
    if (!failure && ::rename(name.data(), target.c_str()) != 0) failure = errno;
    if (failure) {
        ::unlink(name.data());
        error = "cannot write " + path + ": " + Reason(failure);
        return false;
    }
    return true;
}

}  // namespace vrk
