// A directory of the program's own that holds the user's texts (the ones
// rescued when a signal ended the program): it is used only when it is a
// real directory of the user's own, is kept open to the user alone, and
// its files are made new, never through anything already at their names.
// Names are cp1252, as in platform/files.h.
#pragma once

#include <string>

namespace vrk {

class PrivateDir {
public:
    // Opens ansiDir. Its last ownLevels components are the program's own:
    // each must be a real directory (no symbolic link) owned by this user,
    // and is given mode 0700. The levels above are the user's and are taken
    // as they are, links and all. With make, every missing level is made
    // first, each open to the user only. Not open when a level is missing
    // (without make) or one of the program's own is not the user's.
    PrivateDir(const std::string& ansiDir, int ownLevels, bool make);
    ~PrivateDir();
    PrivateDir(const PrivateDir&) = delete;
    PrivateDir& operator=(const PrivateDir&) = delete;

    bool IsOpen() const { return fd_ >= 0; }

    enum class NewFile {
        Written,
        NameTaken,  // something is at the name (a file, a directory, a link, even a dangling one): left alone
        Failed,     // nothing was left under the name
    };
    // Makes the file ansiName (a bare name) in the directory, mode 0600,
    // with the bytes, flushed to the disk with the directory.
    NewFile Create(const std::string& ansiName, const std::string& bytes);
    // True when ansiName (a bare name) in the directory is a regular file
    // itself, not a link to one.
    bool HoldsFile(const std::string& ansiName) const;
    // Removes the regular file ansiName (a bare name) of the directory; a
    // link or anything else under the name stays. False when nothing went.
    bool Remove(const std::string& ansiName);

private:
    int fd_ = -1;
};

}  // namespace vrk
