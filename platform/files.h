// File-system helpers. Names at this interface are cp1252 ("ANSI"), the
// way the program holds them; they are converted to the host's UTF-8
// right before each file-system call. Lookups ignore case the way DOS
// does: the exact name first, then component by component ignoring case.
#pragma once

#include <string>
#include <vector>

namespace vrk {

inline constexpr char PathSeparator = '/';

// The host name (UTF-8) of an existing file or directory for a cp1252
// name, resolved case-insensitively; "" when there is none or the name
// cannot be represented.
std::string ResolveExisting(const std::string& ansiName);
// The host name (UTF-8) for writing: the existing name when there is one,
// else the directory resolved and the last component kept as given.
// "" when the name cannot be represented.
std::string HostNameForWriting(const std::string& ansiName);
// The cp1252 form of a host name (bytes cp1252 cannot hold become '?').
std::string AnsiFromHost(const std::string& hostName);
// The cp1252 form of a host name; false when it holds a character cp1252
// cannot represent (or is not valid UTF-8).
bool HostToAnsi(const std::string& hostName, std::string& ansiName);
// The host form of a cp1252 name; false when the name cannot be one
// (control characters, the bytes cp1252 leaves undefined).
bool AnsiToHost(const std::string& ansiName, std::string& hostName);

bool PathExists(const std::string& ansiName);
// Whether the name finds an entry in its directory, whatever it is and
// even when it cannot be opened: also a symbolic link that leads nowhere
// (a loop, a missing target) and a name with a character that no name
// of this program may hold (see AnsiToHost).
bool EntryExists(const std::string& ansiName);
// Whether a file may have this name here: not empty, no control
// character, no byte cp1252 leaves undefined.
bool CanBeFileName(const std::string& ansiName);
// True when both names lead to the same existing file (links followed).
bool SameFile(const std::string& ansiA, const std::string& ansiB);
bool IsDirectory(const std::string& ansiName);
// The size in bytes of an existing file; -1 when there is none (or it is a directory).
long long FileSize(const std::string& ansiName);
bool IsFullPath(const std::string& ansiName);
// "dir/" + name, with exactly one separator between them.
std::string JoinPath(const std::string& dir, const std::string& name);
// The directory part including the trailing separator ("" when none).
std::string DirectoryOf(const std::string& ansiName);
std::string FileNameOf(const std::string& ansiName);
// The extension without the dot, "" when none.
std::string ExtensionOf(const std::string& ansiName);
// Names (cp1252) in a directory matching a DOS mask such as "*.TPL",
// ignoring case, sorted by name.
std::vector<std::string> ListMatching(const std::string& ansiDir, const std::string& mask);
bool MaskMatches(const std::string& mask, const std::string& name);

// The whole of a regular file; false for anything else (a directory, a
// FIFO: never waits for one), a failed read or too little memory.
bool ReadWholeFile(const std::string& ansiName, std::string& bytes);
// Both write the file whole or not at all, the safe way of
// platform/safe_write.h without a backup: on any failure the old file
// keeps its bytes and no temporary file is left. False also when the
// name is a directory or not a regular file.
bool WriteWholeFile(const std::string& ansiName, const std::string& bytes);
bool WriteFileAtomically(const std::string& ansiName, const std::string& bytes);
bool RemoveFile(const std::string& ansiName);
// Makes the directory and every missing directory above it, each new one
// open to its owner only (mode 0700); true when the directory exists
// afterwards.
bool MakePrivateDirectories(const std::string& ansiDir);
// True when this process may make and remove files in the directory.
bool IsWritableDirectory(const std::string& ansiDir);

// A new empty file in the system's temporary directory with the prefix;
// its cp1252 name, "" on failure.
std::string MakeTempFile(const std::string& prefix);

// The directory of the running executable with a trailing separator.
std::string ExecutableDir();
// The current directory with a trailing separator.
std::string CurrentDir();

}  // namespace vrk
