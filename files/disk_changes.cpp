/*
 * Two stamps drive the checks here: diskStamp is the file as the text knows it, diskChangeTold the
 * last state the user was told of. A load or save sets both through RememberDiskStamp, and later
 * checks read the file's stamp afresh and compare. The questions move only diskChangeTold, so a
 * declined reload still counts as a change when the text is saved.
 */
#include "files/disk_changes.h"

#include "app/app.h"
#include "app/message_dialog.h"
#include "files/autosave.h"
#include "files/file_info.h"
#include "files/open_commands.h"
#include "platform/disk_stamp.h"

namespace vrk {

void RememberDiskStamp(App& app, const DiskStamp& stamp) {
    app.file.diskStamp = stamp;
    app.file.diskChangeTold = stamp;
}

void ForgetDiskStamp(App& app) { RememberDiskStamp(app, DiskStamp{}); }

bool FileChangedOnDisk(const App& app) {
    const FileInfoState& f = app.file;
    if (!f.diskStamp.known || app.text.CurrentFileName.empty()) return false;
    return DiskStampChanged(f.diskStamp, ReadDiskStamp(app.text.CurrentFileName));
}

// Compares device and inode, not spelling, so two different paths to one file match. A file that
// does not exist matches nothing, not even its own name.
bool IsCurrentFile(const App& app, const std::string& name) {
    if (app.text.CurrentFileName.empty()) return false;
    const DiskStamp a = ReadDiskStamp(name);
    const DiskStamp b = ReadDiskStamp(app.text.CurrentFileName);
    return a.exists && b.exists && a.device == b.device && a.inode == b.inode;
}

bool ConfirmOverwriteChanged(App& app) {
    FileInfoState& f = app.file;
    if (!f.diskStamp.known || app.text.CurrentFileName.empty()) return true;
    const DiskStamp now = ReadDiskStamp(app.text.CurrentFileName);
    if (!DiskStampChanged(f.diskStamp, now)) return true;
    // Told of now: the focus does not tell of the same change again.
    f.diskChangeTold = now;
    const std::string& name = app.text.CurrentFileName;
    const int answer = ShowMessage(
        app, MessageKind::Question, "Warnung",
        app.Tr("Die Datei|" + name + "|wurde seit dem Laden von einem anderen Programm ge\xE4ndert.|"
               "Trotzdem \xFC""berschreiben?",
               "The file|" + name + "|was changed by another program since it was loaded.|"
               "Overwrite it anyway?"),
        "&Hilfe|Warnung: Datei von au\xDF" "en ge\xE4ndert", "&Ja|&Nein");
    return answer == 1;
}

void CheckFileOnDisk(App& app) {
    FileInfoState& f = app.file;
    const TextStore& t = app.text;
    if (f.diskCheckRunning || DialogOpen(app)) return;
    if (t.CurrentFileName.empty() || !t.DatabaseModeFile.empty() || !f.diskStamp.known) return;
    const DiskStamp now = ReadDiskStamp(t.CurrentFileName);
    // Both stamps must differ. Loaded as A and rewritten as B, the file is asked about once; at
    // the next focus B equals diskChangeTold and nothing is said, while a further rewrite to C
    // asks again.
    if (!DiskStampChanged(f.diskStamp, now) || !DiskStampChanged(f.diskChangeTold, now)) return;
    f.diskChangeTold = now;
    // Stays set through the reload as well, so a focus change caused by these dialogs starts no
    // second question.
    f.diskCheckRunning = true;
    const std::string& name = t.CurrentFileName;
    const int answer = ShowMessage(
        app, MessageKind::Information, "Meldung",
        app.Tr("Die Datei|" + name + "|wurde von einem anderen Programm ge\xE4ndert.|Neu laden?",
               "The file|" + name + "|was changed by another program.|Load it again?"),
        "&Hilfe|Meldung: Datei von au\xDF" "en ge\xE4ndert", "&Ja|&Nein");
    if (answer == 1 && AskDiscardChanges(app, "die Datei neu laden.")) {
        ReadFileInfo(app);
        ReopenCommand(app);
    }
    f.diskCheckRunning = false;
}

}  // namespace vrk
