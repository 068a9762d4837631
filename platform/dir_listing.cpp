/*
 * Lists a directory's matching names through ListMatching, then asks the system for each one's
 * kind, size and time.
 */
#include "platform/dir_listing.h"

#include <dirent.h>
#include <sys/stat.h>


#include "platform/files.h"
#include "platform/virtual_clock.h"

namespace vrk {

bool ListDirectory(const std::string& ansiDir, const std::string& mask,
                   std::vector<DirEntry>& entries) {
    entries.clear();
    const std::string host = ansiDir.empty() ? "." : ResolveExisting(ansiDir);
    if (host.empty()) return false;
    // Opened only to learn whether the directory can be read, which tells a failure from a listing
    // without matches.
    DIR* d = ::opendir(host.c_str());
    if (!d) return false;
    ::closedir(d);
    // ListMatching gives the names in their order; each is looked at once.
    const std::string dir = host.back() == '/' ? host : host + "/";
    for (const std::string& name : ListMatching(ansiDir, mask)) {
        std::string hostName;
        if (!AnsiToHost(name, hostName)) continue;
        struct stat st;
        // stat follows symbolic links, so a link shows its target's facts; a dangling link or a
        // file deleted meanwhile is left out.
        if (::stat((dir + hostName).c_str(), &st) != 0) continue;
        DirEntry e;
        e.name = name;
        e.directory = S_ISDIR(st.st_mode);
        e.size = e.directory ? 0 : static_cast<long long>(st.st_size);
        e.modified = LocalDateTime(st.st_mtime);
        entries.push_back(e);
    }
    return true;
}

}  // namespace vrk
