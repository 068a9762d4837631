// The program as a desktop and a shell meet it: --help and --version
// without a window, a file name with blanks from a desktop, the program
// installed into a prefix finding its help file and filling the user's data
// directory, and the Debian package's contents.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "tests/scratch_dir.h"
#include "tests/script_runner.h"

namespace vrk::test {
namespace {

namespace fs = std::filesystem;

// An exact, case-sensitive substring test. Callers put line breaks into the part to pin whole
// lines: "\nIcon=vrk\n" does not match a line that goes on after "vrk".
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Standard output of a shell command line, and its exit code.
int Capture(const std::string& command, std::string& out) {
    // Callers reuse one string for several commands, and the loop below only appends.
    out.clear();
    // The redirection ends up behind the last command of the line, so in a pipe only that stage's
    // error output is caught, and the exit code is that stage's too.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return -1;
    char buf[4096];
    while (size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    // The loop has read to the end of the output by now, so the child cannot hang on a full pipe
    // while this waits for it. The result is a wait status, not yet an exit code.
    const int status = ::pclose(pipe);
    // A shell ended by a signal has no exit code and gives -1, which no real exit code (0 to 255)
    // can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Single quotes keep blanks and characters like $ literal for the shell. The string must not hold
// a single quote itself, which would end the quoting.
std::string Quoted(const std::string& s) { return "'" + s + "'"; }

TEST(ProgramOptions, HelpVersionAndUnknownOptionsNeedNoWindow) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::vector<std::string> out, err;  // parts each stream must hold; none: empty
    };
    const std::string version = std::string("VRK ") + VersionText + "\n";
    // The rows also fix precedence: --help and --version win after a file name or another option
    // and exit with 0, while an unknown option exits with 2 and writes to the error stream only.
    const Case cases[] = {
        {{"--help"}, 0, {"Usage: vrk [TEXTFILE] [SWITCH...]", "--script FILE", "/S1", "/ZN", "--version"}, {}},
        {{"--version"}, 0, {version}, {}},
        {{"brief.txt", "--version", "/S"}, 0, {version}, {}},
        {{"--script", "none.txt", "--help"}, 0, {"Usage: vrk"}, {}},
        {{"--x"}, 2, {}, {"vrk: unknown option --x", "Usage: vrk [TEXTFILE] [SWITCH...]"}},
        {{"brief.txt", "--hilfe"}, 2, {}, {"unknown option --hilfe", "--script FILE"}},
    };
    ScriptOptions options;
    // A window would need this display, and there is none.
    options.env["QT_QPA_PLATFORM"] = "xcb";
    options.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY"};
    for (const Case& c : cases) {
        // Every row needs at least one argument; only the second is optional here.
        SCOPED_TRACE(c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : ""));
        const ScriptRun run = RunWithArguments(c.args, options);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        // The loop over the parts checks nothing for an empty list, so silence on the stream is
        // tested here.
        if (c.out.empty()) {
            EXPECT_EQ(run.out, "");
        }
        for (const std::string& part : c.out) EXPECT_TRUE(Has(run.out, part)) << run.out;
        if (c.err.empty()) {
            EXPECT_EQ(run.err, "");
        }
        for (const std::string& part : c.err) EXPECT_TRUE(Has(run.err, part)) << run.err;
    }
    // The table only asks that the version be contained; this demands that it is the whole output.
    EXPECT_EQ(RunWithArguments({"--version"}, options).out, version);
}

TEST(ProgramOptions, OneArgumentNamingAFileIsItsNameWithItsBlanks) {
    ScriptOptions options;
    options.workFiles["my file.txt"] = "eins\r\nzwei\r\n";
    options.args = {"my file.txt"};
    const ScriptRun whole = RunScript({"dump"}, options);
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    ASSERT_EQ(whole.dumps.size(), 1u);
    // The blank stays in the name because a lone argument is not split. The path is compared with
    // this run's own work directory, as the second run's is below.
    EXPECT_EQ(whole.LastDump()["CurrentFileName"].Str(), whole.workDir + "/my file.txt");
    EXPECT_EQ(whole.LastDump()["lines"].Strings(), (std::vector<std::string>{"eins", "zwei"}));

    // With a second argument the words are the command line as before:
    // word 1 names a new text "my".
    options.args = {"my file.txt", "/S"};
    const ScriptRun two = RunScript({"dump"}, options);
    ASSERT_EQ(two.exitCode, 0) << two.err;
    EXPECT_EQ(two.LastDump()["CurrentFileName"].Str(), two.workDir + "/my");
    // A new text has one empty line, not none.
    EXPECT_EQ(two.LastDump()["lines"].Strings(), std::vector<std::string>{""});
}

// The program installed into a fresh prefix, run by a user with fresh
// home, data, configuration and state directories.
class InstalledProgram : public ::testing::Test {
protected:
    void SetUp() override {
        std::string out;
        const int code = Capture(Quoted(VRK_CMAKE_COMMAND) + " --install " + Quoted(VRK_BUILD_DIR) +
                                     " --prefix " + Quoted(prefix.Path("usr")),
                                 out);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // half-installed prefix.
        ASSERT_EQ(code, 0) << out;
        options.binary = prefix.Path("usr/bin/vrk");
        options.unsetEnv = {"VRK_PROGRAM_DIR", "VRK_WINDOWS_DIR"};
        // These only name places below the scratch directory. A test that needs one to exist
        // beforehand creates it itself.
        options.env["HOME"] = user.Path("home");
        options.env["XDG_DATA_HOME"] = user.Path("data");
        options.env["XDG_CONFIG_HOME"] = user.Path("config");
        options.env["XDG_STATE_HOME"] = user.Path("state");
        options.env["XDG_CACHE_HOME"] = user.Path("cache");
    }
    // Returns the bytes of an installed file, whereas Data gives only the path of the user's
    // counterpart, so that tests can also write there.
    std::string Shipped(const std::string& name) const { return ReadFileBytes(prefix.Path("usr/share/vrk/" + name)); }
    std::string Data(const std::string& name) const { return user.Path("data/vrk/" + name); }

    // Two separate directories keep what the program writes for the user apart from what was
    // installed. Each test gets a new fixture object and so its own pair.
    ScratchDir prefix, user;
    ScriptOptions options;
};

TEST_F(InstalledProgram, PutsEveryFileInItsPlace) {
    for (const char* name : {"bin/vrk", "share/vrk/VRK.HLP", "share/vrk/CLIPBOOK/C.CBK", "share/vrk/template/C.TPL",
                             "share/applications/vrk.desktop", "share/icons/hicolor/scalable/apps/vrk.svg",
                             "share/icons/hicolor/48x48/apps/vrk.png", "share/man/man1/vrk.1.gz",
                             "share/doc/vrk/copyright", "share/doc/vrk/changelog.Debian.gz"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(fs::is_regular_file(prefix.Path(std::string("usr/") + name)));
    }
    EXPECT_EQ(Shipped("VRK.HLP"), ReadFileBytes(std::string(VRK_RESOURCE_DIR) + "/VRK.HLP"));
    const std::string desktop = ReadFileBytes(prefix.Path("usr/share/applications/vrk.desktop"));
    for (const char* line : {"\nExec=vrk %f\n", "\nIcon=vrk\n", "\nCategories=Utility;TextEditor;\n",
                             "\nMimeType=text/plain;"}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(Has(desktop, line));
    }
    // The licence in Debian's machine-readable form: the text of LICENSE.
    const std::string copyright = ReadFileBytes(prefix.Path("usr/share/doc/vrk/copyright"));
    EXPECT_TRUE(Has(copyright, "\nCopyright: 2026-2027 the VRK developers\nLicense: Expat\n")) << copyright;
    const std::string licence = ReadFileBytes(std::string(VRK_SOURCE_DIR) + "/LICENSE");
    const std::size_t permission = licence.find("Permission is hereby granted");
    // Without this stop a missing sentence would start the loop at npos, beyond the end, and the
    // test would pass with no line compared.
    ASSERT_NE(permission, std::string::npos);
    for (std::size_t at = permission, end; at < licence.size(); at = end + 1) {
        end = licence.find('\n', at);
        const std::string line = licence.substr(at, end - at);
        // Debian's format indents each line of the text by one blank and writes an empty line as "
        // .", so the empty line between two paragraphs is looked up as "\n .\n".
        EXPECT_TRUE(Has(copyright, "\n " + (line.empty() ? std::string(".") : line) + "\n")) << line;
    }
    std::string man;
    ASSERT_EQ(Capture("gzip -dc " + Quoted(prefix.Path("usr/share/man/man1/vrk.1.gz")), man), 0) << man;
    EXPECT_TRUE(Has(man, std::string("\"VRK ") + VersionText + "\""));
}

TEST_F(InstalledProgram, FindsItsHelpFileAndCopiesTheClipbooksIntoTheDataDirectory) {
    const ScriptRun run = RunScript({"cmd 400", "dump"}, options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 1u) << run.out;
    const JsonValue& dump = run.LastDump();
    EXPECT_EQ(dump["help"]["title"].Str(), "Inhaltsverzeichnis");
    EXPECT_TRUE(Has(dump["help"]["text"].Str(), "Erste Schritte")) << dump["help"]["text"].Str();

    for (const char* name : {"CLIPBOOK/BRIEFE.CBK", "CLIPBOOK/C.CBK", "CLIPBOOK/HTML.CBK", "template/C.TPL",
                             "template/SHELL.TPL"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadFileBytes(Data(name)), Shipped(name));
    }
    // The clipbooks the toolbar offers, and the one whose entries it lists,
    // are the user's copies.
    std::vector<std::string> clipbooks;
    // If no toolbar item has this id the list stays empty and the comparison below fails.
    for (const JsonValue& c : dump["toolbar"].items)
        if (c["id"].Int() == 817) clipbooks = c["items"].Strings();
    EXPECT_EQ(clipbooks, (std::vector<std::string>{"BRIEFE", "C", "HTML"}));
    // The path must lie in the user's data directory, not in the prefix the file was copied from.
    EXPECT_EQ(dump["ActiveClipbookFile"].Str(), Data("CLIPBOOK/BRIEFE.CBK"));
    EXPECT_FALSE(dump["template"]["catalog"].items.empty());
}

TEST_F(InstalledProgram, KeepsTheUsersOwnClipbook) {
    // Single-byte umlauts, not valid UTF-8, so any recoding of the file would show. The literal is
    // split before "e" because a hex escape would take that letter as another digit.
    const std::string mine = ":Gru\xDF:\r\nViele Gr\xFC\xDF" "e\r\n";
    fs::create_directories(Data("CLIPBOOK"));
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // the program starts.
    std::ofstream(Data("CLIPBOOK/BRIEFE.CBK"), std::ios::binary) << mine;
    const ScriptRun run = RunScript({"dump"}, options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadFileBytes(Data("CLIPBOOK/BRIEFE.CBK")), mine);
    // The copying goes file by file: a directory that already holds one clipbook still gets the
    // missing ones.
    EXPECT_EQ(ReadFileBytes(Data("CLIPBOOK/C.CBK")), Shipped("CLIPBOOK/C.CBK"));
}

// A new user: a home directory and nothing in it, no XDG variables. The
// first quit keeps the settings, and every directory the program made on
// the way is open to the user only.
TEST_F(InstalledProgram, ANewUsersFirstQuitKeepsTheSettingsInDirectoriesOfTheirOwn) {
    const std::string home = user.Path("home");
    fs::create_directory(home);
    // The fixture set these four, so they are both unset for the run and erased from its settings.
    // HOME stays and is the only guide to the user's directories.
    options.unsetEnv.insert(options.unsetEnv.end(),
                            {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"});
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
        options.env.erase(var);
    // Under this mask a directory made with the usual 0777 would come out as 0755, so 0700 shows
    // that the program asked for it. The mask belongs to the whole test process, hence it is put
    // back before the first assertion can leave the test.
    const mode_t oldMask = ::umask(022);
    // The fixed clock makes the date in the heading of VRK.INI predictable.
    const ScriptRun run = RunScript({"now 2026-03-07 09:05:00", "close", "click \"&Ja\""}, options);
    ::umask(oldMask);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const std::string ini = ReadFileBytes(home + "/.config/vrk/VRK.INI");
    EXPECT_TRUE(Has(ini, "; Erstellt am 07.03.26 um 09:05 Uhr\r\n")) << ini.substr(0, 200);
    EXPECT_EQ(ReadFileBytes(home + "/.local/share/vrk/CLIPBOOK/C.CBK"), Shipped("CLIPBOOK/C.CBK"));
    for (const char* made : {".config", ".config/vrk", ".local", ".local/share", ".local/share/vrk",
                             ".local/share/vrk/CLIPBOOK", ".local/share/vrk/template"}) {
        SCOPED_TRACE(made);
        struct stat st {};
        // lstat does not follow links, so a symbolic link to a directory would fail the next
        // check.
        ASSERT_EQ(::lstat((home + "/" + made).c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        // The mask drops the file type but keeps the setuid, setgid and sticky bits, so 02700
        // would fail as well as 0755.
        EXPECT_EQ(st.st_mode & 07777, 0700u);
    }
}

TEST(DebianPackage, HoldsTheProgramItsFilesAndItsDependencies) {
    std::string out;
    // Systems without Debian's tools skip the test instead of failing it.
    if (Capture("command -v dpkg-deb", out) != 0) GTEST_SKIP() << "dpkg-deb is not installed";
    ScratchDir dir;
    ASSERT_EQ(Capture(Quoted(VRK_CPACK_COMMAND) + " -G DEB --config " + Quoted(std::string(VRK_BUILD_DIR) + "/CPackConfig.cmake") +
                          " -B " + Quoted(dir.Path("pkg")),
                      out),
              0)
        << out;
    std::string deb;
    // The package's file name is not assumed; the extension alone picks it out.
    for (const auto& entry : fs::directory_iterator(dir.Path("pkg")))
        if (entry.path().extension() == ".deb") deb = entry.path().string();
    ASSERT_FALSE(deb.empty()) << out;

    ASSERT_EQ(Capture("dpkg-deb -c " + Quoted(deb), out), 0) << out;
    for (const char* name : {"./usr/bin/vrk", "./usr/share/applications/vrk.desktop",
                             "./usr/share/icons/hicolor/scalable/apps/vrk.svg",
                             "./usr/share/icons/hicolor/48x48/apps/vrk.png", "./usr/share/man/man1/vrk.1.gz",
                             "./usr/share/doc/vrk/copyright", "./usr/share/doc/vrk/changelog.Debian.gz",
                             "./usr/share/vrk/VRK.HLP", "./usr/share/vrk/CLIPBOOK/C.CBK",
                             "./usr/share/vrk/template/C.TPL"}) {
        SCOPED_TRACE(name);
        // The leading blank and the line break hold the match to a complete path at the end of a
        // listing line.
        EXPECT_TRUE(Has(out, std::string(" ") + name + "\n"));
    }

    // From here on out holds the control fields instead of the listing, and the dependency checks
    // at the end still read it. That is why the changelog gets a string of its own.
    ASSERT_EQ(Capture("dpkg-deb -f " + Quoted(deb) + " Package Version Maintainer Depends", out), 0) << out;
    EXPECT_TRUE(Has(out, "Package: vrk\n")) << out;
    EXPECT_TRUE(Has(out, "Maintainer: VRK developers <dev@vrk.invalid>\n")) << out;
    // The changelog's newest entry is this version.
    const std::string version = std::string(VersionText) + "-1";
    EXPECT_TRUE(Has(out, "Version: " + version + "\n")) << out;
    std::string changelog;
    ASSERT_EQ(Capture("dpkg-deb --fsys-tarfile " + Quoted(deb) +
                          " | tar -xOf - ./usr/share/doc/vrk/changelog.Debian.gz | gzip -dc",
                      changelog),
              0)
        << changelog;
    // Searching backwards from position 0 can match only at the very start, so an entry further
    // down does not count.
    EXPECT_EQ(changelog.rfind("vrk (" + version + ") ", 0), 0u) << changelog;
    // Parts of names are enough: "nettle" is also found in "libnettle8", so a library's version
    // suffix does not matter.
    for (const char* dependency : {"libqt6widgets6", "nettle", "qt6-qpa-plugins", "fonts-liberation", "fonts-dejavu-core"}) {
        SCOPED_TRACE(dependency);
        EXPECT_TRUE(Has(out, dependency)) << out;
    }
}

}  // namespace
}  // namespace vrk::test
