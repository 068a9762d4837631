#include "platform/process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace vrk {
namespace {

TEST(SplitCommandWordsTest, BlanksSeparateQuotesGroup) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"tcc -c brief.c", {"tcc", "-c", "brief.c"}},
        {"  viewer   \"/home/anna/mein brief.txt\"  ", {"viewer", "/home/anna/mein brief.txt"}},
        {"a\"b c\"d", {"ab cd"}},
        {"run \"\" x", {"run", "", "x"}},
        {"tab\tseparated", {"tab", "separated"}},
        {"   ", {}},
        {"", {}},
    };
    for (const auto& [line, words] : cases) EXPECT_EQ(SplitCommandWords(line), words) << line;
}

TEST(StartProgramTest, StartsWithoutAShell) {
    EXPECT_TRUE(StartProgram({"true"}));
    EXPECT_FALSE(StartProgram({"vrk-no-such-program-here"}));
    EXPECT_FALSE(StartProgram({}));
    // A command line is not handed to a shell: the whole text is taken as
    // the name of a program, which does not exist.
    char dir[] = "/tmp/vrk-start-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    const std::string marker = std::string(dir) + "/made";
    EXPECT_FALSE(StartProgram({"touch " + marker}));
    EXPECT_FALSE(StartProgram({"true;touch", marker}));
    struct stat st;
    EXPECT_NE(::stat(marker.c_str(), &st), 0);
    ::rmdir(dir);
}

// The registry under a private runtime directory of the test.
class InstanceRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/vrk-runtime-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        runtime = tmpl;
        const char* old = std::getenv("XDG_RUNTIME_DIR");
        hadOld = old != nullptr;
        if (old) oldValue = old;
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    void TearDown() override {
        if (hadOld)
            ::setenv("XDG_RUNTIME_DIR", oldValue.c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
        ASSERT_EQ(std::system(("rm -rf '" + runtime + "'").c_str()), 0);
    }
    std::string runtime;
    bool hadOld = false;
    std::string oldValue;
};

TEST_F(InstanceRegistryTest, CountsLiveProcessesAndDropsStaleFiles) {
    pid_t child = 0;
    char sleepName[] = "sleep";
    char seconds[] = "30";
    char* args[] = {sleepName, seconds, nullptr};
    ASSERT_EQ(::posix_spawnp(&child, "sleep", nullptr, nullptr, args, environ), 0);
    {
        InstanceRegistry self;
        EXPECT_EQ(self.Count(), 1);
        const std::string dir = runtime + "/vrk";
        struct stat st;
        ASSERT_EQ(::stat(dir.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        // A live process registered by pid alone, and a stale file of a
        // process that has ended.
        std::ofstream(dir + "/" + std::to_string(child) + ".pid") << child << "\n";
        pid_t dead = 0;
        char trueName[] = "true";
        char* trueArgs[] = {trueName, nullptr};
        ASSERT_EQ(::posix_spawnp(&dead, "true", nullptr, nullptr, trueArgs, environ), 0);
        ::waitpid(dead, nullptr, 0);
        const std::string stale = dir + "/" + std::to_string(dead) + ".pid";
        std::ofstream(stale) << dead << "\n";
        EXPECT_EQ(self.Count(), 2);
        EXPECT_NE(::stat(stale.c_str(), &st), 0);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The registry's own file went with it; the killed one is dropped now.
    InstanceRegistry again;
    EXPECT_EQ(again.Count(), 1);
}

TEST_F(InstanceRegistryTest, DoesNotWriteThroughALink) {
    // Someone put a link where the directory belongs.
    char other[] = "/tmp/vrk-other-XXXXXX";
    ASSERT_NE(::mkdtemp(other), nullptr);
    ASSERT_EQ(::symlink(other, (runtime + "/vrk").c_str()), 0);
    {
        InstanceRegistry self;
        EXPECT_GE(self.Count(), 1);
        // Nothing was written through the link.
        EXPECT_EQ(::rmdir(other), 0);
    }
}

}  // namespace
}  // namespace vrk
