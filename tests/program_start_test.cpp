// Starting programs the way the compiler commands do: no shell, the
// output into a file, the child's own session, the failures by errno.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <future>
#include <thread>
#include <string>
#include <vector>

#include "platform/process.h"
#include "tests/scratch_dir.h"

namespace vrk {
namespace {

using namespace std::chrono_literals;

// Starts a program with its output in a file and waits for its end.
struct Finished {
    ProgramStart start;
    // Keeps its initial value when the program did not start.
    ProgramEnd end;
    std::string output;
};

// Turns the callback of SpawnProgram into a blocking call. The promise is a local captured by
// reference, so the function must not return while the callback is outstanding: even after a
// timeout of wait_for, done.get() goes on waiting. When pid is 0 there is no end to wait for. The
// output is read last, once the program has finished writing.
Finished RunToEnd(const ScratchDir& dir, const std::vector<std::string>& argv) {
    Finished r;
    const int fd = OpenOutputFile(dir.Path("out.txt"), "");
    EXPECT_GE(fd, 0);
    std::promise<ProgramEnd> ended;
    auto done = ended.get_future();
    r.start = SpawnProgram(argv, fd, [&ended](const ProgramEnd& e) { ended.set_value(e); });
    ::close(fd);
    if (r.start.pid > 0) {
        EXPECT_EQ(done.wait_for(30s), std::future_status::ready);
        r.end = done.get();
    }
    r.output = dir.Read("out.txt");
    return r;
}

bool Exists(const std::string& path) {
    struct stat st;
    // lstat looks at the name itself, so a link counts as existing even when its target is
    // missing.
    return ::lstat(path.c_str(), &st) == 0;
}

std::string Script(const ScratchDir& dir, const std::string& name, const std::string& body, mode_t mode) {
    const std::string path = dir.Write(name, body);
    ::chmod(path.c_str(), mode);
    return path;
}

TEST(SpawnProgramTest, StartFailuresGiveTheSystemsReason) {
    ScratchDir dir;
    const std::string plain = Script(dir, "plain", "echo never\n", 0644);
    // Executable but without an interpreter line. A shell would run it and create "made", which
    // the last check of this test looks for.
    const std::string noShebang = Script(dir, "noshebang", "touch " + dir.Path("made") + "\n", 0755);
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{"vrk-no-such-compiler"}, ENOENT},
        {{dir.Path("missing")}, ENOENT},
        {{plain}, EACCES},
        {{noShebang}, ENOEXEC},  // never handed to a shell
        {{""}, ENOENT},
    };
    for (const auto& [argv, error] : cases) {
        // No output file and no callback are given; a failed start is reported through pid 0 and
        // the errno value alone.
        const ProgramStart s = SpawnProgram(argv, -1, nullptr);
        EXPECT_EQ(s.pid, 0) << argv[0];
        EXPECT_EQ(s.error, error) << argv[0];
    }
    EXPECT_FALSE(Exists(dir.Path("made")));
}

TEST(SpawnProgramTest, ArgumentsArriveAsGivenAndOutputGoesToTheFile) {
    ScratchDir dir;
    const std::string show =
        Script(dir, "show", "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done\necho err >&2\nexit 3\n",
               0755);
    // Blanks, a semicolon and $(id) would all be changed by a shell. The \xFC is an umlaut in
    // Latin-1 and arrives as the two UTF-8 bytes C3 BC.
    const Finished r = RunToEnd(dir, {show, "a b", "x;touch " + dir.Path("made"), "$(id)", "j\xFCrgen.c"});
    ASSERT_GT(r.start.pid, 0);
    EXPECT_EQ(r.end.code, 3);
    EXPECT_EQ(r.end.signal, 0);
    // The umlaut reaches the program in the host's encoding.
    EXPECT_EQ(r.output, "[a b]\n[x;touch " + dir.Path("made") + "]\n[$(id)]\n[j\xC3\xBCrgen.c]\nerr\n");
    EXPECT_FALSE(Exists(dir.Path("made")));
}

TEST(SpawnProgramTest, ChildHasNullInputOwnSessionAndNoOtherFiles) {
    ScratchDir dir;
    // A descriptor of ours without close-on-exec must not reach the child.
    const int leak = ::open(dir.Path("leak").c_str(), O_WRONLY | O_CREAT, 0600);
    // A number below 3 would be one of the standard descriptors, which the child has anyway, and
    // would prove nothing.
    ASSERT_GE(leak, 3);
    // With null input, read fails and prints nothing, so the descriptor list is the first line.
    // Field 6 of the stat file is the session id; cutting at blanks works because the script's
    // name contains none.
    const std::string probe = Script(dir, "probe",
                                     "#!/bin/sh\n"
                                     "read line && echo read \"$line\"\n"
                                     "ls /proc/self/fd | sort -n | tr '\\n' ' '; echo\n"
                                     "cut -d' ' -f6 /proc/$$/stat\n"
                                     "echo $$\n",
                                     0755);
    const Finished r = RunToEnd(dir, {probe});
    ::close(leak);
    ASSERT_GT(r.start.pid, 0);
    // Nothing to read; only 0, 1, 2 and the descriptor ls reads with.
    EXPECT_EQ(r.output.find("read"), std::string::npos) << r.output;
    const std::size_t nl = r.output.find('\n');
    const std::string fds = r.output.substr(0, nl);
    // tr turns the newline after each number into a blank, hence the blank at the end.
    EXPECT_TRUE(fds == "0 1 2 3 " || fds == "0 1 2 ") << fds;
    // Its session is its own: the session id is its pid.
    const std::string rest = r.output.substr(nl + 1);
    const std::size_t nl2 = rest.find('\n');
    // The line after the descriptors is the session id; it equals the pid when the child leads a
    // session of its own.
    EXPECT_EQ(rest.substr(0, nl2), std::to_string(r.start.pid)) << rest;
}

TEST(SpawnProgramTest, EndingTheGroupStopsAProgramThatIgnoresTerm) {
    ScratchDir dir;
    // An ignored signal stays ignored in the sleep processes the script starts, so TERM ends none
    // of them.
    const std::string hang = Script(dir, "hang", "#!/bin/sh\ntrap '' TERM\nwhile :; do sleep 1; done\n", 0755);
    std::promise<ProgramEnd> ended;
    auto done = ended.get_future();
    const ProgramStart s = SpawnProgram({hang}, -1, [&ended](const ProgramEnd& e) { ended.set_value(e); });
    ASSERT_GT(s.pid, 0);
    std::this_thread::sleep_for(200ms);  // let it set its trap
    EndProgramGroup(s.pid);
    ASSERT_EQ(done.wait_for(30s), std::future_status::ready);
    // The program can only have ended by KILL, so EndProgramGroup went on after TERM had no
    // effect.
    EXPECT_EQ(done.get().signal, SIGKILL);
}

TEST(OutputFileTest, NeverTheSourceNorAnythingButARegularFile) {
    ScratchDir dir;
    const std::string source = dir.Write("demo.c", "int main;\n");
    ASSERT_EQ(::link(source.c_str(), dir.Path("hard.c").c_str()), 0);
    ASSERT_EQ(::symlink(dir.Path("elsewhere").c_str(), dir.Path("link.txt").c_str()), 0);
    ASSERT_EQ(::mkfifo(dir.Path("fifo").c_str(), 0600), 0);
    ASSERT_EQ(::mkdir(dir.Path("sub").c_str(), 0700), 0);
    // The first two differ from the source only in case, and hard.c is the same file under another
    // name. Opening link.txt could create its missing target, and a plain open of a fifo for
    // writing would block without a reader. The last one has no parent directory.
    for (const std::string name : {"demo.C", "DEMO.c", "hard.c", "link.txt", "fifo", "sub", "nodir/x.err"}) {
        const int fd = OpenOutputFile(dir.Path(name), source);
        EXPECT_LT(fd, 0) << name;
        if (fd >= 0) ::close(fd);
    }
    // Emptying any of the refused names that lead to the source would have shown here.
    EXPECT_EQ(dir.Read("demo.c"), "int main;\n");
    EXPECT_FALSE(Exists(dir.Path("elsewhere")));
    // An old protocol is emptied, a missing one made.
    dir.Write("demo.err", "old messages\n");
    for (const std::string name : {"demo.err", "new.err"}) {
        const int fd = OpenOutputFile(dir.Path(name), source);
        ASSERT_GE(fd, 0) << name;
        ::close(fd);
        EXPECT_EQ(dir.Read(name), "") << name;
    }
}

}  // namespace
}  // namespace vrk
