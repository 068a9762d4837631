/*
 * Drives the autosave through the main window's real message procedure by ticking its minute
 * timer, then compares files on disk, title, status text and counters. The period is two minutes,
 * so Minutes(2) stands for one due autosave and Minutes(1) for a period half gone. Unnamed texts
 * go to AUTOSAVE.TXT in the program directory, named ones to their own file, and in database mode
 * the line count goes to the command file. One test compares this with Save and with saving at the
 * quit question.
 */
#include "files/autosave.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "app/app.h"
#include "app/main_window.h"
#include "app/message_dialog.h"
#include "app/quit.h"
#include "files/open_commands.h"
#include "files/save_text.h"
#include "tests/fake_host.h"
#include "tests/scratch_dir.h"
#include "tests/text_fill.h"

namespace vrk {
namespace {

// Holds a two-line text without a name and two scratch directories: program takes the place of the
// program directory, work holds the user's files.
class AutosaveTest : public ::testing::Test {
protected:
    AutosaveTest() {
        WindowSpec win;
        win.mainWindow = true;
        win.rect = Rect::At(30, 30, 964, 708);
        app.mainWnd =
            host.CreateWindow(win, [this](const Message& msg) { return MainWindowProc(app, msg); });
        // Timer 6 is the one Minutes ticks; the fixture sets it itself, with a period of 60000
        // milliseconds.
        host.SetTimer(app.mainWnd, 6, 60000);
        app.env.ProgramDir = program.Dir();
        app.settings.AutoSave = true;
        app.settings.AutoSaveMinuten = 2;
        test::FillText(app.text, {"eins", "zwei"});
    }
    // Minutes pass on the main window's minute timer.
    void Minutes(int n) {
        for (int i = 0; i < n; ++i) host.Tick(6);
    }

    ScratchDir program, work;
    FakeHost host;
    App app{host};
};

TEST_F(AutosaveTest, AnUnnamedTextGoesToTheAutosaveFileAndKeepsThatName) {
    app.text.TextModified = true;
    Minutes(1);
    // Reading a file that does not exist gives "", so this says that nothing was written after the
    // first of the two minutes.
    EXPECT_EQ(program.Read("AUTOSAVE.TXT"), "");
    Minutes(1);
    const std::string name = program.Path("AUTOSAVE.TXT");
    EXPECT_EQ(program.Read("AUTOSAVE.TXT"), "eins\r\nzwei\r\n");
    EXPECT_EQ(app.text.CurrentFileName, name);
    EXPECT_EQ(host.WindowTitle(app.mainWnd), "-A- VRK [" + name + "]");
    EXPECT_FALSE(app.text.TextModified);
    EXPECT_EQ(app.status.MessageText, "AUTOSAVE OK");
    EXPECT_EQ(app.autosave.AutosaveCount, 1);
    // The minute counter starts again from 0 once the autosave has run, so the next one is two
    // minutes away.
    EXPECT_EQ(app.mainWindow.AutosaveMinutes, 0);
    // No progress window while the autosave writes.
    EXPECT_TRUE(host.dialogs.empty());
    EXPECT_TRUE(app.save.SaveShowsProgress);
}

TEST_F(AutosaveTest, ANamedTextIsWrittenWithItsBackupOnlyWhenItChanged) {
    app.settings.BackUps = true;
    app.text.CurrentFileName = work.Write("brief.txt", "geladen\r\n");
    app.text.TextModified = true;
    Minutes(2);
    EXPECT_EQ(work.Read("brief.txt"), "eins\r\nzwei\r\n");
    // The backup holds what was on disk before the write, not the text being saved. The second
    // round shows it again: the .DUP file then has the result of the first autosave.
    EXPECT_EQ(work.Read("brief.DUP"), "geladen\r\n");
    EXPECT_FALSE(app.text.TextModified);
    // No flag is set by hand here: SetLine by itself makes the text count as changed.
    SetLine(app.text, 2, "drei");
    Minutes(2);
    EXPECT_EQ(work.Read("brief.txt"), "eins\r\ndrei\r\n");
    EXPECT_EQ(work.Read("brief.DUP"), "eins\r\nzwei\r\n");
    EXPECT_EQ(app.autosave.AutosaveCount, 2);
    EXPECT_EQ(program.Read("AUTOSAVE.TXT"), "");

    // Unchanged since: nothing is written, not even the backup, and the
    // period ends as one that wrote.
    struct stat before;
    // Inode and modification time are noted to prove that no write happens: replacing the file
    // would change the inode, writing in place the time. The backup is removed so that a new one
    // would be noticed.
    ASSERT_EQ(::stat(work.Path("brief.txt").c_str(), &before), 0);
    ::unlink(work.Path("brief.DUP").c_str());
    Minutes(2);
    struct stat after;
    ASSERT_EQ(::stat(work.Path("brief.txt").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(work.Read("brief.DUP"), "");
    EXPECT_EQ(app.status.MessageText, "AUTOSAVE OK");
    // The count goes up for a period in which nothing had to be written, too.
    EXPECT_EQ(app.autosave.AutosaveCount, 3);
    EXPECT_EQ(app.mainWindow.AutosaveMinutes, 0);

    // An unnamed text that holds nothing new is not written and keeps no name.
    app.text.CurrentFileName.clear();
    Minutes(2);
    EXPECT_EQ(program.Read("AUTOSAVE.TXT"), "");
    EXPECT_EQ(app.text.CurrentFileName, "");
}

TEST_F(AutosaveTest, InDatabaseModeTheCommandFileGetsTheLineCountUnlessItHoldsIt) {
    app.text.CurrentFileName = work.Path("daten.txt");
    app.text.DatabaseModeFile = work.Write("befehl.cmd", "$C$ /L daten.txt");
    test::FillText(app.text, std::vector<std::string>(1234, ""));
    app.text.TextModified = true;
    Minutes(2);
    // The command file's former contents are replaced as a whole by the bare number, with no line
    // end.
    EXPECT_EQ(work.Read("befehl.cmd"), "1234");
    EXPECT_EQ(host.WindowTitle(app.mainWnd), "-A- VRK [Datenbank-Modus]");
    EXPECT_EQ(app.status.MessageText, "AUTOSAVE OK");

    // The count it holds already is not written again; an unchanged text
    // of another count still tells it.
    struct stat before;
    ASSERT_EQ(::stat(work.Path("befehl.cmd").c_str(), &before), 0);
    Minutes(2);
    struct stat after;
    ASSERT_EQ(::stat(work.Path("befehl.cmd").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    // The same number followed by a line end does not pass for the count already held: the file is
    // rewritten to the bare digits.
    work.Write("befehl.cmd", "1234\r\n");
    Minutes(2);
    EXPECT_EQ(work.Read("befehl.cmd"), "1234");
    EXPECT_EQ(app.autosave.AutosaveCount, 3);
}

TEST_F(AutosaveTest, ATextLoadedThroughACommandFileIsSavedIntoItsOwnFileAndTheCountIntoTheCommandFile) {
    enum class Way { Autosave, Save, Quit };
    struct Case {
        const char* how;
        Way way;
        std::string commandFile;  // "" for as it was written
    };
    // The three ways of saving agree on the data file but not on the command file: autosave leaves
    // "3" without a line end, Save leaves the file as it was, and the quit question writes "3"
    // with CR LF.
    const Case cases[] = {
        {"autosave", Way::Autosave, "3"},
        {"Save", Way::Save, ""},
        {"the quit question's save", Way::Quit, "3\r\n"},
    };
    app.env.SettingsFile = work.Path("VRK.INI");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const std::string data = work.Write("daten.txt", "eins\r\nzwei\r\n");
        // The command file names the data file by its full path, and the load must follow it: the
        // text's name becomes the data file, while the command file is remembered separately.
        const std::string command = work.Write("befehl.cmd", "$C$" + data);
        // As the command line and the recent files load a file: the name
        // handed to the load is the file state's own.
        LoadNamedFile(app, command, true);
        ASSERT_EQ(app.text.CurrentFileName, data);
        EXPECT_EQ(app.text.DatabaseModeFile, command);
        // The third line makes the count 3, which differs from the two lines that were loaded.
        InsertLines(app.text, 3, {"drei"});
        app.text.TextModified = true;
        switch (c.way) {
        case Way::Autosave: Minutes(2); break;
        case Way::Save: SaveCommand(app); break;
        case Way::Quit:
            host.QueueClickCaption("&Sichern");
            EXPECT_TRUE(ConfirmQuit(app));
            break;
        }
        EXPECT_EQ(work.Read("daten.txt"), "eins\r\nzwei\r\ndrei\r\n");
        EXPECT_EQ(work.Read("befehl.cmd"), c.commandFile.empty() ? "$C$" + data : c.commandFile);
    }
}

// With this command line the load ends without a file name, so the autosave treats the text as
// unnamed and writes AUTOSAVE.TXT. The command file is still remembered and gets the line count,
// here 1.
TEST_F(AutosaveTest, ACommandFileThatLoadsNoFileLeavesTheTextUnnamed) {
    const std::string command = work.Write("befehl.cmd", "$C$/Z40 daten.txt");
    LoadNamedFile(app, command, true);
    EXPECT_EQ(app.text.CurrentFileName, "");
    EXPECT_EQ(app.text.DatabaseModeFile, command);
    SetLine(app.text, 1, "neu");
    Minutes(2);
    EXPECT_EQ(program.Read("AUTOSAVE.TXT"), "neu\n");
    EXPECT_EQ(work.Read("befehl.cmd"), "1");
}

TEST_F(AutosaveTest, AnAutosaveDueWhileADialogIsOpenIsSkippedForAFullPeriod) {
    app.text.CurrentFileName = work.Write("brief.txt", "alt\r\n");
    app.text.TextModified = true;
    Minutes(1);
    // The minute falls due while a message dialog waits for its answer.
    host.QueueStep([&](FakeDialog&, const std::function<void(const DialogEvent&)>&) { Minutes(1); });
    // Queued after the step, so the minute passes while the dialog is open and the click then
    // closes it.
    host.QueueClickCaption("&OK");
    ShowMessage(app, MessageKind::Information, "Meldung", "Warte", "", "&OK");
    EXPECT_EQ(work.Read("brief.txt"), "alt\r\n");
    EXPECT_EQ(app.autosave.AutosaveCount, 0);
    // The skipped autosave fell in minute 2 and the count began again there. Minute 3 is therefore
    // too early, and minute 4 writes.
    Minutes(1);
    EXPECT_EQ(work.Read("brief.txt"), "alt\r\n");  // a full period from the skipped one
    Minutes(1);
    EXPECT_EQ(work.Read("brief.txt"), "eins\r\nzwei\r\n");

    // The progress window counts as a dialog too.
    OpenProgress(app, -1, -1, "Datei laden");
    // Two minutes have to pass after the last write for this to prove anything; with fewer, no
    // autosave would be due anyway.
    SetLine(app.text, 1, "neu");
    Minutes(2);
    CloseProgress(app);
    EXPECT_EQ(work.Read("brief.txt"), "eins\r\nzwei\r\n");
}

TEST_F(AutosaveTest, AFailedAutosaveShowsTheSaveErrorAndStillSaysOk) {
    // The directory "fehlt" was not created, so the file cannot be written.
    app.text.CurrentFileName = work.Path("fehlt/brief.txt");
    app.text.TextModified = true;
    host.QueueClickCaption("&Abbruch");
    Minutes(2);
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.shown[0].title, "VRK 0.9724: Fehler");
    // The text stays modified after the failure, so the change is still known to be unsaved
    // although the status line reports OK.
    EXPECT_TRUE(app.text.TextModified);
    EXPECT_EQ(app.status.MessageText, "AUTOSAVE OK");
}

}  // namespace
}  // namespace vrk
