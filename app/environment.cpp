#include "app/environment.h"

#include <cstdlib>

#include "app/app.h"
#include "platform/charset.h"
#include "platform/files.h"
#include "text/ansi_case.h"
#include "text/string_helpers.h"

namespace vrk {

namespace {

constexpr const char* UnknownUser = "Unbekannter Benutzer";
// Also used when the profile holds an empty company name.
constexpr const char* UnknownCompany = "Unbekannte Organisation";

// The value of an environment variable as the program holds names
// (cp1252); "" when it is not set.
std::string EnvAnsi(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? AnsiFromHost(v) : std::string();
}

std::string WithSeparator(std::string dir) {
    if (!dir.empty() && dir.back() != PathSeparator) dir += PathSeparator;
    return dir;
}

// Where VRK.INI and WIN.INI live.
std::string WindowsDirectory() {
    std::string dir = EnvAnsi("VRK_WINDOWS_DIR");
    if (!dir.empty()) return WithSeparator(dir);
    std::string config = EnvAnsi("XDG_CONFIG_HOME");
    if (config.empty()) {
        std::string home = EnvAnsi("HOME");
        config = JoinPath(home.empty() ? CurrentDir() : home, ".config");
    }
    return WithSeparator(JoinPath(config, "vrk"));
}

// Where the help file, the templates, the clipbooks and the autosave file live.
std::string ProgramDirectory() {
    std::string dir = EnvAnsi("VRK_PROGRAM_DIR");
    if (dir.empty()) dir = AnsiFromHost(ExecutableDir());
    return WithSeparator(dir);
}

// Where a text is kept when a signal ends the program: under
// $XDG_STATE_HOME, else ~/.local/state (a relative value is ignored, as
// the current directory moves).
std::string RescueDirectory() {
    std::string state = EnvAnsi("XDG_STATE_HOME");
    if (!IsFullPath(state)) {
        const std::string home = EnvAnsi("HOME");
        state = JoinPath(home.empty() ? CurrentDir() : home, ".local/state");
    }
    return WithSeparator(JoinPath(state, "vrk/rescue"));
}

// The filter list of the file dialogs in its first order: description,
// patterns, description, patterns, ...
constexpr std::array<const char*, 20> InitialFilters = {
    "Textdateien",          "*.TXT;*.ASC",        "SQL-Skripte",        "*.SQL;*.ORA",
    "Batches,Basic,Profan", "*.BAT;*.BAS;*.PRF",  "Pascal, ALAN",       "*.PAS;*.INT;*.ALA",
    "C-Sourcen",            "*.C;*.H;*.PRJ",      "Listen, Daten",      "*.LST;*.INI;*.CFG",
    "Vorlagen, Projekte",   "*.TPL;*.CBK;*.HTM",  "UDO/HCP",            "*.U*;*.ERR;*.HPJ",
    "Alle Dateien",         "*.*",                "",                   "",
};

constexpr unsigned LongNamesOption = 0x200000;

}  // namespace

std::string ProfileString(App& app, const std::string& section, const std::string& key,
                          const std::string& def) {
    std::string bytes;
    if (!ReadWholeFile(JoinPath(app.env.WindowsDir, "WIN.INI"), bytes)) return def;
    const std::string wantSection = UpperCaseAnsi(section);
    const std::string wantKey = UpperCaseAnsi(key);
    bool inSection = false;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t end = bytes.find('\n', pos);
        if (end == std::string::npos) end = bytes.size();
        std::string line = TrimSpace(bytes.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            size_t close = line.find(']');
            inSection = close != std::string::npos &&
                        UpperCaseAnsi(TrimSpace(line.substr(1, close - 1))) == wantSection;
            continue;
        }
        if (!inSection) continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos || UpperCaseAnsi(TrimSpace(line.substr(0, eq))) != wantKey)
            continue;
        std::string value = TrimSpace(line.substr(eq + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.size() > 1023) value.resize(1023);  // the 1024-byte buffer
        return value;
    }
    return def;
}

bool FileExists(App&, const std::string& name) {
    // No drive letters on this host: the name is looked up directly.
    if (name.empty()) return false;
    return PathExists(name);
}

void EstablishEnvironment(App& app, const std::string& commandLine) {
    Environment& env = app.env;
    env.CommandLine = commandLine;
    env.CommandArgs.clear();

    env.ProgramDir = ProgramDirectory();
    env.StartDir = AnsiFromHost(CurrentDir());
    if (env.StartDir.empty()) env.StartDir = env.ProgramDir;
    env.WindowsDir = WindowsDirectory();
    // This host has no separate system directory.
    env.SystemDir = env.WindowsDir;
    env.SettingsFile = env.WindowsDir + "VRK.INI";

    env.UserName = ProfileString(app, "MS User Info", "DefName", UnknownUser);
    if (env.UserName.empty()) env.UserName = UnknownUser;
    env.CompanyName = ProfileString(app, "MS User Info", "DefCompany", UnknownCompany);
    if (env.CompanyName.empty()) env.CompanyName = UnknownCompany;

    for (size_t i = 0; i < InitialFilters.size(); ++i) env.FileFilters[i] = InitialFilters[i];

    // The program behaves as on Windows 95: long file names.
    env.IsWin95 = true;
    env.WindowsVersionText = "3.95";
    env.OpenDialogOptions = 0x1804 | LongNamesOption;
    env.SaveDialogOptions = 0x802 | LongNamesOption;
    env.DosVersionText = "7.0";
    env.HelpFile = env.ProgramDir + "VRK.HLP";
    env.RescueDir = RescueDirectory();

    app.startup.Instances = std::make_unique<InstanceRegistry>();
    env.InstanceCount = app.startup.Instances->Count();

    // No drives on this host.
    env.DriveLetters.clear();
}

}  // namespace vrk
