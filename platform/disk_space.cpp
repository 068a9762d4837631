/*
 * Asks statvfs about the directory of a name, so the file itself need not exist.
 */
#include "platform/disk_space.h"

#include <sys/statvfs.h>

#include "platform/files.h"

namespace vrk {

long long FreeBytesBeside(const std::string& ansiName) {
    std::string dir = DirectoryOf(ansiName);
    if (dir.empty()) dir = CurrentDir();
    const std::string host = ResolveExisting(dir);
    if (host.empty()) return -1;
    struct statvfs fs {};
    if (statvfs(host.c_str(), &fs) != 0) return -1;
    // f_bavail counts blocks of f_frsize bytes: 1000 blocks of 4096 give 4096000.
    return static_cast<long long>(fs.f_bavail) * static_cast<long long>(fs.f_frsize);
}

}  // namespace vrk
