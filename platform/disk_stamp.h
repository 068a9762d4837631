// What tells one version of a file on disk from the next: the device and
// inode it lives on, its size and its modification time to the
// nanosecond. A file rewritten within the same second to the same size
// still gets another stamp (its time, or its inode when it was replaced).
#pragma once

#include <string>

struct stat;

namespace vrk {

struct DiskStamp {
    bool known = false;   // false: nothing was looked at (a new text)
    bool exists = false;  // a file was there when the stamp was taken
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long seconds = 0;      // modification time
    long long nanoseconds = 0;

    bool operator==(const DiskStamp&) const = default;
};

// The stamp of what the name (cp1252, looked up ignoring case) finds now;
// exists is false when it finds nothing.
DiskStamp ReadDiskStamp(const std::string& ansiName);
// The stamp of a file the caller has already asked the system about.
DiskStamp DiskStampOf(const struct stat& st);

// Whether the file changed since `remembered` was taken, as `now` shows
// it: another device, inode, size or time. A file that is gone counts as
// unchanged (nothing of it can be lost or loaded), one that appeared
// where there was none as changed; an unknown stamp never changes.
bool DiskStampChanged(const DiskStamp& remembered, const DiskStamp& now);

}  // namespace vrk
