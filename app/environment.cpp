#include "app/environment.h"

#include <array>
#include <cstdlib>
#include <set>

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

constexpr const char* HelpFileName = "VRK.HLP";
// The directories of shipped files the program reads from its program
// directory (the clipbooks, the templates with their help files), and the
// list of the shipped files already offered to a data directory.
constexpr std::array<const char*, 2> ShippedDirs = {"CLIPBOOK", "template"};
constexpr const char* ShippedList = ".vrk-shipped";

// ../share/vrk/ beside the program's directory; "" when it has no parent.
std::string InstalledResourceDir(std::string exeDir) {
    while (!exeDir.empty() && exeDir.back() == PathSeparator) exeDir.pop_back();
    const size_t slash = exeDir.rfind(PathSeparator);
    if (slash == std::string::npos) return "";
    return exeDir.substr(0, slash + 1) + "share/vrk/";
}

// Where a text is kept when a signal ends the program: under
// $XDG_STATE_HOME, else ~/.local/state (a relative value is ignored, as
// the current directory moves). Its levels "vrk/rescue" are the program's
// own (files/rescue.cpp).
std::string RescueDirectory() {
    std::string state = EnvAnsi("XDG_STATE_HOME");
    if (!IsFullPath(state)) {
        const std::string home = EnvAnsi("HOME");
        state = JoinPath(home.empty() ? CurrentDir() : home, ".local/state");
    }
    return WithSeparator(JoinPath(state, "vrk/rescue"));
}
// $XDG_DATA_HOME/vrk/, else ~/.local/share/vrk/; "" without a home.
std::string DataDirectory() {
    std::string data = EnvAnsi("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is invalid and ignored.
    if (!IsFullPath(data)) {
        const std::string home = EnvAnsi("HOME");
        if (home.empty()) return "";
        data = JoinPath(JoinPath(home, ".local"), "share");
    }
    return WithSeparator(JoinPath(data, "vrk"));
}

std::set<std::string> ReadShippedList(const std::string& file) {
    std::set<std::string> names;
    std::string bytes;
    if (!ReadWholeFile(file, bytes)) return names;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t end = bytes.find('\n', pos);
        if (end == std::string::npos) end = bytes.size();
        std::string name = bytes.substr(pos, end - pos);
        if (!name.empty() && name.back() == '\r') name.pop_back();
        if (!name.empty()) names.insert(name);
        pos = end + 1;
    }
    return names;
}

// Copies each shipped clipbook and template the data directory was not
// offered before, unless a file of that name is there already: the
// user's own files are never replaced, a shipped file the user deleted
// does not come back, and one a newer version ships arrives.
void OfferShippedFiles(const std::string& shipped, const std::string& data) {
    const std::string listFile = data + ShippedList;
    std::set<std::string> offered = ReadShippedList(listFile);
    bool changed = false;
    for (const char* dir : ShippedDirs) {
        const std::string from = JoinPath(shipped, dir);
        if (!IsDirectory(from)) continue;
        for (const std::string& name : ListMatching(from, "*")) {
            const std::string relative = std::string(dir) + PathSeparator + name;
            const std::string source = JoinPath(from, name);
            if (offered.count(relative) || IsDirectory(source)) continue;
            const std::string target = data + relative;
            if (!PathExists(target)) {
                std::string bytes;
                // Tried again at the next start when it fails.
                if (!ReadWholeFile(source, bytes) || !MakePrivateDirectories(data + dir) ||
                    !WriteWholeFile(target, bytes))
                    continue;
            }
            offered.insert(relative);
            changed = true;
        }
    }
    if (!changed) return;
    std::string list;
    for (const std::string& name : offered) list += name + "\n";
    WriteWholeFile(listFile, list);
}

}  // namespace

ProgramPlaces LocateProgramFiles(const std::string& executableDir) {
    ProgramPlaces places;
    const std::string given = EnvAnsi("VRK_PROGRAM_DIR");
    if (!given.empty()) {
        places.ProgramDir = WithSeparator(given);
        places.HelpFile = places.ProgramDir + HelpFileName;
        return places;
    }
    std::string shipped = WithSeparator(executableDir);
    bool installed = false;
    if (!PathExists(shipped + HelpFileName)) {
        const std::string share = InstalledResourceDir(shipped);
        if (!share.empty() && IsDirectory(share)) {
            shipped = share;
            installed = true;
        }
    }
    places.ProgramDir = shipped;
    // The help file is only read: always the shipped one.
    places.HelpFile = shipped + HelpFileName;
    // An installed program's files belong to the package, whoever runs it.
    if (!installed && IsWritableDirectory(shipped)) return places;
    const std::string data = DataDirectory();
    if (data.empty() || !MakePrivateDirectories(data) || !IsWritableDirectory(data)) return places;
    OfferShippedFiles(shipped, data);
    places.ProgramDir = data;
    return places;
}

namespace {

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
    // No drive letters on this host: the name is looked up directly. Any
    // entry counts, as a directory search finds it: a name that finds one
    // the program cannot open is then refused by the open, with a message.
    return EntryExists(name);
}

void EstablishEnvironment(App& app, const std::string& commandLine, bool wholeFileName) {
    Environment& env = app.env;
    env.CommandLine = commandLine;
    env.CommandLineIsFileName = wholeFileName;
    env.CommandArgs.clear();

    const ProgramPlaces places = LocateProgramFiles(ExecutableDir());
    env.ProgramDir = places.ProgramDir;
    env.StartDir = CurrentDir();  // already in cp1252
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
    env.RescueDir = RescueDirectory();
    env.HelpFile = places.HelpFile;

    app.startup.Instances = std::make_unique<InstanceRegistry>();
    env.InstanceCount = app.startup.Instances->Count();

    // No drives on this host.
    env.DriveLetters.clear();
}

}  // namespace vrk
