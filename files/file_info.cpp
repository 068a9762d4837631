/*
 * Gathers the facts shown about the current file and turns them into fixed-width text.
 * ReadFileInfo resolves the name through ToShortPath, takes the size from an opened reader and the
 * rest from the file facts. ForgetFile fills the date and time from the clock instead, for a text
 * that has no file.
 */
#include "files/file_info.h"

#include <cstdio>

#include "app/app.h"
#include "files/disk_changes.h"
#include "platform/file_reader.h"
#include "platform/files.h"

namespace vrk {

namespace {

constexpr const char* Unknown = "unbekannt";

}  // namespace

std::string DateText(const DateTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", t.day, t.month, t.year);
    return buf;
}

std::string TimeText(const DateTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return buf;
}

std::string AttributeText(const FileFacts& facts) {
    // This host keeps no archive, volume or system bits.
    const bool hidden = facts.hidden, readOnly = facts.readOnly, directory = facts.directory;
    // Any one of the three flags switches to the long form.
    if (!hidden && !readOnly && !directory) return "N+";
    std::string text = "A- V- D- S- H- R-";
    if (directory) text[4] = '+';
    // Offsets 13 and 16 are the signs after H and R: a hidden, read-only file gives "A- V- D- S-
    // H+ R+".
    if (hidden) text[13] = '+';
    if (readOnly) text[16] = '+';
    return text;
}

void ReadFileInfo(App& app) {
    FileInfoState& f = app.file;
    // Set first, so that the early return below leaves no values of a previous file.
    f.FileDate = f.FileTime = f.FileAttributes = f.FileSize = Unknown;
    const std::string name = ToShortPath(app.text.CurrentFileName);
    FileReader reader;
    if (!reader.Open(name)) return;
    f.FileSize = std::to_string(reader.Size());
    reader.Close();
    FileFacts facts;
    if (!ReadFileFacts(name, facts)) {
        // Withdraws the size already read too: the four values are known together or not at all.
        f.FileDate = f.FileTime = f.FileAttributes = f.FileSize = Unknown;
        return;
    }
    DateTime stamp = facts.modified;
    // Rounds down, 59 to 58, so the minute never changes.
    stamp.second -= stamp.second % 2;  // the directory keeps two-second steps
    f.FileDate = DateText(stamp);
    f.FileTime = TimeText(stamp);
    f.FileAttributes = AttributeText(facts);
}

void EnterFileDirectory(App& app, const std::string& path) {
    const std::string dir = DirectoryOf(path);
    if (dir.empty()) return;
    app.settings.LastDirectory = dir;
    ChangeDirectory(dir);
}

std::string ToShortPath(const std::string& path) {
    const std::string host = ResolveExisting(path);
    std::string ansi;
    // A name HostToAnsi cannot convert counts as missing.
    if (host.empty() || !HostToAnsi(host, ansi)) return "";
    return ansi;
}

void ForgetFile(App& app) {
    FileInfoState& f = app.file;
    // Read once, so that FileDate, FileTime and LoadedAt agree.
    const DateTime now = app.host.Now();
    f.OemFileName.clear();
    f.ShortFileName.clear();
    f.FileDate = DateText(now);
    f.FileTime = TimeText(now);
    f.LoadedAt = f.FileDate + "/" + f.FileTime + " Uhr";
    f.SavedAt.clear();
    ForgetDiskStamp(app);
}

}  // namespace vrk
