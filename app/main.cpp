// The program: vrk [--script FILE] [switches] [file]
#include <QApplication>
#include <QStyleFactory>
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
    bool bad = false;
};

Options ParseArguments(int argc, char** argv) {
    Options o;
    std::vector<std::string> words;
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
        std::string ansi;
        if (!vrk::Utf8ToAnsi(arg, ansi)) {
            std::fprintf(stderr, "vrk: \"%s\" holds characters the Windows character set lacks; left out\n",
                         arg.c_str());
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
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) return {};
    const std::string json =
        "{\"windowFrameMargins\": false, \"screens\": [{\"name\": \"VRK\", \"x\": 0, \"y\": 0, "
        "\"width\": 1024, \"height\": 768, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}";
    const bool ok = write(fd, json.data(), json.size()) == static_cast<ssize_t>(json.size());
    close(fd);
    if (!ok) {
        unlink(name.data());
        return {};
    }
    return name.data();
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseArguments(argc, argv);
    if (options.bad) return 2;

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
    return vrk::RunProgram(app, options.commandLine);
}
