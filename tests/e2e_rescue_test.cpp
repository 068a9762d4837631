// The emergency save on the real program: a signal sent to a running
// script-mode process keeps the modified text in a rescue file and ends
// the program with 128 + the signal's number; the next start offers the
// file once.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "tests/scratch_dir.h"
#include "tests/script_runner.h"

namespace vrk::test {
namespace {

namespace fs = std::filesystem;

// The names of the files a directory holds, sorted; none when it is missing.
std::vector<std::string> Names(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Starts the script, waits for its first dump (the program then waits in
// the state the script set up) and sends the signal.
ScriptRun SignalAfterFirstDump(const std::vector<std::string>& lines, int signal, const ScriptOptions& options) {
    RunningScript running = LaunchScript(lines, options);
    EXPECT_TRUE(running.WaitForOutput("\"lines\"")) << "the program ended before its first dump";
    EXPECT_TRUE(running.Signal(signal));
    return running.Finish();
}

TEST(Rescue, SigtermKeepsTheTypedTextAndTheNextStartOffersItOnce) {
    ScratchDir state, tmp;
    ScriptOptions options;
    options.env["XDG_STATE_HOME"] = state.Dir();
    options.env["TMPDIR"] = tmp.Dir();  // where the scratch files are made
    const std::string rescueDir = state.Path("vrk/rescue");
    const std::string file = rescueDir + "/unbenannt-20260504-030201.txt";

    const ScriptRun first =
        SignalAfterFirstDump({"now 2026-05-04 03:02:01", "type abc", "dump", "wait 30000"}, SIGTERM, options);
    ASSERT_EQ(first.exitCode, 143) << first.err;
    EXPECT_EQ(Names(rescueDir), std::vector<std::string>{"unbenannt-20260504-030201.txt"});
    EXPECT_EQ(ReadFileBytes(file).substr(0, 3), "abc");
    EXPECT_NE(first.err.find("the text is kept in " + file), std::string::npos) << first.err;
    struct stat st {};
    ASSERT_EQ(::stat(rescueDir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(Names(tmp.Dir()), std::vector<std::string>{}) << "the scratch files are deleted";
    EXPECT_EQ(Names(first.runtimeDir + "/vrk"), std::vector<std::string>{}) << "no entry among the running instances";

    // The next start asks; "&Ja" opens the rescued text.
    const ScriptRun second = RunScript({"dump", "click \"&Ja\"", "dump"}, options);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    ASSERT_EQ(second.dumps.size(), 2u) << second.out;
    const JsonValue& question = second.dumps[0]["dialog"];
    ASSERT_FALSE(question.IsNull());
    EXPECT_EQ(question["title"].Str(), "VRK 0.9724: Meldung");
    const JsonValue& opened = second.dumps[1];
    ASSERT_EQ(opened["messages"].size(), 1u);
    const JsonValue& asked = opened["messages"][0];
    EXPECT_EQ(asked["kind"].Int(), 4);
    EXPECT_EQ(asked["lines"].Strings(), (std::vector<std::string>{"VRK wurde beendet, ohne den Text zu sichern.",
                                                                  "Er liegt in", file, "Jetzt \xC3\xB6" "ffnen?"}));
    EXPECT_EQ(asked["buttons"].Strings(), (std::vector<std::string>{"&Ja", "&Nein"}));
    EXPECT_EQ(asked["answer"].Int(), 1);
    EXPECT_EQ(opened["lines"].Strings(), std::vector<std::string>{"abc"});
    EXPECT_EQ(opened["CurrentFileName"].Str(), file);
    EXPECT_FALSE(opened["TextModified"].Bool());

    // A third start does not ask again; the file stays.
    const ScriptRun third = RunScript({"dump"}, options);
    ASSERT_EQ(third.exitCode, 0) << third.err;
    ASSERT_EQ(third.dumps.size(), 1u) << third.out;
    EXPECT_TRUE(third.dumps[0]["dialog"].IsNull());
    EXPECT_TRUE(third.dumps[0]["messages"].items.empty());
    EXPECT_EQ(ReadFileBytes(file).substr(0, 3), "abc");
}

TEST(Rescue, EverySignalIsHandledWhereverTheProgramWaits) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        int signal;
        bool kept;
        bool dialogOpen = false;
    };
    const Case cases[] = {
        {"Ctrl+C in the main loop", {"type xyz", "dump", "wait 30000"}, SIGINT, true},
        // A modified text asks before the open dialog: the question is open.
        {"a closed terminal with a message box open", {"type xyz", "cmd 102", "dump", "wait 30000"}, SIGHUP, true, true},
        {"a logout with the text unmodified", {"dump", "wait 30000"}, SIGTERM, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir state;
        ScriptOptions options;
        options.env["XDG_STATE_HOME"] = state.Dir();
        const ScriptRun run = SignalAfterFirstDump(c.lines, c.signal, options);
        EXPECT_EQ(run.exitCode, 128 + c.signal) << run.err;
        const std::vector<std::string> kept = Names(state.Path("vrk/rescue"));
        if (!c.kept) {
            EXPECT_TRUE(kept.empty());
            continue;
        }
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ReadFileBytes(state.Path("vrk/rescue/" + kept[0])).substr(0, 3), "xyz");
        ASSERT_EQ(run.dumps.size(), 1u);
        EXPECT_EQ(run.dumps[0]["dialog"].IsNull(), !c.dialogOpen);
    }
}

// A signal that comes while a long replace runs waits for it: the
// program ends with the whole text replaced in the rescue file.
TEST(Rescue, SigtermDuringALongReplaceKeepsTheFinishedText) {
    ScratchDir state, marks;
    ScriptOptions options;
    options.env["XDG_STATE_HOME"] = state.Dir();
    // 16300 lines of 300 "a": about five million replacements, a second
    // or more of work.
    std::string line;
    for (int i = 0; i < 300; ++i) line += i ? " a" : "a";
    std::string text;
    for (int i = 0; i < 16300; ++i) text += line + "\r\n";
    options.workFiles["lang.txt"] = text;
    options.args = {"lang.txt"};
    const std::string started = marks.Path("started");
    RunningScript running = LaunchScript({"cmd 212", "set edit:1 a", "set edit:2 b", "click \"&sofort Ersetzen\"",
                                          "write " + started + " x", "click \"&OK\"", "dump", "click \"&OK\""},
                                         options);
    // The mark is written just before the dialog's OK starts the run.
    while (!fs::exists(started)) {
        ASSERT_TRUE(running.Signal(0)) << "the program ended before the replace";
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    ASSERT_TRUE(running.Signal(SIGTERM));
    const ScriptRun run = running.Finish();
    ASSERT_EQ(run.exitCode, 143) << run.err;
    EXPECT_TRUE(run.dumps.empty()) << "nothing after the replace ran";
    const std::vector<std::string> kept = Names(state.Path("vrk/rescue"));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].substr(0, 9), "lang.txt-");
    std::string replaced = text;
    std::replace(replaced.begin(), replaced.end(), 'a', 'b');
    EXPECT_TRUE(ReadFileBytes(state.Path("vrk/rescue/" + kept[0])) == replaced) << "every occurrence replaced";
}

// The rescue directory through the real program, as a user's machine may
// have it: the file and the directory are the user's alone whatever the
// umask, a directory open to everyone is closed, a link in the
// directory's place is not used and a dangling one at the name is passed
// over.
TEST(Rescue, TheRescueDirectoryAndFileAreTheUsersAlone) {
    const std::string first = "unbenannt-20260504-030201.txt";
    struct Case {
        const char* what;
        std::function<void(const ScratchDir&)> prepare;
        std::string kept;  // "" for none
    };
    const Case cases[] = {
        {"a new directory under umask 022", [](const ScratchDir&) {}, first},
        {"a rescue directory open to everyone",
         [](const ScratchDir& d) {
             fs::create_directories(d.Path("state/vrk/rescue"));
             fs::permissions(d.Path("state/vrk/rescue"), fs::perms::all);
         },
         first},
        {"a symbolic link as the rescue directory",
         [](const ScratchDir& d) {
             fs::create_directories(d.Path("elsewhere"));
             fs::create_directories(d.Path("state/vrk"));
             fs::create_directory_symlink(d.Path("elsewhere"), d.Path("state/vrk/rescue"));
         },
         ""},
        {"a dangling symbolic link at the name",
         [&first](const ScratchDir& d) {
             fs::create_directories(d.Path("state/vrk/rescue"));
             fs::create_symlink(d.Path("ziel.txt"), d.Path("state/vrk/rescue/" + first));
         },
         "unbenannt-20260504-030201-2.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir d;
        const mode_t oldMask = ::umask(022);
        c.prepare(d);
        ScriptOptions options;
        options.env["XDG_STATE_HOME"] = d.Path("state");
        const ScriptRun run =
            SignalAfterFirstDump({"now 2026-05-04 03:02:01", "type abc", "dump", "wait 30000"}, SIGTERM, options);
        ::umask(oldMask);
        ASSERT_EQ(run.exitCode, 143) << run.err;
        const std::string dir = d.Path("state/vrk/rescue");
        EXPECT_FALSE(fs::exists(d.Path("ziel.txt"))) << "a link was followed";
        EXPECT_TRUE(Names(d.Path("elsewhere")).empty());
        if (c.kept.empty()) {
            EXPECT_NE(run.err.find("the text could not be kept in " + dir), std::string::npos) << run.err;
            continue;
        }
        EXPECT_NE(run.err.find("the text is kept in " + dir + "/" + c.kept), std::string::npos) << run.err;
        EXPECT_EQ(ReadFileBytes(dir + "/" + c.kept).substr(0, 3), "abc");
        for (const std::string& name : {d.Path("state/vrk"), dir, dir + "/" + c.kept}) {
            SCOPED_TRACE(name);
            struct stat st {};
            ASSERT_EQ(::lstat(name.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, name.ends_with(".txt") ? 0600u : 0700u);
        }
    }
}

}  // namespace
}  // namespace vrk::test
