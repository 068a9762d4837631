// The safe writer tried as a hostile user would: full disks, hard links,
// symbolic links, foreign owners, refused renames and a file that appears
// while a new one is made. Whatever fails, the old content survives.
#include "platform/safe_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/disk_full.h"
#include "tests/scratch_dir.h"

namespace vrk {
namespace {

namespace fs = std::filesystem;

using test::DiskFullAfter;

std::vector<std::string> Names(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Removes a tree whose names may be longer than the system takes whole.
void RemoveDeep(int parent, const std::string& name) {
    const int fd = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (fd < 0) {
        ::unlinkat(parent, name.c_str(), 0);
        return;
    }
    DIR* d = ::fdopendir(fd);
    std::vector<std::string> names;
    while (dirent* e = ::readdir(d))
        if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
    for (const std::string& n : names) RemoveDeep(::dirfd(d), n);
    ::closedir(d);
    ::unlinkat(parent, name.c_str(), AT_REMOVEDIR);
}

ino_t Inode(const std::string& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st.st_ino;
}

class SafeWriteTest : public ::testing::Test {
protected:
    SafeWriteTest() : cache_("XDG_CACHE_HOME", cacheDir.Dir()) {}
    // The copies of old contents made for writing in place.
    std::vector<std::string> CacheCopies() const {
        const std::string dir = cacheDir.Path("vrk");
        return fs::exists(dir) ? Names(dir) : std::vector<std::string>{};
    }
    WriteHooks Failing(WriteStep failing) {
        WriteHooks h;
        h.before = [failing](WriteStep s) { return s != failing; };
        return h;
    }

    ScratchDir dir;
    ScratchDir cacheDir;
    const std::string big = std::string(64 * 1024, 'n');

private:
    ScopedEnv cache_;
};

// The content in pieces of 4 KiB; after `giveUpAfter` pieces (-1: never)
// it can make no more: it gives up, or runs out of memory.
FileContent InPieces(const std::string& bytes, int giveUpAfter = -1, bool throws = false) {
    return [&bytes, giveUpAfter, throws](const PutBytes& put) {
        int given = 0;
        for (std::size_t at = 0; at < bytes.size(); at += 4096, ++given) {
            if (given == giveUpAfter) {
                if (throws) throw std::bad_alloc();
                return false;
            }
            if (!put(std::string_view(bytes).substr(at, 4096))) return false;
        }
        return true;
    };
}

// The old content survives every failure, on each way of writing, with
// the content whole or in pieces, and nothing is left behind: no
// temporary file beside it, no copy in the cache once the old content is
// back.
TEST_F(SafeWriteTest, AFailedWriteKeepsTheOldContent) {
    struct Case {
        const char* what;
        bool hardLinked;          // the file has a second name
        bool failStep;            // make `step` fail
        WriteStep step;
        long diskFullAfter;       // 0: room enough
        int error;                // the cause told: the last way's failure
        int giveUpAfter = -1;     // the content (in pieces) makes no more after so many
        bool throws = false;      // it runs out of memory there
    };
    // A step made to fail stands for an input/output error.
    const Case cases[] = {
        {"the disk fills up while the new file is written beside it", false, false,
         WriteStep::MakeTemp, 4096, EFBIG},
        {"the disk fills up while a hard-linked file is overwritten in place", true, false,
         WriteStep::MakeTemp, 4096, EFBIG},
        {"no temporary file can be made, then the disk fills up", false, true,
         WriteStep::MakeTemp, 4096, EFBIG},
        {"the owner cannot be kept, then the disk fills up", false, true, WriteStep::KeepOwner,
         4096, EFBIG},
        {"the directory refuses the rename, then the disk fills up", false, true,
         WriteStep::Replace, 4096, EFBIG},
        {"no copy of the old content can be made", true, true, WriteStep::CopyAside, 0, EIO},
        {"the content can make no more after its first piece", false, false, WriteStep::MakeTemp, 0,
         ENOMEM, 1},
        {"the content runs out of memory while a hard-linked file is overwritten in place", true,
         false, WriteStep::MakeTemp, 0, ENOMEM, 3, true},
    };
    for (const Case& c : cases) {
        for (const bool pieces : {false, true}) {
            if (c.giveUpAfter >= 0 && !pieces) continue;
            SCOPED_TRACE(std::string(c.what) + (pieces ? ", in pieces" : ", whole"));
            ScratchDir d;
            const std::string name = d.Write("brief.txt", "alter Text\r\n");
            if (c.hardLinked) {
                ASSERT_EQ(::link(name.c_str(), d.Path("zweit.txt").c_str()), 0);
            }
            if (c.step == WriteStep::KeepOwner) {
                ASSERT_EQ(::chown(name.c_str(), 1234, 1234), 0);
            }
            WriteHooks hooks;
            if (c.failStep) hooks = Failing(c.step);
            WriteOutcome outcome;
            int error = 0;
            {
                std::optional<DiskFullAfter> full;
                if (c.diskFullAfter) full.emplace(c.diskFullAfter);
                outcome = pieces ? WriteFileSafely(name, InPieces(big, c.giveUpAfter, c.throws), "", &hooks, &error)
                                 : WriteFileSafely(name, big, "", &hooks, &error);
            }
            EXPECT_EQ(outcome, WriteOutcome::Failed);
            EXPECT_EQ(error, c.error);
            EXPECT_EQ(d.Read("brief.txt"), "alter Text\r\n");
            if (c.hardLinked) {
                EXPECT_EQ(d.Read("zweit.txt"), "alter Text\r\n");
            }
            std::vector<std::string> left = {"brief.txt"};
            if (c.hardLinked) left.push_back("zweit.txt");
            EXPECT_EQ(Names(d.Dir()), left);
            EXPECT_TRUE(CacheCopies().empty());
        }
    }
}

// A content in pieces makes the whole file on every way of writing, each
// piece after the one before; an empty one makes an empty file.
TEST_F(SafeWriteTest, TheContentInPiecesMakesTheWholeFile) {
    std::string bytes;
    for (int i = 0; i < 3000; ++i) bytes += "Zeile " + std::to_string(i) + "\n";
    const std::string empty;
    struct Case {
        const char* what;
        bool exists, hardLinked;
        const std::string& content;
    };
    const Case cases[] = {
        {"a new file", false, false, bytes},
        {"replacing beside", true, false, bytes},
        {"in place, shorter than before", true, true, bytes},
        {"nothing at all", true, false, empty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir d;
        const std::string name = d.Path("brief.txt");
        if (c.exists) d.Write("brief.txt", std::string(2 * bytes.size(), 'a'));
        if (c.hardLinked) {
            ASSERT_EQ(::link(name.c_str(), d.Path("zweit.txt").c_str()), 0);
        }
        ASSERT_EQ(WriteFileSafely(name, InPieces(c.content)), WriteOutcome::Written);
        EXPECT_EQ(d.Read("brief.txt"), c.content);
        if (c.hardLinked) {
            EXPECT_EQ(d.Read("zweit.txt"), c.content);
        }
    }
}

// A directory that refuses the rename (a sticky one) gets the text
// written in place, once the old content is safe.
TEST_F(SafeWriteTest, ARefusedRenameWritesInPlace) {
    const std::string name = dir.Write("brief.txt", "alt");
    const ino_t inode = Inode(name);
    WriteHooks hooks = Failing(WriteStep::Replace);
    ASSERT_EQ(WriteFileSafely(name, "neu", dir.Path("brief.BAK"), &hooks), WriteOutcome::Written);
    EXPECT_EQ(dir.Read("brief.txt"), "neu");
    EXPECT_EQ(dir.Read("brief.BAK"), "alt");
    EXPECT_EQ(Inode(name), inode);
    EXPECT_EQ(Names(dir.Dir()), (std::vector<std::string>{"brief.BAK", "brief.txt"}));
}

TEST_F(SafeWriteTest, AHardLinkedFileIsOverwrittenSoEveryNameSeesTheNewText) {
    const std::string name = dir.Write("brief.txt", "alt");
    const std::string other = dir.Path("zweit.txt");
    ASSERT_EQ(::link(name.c_str(), other.c_str()), 0);
    const ino_t inode = Inode(name);
    ASSERT_EQ(WriteFileSafely(name, "neu\r\n"), WriteOutcome::Written);
    EXPECT_EQ(dir.Read("brief.txt"), "neu\r\n");
    EXPECT_EQ(dir.Read("zweit.txt"), "neu\r\n");
    EXPECT_EQ(Inode(name), inode);
    EXPECT_TRUE(CacheCopies().empty());  // the safety copy goes once the write is done

    // With a backup the old content is copied there (a second name would
    // be overwritten with the file).
    ASSERT_EQ(WriteFileSafely(name, "neuer\r\n", dir.Path("brief.DUP")), WriteOutcome::Written);
    EXPECT_EQ(dir.Read("zweit.txt"), "neuer\r\n");
    EXPECT_EQ(dir.Read("brief.DUP"), "neu\r\n");
    EXPECT_NE(Inode(dir.Path("brief.DUP")), inode);
}

TEST_F(SafeWriteTest, ASymbolicLinkStaysAndTheFileItPointsToIsReplaced) {
    ASSERT_EQ(::mkdir(dir.Path("echt").c_str(), 0700), 0);
    dir.Write("echt/brief.txt", "alt");
    // Two links in a row, the first one relative.
    ASSERT_EQ(::symlink("echt/brief.txt", dir.Path("mitte").c_str()), 0);
    ASSERT_EQ(::symlink(dir.Path("mitte").c_str(), dir.Path("link.txt").c_str()), 0);
    ASSERT_EQ(WriteFileSafely(dir.Path("link.txt"), "neu", dir.Path("link.BAK")),
              WriteOutcome::Written);
    EXPECT_TRUE(fs::is_symlink(dir.Path("link.txt")));
    EXPECT_TRUE(fs::is_symlink(dir.Path("mitte")));
    EXPECT_EQ(dir.Read("echt/brief.txt"), "neu");
    EXPECT_EQ(dir.Read("link.BAK"), "alt");
    EXPECT_EQ(Names(dir.Path("echt")), (std::vector<std::string>{"brief.txt"}));
}

// A link whose resolved name is longer than the system takes is refused:
// the link stays a link and its file keeps the old text.
TEST_F(SafeWriteTest, ALinkToAFileTooDeepToNameIsRefused) {
    const std::string part(200, 'd');
    int fd = ::open(dir.Dir().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    std::string relative;  // from the scratch directory down to the file
    for (int i = 0; i < 24; ++i) {
        ASSERT_EQ(::mkdirat(fd, part.c_str(), 0700), 0);
        const int next = ::openat(fd, part.c_str(), O_RDONLY | O_DIRECTORY);
        ::close(fd);
        ASSERT_GE(next, 0);
        fd = next;
        relative += part + "/";
        if (i == 11) {
            // A link halfway down, pointing at the rest of the way.
            std::string rest;
            for (int k = 12; k < 24; ++k) rest += part + "/";
            ASSERT_EQ(::symlinkat((rest + "brief.txt").c_str(), fd, "weiter"), 0);
        }
    }
    const int file = ::openat(fd, "brief.txt", O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::write(file, "alt", 3), 3);
    ::close(file);
    ::close(fd);
    std::string first;
    for (int k = 0; k < 12; ++k) first += part + "/";
    ASSERT_EQ(::symlink((first + "weiter").c_str(), dir.Path("link.txt").c_str()), 0);

    EXPECT_EQ(WriteFileSafely(dir.Path("link.txt"), "neu"), WriteOutcome::Failed);
    EXPECT_TRUE(fs::is_symlink(dir.Path("link.txt")));
    // Read the file back through directory handles: its name is too long.
    fd = ::open(dir.Dir().c_str(), O_RDONLY | O_DIRECTORY);
    for (int i = 0; i < 24; ++i) {
        const int next = ::openat(fd, part.c_str(), O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = next;
    }
    char buf[8] = {};
    const int in = ::openat(fd, "brief.txt", O_RDONLY);
    ASSERT_GE(in, 0);
    EXPECT_EQ(::read(in, buf, sizeof buf), 3);
    EXPECT_EQ(std::string(buf), "alt");
    ::close(in);
    ::close(fd);
    RemoveDeep(AT_FDCWD, dir.Path(part));
}

// What the writer did not make it never removes: a link to a file that
// cannot be made stays, and a file another program made meanwhile stays.
TEST_F(SafeWriteTest, AFailedCreateRemovesNothingItDidNotMake) {
    ASSERT_EQ(::symlink(dir.Path("fehlt/brief.txt").c_str(), dir.Path("link.txt").c_str()), 0);
    EXPECT_EQ(WriteFileSafely(dir.Path("link.txt"), "neu"), WriteOutcome::Failed);
    EXPECT_TRUE(fs::is_symlink(dir.Path("link.txt")));

    struct Case {
        const char* what;
        bool otherMakesIt;  // another program makes the file before ours is created
    };
    for (const Case c : {Case{"our own new file goes", false}, Case{"theirs stays", true}}) {
        SCOPED_TRACE(c.what);
        const std::string name = dir.Path("neu.txt");
        ::unlink(name.c_str());
        WriteHooks hooks;
        hooks.before = [&](WriteStep s) {
            if (s == WriteStep::MakeTemp) return false;  // only the direct create is left
            if (s == WriteStep::Create && c.otherMakesIt) dir.Write("neu.txt", "von anderen");
            return s != WriteStep::WriteData && s != WriteStep::CopyAside;
        };
        EXPECT_EQ(WriteFileSafely(name, "unser Text", "", &hooks), WriteOutcome::Failed);
        if (c.otherMakesIt)
            EXPECT_EQ(dir.Read("neu.txt"), "von anderen");
        else
            EXPECT_FALSE(fs::exists(name));
    }
}

// The owner is set before the mode, so the set-user and set-group bits
// survive; an owner that cannot be kept makes the writer overwrite in
// place, which keeps owner and mode as they are.
TEST_F(SafeWriteTest, TheFileKeepsItsOwnerAndModeBits) {
    struct Case {
        const char* what;
        bool ownerRefused;
    };
    for (const Case c : {Case{"owner kept on the new file", false},
                         Case{"owner refused: written in place", true}}) {
        SCOPED_TRACE(c.what);
        const std::string name = dir.Write("prog", "alt");
        ASSERT_EQ(::chown(name.c_str(), 1234, 2345), 0);
        ASSERT_EQ(::chmod(name.c_str(), 06750), 0);
        const ino_t inode = Inode(name);
        WriteHooks hooks;
        if (c.ownerRefused) hooks = Failing(WriteStep::KeepOwner);
        ASSERT_EQ(WriteFileSafely(name, "neu", "", &hooks), WriteOutcome::Written);
        struct stat st {};
        ASSERT_EQ(::stat(name.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 1234u);
        EXPECT_EQ(st.st_gid, 2345u);
        EXPECT_EQ(st.st_mode & 07777, 06750u);
        EXPECT_EQ(dir.Read("prog"), "neu");
        EXPECT_EQ(Inode(name) == inode, c.ownerRefused);
        EXPECT_EQ(Names(dir.Dir()), (std::vector<std::string>{"prog"}));
        ::unlink(name.c_str());
    }
}

// What other programs noted about a file in its user.* extended
// attributes stays, as its mode does, on the file that replaces it.
TEST_F(SafeWriteTest, TheFileKeepsItsUserAttributes) {
    const std::string name = dir.Write("brief.txt", "alt");
    const std::string binary("a\0b\xFF", 4);
    if (::setxattr(name.c_str(), "user.xdg.origin.url", "https://example.invalid/", 24, 0) != 0)
        GTEST_SKIP() << "no user attributes on this file system";
    ASSERT_EQ(::setxattr(name.c_str(), "user.binary", binary.data(), binary.size(), 0), 0);
    ASSERT_EQ(::setxattr(name.c_str(), "user.empty", "", 0, 0), 0);
    const ino_t inode = Inode(name);
    ASSERT_EQ(WriteFileSafely(name, "neu"), WriteOutcome::Written);
    EXPECT_NE(Inode(name), inode);  // a new file took the name
    EXPECT_EQ(dir.Read("brief.txt"), "neu");
    auto value = [&name](const char* key) {
        std::string v(64, '\0');
        const ssize_t n = ::getxattr(name.c_str(), key, v.data(), v.size());
        return n < 0 ? std::string("(none)") : v.substr(0, static_cast<std::size_t>(n));
    };
    EXPECT_EQ(value("user.xdg.origin.url"), "https://example.invalid/");
    EXPECT_EQ(value("user.binary"), binary);
    EXPECT_EQ(value("user.empty"), "");
    EXPECT_EQ(Names(dir.Dir()), (std::vector<std::string>{"brief.txt"}));
}

// Every way of writing flushes what it wrote: the file, and the directory
// once a name in it changed.
TEST_F(SafeWriteTest, EveryWayFlushesTheFileAndItsDirectory) {
    const std::string base = dir.Path("");
    const std::string dirName = base.substr(0, base.size() - 1);
    struct Case {
        const char* what;
        bool exists, hardLinked, noTemp;
        std::vector<std::string> wantSynced;  // "file", "dir", "tmp", "copy" in order
    };
    const Case cases[] = {
        {"replacing beside", true, false, false, {"tmp", "dir"}},
        {"a new file", false, false, false, {"tmp", "dir"}},
        {"a new file made directly", false, false, true, {"file", "dir"}},
        {"in place", true, true, false, {"copy", "cachedir", "file"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = dir.Path("brief.txt");
        ::unlink(name.c_str());
        ::unlink(dir.Path("zweit.txt").c_str());
        if (c.exists) dir.Write("brief.txt", "alt");
        if (c.hardLinked) ::link(name.c_str(), dir.Path("zweit.txt").c_str());
        std::vector<std::string> synced;
        WriteHooks hooks;
        hooks.before = [&](WriteStep s) { return !(c.noTemp && s == WriteStep::MakeTemp); };
        hooks.synced = [&](const std::string& path) {
            if (path == name)
                synced.push_back("file");
            else if (path == dirName)
                synced.push_back("dir");
            else if (path.starts_with(name + ".vrk-"))
                synced.push_back("tmp");
            else if (path == cacheDir.Path("vrk"))
                synced.push_back("cachedir");
            else if (path.starts_with(cacheDir.Path("vrk/")))
                synced.push_back("copy");
            else
                synced.push_back(path);
        };
        ASSERT_EQ(WriteFileSafely(name, "neu", "", &hooks), WriteOutcome::Written);
        EXPECT_EQ(synced, c.wantSynced);
    }
}

// Writing in place needs the cache directory for the copy of the old
// content: every missing level of it is made, open to the user only.
TEST_F(SafeWriteTest, TheCacheDirectoryIsMadeWhereItIsMissing) {
    struct Case {
        const char* what;
        bool viaHome;                    // no XDG_CACHE_HOME: ~/.cache
        std::vector<std::string> made;   // below the scratch directory
    };
    const Case cases[] = {
        {"XDG_CACHE_HOME and the levels above it", false, {"neu", "neu/cache", "neu/cache/vrk"}},
        {"~/.cache", true, {"home/.cache", "home/.cache/vrk"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir base;
        ASSERT_EQ(::mkdir(base.Path("home").c_str(), 0755), 0);
        std::optional<ScopedEnv> cache, home;
        if (c.viaHome) {
            cache.emplace("XDG_CACHE_HOME");
            home.emplace("HOME", base.Path("home"));
        } else {
            cache.emplace("XDG_CACHE_HOME", base.Path("neu/cache"));
        }
        const std::string name = dir.Write("brief.txt", "alt");
        ::unlink(dir.Path("zweit.txt").c_str());
        ASSERT_EQ(::link(name.c_str(), dir.Path("zweit.txt").c_str()), 0);
        ASSERT_EQ(WriteFileSafely(name, "neu"), WriteOutcome::Written);
        EXPECT_EQ(dir.Read("zweit.txt"), "neu");
        for (const std::string& made : c.made) {
            SCOPED_TRACE(made);
            struct stat st {};
            ASSERT_EQ(::lstat(base.Path(made).c_str(), &st), 0);
            EXPECT_TRUE(S_ISDIR(st.st_mode));
            EXPECT_EQ(st.st_mode & 07777, 0700u);
        }
    }
}

TEST_F(SafeWriteTest, TheBackupTakesTheOldContentAsTheNewFileTakesItsPlace) {
    const std::string name = dir.Write("BRIEF.TXT", "Fassung 1");
    dir.Write("BRIEF.DUP", "uralt");
    ASSERT_EQ(WriteFileSafely(name, "Fassung 2", dir.Path("BRIEF.DUP")), WriteOutcome::Written);
    EXPECT_EQ(dir.Read("BRIEF.TXT"), "Fassung 2");
    EXPECT_EQ(dir.Read("BRIEF.DUP"), "Fassung 1");

    // A failed write leaves the file and the older backup as they were.
    {
        DiskFullAfter full(4096);
        EXPECT_EQ(WriteFileSafely(name, big, dir.Path("BRIEF.DUP")), WriteOutcome::Failed);
    }
    EXPECT_EQ(dir.Read("BRIEF.TXT"), "Fassung 2");
    EXPECT_EQ(dir.Read("BRIEF.DUP"), "Fassung 1");

    // Saving the backup itself makes no backup of it (which would remove it).
    const std::string bak = dir.Write("X.BAK", "alt");
    ASSERT_EQ(WriteFileSafely(bak, "neu", dir.Path("x.bak")), WriteOutcome::Written);
    EXPECT_EQ(dir.Read("X.BAK"), "neu");
    EXPECT_EQ(Names(dir.Dir()), (std::vector<std::string>{"BRIEF.DUP", "BRIEF.TXT", "X.BAK"}));
}

TEST_F(SafeWriteTest, ANameAtTheLengthLimitIsStillReplacedBeside) {
    const std::string longName(255, 'a');
    const std::string name = dir.Write(longName, "alt");
    const ino_t inode = Inode(name);
    ASSERT_EQ(WriteFileSafely(name, "neu"), WriteOutcome::Written);
    EXPECT_EQ(dir.Read(longName), "neu");
    EXPECT_NE(Inode(name), inode);  // a new file took the name: the old one was never cut
    EXPECT_EQ(Names(dir.Dir()), (std::vector<std::string>{longName}));
}

TEST_F(SafeWriteTest, WhatCannotBeWritten) {
    int error = -1;
    EXPECT_EQ(WriteFileSafely(dir.Path("a\tb"), "x", "", nullptr, &error), WriteOutcome::BadName);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(WriteFileSafely(dir.Path("x\x81y"), "x"), WriteOutcome::BadName);
    EXPECT_EQ(WriteFileSafely(dir.Dir(), "x", "", nullptr, &error), WriteOutcome::Failed);
    EXPECT_EQ(error, EISDIR);
    ASSERT_EQ(::mkfifo(dir.Path("fifo").c_str(), 0600), 0);
    EXPECT_EQ(WriteFileSafely(dir.Path("fifo"), "x", "", nullptr, &error), WriteOutcome::Failed);
    EXPECT_EQ(error, EINVAL);
    EXPECT_EQ(WriteFileSafely(dir.Path("fehlt/brief.txt"), "x", "", nullptr, &error), WriteOutcome::Failed);
    EXPECT_EQ(error, ENOENT);
    EXPECT_EQ(Names(dir.Dir()), (std::vector<std::string>{"fifo"}));
}

TEST_F(SafeWriteTest, CreatingAnEmptyFileNeverReplacesOne) {
    EXPECT_TRUE(CreateEmptyFile(dir.Path("neu.txt")));
    EXPECT_EQ(dir.Read("neu.txt"), "");
    dir.Write("alt.txt", "Inhalt");
    EXPECT_FALSE(CreateEmptyFile(dir.Path("alt.txt")));
    EXPECT_EQ(dir.Read("alt.txt"), "Inhalt");
    EXPECT_FALSE(CreateEmptyFile(dir.Path("fehlt/neu.txt")));
}

}  // namespace
}  // namespace vrk
