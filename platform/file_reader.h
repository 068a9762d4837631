// Reading files: only regular files are opened (without ever blocking on
// a FIFO or a device), a little at a time, so that a caller keeps no more
// of a file in memory than it wants.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/disk_stamp.h"
#include "platform/types.h"

namespace vrk {

// Why a file could not be read.
enum class ReadFailure {
    None,
    BadName,     // the name cannot be a file name on this host
    NotFound,    // no such file
    NotRegular,  // a directory, FIFO, device or socket
    Open,        // the system refused to open it
    Read,        // a read failed part-way
    Memory,      // memory ran out
};

struct ReadError {
    ReadFailure failure = ReadFailure::None;
    int code = 0;       // the system's error number, 0 when there is none
    std::string text;   // the system's error text (cp1252)
};

// What a line reader delivers next.
enum class LineEnd {
    Lf,      // a line ended by LF (a CR right before it is dropped)
    Piece,   // the first maxLength bytes of a longer line; the rest follows
    Last,    // bytes after the last LF, ended by the end of the file
    None,    // the end of the file: no line
    Failed,  // a read failed (error())
};

class FileReader {
public:
    FileReader() = default;
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // Opens a regular file (cp1252 name, looked up ignoring case as
    // everywhere); false with error() set otherwise. A file that reports
    // at most SmallFileSize bytes is read whole right away and its size is
    // what reading gave: the files of /proc report 0 bytes, those of /sys
    // a page, whatever they hold. Such a file that gives more than
    // UnsizedReadLimit bytes is refused (EFBIG).
    bool Open(const std::string& ansiName);
    static constexpr long long SmallFileSize = 64 * 1024;
    static constexpr std::size_t UnsizedReadLimit = 64 * 1024 * 1024;
    void Close();
    bool IsOpen() const { return fd_ >= 0; }
    long long Size() const { return size_; }
    const ReadError& error() const { return error_; }
    // The stamp of the file as it was opened (kept after Close).
    const DiskStamp& stamp() const { return stamp_; }

    // Up to n bytes from offset (not moving the line reader); false when
    // the read failed.
    bool ReadAt(long long offset, std::size_t n, std::string& out);
    // The next line from the current position. A line longer than
    // maxLength bytes comes in pieces of maxLength bytes.
    LineEnd NextLine(std::string& line, std::size_t maxLength);
    // How many lines NextLine would still deliver with maxLength, reading
    // to the end of the file (or to EndAt's end) without keeping them;
    // withLast: bytes after the last LF count as a line. -1 when a read
    // failed.
    long long CountLines(std::size_t maxLength, bool withLast);
    // From now on the line reader, CountLines and ReadRest take the file
    // as ending at offset, until ReadOn: a load that keeps only the first
    // lines reads no further than it needs.
    void EndAt(long long offset) { end_ = offset; }
    // Reading goes on to the file's own end.
    void ReadOn() { end_ = -1; }
    // Everything from the current position to the end; false on failure.
    bool ReadRest(std::string& out);
    // From now on the line reader and ReadRest take the bytes from offset
    // on as UTF-8 and deliver their cp1252 form (a character cp1252 lacks
    // comes as '?'). Call it before the first line is read.
    void DecodeUtf8From(long long offset);
    // From now on the line reader and ReadRest deliver these bytes (the
    // file's text, already read) instead of the file's.
    void ReadFromMemory(std::string bytes);

private:
    // More bytes into the buffer; false at the end of the file or on a
    // failure (error_ set).
    bool Fill();
    bool FillUtf8();
    void Fail(ReadFailure failure, int code);
    // The file's bytes from the current position / from offset, out of
    // the file or out of what Open read whole; -1 on a failure (errno).
    ssize_t ReadSome(char* to, std::size_t n);
    ssize_t ReadSomeAt(char* to, std::size_t n, long long offset);
    bool ReadWhole();

    int fd_ = -1;
    long long size_ = 0;
    std::string buf_;
    std::size_t pos_ = 0;
    std::string carry_;  // a byte held back from the last piece
    bool utf8_ = false;
    bool fromMemory_ = false;
    std::string raw_;    // UTF-8 mode: the bytes read, and the start of a
                         // sequence the last read cut off
    ReadError error_;
    DiskStamp stamp_;
    bool whole_ = false;     // the file was read whole by Open, into content_
    std::string content_;
    long long readPos_ = 0;  // where the next read of the line reader starts
    long long end_ = -1;     // EndAt's end, -1 for none
};

// A readable error for a failure, in the system's words.
std::string SystemErrorText(int code);

// What the file system tells about a file or directory.
struct FileFacts {
    long long size = 0;
    DateTime modified;     // local time
    bool directory = false;
    bool regular = false;
    bool readOnly = false;  // its owner may not write it
    bool hidden = false;    // its name starts with "."
};
// False when there is no such file or directory.
bool ReadFileFacts(const std::string& ansiName, FileFacts& facts);

// The entries of a directory that cp1252 can name: its regular files and
// its subdirectories, each sorted by name ignoring case. False when the
// directory cannot be read.
bool ListDirectory(const std::string& ansiDir, std::vector<std::string>& files,
                   std::vector<std::string>& dirs);

// Makes the directory the current one; false on failure.
bool ChangeDirectory(const std::string& ansiDir);

// Writes a scratch file line by line through a buffer (a file the
// program made for itself, not a user's file).
class ScratchWriter {
public:
    ~ScratchWriter();
    // Creates or empties the file; false on failure (errorCode()).
    bool Open(const std::string& ansiName);
    bool Write(const std::string& bytes);
    // Flushes and closes; false when any write failed.
    bool Close();
    int errorCode() const { return code_; }

private:
    bool Flush();
    int fd_ = -1;
    std::string buf_;
    int code_ = 0;
};

}  // namespace vrk
