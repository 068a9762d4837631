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

// "/U0".."/U2": the clipboard mode for this run.
void SetClipFormat(App& app, int mode) {
    app.settings.ClipFormat = mode;
    app.flags.ClipFormatFixed = true;
}

// The switches that make up their whole word, upper case, and what each
// sets.
struct WordSwitch {
    const char* word;
    void (*apply)(App&);
};

constexpr WordSwitch WordSwitches[] = {
    {"/C", [](App& app) { app.flags.NoClipboard = true; }},
    {"/E", [](App& app) { app.flags.NoSpecialOptions = true; }},
    {"/F", [](App& app) { app.flags.KeepMaximized = true; }},
    {"/H", [](App& app) { app.flags.NoHelp = true; }},
    {"/I", [](App& app) { app.flags.NoSettingsWrite = true; }},
    {"/L", [](App& app) { app.flags.NoLoading = true; }},
    {"/N", [](App& app) { app.flags.NoNewText = true; }},
    {"/P", [](App& app) { app.flags.NoPrinting = true; }},
    {"/S",
     [](App& app) {
         app.flags.NoSaving = true;
         app.settings.BackUps = false;
     }},
    {"/S1",
     [](App& app) {
         app.flags.SaveOnly = true;
         app.settings.BackUps = false;
     }},
    {"/Y",
     [](App& app) {
         app.flags.NoSyntax = true;
         app.settings.SyntaxHighlightning = false;
     }},
    {"/D1", [](App& app) { app.flags.BatchPrint = "D1"; }},
    {"/D2", [](App& app) { app.flags.BatchPrint = "D2"; }},
    {"/U0", [](App& app) { SetClipFormat(app, 1); }},
    {"/U1", [](App& app) { SetClipFormat(app, 2); }},
    {"/U2", [](App& app) { SetClipFormat(app, 3); }},
    {"/Q",
     [](App& app) {
         app.settings.NurEinmalStarten = true;
         app.flags.SingleInstanceFixed = true;
     }},
};

const WordSwitch* FindWordSwitch(const std::string& upper) {
    for (const WordSwitch& s : WordSwitches)
        if (upper == s.word) return &s;
    return nullptr;
}

// Whether the word is one of the switches, as ApplySwitch takes it.
bool IsSwitch(App& app, const std::string& word) {
    const std::string w = UpperCaseAnsi(word);
    return FindWordSwitch(w) || IsLineWidthSwitch(app, word, w);
}

void ApplySwitch(App& app, const std::string& word) {
    const std::string w = UpperCaseAnsi(word);
    if (const WordSwitch* s = FindWordSwitch(w)) s->apply(app);
    if (IsLineWidthSwitch(app, word, w)) {
        long long n = LeadingNumber(w.substr(2));
        n = std::clamp<long long>(n, TextStore::MinLineWidth, TextStore::MaxLineWidth);
        app.text.LineWidth = static_cast<int>(n);
        app.settings.ZeilenUmbruchImmer = 1;
        app.flags.LineWidthFixed = true;
    }
}

// A name relative to the start directory keeps naming the same file
// when the current directory changes later.
std::string FullName(const App& app, const std::string& word) {
    return IsFullPath(word) ? word : JoinPath(app.env.StartDir, word);
}

// The program's one argument is a name, blanks included, unless it is a
// switch that names nothing on disk (switches start with "/", so they
// are also absolute names here).
bool OneArgumentIsName(App& app, const std::string& line) {
    return !IsSwitch(app, line) || FileExists(app, line);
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
    const bool whole = app.env.CommandLineIsFileName && !line.empty() && OneArgumentIsName(app, line);
    if (whole)
        app.env.CommandArgs = {line, line};
    else
        app.env.CommandArgs = SplitCommandLine(line);
    if (line.empty() || app.env.CommandArgs.size() < 2) return;

    if (!whole) ApplySwitches(app);

    // Word 1 is the text's name unless it is one of the switches. Printing
    // a file and ending needs the file: a name that finds none then names
    // no new text, and there is nothing to print.
    const std::string& first = app.env.CommandArgs[1];
    if (whole || !IsSwitch(app, first)) {
        const std::string name = FullName(app, first);
        if (app.flags.BatchPrint.empty() || FileExists(app, name)) OpenStartName(app, name);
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
