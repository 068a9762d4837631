/*
 * Checks on real files how WriteAsOtherProgram replaces a file's contents and how it reports
 * failure. Each test works in a scratch directory of its own and looks at the result through the
 * file system: inode, permissions, link and directory entries. A failure comes back as false with
 * the reason in the error string.
 */
#include "platform/qt/script_write.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/scratch_dir.h"

namespace vrk {
namespace {

// A failed stat is recorded as a test failure, and the zeroed struct is returned.
struct stat StatOf(const std::string& name) {
    struct stat st {};
    EXPECT_EQ(::stat(name.c_str(), &st), 0) << name;
    return st;
}

TEST(ScriptWrite, AReplacedFileIsANewFileWithTheOldPermissions) {
    ScratchDir dir;
    const std::string name = dir.Write("brief.txt", "alt\n");
    ::chmod(name.c_str(), 0640);
    // Taken before the write: a different inode afterwards shows that a new file took over the
    // name, not that the old one was rewritten in place.
    const ino_t before = StatOf(name).st_ino;
    std::string error;
    ASSERT_TRUE(WriteAsOtherProgram(name, "neu\n", error)) << error;
    EXPECT_EQ(dir.Read("brief.txt"), "neu\n");
    EXPECT_NE(StatOf(name).st_ino, before);
    // The mask cuts off the file type bits, which st_mode holds as well.
    EXPECT_EQ(StatOf(name).st_mode & 07777, 0640u);
    // Nothing is left beside it.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Dir())) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(ScriptWrite, ALinkKeepsPointingToTheFileItNames) {
    ScratchDir dir;
    const std::string target = dir.Write("ziel.txt", "alt\n");
    const std::string link = dir.Path("link.txt");
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    std::string error;
    ASSERT_TRUE(WriteAsOtherProgram(link, "neu\n", error)) << error;
    // is_symlink looks at the link itself, so this fails if the write had put a plain file in its
    // place.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(dir.Read("ziel.txt"), "neu\n");
}

TEST(ScriptWrite, ANameThatCannotBeWrittenSaysWhy) {
    ScratchDir dir;
    std::string error;
    EXPECT_FALSE(WriteAsOtherProgram(dir.Path("fehlt/x.txt"), "abc", error));
    EXPECT_EQ(error, "cannot write " + dir.Path("fehlt/x.txt") + ": No such file or directory");
    // A directory exists but cannot be replaced by text, so the reason differs from that of the
    // missing folder above.
    EXPECT_FALSE(WriteAsOtherProgram(dir.Dir(), "abc", error));
    EXPECT_EQ(error, "cannot write " + dir.Dir() + ": not a regular file");
}

}  // namespace
}  // namespace vrk
