/*
 * Runs the file layer against a real temporary directory tree that is built before and deleted
 * after each fixture test. Callers pass names in cp1252 and in any case; the layer finds the
 * disk's UTF-8 spelling, and the tests compare that spelling, the bytes, the mode and the
 * directory listing. Writing is checked for success and for forced failures, which must leave the
 * old content. Masks, path pieces and temporary files are tested without the tree.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

namespace vrk {
namespace {

// A temporary tree: Briefe/Privat/Oma.TXT, Briefe/K\xE4se.txt (the name
// on disk in UTF-8), Briefe/readme.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, since mkdtemp replaces the X characters in place with the unique name.
        char tmpl[] = "/tmp/vrk-files-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        root = tmpl;
        ::mkdir((root + "/Briefe").c_str(), 0700);
        ::mkdir((root + "/Briefe/Privat").c_str(), 0700);
        Touch("/Briefe/Privat/Oma.TXT", "Liebe Oma");
        Touch("/Briefe/K\xC3\xA4se.txt", "Emmentaler");
        Touch("/Briefe/readme", "");
    }
    void TearDown() override {
        std::string cmd = "rm -rf '" + root + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    // Takes the name exactly as it is on disk, in UTF-8 and without any lookup, so that the tree
    // doesn't depend on the functions under test. Existing content is replaced.
    void Touch(const std::string& rel, const std::string& text) {
        std::ofstream(root + rel, std::ios::binary) << text;
    }
    std::string root;
};

TEST_F(FilesTest, LooksNamesUpIgnoringCase) {
    // The second name is what the lookup must return, relative to root; empty means not found.
    // Only the spelling is corrected: a trailing slash and a ".." inside the name stay as they
    // were given.
    const std::pair<std::string, std::string> cases[] = {
        // exact
        {"/Briefe/Privat/Oma.TXT", "/Briefe/Privat/Oma.TXT"},
        // a different case in every component
        {"/BRIEFE/privat/oma.txt", "/Briefe/Privat/Oma.TXT"},
        {"/briefe/PRIVAT/Oma.Txt", "/Briefe/Privat/Oma.TXT"},
        // cp1252 letters fold too; the disk name is UTF-8
        {"/briefe/K\xC4SE.TXT", "/Briefe/K\xC3\xA4se.txt"},
        {"/Briefe/Privat/", "/Briefe/Privat/"},
        {"/BRIEFE/Privat/../readme", "/Briefe/Privat/../readme"},
        // missing
        {"/Briefe/Opa.txt", ""},
        {"/Briefe/Nix/Oma.TXT", ""},
    };
    for (const auto& [name, expected] : cases) {
        // A failed lookup returns an empty string, not root, so root may only be put before a name
        // that is found.
        const std::string want = expected.empty() ? "" : root + expected;
        EXPECT_EQ(ResolveExisting(root + name), want) << name;
    }
    // The queries and the reader accept a wrong case just as the lookup does.
    EXPECT_TRUE(PathExists(root + "/briefe/privat/OMA.TXT"));
    EXPECT_TRUE(IsDirectory(root + "/BRIEFE/PRIVAT"));
    EXPECT_FALSE(IsDirectory(root + "/briefe/readme"));
    std::string text;
    ASSERT_TRUE(ReadWholeFile(root + "/briefe/k\xE4se.TXT", text));
    EXPECT_EQ(text, "Emmentaler");
}

TEST_F(FilesTest, WritingKeepsAnExistingNameAndResolvesTheDirectory) {
    // An existing file gives its disk spelling. For a new one only the directory is looked up, and
    // the last part keeps the caller's case, converted to UTF-8: \xE4 becomes \xC3\xA4.
    EXPECT_EQ(HostNameForWriting(root + "/BRIEFE/PRIVAT/oma.txt"), root + "/Briefe/Privat/Oma.TXT");
    EXPECT_EQ(HostNameForWriting(root + "/briefe/Neu.TXT"), root + "/Briefe/Neu.TXT");
    EXPECT_EQ(HostNameForWriting(root + "/briefe/M\xE4rz.txt"), root + "/Briefe/M\xC3\xA4rz.txt");

    ASSERT_TRUE(WriteWholeFile(root + "/briefe/privat/OMA.txt", "Hallo\r\n"));
    std::string text;
    ASSERT_TRUE(ReadWholeFile(root + "/Briefe/Privat/Oma.TXT", text));
    EXPECT_EQ(text, "Hallo\r\n");
    // No second file under the other spelling, no scratch file left.
    EXPECT_EQ(ListMatching(root + "/Briefe/Privat", "*"), (std::vector<std::string>{"Oma.TXT"}));

    ASSERT_TRUE(WriteWholeFile(root + "/briefe/Neu.TXT", "neu"));
    ASSERT_TRUE(ReadWholeFile(root + "/Briefe/Neu.TXT", text));
    EXPECT_EQ(text, "neu");
    EXPECT_TRUE(RemoveFile(root + "/BRIEFE/neu.txt"));
    EXPECT_FALSE(PathExists(root + "/Briefe/Neu.TXT"));
}

TEST_F(FilesTest, WritingKeepsTheFileMode) {
    const std::string name = root + "/Briefe/readme";
    // Differs from the usual mode of a new file, so a write that replaced the file without
    // carrying its mode over would show up.
    ASSERT_EQ(::chmod(name.c_str(), 0640), 0);
    ASSERT_TRUE(WriteWholeFile(name, "x"));
    struct stat st;
    ASSERT_EQ(::stat(name.c_str(), &st), 0);
    // The mask removes the file type bits and leaves the permissions.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// The file is written whole or not at all: whatever fails, the old file
// keeps its bytes and no temporary file is left beside it.
TEST_F(FilesTest, AtomicWriteReplacesWholeOrLeavesTheOldFile) {
    // 65536 bytes against a limit of 4096: the write starts and then fails partway.
    const std::string big(64 * 1024, 'x');
    struct Case {
        const char* what;
        std::string name;   // relative to root
        std::string bytes;
        long sizeLimit;     // bytes a process may write into one file, 0: no limit
        bool ok;
        std::string left;   // content of Briefe/Privat/Oma.TXT afterwards
    };
    const Case cases[] = {
        {"replaces, found ignoring case", "/briefe/privat/OMA.txt", "neu\r\n", 0, true, "neu\r\n"},
        {"the disk fills up midway", "/Briefe/Privat/Oma.TXT", big, 4096, false, "Liebe Oma"},
        {"the name is a directory", "/Briefe/Privat", "x", 0, false, "Liebe Oma"},
        {"the directory is missing", "/Briefe/Fehlt/Oma.TXT", "x", 0, false, "Liebe Oma"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restores the starting content, which the first case has replaced.
        Touch("/Briefe/Privat/Oma.TXT", "Liebe Oma");
        rlimit old{};
        ::getrlimit(RLIMIT_FSIZE, &old);
        // By default SIGXFSZ ends the process when a file grows past the limit. Ignored, it lets
        // the write return an error, as a full disk would.
        auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        if (c.sizeLimit) {
            rlimit small = old;
            // Only the soft limit is lowered; the hard limit stays, so the old value can be set
            // again afterwards.
            small.rlim_cur = static_cast<rlim_t>(c.sizeLimit);
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        // The limit holds for the whole process, so it is lifted again right after this call,
        // before the checks run.
        const bool ok = WriteFileAtomically(root + c.name, c.bytes);
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldSignal);
        EXPECT_EQ(ok, c.ok);
        std::string text;
        ASSERT_TRUE(ReadWholeFile(root + "/Briefe/Privat/Oma.TXT", text));
        EXPECT_EQ(text, c.left);
        // The listing would also show a scratch file left beside the target.
        EXPECT_EQ(ListMatching(root + "/Briefe/Privat", "*"), (std::vector<std::string>{"Oma.TXT"}));
    }
    // A new file gets the bytes and the mode the umask allows.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(WriteFileAtomically(root + "/Briefe/Neu.ini", "a=1\r\n"));
    ::umask(mask);
    std::string text;
    ASSERT_TRUE(ReadWholeFile(root + "/Briefe/Neu.ini", text));
    EXPECT_EQ(text, "a=1\r\n");
    struct stat st;
    ASSERT_EQ(::stat((root + "/Briefe/Neu.ini").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST_F(FilesTest, ANameThatCannotBeRepresentedIsAnError) {
    // Bytes that stand for no character, and control characters.
    for (const std::string& bad : {std::string("/x\x81y"), std::string("a\tb"),
                                  std::string("n\0ul", 4)}) {
        std::string host;
        EXPECT_FALSE(AnsiToHost(bad, host));
        EXPECT_EQ(ResolveExisting(root + bad), "");
        EXPECT_EQ(HostNameForWriting(root + bad), "");
        EXPECT_FALSE(WriteWholeFile(root + bad, "x"));
    }
    // A disk name outside cp1252 is not listed under a substitute.
    Touch("/Briefe/\xE6\x97\xA5.txt", "");
    // The listing gives names in cp1252, and a name that can't be converted is left out instead of
    // being altered.
    EXPECT_EQ(ListMatching(root + "/Briefe", "*.TXT"), (std::vector<std::string>{"K\xE4se.txt"}));
    std::string ansi;
    EXPECT_FALSE(HostToAnsi("\xE6\x97\xA5.txt", ansi));
    EXPECT_TRUE(HostToAnsi("K\xC3\xA4se.txt", ansi));
    EXPECT_EQ(ansi, "K\xE4se.txt");
}

// The mask must cover the whole name, so "pascal.tpl.bak" fails "*.TPL". A closing ".*" also fits
// a name without a dot, and "*." fits only such names. "*X" on "xyzx" needs the star to reach past
// the first x to the last one.
TEST(MaskTest, DosMasksIgnoringCase) {
    struct Case {
        const char* mask;
        const char* name;
        bool match;
    };
    const Case cases[] = {
        {"*.TPL", "pascal.tpl", true},
        {"*.TPL", "pascal.tpl.bak", false},
        {"*.TPL", "tpl", false},
        {"*.*", "README", true},
        {"*.*", "a.b.c", true},
        {"*", ".hidden", true},
        {"READ*.*", "readme", true},
        {"?.TXT", "a.txt", true},
        {"?.TXT", "ab.txt", false},
        {"A?C*", "abcdef", true},
        {"*.", "makefile", true},
        {"*.", "make.txt", false},
        {"K\xC4SE.*", "k\xE4se.txt", true},
        {"*X", "xyzx", true},
        {"*X", "xyz", false},
        {"", "", true},
        {"", "a", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MaskMatches(c.mask, c.name), c.match) << c.mask << " " << c.name;
}

// JoinPath puts exactly one slash between its parts, and none after an empty directory.
// DirectoryOf keeps the closing slash. A dot in a directory name or at the start of the file name
// doesn't begin an extension.
TEST(PathTest, PiecesOfANames) {
    EXPECT_EQ(JoinPath("/home/anna/", "brief.txt"), "/home/anna/brief.txt");
    EXPECT_EQ(JoinPath("/home/anna", "/brief.txt"), "/home/anna/brief.txt");
    EXPECT_EQ(JoinPath("/", "etc"), "/etc");
    EXPECT_EQ(JoinPath("", "brief.txt"), "brief.txt");
    EXPECT_EQ(DirectoryOf("/home/anna/brief.txt"), "/home/anna/");
    EXPECT_EQ(DirectoryOf("brief.txt"), "");
    EXPECT_EQ(FileNameOf("/home/anna/brief.txt"), "brief.txt");
    EXPECT_EQ(ExtensionOf("/home/an.na/brief.TXT"), "TXT");
    EXPECT_EQ(ExtensionOf("/home/an.na/brief"), "");
    EXPECT_EQ(ExtensionOf("/home/anna/.profile"), "");
    EXPECT_TRUE(IsFullPath("/etc"));
    EXPECT_FALSE(IsFullPath("etc/passwd"));
}

TEST(TempFileTest, MakesAnEmptyFileWithThePrefix) {
    const std::string name = MakeTempFile("TMP");
    ASSERT_FALSE(name.empty());
    EXPECT_TRUE(FileNameOf(name).starts_with("TMP"));
    // Filled beforehand, so that the empty result proves the read replaced the text.
    std::string text = "x";
    EXPECT_TRUE(ReadWholeFile(name, text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(RemoveFile(name));
    const std::string exe = ExecutableDir();
    // The closing slash lets callers append a file name directly, as the next check does.
    EXPECT_TRUE(exe.ends_with("/"));
    EXPECT_TRUE(PathExists(exe + "vrk_tests"));
}

}  // namespace
}  // namespace vrk
