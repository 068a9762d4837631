/*
 * Looks for a usable path for each of thirteen system files and later loads the one picked from
 * the menu. PrepareSystemFiles gathers the directories, and FillSystemFiles writes its results
 * into app.systemFiles, which SystemFileCommand reads. Until the fill has run the entries are bare
 * names, and the command reports those as vanished.
 */
#include "files/system_files.h"

#include <cstdlib>

#include "app/app.h"
#include "app/environment.h"
#include "app/message_dialog.h"
#include "files/file_info.h"
#include "files/open_commands.h"
#include "files/recent_files.h"
#include "platform/file_reader.h"
#include "platform/files.h"

namespace vrk {

namespace {

enum class Base { None, Home, Root };

// This machine's file of the same kind as each Windows file.
struct HostFile {
    Base base;
    const char* path;  // below the base
};

// Matched to SystemFiles by index, so the rows must keep that order: row 1, etc/fstab, stands in
// for CONFIG.SYS.
constexpr std::array<HostFile, SystemFileCount> HostFiles{{
    {Base::Home, ".profile"},
    {Base::Root, "etc/fstab"},
    {Base::None, ""},  // WIN.INI has no counterpart
    {Base::Home, ".bashrc"},
    {Base::Home, ".xsessionrc"},
    {Base::Root, "var/log/boot.log"},
    {Base::Root, "var/log/dpkg.log"},
    {Base::Root, "var/log/apt/history.log"},
    {Base::Root, "var/log/kern.log"},
    {Base::Root, "var/log/Xorg.0.log"},
    {Base::Root, "var/log/syslog"},
    {Base::Home, ".xsession-errors"},
    {Base::Root, "var/log/alternatives.log"},
}};

bool IsReadableFile(const std::string& name) {
    // Opening the file is the test, so one that exists but may not be read counts as absent.
    FileReader reader;
    return reader.Open(name);
}

std::string HostFileFor(int i, const SystemFilePlaces& places) {
    const HostFile& h = HostFiles[i];
    if (h.base == Base::None) return "";
    const std::string& dir = h.base == Base::Home ? places.homeDir : places.hostRoot;
    if (dir.empty()) return "";
    const std::string name = JoinPath(dir, h.path);
    return IsReadableFile(name) ? ToShortPath(name) : "";
}

}  // namespace

void FillSystemFiles(SystemFileState& s, const SystemFilePlaces& places) {
    const SystemFileState bare;
    for (int i = 0; i < SystemFileCount; ++i) {
        std::string& entry = s.SystemFiles[i];
        // Back to the bare name first: after an earlier fill the entry may be a full path, which
        // must not be joined to windowsDir.
        entry = bare.SystemFiles[i];
        if (!places.windowsDir.empty()) {
            const std::string found = ToShortPath(JoinPath(places.windowsDir, entry));
            if (!found.empty() && !IsDirectory(found)) {
                entry = found;
                continue;
            }
        }
        const std::string own = HostFileFor(i, places);
        if (!own.empty()) entry = own;
    }
}

void PrepareSystemFiles(App& app) {
    SystemFilePlaces places;
    places.windowsDir = app.env.WindowsDir;
    // A home directory the program's character set cannot name offers
    // none of its files.
    if (const char* home = std::getenv("HOME"); home && home[0] == '/' && !HostToAnsi(home, places.homeDir))
        places.homeDir.clear();
    FillSystemFiles(app.systemFiles, places);
}

void SystemFileCommand(App& app, int entry) {
    // Also turns away the 0 that SystemFileEntryFor gives for ids that are no system file.
    if (entry < 1 || entry > SystemFileCount) return;
    if (!AskDiscardChanges(app, "eine Systemdatei laden.")) return;
    const std::string e = app.systemFiles.SystemFiles[entry - 1];
    std::string n;
    // A bare name leaves n empty and is reported, not looked up in the current directory.
    if (IsFullPath(e)) {
        n = ToShortPath(e);
        if (n.empty()) n = e;
    }
    if (n.empty() || !FileExists(app, n)) {
        ReportVanishedFile(app, e);
        return;
    }
    LoadNamedFile(app, e, false);
}

}  // namespace vrk
