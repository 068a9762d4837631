// Writing a file so that a failure never costs its old content: the new
// bytes go to a temporary file beside it, are flushed (the file and its
// directory), and only then replace the old file. Where that cannot be
// done (the file has other hard links, its owner cannot be kept, no
// temporary file can be made beside it, its extended attributes cannot
// be given to the new file, the directory refuses the rename) the file
// is overwritten in place, but only after its old content is safe
// elsewhere: in the backup file, or in a copy under $XDG_CACHE_HOME/vrk/.
// Names are cp1252, as in platform/files.h.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/disk_stamp.h"

namespace vrk {

enum class WriteOutcome {
    Written,
    Failed,   // nothing was replaced; the old file keeps its bytes
    BadName,  // the name holds a character no file name on this host can
};

// The steps of a write, for WriteHooks.
enum class WriteStep {
    MakeTemp,      // the temporary file beside the target
    WriteData,     // the bytes into the temporary or the target file
    KeepOwner,     // giving the temporary file the old file's owner
    Replace,       // renaming the temporary file over the target
    CopyAside,     // the copy of the old content before writing in place
    Create,        // creating a new file directly (no temporary file)
};

// A seam for tests: before each step `before` is called and may act (make
// another file appear) or make the step fail by returning false; every
// path flushed to the disk (a file or a directory, host form) is reported
// to `synced`.
struct WriteHooks {
    std::function<bool(WriteStep)> before;
    std::function<void(const std::string& hostPath)> synced;
};

// Hands the next bytes of a file's content to the file; false when they
// could not be written (the content then stops).
using PutBytes = std::function<bool(std::string_view bytes)>;
// A file's new content, made piece by piece, so that it need never be in
// memory whole: it hands its bytes to put in order and gives true once
// all of them are handed over; false when put said false, or when it
// could not make the rest (memory ran out: ENOMEM, as when it throws
// std::bad_alloc). A write may ask for it again, each time from its start.
using FileContent = std::function<bool(const PutBytes& put)>;

// Writes bytes as the whole new content of the file. A symbolic link is
// followed step by step and the file it points to is replaced (the link
// stays); a link whose target cannot be resolved is refused. The file
// keeps its owner, mode bits and user.* extended attributes. backupName (cp1252, "" for none): the
// old content ends up under that name (an older file there is replaced);
// a failure to make the backup does not stop the write. error, when
// given, gets the system's error number of a failed write (0 when it is
// not known, and after a write that did not fail).
WriteOutcome WriteFileSafely(const std::string& ansiName, const std::string& bytes,
                             const std::string& backupName = "",
                             const WriteHooks* hooks = nullptr, int* error = nullptr);
// The same with the content made piece by piece; a failure part-way
// leaves the old file as it was, and no temporary file.
WriteOutcome WriteFileSafely(const std::string& ansiName, const FileContent& content,
                             const std::string& backupName = "",
                             const WriteHooks* hooks = nullptr, int* error = nullptr);

// Creates a new empty file (never replacing one); false when it exists
// already or cannot be made.
bool CreateEmptyFile(const std::string& ansiName);

// Takes away a file CreateEmptyFile made when a write into it then failed:
// only while the name (its links followed) still finds that file, `made`
// (its device and inode), and it is still empty, so that nothing another
// program wrote meanwhile is lost.
void RemoveCreatedFile(const std::string& ansiName, const DiskStamp& made);

}  // namespace vrk
