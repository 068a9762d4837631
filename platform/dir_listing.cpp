#include "platform/dir_listing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <ctime>

#include "platform/files.h"

namespace vrk {

bool ListDirectory(const std::string& ansiDir, const std::string& mask,
                   std::vector<DirEntry>& entries) {
    entries.clear();
    const std::string host = ansiDir.empty() ? "." : ResolveExisting(ansiDir);
    if (host.empty()) return false;
    DIR* d = ::opendir(host.c_str());
    if (!d) return false;
    ::closedir(d);
    // ListMatching gives the names in their order; each is looked at once.
    const std::string dir = host.back() == '/' ? host : host + "/";
    for (const std::string& name : ListMatching(ansiDir, mask)) {
        std::string hostName;
        if (!AnsiToHost(name, hostName)) continue;
        struct stat st;
        if (::stat((dir + hostName).c_str(), &st) != 0) continue;
        DirEntry e;
        e.name = name;
        e.directory = S_ISDIR(st.st_mode);
        e.size = e.directory ? 0 : static_cast<long long>(st.st_size);
        std::tm tm{};
        const std::time_t when = st.st_mtime;
        if (::localtime_r(&when, &tm)) {
            e.modified.year = tm.tm_year + 1900;
            e.modified.month = tm.tm_mon + 1;
            e.modified.day = tm.tm_mday;
            e.modified.hour = tm.tm_hour;
            e.modified.minute = tm.tm_min;
            e.modified.second = tm.tm_sec;
            e.modified.weekday = tm.tm_wday;
        }
        entries.push_back(e);
    }
    return true;
}

}  // namespace vrk
