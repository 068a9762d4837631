/*
 * Finds, names, lists, reads, writes and removes files for callers that hold cp1252 names whose
 * letter case may differ from the disk's. AnsiToHost and HostToAnsi convert between cp1252 and the
 * host's UTF-8; ResolveExisting tries a name as spelled, then component by component ignoring
 * case, and gives "" when nothing is found. HostNameForWriting also covers files still to be made.
 * Nothing is remembered between calls, so an answer holds just for the moment of the lookup. Whole
 * files are read through FileReader and written through WriteFileSafely.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <new>

#include "platform/charset.h"
#include "platform/file_reader.h"
#include "platform/safe_write.h"

namespace vrk {

namespace {

// Lower case the way names are compared: A-Z and the accented letters of
// cp1252.
unsigned char FoldChar(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    // Capital and small letters lie 32 apart here too: 0xC4 becomes 0xE4. 0xD7 is the
    // multiplication sign, which has no lower case. The letters in the switch below do not follow
    // this distance.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    switch (c) {
    case 0x8A: return 0x9A;  // S with caron
    case 0x8C: return 0x9C;  // OE
    case 0x8E: return 0x9E;  // Z with caron
    case 0x9F: return 0xFF;  // Y with diaeresis
    default: return c;
    }
}

std::string Fold(const std::string& s) {
    std::string out(s);
    for (char& ch : out) ch = static_cast<char>(FoldChar(static_cast<unsigned char>(ch)));
    return out;
}

// stat follows links, so a link that leads nowhere counts as missing.
bool Exists(const std::string& host) {
    struct stat st;
    return ::stat(host.c_str(), &st) == 0;
}

struct DirCloser {
    void operator()(DIR* d) const { ::closedir(d); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

// The entry of directory `dir` (host form, "" for the current directory)
// whose cp1252 name equals `ansiName` ignoring case; "" when none. Of
// several such entries the smallest name wins, so the choice is stable.
std::string FindIgnoringCase(const std::string& dir, const std::string& ansiName) {
    DirHandle d(::opendir(dir.empty() ? "." : dir.c_str()));
    if (!d) return "";
    const std::string wanted = Fold(ansiName);
    std::string best;
    while (dirent* e = ::readdir(d.get())) {
        const std::string entry = e->d_name;
        if (entry == "." || entry == "..") continue;
        std::string ansi;
        if (!HostToAnsi(entry, ansi) || Fold(ansi) != wanted) continue;
        // readdir gives entries in no particular order, so the first match found would not be a
        // stable choice.
        if (best.empty() || entry < best) best = entry;
    }
    return best;
}

// Case-insensitive lookup of an existing host path, component by
// component. `ansi` is the same name in cp1252.
std::string ResolveComponents(const std::string& ansi) {
    // Until the last step, resolved is empty or ends in a slash, so a component can be appended
    // directly. "/Home/Notes.TXT" grows from "/" to "/home/" to "/home/notes.txt/" when the disk
    // has these in lower case; the final slash then goes.
    std::string resolved = ansi.starts_with('/') ? "/" : "";
    std::size_t pos = 0;
    while (pos <= ansi.size()) {
        std::size_t end = ansi.find('/', pos);
        if (end == std::string::npos) end = ansi.size();
        const std::string part = ansi.substr(pos, end - pos);
        pos = end + 1;
        if (part.empty()) continue;
        std::string host;
        if (!AnsiToHost(part, host)) return "";
        std::string next = resolved + host;
        // A component that exists as spelled is taken without scanning its directory. There is no
        // going back: if the rest is missing below it, a sibling differing in case is not tried.
        if (part != "." && part != ".." && !Exists(next)) {
            const std::string found = FindIgnoringCase(resolved, part);
            if (found.empty()) return "";
            next = resolved + found;
        }
        resolved = next + "/";
    }
    // The root itself keeps its slash; cutting it would leave an empty name.
    if (resolved.size() > 1) resolved.pop_back();
    return Exists(resolved) ? resolved : "";
}

// Glob matching with '*' and '?', on folded names.
bool GlobMatch(const std::string& mask, const std::string& name) {
    // Keeps just the latest star: on a mismatch the star takes one more character and matching
    // resumes behind it. "*.c" against "a.b.c" first pairs the dot with the one before "b", fails
    // at "b", and succeeds after the star has grown to "a.b".
    std::size_t m = 0, n = 0, star = std::string::npos, mark = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || mask[m] == name[n])) {
            ++m;
            ++n;
        } else if (m < mask.size() && mask[m] == '*') {
            star = m++;
            mark = n;
        } else if (star != std::string::npos) {
            m = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') ++m;
    return m == mask.size();
}

// An empty directory would become "/", the root, so callers deal with an empty one beforehand.
std::string WithSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

bool AnsiToHost(const std::string& ansiName, std::string& hostName) {
    hostName.clear();
    for (char ch : ansiName) {
        const unsigned char c = static_cast<unsigned char>(ch);
        // Refuses control characters and the five bytes cp1252 leaves undefined. Slashes pass, so
        // whole paths can be converted, and so does an empty name, which callers test for
        // themselves.
        if (c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 ||
            c == 0x9D)
            return false;
    }
    hostName = AnsiToUtf8(ansiName);
    return true;
}

bool HostToAnsi(const std::string& hostName, std::string& ansiName) {
    return Utf8ToAnsi(hostName, ansiName);
}

// Ignores whether the conversion was complete, so the result may not lead back to the same entry.
std::string AnsiFromHost(const std::string& hostName) {
    std::string ansi;
    Utf8ToAnsi(hostName, ansi);
    return ansi;
}

std::string ResolveExisting(const std::string& ansiName) {
    std::string host;
    if (ansiName.empty() || !AnsiToHost(ansiName, host)) return "";
    if (Exists(host)) return host;
    return ResolveComponents(ansiName);
}

// A name that exists in some spelling is reused, so that writing does not make a second file
// differing in case. For a new file the directory is looked up alone: "Docs/new.txt" gives
// "docs/new.txt" when just "docs" exists.
std::string HostNameForWriting(const std::string& ansiName) {
    std::string host;
    if (ansiName.empty() || !AnsiToHost(ansiName, host)) return "";
    if (Exists(host)) return host;
    std::string existing = ResolveComponents(ansiName);
    if (!existing.empty()) return existing;
    const std::string dir = DirectoryOf(ansiName);
    std::string file;
    AnsiToHost(FileNameOf(ansiName), file);
    if (dir.empty()) return file;
    std::string hostDir = ResolveExisting(dir);
    // The directory is missing too: it is kept as spelled, which lets MakeDirectoryLevels create
    // it.
    if (hostDir.empty()) AnsiToHost(dir, hostDir);
    return WithSlash(hostDir) + file;
}

bool PathExists(const std::string& ansiName) { return !ResolveExisting(ansiName).empty(); }

bool EntryExists(const std::string& ansiName) {
    if (ansiName.empty()) return false;
    if (PathExists(ansiName)) return true;
    // The entry itself, not what a link leads to; the name byte for byte.
    struct stat st;
    // Reached by a link that leads nowhere, which PathExists reports as missing although its name
    // is taken.
    return ::lstat(AnsiToUtf8(ansiName).c_str(), &st) == 0;
}

bool CanBeFileName(const std::string& ansiName) {
    std::string host;
    return !ansiName.empty() && AnsiToHost(ansiName, host);
}

bool SameFile(const std::string& ansiA, const std::string& ansiB) {
    const std::string a = ResolveExisting(ansiA), b = ResolveExisting(ansiB);
    struct stat sa, sb;
    // Device and inode together identify a file, so hard links and links to one file compare equal
    // whatever their names.
    return !a.empty() && !b.empty() && ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool IsDirectory(const std::string& ansiName) {
    const std::string host = ResolveExisting(ansiName);
    struct stat st;
    return !host.empty() && ::stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

long long FileSize(const std::string& ansiName) {
    const std::string host = ResolveExisting(ansiName);
    struct stat st;
    // -1 keeps a missing or non-regular file apart from an empty one, which gives 0.
    if (host.empty() || ::stat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<long long>(st.st_size);
}

bool IsFullPath(const std::string& ansiName) { return ansiName.starts_with('/'); }

std::string JoinPath(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    // Slashes on both sides of the joint collapse into one: "a//" and "/b" give "a/b". The root
    // has nothing but slashes, so its head is "" and "/" with "b" gives "/b".
    std::size_t end = dir.find_last_not_of('/');
    std::string head = end == std::string::npos ? "" : dir.substr(0, end + 1);
    std::size_t start = name.find_first_not_of('/');
    std::string tail = start == std::string::npos ? "" : name.substr(start);
    return head + "/" + tail;
}

std::string DirectoryOf(const std::string& ansiName) {
    const std::size_t slash = ansiName.rfind('/');
    return slash == std::string::npos ? "" : ansiName.substr(0, slash + 1);
}

std::string FileNameOf(const std::string& ansiName) {
    const std::size_t slash = ansiName.rfind('/');
    return slash == std::string::npos ? ansiName : ansiName.substr(slash + 1);
}

std::string ExtensionOf(const std::string& ansiName) {
    const std::string file = FileNameOf(ansiName);
    const std::size_t dot = file.rfind('.');
    // A leading dot names a hidden file, not an extension.
    if (dot == std::string::npos || dot == 0) return "";
    return file.substr(dot + 1);
}

bool MaskMatches(const std::string& mask, const std::string& name) {
    const std::string m = Fold(mask);
    const std::string n = Fold(name);
    if (GlobMatch(m, n)) return true;
    // DOS masks: "NAME.*" also takes a name without an extension, and a
    // mask ending in a dot ("*.") takes only names without one.
    const bool noExtension = n.find('.') == std::string::npos;
    // "README.*" takes "readme" by matching "readme" alone, and "*.*" takes any name without a
    // dot.
    if (m.size() >= 2 && m.ends_with(".*"))
        return noExtension && GlobMatch(m.substr(0, m.size() - 2), n);
    // For "*." the dot is cut off and "*" matched, so "makefile" passes and "a.txt" does not. A
    // mask ending in two dots is left to the plain match above.
    if (m.size() >= 2 && m.back() == '.' && m[m.size() - 2] != '.')
        return noExtension && GlobMatch(m.substr(0, m.size() - 1), n);
    return false;
}

std::vector<std::string> ListMatching(const std::string& ansiDir, const std::string& mask) {
    std::vector<std::string> names;
    const std::string host = ansiDir.empty() ? "." : ResolveExisting(ansiDir);
    if (host.empty()) return names;
    DirHandle d(::opendir(host.c_str()));
    if (!d) return names;
    while (dirent* e = ::readdir(d.get())) {
        const std::string entry = e->d_name;
        if (entry == "." || entry == "..") continue;
        std::string ansi;
        // A name cp1252 cannot hold could not be opened by its listed form.
        if (!HostToAnsi(entry, ansi)) continue;
        // The kind of entry is not looked at: subdirectories are listed along with files.
        if (MaskMatches(mask, ansi)) names.push_back(ansi);
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string fa = Fold(a), fb = Fold(b);
        return fa != fb ? fa < fb : a < b;
    });
    return names;
}

bool ReadWholeFile(const std::string& ansiName, std::string& bytes) {
    bytes.clear();
    // Only regular files, opened without blocking: a FIFO or a device
    // given as a settings, profile or help file must not stop the program.
    FileReader reader;
    if (!reader.Open(ansiName)) return false;
    try {
        if (reader.Size() > 0) bytes.reserve(static_cast<std::size_t>(reader.Size()));
        if (reader.ReadRest(bytes)) return true;
    } catch (const std::bad_alloc&) {
        // Too big to hold: as unreadable.
    }
    // ReadRest may have left part of the file here, which must not pass for the whole.
    bytes.clear();
    bytes.shrink_to_fit();
    return false;
}

bool WriteWholeFile(const std::string& ansiName, const std::string& bytes) {
    return WriteFileSafely(ansiName, bytes) == WriteOutcome::Written;
}

bool WriteFileAtomically(const std::string& ansiName, const std::string& bytes) {
    return WriteFileSafely(ansiName, bytes) == WriteOutcome::Written;
}

// A name differing in case removes the file it finds. For a link, unlink takes away the link and
// not its target.
bool RemoveFile(const std::string& ansiName) {
    const std::string host = ResolveExisting(ansiName);
    return !host.empty() && ::unlink(host.c_str()) == 0;
}

namespace {

// Makes every missing level of the directory with the given mode.
bool MakeDirectoryLevels(const std::string& ansiDir, mode_t mode) {
    if (ansiDir.empty()) return false;
    if (IsDirectory(ansiDir)) return true;
    std::string host = HostNameForWriting(ansiDir);
    if (host.empty()) return false;
    while (host.size() > 1 && host.back() == '/') host.pop_back();
    struct stat st;
    // Each level in turn, from the top; levels that exist are passed over.
    // An existing one may refuse the mkdir with another error than EEXIST
    // (a read-only file system): only a missing one counts.
    for (std::size_t slash = host.find('/', 1);; slash = host.find('/', slash + 1)) {
        // For "/a/b" the levels are "/a" and then the whole name: the search starts at 1 to pass
        // over the root's slash, and substr with npos takes everything.
        const std::string level = host.substr(0, slash);
        if (::mkdir(level.c_str(), mode) != 0 && errno != EEXIST &&
            !(::stat(level.c_str(), &st) == 0 && S_ISDIR(st.st_mode)))
            return false;
        if (slash == std::string::npos) break;
    }
    // EEXIST also comes when a file stands in the place of the last level, so the outcome is
    // checked once more.
    return IsDirectory(ansiDir);
}

}  // namespace

bool MakePrivateDirectories(const std::string& ansiDir) { return MakeDirectoryLevels(ansiDir, 0700); }

bool IsWritableDirectory(const std::string& ansiDir) {
    const std::string host = ResolveExisting(ansiDir);
    return !host.empty() && IsDirectory(ansiDir) && ::access(host.c_str(), W_OK | X_OK) == 0;
}

std::string MakeTempFile(const std::string& prefix) {
    std::string dir = "/tmp";
    if (const char* env = std::getenv("TMPDIR"); env && env[0] == '/') {
        struct stat st;
        if (::stat(env, &st) == 0 && S_ISDIR(st.st_mode)) dir = env;
    }
    std::string hostPrefix;
    // A slash in the prefix would put the file in another directory than the one chosen above.
    if (!AnsiToHost(prefix, hostPrefix) || hostPrefix.find('/') != std::string::npos) return "";
    std::string name = WithSlash(dir) + hostPrefix + "XXXXXX";
    // mkstemp creates the file and writes its name over the six X in place. The empty file stays
    // on disk after the close, so the caller has to remove it.
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return "";
    ::close(fd);
    std::string ansi;
    // A directory from TMPDIR may have a name cp1252 cannot hold; the file is then removed, since
    // the caller could not name it.
    if (!HostToAnsi(name, ansi)) {
        ::unlink(name.c_str());
        return "";
    }
    return ansi;
}

std::string ExecutableDir() {
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return CurrentDir();
    // readlink adds no terminating zero, so the length it returned bounds the string.
    const std::string path(buf, static_cast<std::size_t>(n));
    return AnsiFromHost(path.substr(0, path.rfind('/') + 1));
}

std::string CurrentDir() {
    char buf[PATH_MAX];
    if (!::getcwd(buf, sizeof buf)) return "./";
    // The result ends in a slash, as ExecutableDir's does, so a file name can be appended
    // directly.
    return WithSlash(AnsiFromHost(buf));
}

}  // namespace vrk
