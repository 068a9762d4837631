/*
 * Delivers regular files as lines, line counts or one string, out of the descriptor or out of a
 * copy taken when the file was opened. ReadSome feeds Fill, or FillUtf8 when decoding, which
 * refills buf_; NextLine, CountLines and ReadRest consume it from pos_ and share the byte held in
 * carry_. Open comes first. Fill says false both at the end and on a failure, so NextLine and
 * ReadRest look at error_ to tell the two apart. The rest lists directories, reports file facts
 * and buffers scratch files.
 */
#include "platform/file_reader.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>

#include "platform/charset.h"
#include "platform/files.h"
#include "platform/virtual_clock.h"
#include "text/ansi_case.h"

namespace vrk {

namespace {

constexpr std::size_t ChunkSize = 64 * 1024;

struct DirCloser {
    void operator()(DIR* d) const { ::closedir(d); }
};

void SortIgnoringCase(std::vector<std::string>& names) {
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        // Names equal but for case fall back to byte order, since std::sort could leave them in
        // either order.
        const int c = CompareAnsiUpperCase(a, b);
        return c != 0 ? c < 0 : a < b;
    });
}

}  // namespace

std::string SystemErrorText(int code) {
    if (code == 0) return "";
    return AnsiFromHost(std::strerror(code));
}

FileReader::~FileReader() { Close(); }

// error_, size_ and stamp_ are left alone, so a caller can still ask for them; Open resets them
// itself.
void FileReader::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    // The buffer may hold a whole text (ReadFromMemory): its memory goes.
    std::string().swap(buf_);
    pos_ = 0;
    carry_.clear();
    utf8_ = false;
    fromMemory_ = false;
    std::string().swap(raw_);
    whole_ = false;
    content_.clear();
    content_.shrink_to_fit();
    readPos_ = 0;
    end_ = -1;
}

void FileReader::Fail(ReadFailure failure, int code) {
    error_.failure = failure;
    error_.code = code;
    error_.text = SystemErrorText(code);
}

bool FileReader::Open(const std::string& ansiName) {
    Close();
    error_ = ReadError{};
    size_ = 0;
    stamp_ = DiskStamp{};
    std::string host;
    // An empty name skips this test: ResolveExisting gives "" for it, so it fails as NotFound, not
    // as BadName.
    if (!ansiName.empty() && !AnsiToHost(ansiName, host)) {
        Fail(ReadFailure::BadName, EINVAL);
        return false;
    }
    host = ResolveExisting(ansiName);
    if (host.empty()) {
        Fail(ReadFailure::NotFound, ENOENT);
        return false;
    }
    // Without blocking: opening a FIFO for reading would otherwise wait
    // for a writer that may never come.
    const int fd = ::open(host.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        Fail(ReadFailure::Open, errno);
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        // errno is passed on before ::close runs, which could change it.
        Fail(ReadFailure::Open, errno);
        ::close(fd);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        Fail(ReadFailure::NotRegular, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
        ::close(fd);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    fd_ = fd;
    size_ = static_cast<long long>(st.st_size);
    stamp_ = DiskStampOf(st);
    if (size_ <= SmallFileSize && !ReadWhole()) {
        const ReadError error = error_;
        Close();
        error_ = error;
        return false;
    }
    return true;
}

// For a reported size of 10000 the buffer starts at 10001 bytes. If the file holds 10000, the next
// read finds the end with one byte to spare; if it goes on, the buffer fills and doubles to 20002.
// A reported 0 starts at 4096.
bool FileReader::ReadWhole() {
    std::string bytes;
    std::size_t done = 0;
    try {
        // One byte more than reported tells a file that holds more.
        bytes.resize(std::max<std::size_t>(static_cast<std::size_t>(size_) + 1, 4096));
    } catch (const std::bad_alloc&) {
        Fail(ReadFailure::Memory, ENOMEM);
        return false;
    }
    for (;;) {
        if (done == bytes.size()) {
            // The buffer grows to UnsizedReadLimit + 1 at most, so filling it proves the file is
            // over the limit, while a file of exactly the limit leaves one byte free and passes.
            if (bytes.size() > UnsizedReadLimit) {
                Fail(ReadFailure::Read, EFBIG);
                return false;
            }
            try {
                bytes.resize(std::min(2 * bytes.size(), UnsizedReadLimit + 1));
            } catch (const std::bad_alloc&) {
                Fail(ReadFailure::Memory, ENOMEM);
                return false;
            }
        }
        const ssize_t got = ::read(fd_, bytes.data() + done, bytes.size() - done);
        if (got < 0) {
            if (errno == EINTR) continue;
            Fail(ReadFailure::Read, errno);
            return false;
        }
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    content_ = std::move(bytes);
    readPos_ = 0;
    whole_ = true;
    size_ = static_cast<long long>(done);
    return true;
}

ssize_t FileReader::ReadSome(char* to, std::size_t n) {
    // With end_ at 100 and readPos_ at 90 a request for 65536 bytes shrinks to 10; from end_ on it
    // shrinks to 0, which the callers take for the end of the file.
    if (end_ >= 0) n = static_cast<std::size_t>(std::clamp<long long>(end_ - readPos_, 0, static_cast<long long>(n)));
    if (n == 0) return 0;
    ssize_t got = 0;
    if (whole_) {
        const std::size_t from = std::min(static_cast<std::size_t>(readPos_), content_.size());
        got = static_cast<ssize_t>(content_.copy(to, n, from));
    } else {
        got = ::read(fd_, to, n);
    }
    if (got > 0) readPos_ += got;
    return got;
}

ssize_t FileReader::ReadSomeAt(char* to, std::size_t n, long long offset) {
    // pread leaves the descriptor's own offset alone, so ReadAt can be called between lines. end_
    // does not apply here.
    if (!whole_) return ::pread(fd_, to, n, static_cast<off_t>(offset));
    const std::size_t from = std::min(static_cast<std::size_t>(offset), content_.size());
    return static_cast<ssize_t>(content_.copy(to, n, from));
}

bool FileReader::ReadAt(long long offset, std::size_t n, std::string& out) {
    out.clear();
    if (fd_ < 0) return false;
    out.resize(n);
    std::size_t done = 0;
    while (done < n) {
        const ssize_t got = ReadSomeAt(out.data() + done, n - done, offset + static_cast<long long>(done));
        if (got < 0) {
            if (errno == EINTR) continue;
            Fail(ReadFailure::Read, errno);
            out.clear();
            return false;
        }
        // The file ended early: the result is still true with out cut short, so a caller that
        // needs all n bytes checks out.size().
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    out.resize(done);
    return true;
}

void FileReader::DecodeUtf8From(long long offset) {
    if (fd_ < 0) return;
    // read() starts at the descriptor's own offset, which has to move along with readPos_; a file
    // read whole is addressed by readPos_ alone.
    if (!whole_) ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET);
    readPos_ = offset;
    utf8_ = true;
    raw_.clear();
    buf_.clear();
    pos_ = 0;
}

// Once buf_ is used up, Fill reports the end instead of returning to the file. The bytes are
// neither decoded nor cut at EndAt's end.
void FileReader::ReadFromMemory(std::string bytes) {
    buf_ = std::move(bytes);
    pos_ = 0;
    fromMemory_ = true;
}

bool FileReader::Fill() {
    if (fd_ < 0 || fromMemory_) return false;
    if (utf8_) return FillUtf8();
    buf_.resize(ChunkSize);
    pos_ = 0;
    for (;;) {
        const ssize_t got = ReadSome(buf_.data(), ChunkSize);
        if (got < 0) {
            if (errno == EINTR) continue;
            Fail(ReadFailure::Read, errno);
            buf_.clear();
            return false;
        }
        buf_.resize(static_cast<std::size_t>(got));
        return got > 0;
    }
}

bool FileReader::FillUtf8() {
    pos_ = 0;
    buf_.clear();
    const std::size_t kept = raw_.size();
    raw_.resize(kept + ChunkSize);
    ssize_t got = 0;
    for (;;) {
        got = ReadSome(raw_.data() + kept, ChunkSize);
        if (got >= 0) break;
        if (errno == EINTR) continue;
        Fail(ReadFailure::Read, errno);
        raw_.clear();
        return false;
    }
    raw_.resize(kept + static_cast<std::size_t>(got));
    if (raw_.empty()) return false;
    // A sequence cut off at the end waits for the rest (at the end of the
    // file it is converted as it is).
    std::size_t complete = raw_.size();
    if (got > 0) {
        std::size_t lead = raw_.size();
        // Steps back over at most three continuation bytes (10xxxxxx) to the byte that should lead
        // them. If raw_ ends in E2 82, one step passes 82 and finds E2, which needs 3 bytes and
        // has 2, so both wait in raw_ for the next read.
        for (int back = 0; back < 3 && lead > 0; ++back) {
            const unsigned char c = static_cast<unsigned char>(raw_[lead - 1]);
            if ((c & 0xC0) != 0x80) break;
            --lead;
        }
        if (lead > 0) {
            const unsigned char c = static_cast<unsigned char>(raw_[lead - 1]);
            const std::size_t need = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            if (c >= 0xC0 && raw_.size() - (lead - 1) < need) complete = lead - 1;
        }
    }
    Utf8ToAnsi(std::string_view(raw_).substr(0, complete), buf_);
    raw_.erase(0, complete);
    // The bytes read may be no more than the start of a sequence and give no text yet; false would
    // then look like the end of the file, so reading goes on.
    return !buf_.empty() || Fill();
}

LineEnd FileReader::NextLine(std::string& line, std::size_t maxLength) {
    if (carry_.empty()) {
        line.clear();
    } else {
        line.swap(carry_);
        carry_.clear();
    }
    // A limit of 0 would give empty pieces without end, the same byte going back into carry_ at
    // each call.
    if (maxLength == 0) maxLength = 1;
    for (;;) {
        if (pos_ >= buf_.size() && !Fill()) {
            if (error_.failure != ReadFailure::None) return LineEnd::Failed;
            return line.empty() ? LineEnd::None : LineEnd::Last;
        }
        const std::size_t lf = buf_.find('\n', pos_);
        const std::size_t end = lf == std::string::npos ? buf_.size() : lf;
        // One byte beyond a piece tells a longer line from one that ends
        // in CR LF right there.
        const std::size_t room = maxLength + 1 - line.size();
        const std::size_t take = std::min(end - pos_, room);
        line.append(buf_, pos_, take);
        pos_ += take;
        if (line.size() <= maxLength) {
            if (pos_ < buf_.size() && buf_[pos_] == '\n') {
                ++pos_;
                if (!line.empty() && line.back() == '\r') line.pop_back();
                return LineEnd::Lf;
            }
            continue;  // the buffer ran out inside the line
        }
        // maxLength + 1 bytes: a piece, unless the extra byte is the CR of
        // the line's CR LF.
        if (line.back() == '\r') {
            // The CR was the last byte of the buffer, so another chunk is needed to see whether LF
            // follows. If the file ends there, the CR is carried over and comes next as a Last
            // line of its own.
            if (pos_ >= buf_.size() && !Fill()) {
                if (error_.failure != ReadFailure::None) return LineEnd::Failed;
                line.pop_back();
                carry_.assign(1, '\r');
                return LineEnd::Piece;
            }
            if (buf_[pos_] == '\n') {
                ++pos_;
                line.pop_back();
                return LineEnd::Lf;
            }
        }
        // With maxLength 4, "abcdef" LF is first taken as "abcde": "abcd" is the piece, and "e"
        // waits in carry_ to begin the next line, "ef". With "abcd" CR LF the fifth byte is the
        // CR, and the branch above delivers "abcd" as a line.
        carry_.assign(1, line.back());
        line.pop_back();
        return LineEnd::Piece;
    }
}

long long FileReader::CountLines(std::size_t maxLength, bool withLast) {
    long long count = 0;
    std::string line;
    for (;;) {
        // A whole short line in the buffer is a line NextLine delivers as
        // it is: only its end needs finding.
        if (carry_.empty() && pos_ < buf_.size()) {
            const std::size_t lf = buf_.find('\n', pos_);
            // This length includes a CR, so maxLength bytes plus CR LF go through NextLine
            // instead. So does a line whose first byte waits in carry_, as it has begun before
            // pos_.
            if (lf != std::string::npos && lf - pos_ <= maxLength) {
                pos_ = lf + 1;
                ++count;
                continue;
            }
        }
        const LineEnd end = NextLine(line, maxLength);
        if (end == LineEnd::Failed) return -1;
        // "a" LF "b" counts 2 with withLast and 1 without. Pieces of a long line count singly.
        if (end == LineEnd::None || (end == LineEnd::Last && !withLast)) return count;
        ++count;
        if (end == LineEnd::Last) return count;
    }
}

bool FileReader::ReadRest(std::string& out) {
    // The held-back byte comes before the rest of buf_, and that before what the file still has.
    // After a failure out keeps what had arrived.
    out = carry_;
    carry_.clear();
    if (pos_ < buf_.size()) out.append(buf_, pos_, std::string::npos);
    pos_ = buf_.size();
    while (Fill()) {
        out += buf_;
        pos_ = buf_.size();
    }
    return error_.failure == ReadFailure::None;
}

bool ReadFileFacts(const std::string& ansiName, FileFacts& facts) {
    facts = FileFacts{};
    const std::string host = ResolveExisting(ansiName);
    struct stat st;
    if (host.empty() || ::stat(host.c_str(), &st) != 0) return false;
    facts.size = static_cast<long long>(st.st_size);
    facts.directory = S_ISDIR(st.st_mode);
    facts.regular = S_ISREG(st.st_mode);
    facts.readOnly = (st.st_mode & S_IWUSR) == 0;
    // stat follows links, so a link reports its target's size and kind, while hidden goes by the
    // link's own name.
    const std::string name = FileNameOf(host);
    facts.hidden = !name.empty() && name[0] == '.';
    facts.modified = LocalDateTime(st.st_mtime);
    return true;
}

bool ListDirectory(const std::string& ansiDir, std::vector<std::string>& files,
                   std::vector<std::string>& dirs) {
    files.clear();
    dirs.clear();
    const std::string host = ansiDir.empty() ? "." : ResolveExisting(ansiDir);
    if (host.empty()) return false;
    std::unique_ptr<DIR, DirCloser> d(::opendir(host.c_str()));
    if (!d) return false;
    const std::string base = host.back() == '/' ? host : host + "/";
    while (dirent* e = ::readdir(d.get())) {
        const std::string entry = e->d_name;
        if (entry == "." || entry == "..") continue;
        std::string ansi;
        // A name cp1252 cannot hold could not be opened by its listed form.
        if (!HostToAnsi(entry, ansi)) continue;
        struct stat st;
        // An entry that vanished since readdir, or a link leading nowhere, is left out instead of
        // failing the listing.
        if (::stat((base + entry).c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode))
            dirs.push_back(ansi);
        else if (S_ISREG(st.st_mode))
            files.push_back(ansi);
    }
    SortIgnoringCase(files);
    SortIgnoringCase(dirs);
    return true;
}

bool ChangeDirectory(const std::string& ansiDir) {
    const std::string host = ResolveExisting(ansiDir);
    return !host.empty() && ::chdir(host.c_str()) == 0;
}

// Closes without flushing: bytes still in buf_ are lost unless Close was called first.
ScratchWriter::~ScratchWriter() {
    if (fd_ >= 0) ::close(fd_);
}

bool ScratchWriter::Open(const std::string& ansiName) {
    std::string host;
    if (!AnsiToHost(ansiName, host) || ansiName.empty()) {
        code_ = EINVAL;
        return false;
    }
    // The name is used as spelled, with no lookup ignoring case. O_NOFOLLOW refuses a link as the
    // last component, and 0600 keeps a newly created file to its owner.
    fd_ = ::open(host.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) {
        code_ = errno;
        return false;
    }
    buf_.reserve(ChunkSize);
    return true;
}

bool ScratchWriter::Flush() {
    std::size_t done = 0;
    while (done < buf_.size()) {
        const ssize_t n = ::write(fd_, buf_.data() + done, buf_.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            // code_ stays set from here on, so later calls of Write refuse and Close returns
            // false.
            code_ = errno;
            buf_.clear();
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    buf_.clear();
    return true;
}

bool ScratchWriter::Write(const std::string& bytes) {
    if (fd_ < 0 || code_ != 0) return false;
    buf_ += bytes;
    // True may mean merely buffered: a full disk can show up as late as Close.
    return buf_.size() < ChunkSize || Flush();
}

bool ScratchWriter::Close() {
    if (fd_ < 0) return false;
    bool ok = code_ == 0 && Flush();
    // The descriptor is closed even after a failed write, and the earlier error code is then kept
    // over that of close.
    if (::close(fd_) != 0 && ok) {
        code_ = errno;
        ok = false;
    }
    fd_ = -1;
    return ok;
}

}  // namespace vrk
