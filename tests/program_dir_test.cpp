// Where the program finds its shipped files and where it writes its own:
// a program beside its resources, an installed one with ../share/vrk and a
// data directory filled from it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/environment.h"
#include "tests/scratch_dir.h"

namespace vrk {
namespace {

namespace fs = std::filesystem;

// Checks which directories LocateProgramFiles picks for writing and for the help file, and what it
// copies on the way. The fixture builds an installed tree in a scratch directory, with an empty
// bin beside a filled share/vrk, and points HOME and XDG_DATA_HOME into it. Tests then change one
// condition, call LocateProgramFiles with the bin directory and look at the returned places and at
// the files on disk. Bin, Share and Data end in a slash, as the returned ProgramDir does.
class ProgramDirTest : public ::testing::Test {
protected:
    ProgramDirTest() {
        for (const char* dir : {"bin", "share/vrk/CLIPBOOK", "share/vrk/template", "home", "data"})
            fs::create_directories(root.Path(dir));
        root.Write("share/vrk/VRK.HLP", "#TOPIC Inhalt\r\n");
        root.Write("share/vrk/CLIPBOOK/C.CBK", ":main:\r\nint main()\r\n");
        root.Write("share/vrk/CLIPBOOK/HTML.CBK", ":p:\r\n<p>\r\n");
        root.Write("share/vrk/template/C.TPL", "TITEL=C\r\n");
    }
    std::string Bin() const { return root.Dir() + "bin/"; }
    std::string Share() const { return root.Dir() + "share/vrk/"; }
    std::string Data() const { return root.Dir() + "data/vrk/"; }
    static std::string Read(const std::string& path) {
        // Binary mode keeps the \r\n of the shipped files. The marker text tells a missing file
        // from an empty one.
        std::ifstream in(path, std::ios::binary);
        return in ? std::string(std::istreambuf_iterator<char>(in), {}) : "<missing>";
    }

    // Has to stay the first member: the initialisers of home and dataHome below call root.Path.
    ScratchDir root;
    // With a name alone ScopedEnv unsets the variable, so a value from the tester's own
    // environment cannot decide the lookup.
    ScopedEnv noProgramDir{"VRK_PROGRAM_DIR"};
    ScopedEnv home{"HOME", root.Path("home")};
    ScopedEnv dataHome{"XDG_DATA_HOME", root.Path("data")};
};

TEST_F(ProgramDirTest, GivenProgramDirectoryIsUsedAsItIs) {
    // The directory does not exist; it is taken all the same, and nothing is copied to the data
    // directory.
    ScopedEnv given("VRK_PROGRAM_DIR", root.Path("elsewhere"));
    const ProgramPlaces p = LocateProgramFiles(Bin());
    EXPECT_EQ(p.ProgramDir, root.Path("elsewhere") + "/");
    EXPECT_EQ(p.HelpFile, root.Path("elsewhere") + "/VRK.HLP");
    EXPECT_FALSE(fs::exists(Data()));
}

TEST_F(ProgramDirTest, ProgramBesideItsHelpFileKeepsItsOwnDirectory) {
    // The help file beside the program is what makes the difference: without it the same bin
    // directory counts as an installed program.
    root.Write("bin/VRK.HLP", "#TOPIC Inhalt\r\n");
    const ProgramPlaces p = LocateProgramFiles(Bin());
    EXPECT_EQ(p.ProgramDir, Bin());
    EXPECT_EQ(p.HelpFile, Bin() + "VRK.HLP");
    EXPECT_FALSE(fs::exists(Data()));
}

TEST_F(ProgramDirTest, InstalledProgramWritesIntoTheDataDirectoryFilledFromShare) {
    const ProgramPlaces p = LocateProgramFiles(Bin());
    EXPECT_EQ(p.ProgramDir, Data());
    EXPECT_EQ(p.HelpFile, Share() + "VRK.HLP");
    for (const char* name : {"CLIPBOOK/C.CBK", "CLIPBOOK/HTML.CBK", "template/C.TPL"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Read(Data() + name), Read(Share() + name));
    }
    // The help file is read where it was shipped.
    EXPECT_FALSE(fs::exists(Data() + "VRK.HLP"));
}

TEST_F(ProgramDirTest, UsersFilesAreKeptAndDeletedShippedFilesStayDeleted) {
    fs::create_directories(Data() + "CLIPBOOK");
    // Stands in the place of a shipped file before the first lookup, so the copying meets a name
    // that is already taken.
    std::ofstream(Data() + "CLIPBOOK/C.CBK", std::ios::binary) << ":mine:\r\nmy own\r\n";
    LocateProgramFiles(Bin());
    EXPECT_EQ(Read(Data() + "CLIPBOOK/C.CBK"), ":mine:\r\nmy own\r\n");
    EXPECT_EQ(Read(Data() + "CLIPBOOK/HTML.CBK"), Read(Share() + "CLIPBOOK/HTML.CBK"));

    // The user deletes a shipped clipbook; a newer version ships a template.
    fs::remove(Data() + "CLIPBOOK/HTML.CBK");
    // This name was never copied, since the user's own file was there first. It still has to stay
    // away after the deletion, so a shipped file that was skipped counts as delivered, too.
    fs::remove(Data() + "CLIPBOOK/C.CBK");
    // A name not shipped before is still copied on a later lookup, into a data directory that has
    // been filled already.
    root.Write("share/vrk/template/PYTHON.TPL", "TITEL=Python\r\n");
    LocateProgramFiles(Bin());
    EXPECT_FALSE(fs::exists(Data() + "CLIPBOOK/HTML.CBK"));
    EXPECT_FALSE(fs::exists(Data() + "CLIPBOOK/C.CBK"));
    EXPECT_EQ(Read(Data() + "template/PYTHON.TPL"), "TITEL=Python\r\n");
}

TEST_F(ProgramDirTest, DataDirectoryFollowsXdgDataHomeElseHome) {
    struct Case {
        const char* xdg;  // nullptr: unset
        std::string want;
    };
    const Case cases[] = {
        {nullptr, root.Dir() + "home/.local/share/vrk/"},
        {"", root.Dir() + "home/.local/share/vrk/"},
        {"relative/data", root.Dir() + "home/.local/share/vrk/"},  // not a valid value: ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        // Optionals let the chosen setting last to the end of the loop body; a ScopedEnv declared
        // inside the if branch would be gone before the lookup.
        std::optional<ScopedEnv> set, unset;
        if (c.xdg)
            set.emplace("XDG_DATA_HOME", c.xdg);
        else
            unset.emplace("XDG_DATA_HOME");
        EXPECT_EQ(LocateProgramFiles(Bin()).ProgramDir, c.want);
        EXPECT_TRUE(fs::exists(c.want + "CLIPBOOK/C.CBK"));
    }
}

TEST_F(ProgramDirTest, WithoutAUsableDataDirectoryTheShippedOneIsUsed) {
    {
        // XDG_DATA_HOME names a file: no directory can be made below it.
        ScopedEnv blocked("XDG_DATA_HOME", root.Write("blocked", "x"));
        // With nowhere to copy to, the shared directory itself becomes the program directory, and
        // no error is reported.
        const ProgramPlaces p = LocateProgramFiles(Bin());
        EXPECT_EQ(p.ProgramDir, Share());
        EXPECT_EQ(p.HelpFile, Share() + "VRK.HLP");
    }
    {
        // No data directory named and no home.
        ScopedEnv noData("XDG_DATA_HOME"), noHome("HOME");
        EXPECT_EQ(LocateProgramFiles(Bin()).ProgramDir, Share());
    }
}

// The lookup by a user who may not write into a read-only directory: the
// super-user may write anywhere, so it then runs as nobody.
ProgramPlaces LocateAsOrdinaryUser(const std::string& executableDir) {
    // Permission bits already bind an ordinary user, so no second process is needed.
    if (::geteuid() != 0) return LocateProgramFiles(executableDir);
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        // The group goes first: after setuid the process no longer has the right to change it. The
        // child leaves through _exit, so it does not run the rest of the tests or the parent's
        // exit handlers.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(1);
        const ProgramPlaces p = LocateProgramFiles(executableDir);
        const std::string out = p.ProgramDir + "\n" + p.HelpFile;
        ::_exit(::write(fds[1], out.data(), out.size()) == static_cast<ssize_t>(out.size()) ? 0 : 1);
    }
    ::close(fds[1]);
    std::string got;
    char buf[512];
    // Ends when the child closes its end of the pipe, which works because the parent has closed
    // its own copy of the writing end.
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<size_t>(n));
    ::close(fds[0]);
    ::waitpid(child, nullptr, 0);
    const size_t newline = got.find('\n');
    // A child that failed before writing leaves no newline; the empty places then fail the
    // caller's comparisons.
    if (newline == std::string::npos) return {};
    return {got.substr(0, newline), got.substr(newline + 1)};
}

TEST_F(ProgramDirTest, ReadOnlyProgramDirectoryMovesTheWritingToTheDataDirectory) {
    for (const char* name : {"VRK.HLP", "CLIPBOOK/C.CBK"}) {
        fs::create_directories(fs::path(root.Path(std::string("bin/") + name)).parent_path());
        // Each file holds its own name as text, so a copy from bin can be told from one out of
        // share/vrk.
        root.Write(std::string("bin/") + name, name);
    }
    ::chmod(root.Path("bin").c_str(), 0555);
    ::chmod(root.Path("").c_str(), 0755);
    ::chmod(root.Path("data").c_str(), 0777);
    // Bin is now read-only, while the scratch root can be entered and data written by the other
    // user. Without these two modes the lookup could fail for reasons other than the one tested.
    const ProgramPlaces p = LocateAsOrdinaryUser(Bin());
    ::chmod(root.Path("bin").c_str(), 0755);
    EXPECT_EQ(p.ProgramDir, Data());
    EXPECT_EQ(p.HelpFile, Bin() + "VRK.HLP");
    // The clipbook comes from bin, not from share/vrk, whose C.CBK has other contents.
    EXPECT_EQ(Read(Data() + "CLIPBOOK/C.CBK"), "CLIPBOOK/C.CBK");
}

}  // namespace
}  // namespace vrk
