// The program in a real X window, as a user on a Linux desktop meets it:
// an X server of its own (Xvfb), the user's mouse and keys from xdotool,
// other programs' clipboard and primary selection through xclip. Skipped
// where Xvfb, xdotool or xclip is not installed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/script_runner.h"

namespace vrk::test {
namespace {

// Standard output of a shell command line (standard error dropped).
std::string Output(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe) return out;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    ::pclose(pipe);
    return out;
}

bool Installed(const char* tool) { return !Output(std::string("command -v ") + tool).empty(); }

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// 60 lines "Zeile N"; line 2 is 300 characters long, line 3 holds umlauts
// (the file is UTF-8).
std::string LongText() {
    std::string text;
    for (int n = 1; n <= 60; ++n) {
        if (n == 2)
            text += std::string(300, 'x');
        else if (n == 3)
            text += "gr\xC3\xBC\xC3\x9F" "e";
        else
            text += "Zeile " + std::to_string(n);
        text += "\n";
    }
    return text;
}

class Desktop : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        missing_.clear();
        for (const char* tool : {"Xvfb", "xdotool", "xclip"})
            if (!Installed(tool)) missing_ += std::string(missing_.empty() ? "" : ", ") + tool;
        if (!missing_.empty()) return;
        // The server names its display on the pipe once it takes connections.
        int fds[2];
        if (::pipe(fds) != 0) return;
        server_ = ::fork();
        if (server_ == 0) {
            ::close(fds[0]);
            const int devnull = ::open("/dev/null", O_WRONLY);
            ::dup2(devnull, 1);
            ::dup2(devnull, 2);
            const std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
                     "tcp", "-noreset", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (::poll(&p, 1, 10000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    static void TearDownTestSuite() {
        if (server_ > 0) {
            ::kill(server_, SIGTERM);
            int status = 0;
            ::waitpid(server_, &status, 0);
        }
        server_ = -1;
        display_.clear();
    }

    void SetUp() override {
        if (!missing_.empty()) GTEST_SKIP() << "not installed: " << missing_;
        if (display_.empty()) GTEST_SKIP() << "Xvfb did not start";
    }
    void TearDown() override {
        if (program_) {
            program_->Signal(SIGTERM);
            program_->Finish();
        }
    }

    // A command line run against the test's display.
    std::string On(const std::string& command) const { return Output("DISPLAY=" + display_ + " " + command); }
    // Starts the editor on the file and waits for its window, then gives
    // it the focus and the first click (the one that activates a window
    // moves nothing).
    void Start(const std::string& text) {
        ScriptOptions options;
        options.workFiles = {{"lang.txt", text}};
        options.env["DISPLAY"] = display_;
        options.env["QT_QPA_PLATFORM"] = "xcb";
        options.unsetEnv = {"WAYLAND_DISPLAY"};
        program_ = std::make_unique<RunningScript>(LaunchProgram({"lang.txt"}, options));
        const std::string pid = std::to_string(program_->Pid());
        const std::vector<std::string> found =
            Lines(On("timeout 30 xdotool search --all --sync --onlyvisible --pid " + pid + " --name 'lang[.]txt'"));
        ASSERT_FALSE(found.empty()) << "no window";
        window_ = found[0];
        On("xdotool windowfocus --sync " + window_);
        Click(19, 400);
    }
    // xdotool actions at points of the window.
    void Xdo(const std::string& actions) const { On("xdotool " + actions); }
    void MoveTo(int x, int y) const {
        Xdo("mousemove --window " + window_ + " " + std::to_string(x) + " " + std::to_string(y));
    }
    void Click(int x, int y, int button = 1) const {
        MoveTo(x, y);
        Xdo("click " + std::to_string(button));
    }
    // Keys go to the focused window, as from the keyboard.
    void Keys(const std::string& keys) const { Xdo("key " + keys); }
    // What xclip reads, once it is what is expected (or after 10 s).
    std::string ReadBack(const std::string& args, const std::string& expected) const {
        std::string got;
        for (int i = 0; i < 100; ++i) {
            got = On("xclip -o " + args);
            if (got == expected) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return got;
    }
    // The whole text as Copy hands it to other programs.
    std::string WholeText(const std::string& expected) const {
        Keys("ctrl+a ctrl+c");
        return ReadBack("-selection clipboard", expected);
    }
    // Another program takes the clipboard or the primary selection.
    void OtherProgramOffers(const std::string& selection, const std::string& text) const {
        On("sh -c 'printf \"" + text + "\" | xclip -i -selection " + selection + " >/dev/null 2>&1'");
    }

    static std::string missing_;
    static std::string display_;
    static pid_t server_;
    std::unique_ptr<RunningScript> program_;
    std::string window_;
};

std::string Desktop::missing_;
std::string Desktop::display_;
pid_t Desktop::server_ = -1;

// The text with the lines of LongText, and a text changed in one line.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}
std::vector<std::string> LongLines() { return Lines(LongText()); }

TEST_F(Desktop, TheWheelScrollsTheView) {
    Start(LongText());
    // The line a click at this point reaches, before and after a notch
    // towards the user: the view moved by three lines.
    Keys("ctrl+Home");
    Click(19, 400);
    Keys("shift+Down ctrl+c");
    std::string got;
    int line = 0;
    for (int i = 0; i < 100 && !line; ++i) {
        if (i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        got = On("xclip -o -selection clipboard");
        if (got.rfind("Zeile ", 0) == 0) line = std::stoi(got.substr(6));
    }
    ASSERT_GE(line, 4) << got;
    ASSERT_LE(line, 50) << got;
    MoveTo(300, 300);
    Xdo("click 5");
    Click(19, 400);
    Keys("shift+Down ctrl+c");
    const std::string below = "Zeile " + std::to_string(line + 3);
    EXPECT_EQ(ReadBack("-selection clipboard", below), below);
    // A notch away from the user keeps the block marked.
    Keys("shift+Right shift+Right");
    Xdo("click 4");
    Keys("ctrl+c");
    EXPECT_EQ(ReadBack("-selection clipboard", "Ze"), "Ze");
    // Tilted to the right: eight columns; the cursor keeps its place in
    // the window and types after the end of its line.
    Keys("ctrl+Home");
    Xdo("click 7");
    Keys("X");
    // Shift with the wheel turned away from the user: back to the left.
    Xdo("keydown shift click 4 keyup shift");
    Keys("Y");
    std::vector<std::string> want = LongLines();
    want[0] = "ZYeile 1 X";
    EXPECT_EQ(WholeText(Joined(want)), Joined(want));
}

TEST_F(Desktop, CopyReachesOtherProgramsAndAColumnBlockComesBackWhole) {
    Start(LongText());
    // A column block of two columns over two lines, dragged.
    MoveTo(19, 400);
    Xdo("mousedown 1");
    MoveTo(19, 401);
    MoveTo(19, 402);
    MoveTo(27, 416);
    Xdo("mouseup 1");
    Keys("ctrl+c");
    const std::string block = ReadBack("-selection clipboard -t UTF8_STRING", "Ze\nZe\n");
    EXPECT_EQ(block, "Ze\nZe\n");
    EXPECT_EQ(ReadBack("-selection clipboard -t STRING", block), block);
    EXPECT_EQ(ReadBack("-selection clipboard -t text/plain\\;charset=utf-8", block), block);
    // Pasted here it keeps its shape: two lines, no empty one after them.
    Keys("ctrl+End ctrl+v");
    std::vector<std::string> want = LongLines();
    want.insert(want.begin() + 59, {"Ze", "Ze"});
    // Another program's text takes its place.
    OtherProgramOffers("clipboard", "von\\nxclip");
    Keys("ctrl+v");
    want.insert(want.begin() + 59, {"von", "xclip"});
    // The umlauts reach the other program as UTF-8, and as Latin-1 where
    // it asks for STRING.
    EXPECT_EQ(WholeText(Joined(want)), Joined(want));
    std::string latin1 = Joined(want);
    latin1.replace(latin1.find("gr\xC3\xBC\xC3\x9F" "e"), 7, "gr\xFC\xDF" "e");
    EXPECT_EQ(ReadBack("-selection clipboard -t STRING", latin1), latin1);
}

TEST_F(Desktop, TheMarkedBlockIsThePrimarySelectionAndAMiddleClickPastes) {
    Start(LongText());
    Keys("ctrl+Home shift+Right shift+Right shift+Right shift+Right shift+Right");
    EXPECT_EQ(ReadBack("-selection primary", "Zeile"), "Zeile");
    // A middle click types it at the point, and leaves the block's text.
    Click(19, 400, 2);
    const std::vector<std::string> before = LongLines();
    int line = 0;  // the line clicked on
    std::string all;
    Keys("ctrl+a ctrl+c");
    for (int i = 0; i < 100 && !line; ++i) {
        if (i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        all = On("xclip -o -selection clipboard");
        const std::vector<std::string> lines = Lines(all);
        for (std::size_t n = 0; n < lines.size() && n < before.size(); ++n)
            if (lines[n] == "Zeile" + before[n]) line = static_cast<int>(n) + 1;
    }
    ASSERT_NE(line, 0) << all;
    // Another program's selection.
    OtherProgramOffers("primary", "fremd");
    Click(19, 400, 2);
    std::vector<std::string> want = before;
    want[line - 1] = "fremdZeile" + before[line - 1];
    all = WholeText(Joined(want));
    EXPECT_EQ(all, Joined(want));
    // The whole text is the primary selection now.
    EXPECT_EQ(ReadBack("-selection primary", all), all);
}

}  // namespace
}  // namespace vrk::test
