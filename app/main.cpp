// The program: vrk [--script FILE] [file] [switches], vrk --help, vrk --version
#include <QApplication>
#include <QStyleFactory>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/app.h"
#include "app/script_dump.h"
#include "app/startup.h"
#include "platform/charset.h"
#include "platform/qt/qt_host.h"

namespace {

struct Options {
    bool scripted = false;
    std::string scriptFile;
    std::string commandLine;  // cp1252, the words joined by blanks
    bool wholeFileName = false;  // one argument: a file name with its blanks, unless a switch
    bool bad = false;
    bool help = false, version = false, unknownOption = false;
};

constexpr const char* Usage =
    "Usage: vrk [TEXTFILE] [SWITCH...]\n"
    "       vrk --script FILE [TEXTFILE] [SWITCH...]\n"
    "       vrk --help | --version\n"
    "\n"
    "VRK, a small, fast programmer's text editor. TEXTFILE is loaded at start, or\n"
    "names a new text when it does not exist yet (the first save creates it); a\n"
    "name with blanks is taken whole when it is the only argument.\n"
    "\n"
    "Switches (upper or lower case):\n"
    "  /C        no clipboard: Cut, Copy and Paste are disabled\n"
    "  /E        no special options, phrases or refresh\n"
    "  /F        keep the window maximized\n"
    "  /H        no help\n"
    "  /I        do not write the settings file\n"
    "  /L        no loading of other files\n"
    "  /N        no new text\n"
    "  /P        no printing\n"
    "  /S        no saving (and no backups)\n"
    "  /S1       as /S, but Save (F2) stays\n"
    "  /Y        no syntax highlighting\n"
    "  /D1, /D2  print TEXTFILE with / without line numbers, then quit\n"
    "  /U0, /U1, /U2\n"
    "            clipboard mode: the own clipboard only; the own clipboard,\n"
    "            Paste preferring the system clipboard's text; the system\n"
    "            clipboard only\n"
    "  /Q        only one instance may run\n"
    "  /ZN       line width N (20..32000), lines wrap at it\n"
    "\n"
    "Options:\n"
    "  --script FILE  carry out the actions in FILE, one per line, on an\n"
    "                 offscreen screen (no display needed)\n"
    "  --help         show this help and exit\n"
    "  --version      show the version and exit\n"
    "\n"
    "See vrk(1) for the files VRK uses and the script actions.\n";

Options ParseArguments(int argc, char** argv) {
    Options o;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--script") {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "vrk: --script needs a file name\n");
                o.bad = true;
                return o;
            }
            o.scripted = true;
            o.scriptFile = argv[++i];
            continue;
        }
        if (arg == "--help") {
            o.help = true;
            return o;
        }
        if (arg == "--version") {
            o.version = true;
            return o;
        }
        if (arg.rfind("--", 0) == 0) {
            std::fprintf(stderr, "vrk: unknown option %s\n", arg.c_str());
            o.unknownOption = true;
            return o;
        }
        args.push_back(arg);
    }
    // As a desktop starts the program with a file: the argument is the name,
    // whether or not the file exists yet (the command line tells a switch).
    o.wholeFileName = args.size() == 1;
    std::vector<std::string> words;
    for (const std::string& arg : args) {
        std::string ansi;
        if (!vrk::Utf8ToAnsi(arg, ansi)) {
            std::fprintf(stderr, "vrk: \"%s\" holds characters the Windows character set lacks; left out\n",
                         arg.c_str());
            o.wholeFileName = false;
            continue;
        }
        words.push_back(ansi);
    }
    for (const std::string& w : words) {
        if (!o.commandLine.empty()) o.commandLine += ' ';
        o.commandLine += w;
    }
    return o;
}

// An empty file gives no lines but still returns true; false means that the file could not be
// opened. A last line without a line end counts as well.
bool ReadLines(const std::string& file, std::vector<std::string>& lines) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return true;
}

// The offscreen screen of script mode: 1024 x 768 at 96 dpi, whatever the
// machine has.
std::string WriteScreenConfig() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vrk-screen-XXXXXX";
    // mkstemp writes the final name over the X characters, so it needs a buffer it may change,
    // ended by a zero byte.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) return {};
    const std::string json =
        "{\"windowFrameMargins\": false, \"screens\": [{\"name\": \"VRK\", \"x\": 0, \"y\": 0, "
        "\"width\": 1024, \"height\": 768, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}";
    // A short write counts as a failure, since Qt would then be given a broken configuration. The
    // half-written file is removed and the caller gets an empty name.
    const bool ok = write(fd, json.data(), json.size()) == static_cast<ssize_t>(json.size());
    close(fd);
    if (!ok) {
        unlink(name.data());
        return {};
    }
    // The file stays on disk; the caller has to delete it once Qt has read it.
    return name.data();
}

}  // namespace

int main(int argc, char** argv) {
    // A file-size limit (ulimit -f) must not end the program in the middle
    // of a save: the write then fails with EFBIG, and the save says so and
    // leaves the file as it was. Started programs get the default back.
    std::signal(SIGXFSZ, SIG_IGN);
    const Options options = ParseArguments(argc, argv);
    if (options.bad) return 2;
    // Answered before any window system is asked for.
    if (options.help) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (options.version) {
        std::printf("VRK %s\n", VRK_VERSION);
        return 0;
    }
    if (options.unknownOption) {
        std::fputs(Usage, stderr);
        return 2;
    }

    std::vector<std::string> script;
    std::string screenConfig;
    if (options.scripted) {
        if (!ReadLines(options.scriptFile, script)) {
            std::fprintf(stderr, "vrk: cannot read the script %s\n", options.scriptFile.c_str());
            return 2;
        }
        // Set before the application exists; needs no display.
        screenConfig = WriteScreenConfig();
        const std::string platform = screenConfig.empty() ? "offscreen" : "offscreen:configfile=" + screenConfig;
        setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
        unsetenv("QT_SCALE_FACTOR");
        unsetenv("QT_SCREEN_SCALE_FACTORS");
        unsetenv("QT_FONT_DPI");
    }

    // Qt sees only the program name: the switches are the editor's.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication qtApp(qtArgc, qtArgv);
    if (!screenConfig.empty()) unlink(screenConfig.c_str());
    QApplication::setApplicationName(QStringLiteral("VRK"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    vrk::QtHost host(options.scripted);
    vrk::App app(host);
    if (options.scripted) {
        host.StartScript(
            std::move(script), [&app](vrk::JsonWriter& out) { vrk::WriteAppState(app, out); },
            [&app] { vrk::CleanUpBeforeExit(app); });
    }
    return vrk::RunProgram(app, options.commandLine, options.wholeFileName);
}
