#include "app/command_line.h"

#include <algorithm>

#include "app/app.h"
#include "app/environment.h"
#include "app/menu_state.h"
#include "files/open_commands.h"
#include "platform/files.h"
#include "text/ansi_case.h"
#include "text/editor_view.h"

namespace vrk {

namespace {

// The integer part of the number a text starts with (sign and digits;
// the rest is ignored); 0 when it starts with none. Saturates instead of
// overflowing.
long long LeadingNumber(const std::string& s) {
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    long long n = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        n = n * 10 + (s[i] - '0');
        if (n > 1000000000LL) n = 1000000000LL;
    }
    return negative ? -n : n;
}

// "/Z" followed by the line width. A path that merely starts with "/z"
// (this host's absolute names start with "/") is not the switch.
bool IsLineWidthSwitch(App& app, const std::string& word, const std::string& upper) {
    if (upper.rfind("/Z", 0) != 0) return false;
    if (upper.find('/', 2) != std::string::npos) return false;
    return !FileExists(app, word);
}

void ApplySwitch(App& app, const std::string& word) {
    const std::string w = UpperCaseAnsi(word);
    SwitchFlags& f = app.flags;
    Settings& s = app.settings;
    if (w == "/C") f.NoClipboard = true;
    if (w == "/E") f.NoSpecialOptions = true;
    if (w == "/F") f.KeepMaximized = true;
    if (w == "/H") f.NoHelp = true;
    if (w == "/I") f.NoSettingsWrite = true;
    if (w == "/L") f.NoLoading = true;
    if (w == "/N") f.NoNewText = true;
    if (w == "/P") f.NoPrinting = true;
    if (w == "/S") {
        f.NoSaving = true;
        s.BackUps = false;
    }
    if (w == "/S1") {
        f.SaveOnly = true;
        s.BackUps = false;
    }
    if (w == "/Y") {
        f.NoSyntax = true;
        s.SyntaxHighlightning = false;
    }
    if (w == "/D1") f.BatchPrint = "D1";
    if (w == "/D2") f.BatchPrint = "D2";
    for (int mode = 0; mode <= 2; ++mode) {
        if (w == "/U" + std::to_string(mode)) {
            s.ClipFormat = mode + 1;
            f.ClipFormatFixed = true;
        }
    }
    if (w == "/Q") {
        s.NurEinmalStarten = true;
        f.SingleInstanceFixed = true;
    }
    if (IsLineWidthSwitch(app, word, w)) {
        long long n = LeadingNumber(w.substr(2));
        n = std::clamp<long long>(n, TextStore::MinLineWidth, TextStore::MaxLineWidth);
        app.text.LineWidth = static_cast<int>(n);
        s.ZeilenUmbruchImmer = 1;
        f.LineWidthFixed = true;
    }
}

}  // namespace

std::vector<std::string> SplitCommandLine(const std::string& line) {
    if (line.empty()) return {line};
    if (line.find(' ') == std::string::npos) return {line, line};
    // Taking the trimmed word before the first blank and trimming the rest,
    // again and again, leaves the runs of non-blanks: one pass finds them.
    std::vector<std::string> args{line};
    const size_t n = line.size();
    size_t i = 0;
    while (i < n) {
        while (i < n && line[i] == ' ') ++i;
        const size_t start = i;
        while (i < n && line[i] != ' ') ++i;
        if (i > start) args.emplace_back(line, start, i - start);
    }
    return args;
}

void ApplySwitches(App& app) {
    const std::vector<std::string>& args = app.env.CommandArgs;
    for (size_t i = 1; i < args.size(); ++i) ApplySwitch(app, args[i]);
}

void InterpretCommandLine(App& app) {
    app.flags = SwitchFlags{};
    const std::string& line = app.env.CommandLine;
    if (app.env.CommandLineIsFileName && !line.empty())
        app.env.CommandArgs = {line, line};
    else
        app.env.CommandArgs = SplitCommandLine(line);
    if (line.empty() || app.env.CommandArgs.size() < 2) return;

    if (!app.env.CommandLineIsFileName) ApplySwitches(app);

    std::string first = app.env.CommandArgs[1];
    // A name relative to the start directory keeps naming the same file
    // when the current directory changes later.
    if (!first.empty() && !IsFullPath(first)) first = JoinPath(app.env.StartDir, first);
    if (app.env.CommandArgs[1].size() > 4 && FileExists(app, first)) {
        LoadNamedFile(app, first, true);
    }
    RefreshMenuState(app);
    RepaintAll(app);
}

void InterpretCommandFileLine(App& app, const std::string& line) {
    // A command line is one line: what follows its break is not part of it.
    app.env.CommandLine = line.substr(0, line.find_first_of("\r\n"));
    app.env.CommandLineIsFileName = false;
    app.env.CommandArgs.clear();
    InterpretCommandLine(app);
}

}  // namespace vrk
