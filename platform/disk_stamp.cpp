/*
 * Takes stamps of files, by name or from a stat result, and compares two of them to notice a
 * change.
 */
#include "platform/disk_stamp.h"

#include <sys/stat.h>

#include "platform/files.h"

namespace vrk {

DiskStamp DiskStampOf(const struct stat& st) {
    DiskStamp s;
    s.known = true;
    s.exists = true;
    s.device = static_cast<unsigned long long>(st.st_dev);
    s.inode = static_cast<unsigned long long>(st.st_ino);
    s.size = static_cast<long long>(st.st_size);
    s.seconds = static_cast<long long>(st.st_mtim.tv_sec);
    s.nanoseconds = static_cast<long long>(st.st_mtim.tv_nsec);
    return s;
}

DiskStamp ReadDiskStamp(const std::string& ansiName) {
    // known without exists records that a look was made and found nothing, unlike a default stamp.
    DiskStamp none;
    none.known = true;
    if (ansiName.empty()) return none;
    const std::string host = ResolveExisting(ansiName);
    struct stat st;
    if (host.empty() || ::stat(host.c_str(), &st) != 0) return none;
    // Built by the same function as a FileReader's stamp, so the two compare equal for an
    // untouched file.
    return DiskStampOf(st);
}

bool DiskStampChanged(const DiskStamp& remembered, const DiskStamp& now) {
    if (!remembered.known || !now.known || !now.exists) return false;
    return !(remembered == now);
}

}  // namespace vrk
