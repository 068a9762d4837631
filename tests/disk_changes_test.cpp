/*
 * Checks how the editor notices that another program changed the file it has loaded, and what it
 * then asks or refuses to do. The first test compares disk stamps directly; the others drive an
 * App over a fake host: load a file, edit the text, swap the file on disk, then save, autosave,
 * quit or return the focus. Answers to message boxes are queued before the call that raises them,
 * because the box opens and closes inside that call. The results are read from the boxes shown,
 * the text in memory and the bytes on disk, so a question that is asked but not obeyed fails too.
 */
#include "files/disk_changes.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/main_window.h"
#include "app/quit.h"
#include "files/autosave.h"
#include "files/load_text.h"
#include "files/open_commands.h"
#include "files/save_text.h"
#include "platform/disk_stamp.h"
#include "tests/fake_host.h"
#include "tests/scratch_dir.h"
#include "text/text_store.h"

namespace vrk {
namespace {

using Lines = std::vector<std::string>;

// Sets a file's modification time to the nanosecond.
void SetModified(const std::string& name, long long seconds, long long nanoseconds) {
    // utimensat takes the access time first and the modification time second; both get the same
    // value here. A failed ASSERT leaves only this helper, and the calling test goes on.
    timespec times[2];
    times[0].tv_sec = static_cast<time_t>(seconds);
    times[0].tv_nsec = static_cast<long>(nanoseconds);
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, name.c_str(), times, 0), 0);
}

// Another program saves the file as most do: a new file takes its place.
void OtherProgramWrites(const ScratchDir& dir, const std::string& name, const std::string& bytes) {
    // The rename puts a different file under the old name in one step, so the name is at no moment
    // missing or half written. The new file need not differ in size or time from the old one.
    const std::string fresh = dir.Write(name + ".neu", bytes);
    ASSERT_EQ(std::rename(fresh.c_str(), dir.Path(name).c_str()), 0);
}

TEST(DiskStampTest, EveryRewriteCountsEvenInTheSameSecondAtTheSameSize) {
    ScratchDir dir;
    struct Case {
        const char* what;
        std::function<void(const std::string&)> change;
        bool changed;
    };
    const Case cases[] = {
        {"untouched", [](const std::string&) {}, false},
        {"rewritten in place, same bytes, a nanosecond later",
         [&](const std::string& name) {
             // Writing sets the file's time to the present, so the time has to be set after the
             // write. Only the nanoseconds differ from the stamp taken before, 501 against 500; a
             // stamp kept in whole seconds would miss it.
             dir.Write("brief.txt", "Fassung 1\n");
             SetModified(name, 1700000000, 501);
         },
         true},
        {"replaced by a file of the same size and time",
         [&](const std::string& name) {
             // Both versions are 10 bytes long and carry the same time, so size and modification
             // time alone cannot tell them apart. The stamp has to hold something more about the
             // file.
             const std::string fresh = dir.Write("neu.txt", "Fassung 2\n");
             SetModified(fresh, 1700000000, 500);
             ASSERT_EQ(std::rename(fresh.c_str(), name.c_str()), 0);
         },
         true},
        {"grown, its time put back",
         [&](const std::string& name) {
             // Here the time matches again and the size gives the change away: 19 bytes instead of
             // 10.
             dir.Write("brief.txt", "Fassung 1 und mehr\n");
             SetModified(name, 1700000000, 500);
         },
         true},
        {"removed", [](const std::string& name) { std::remove(name.c_str()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a freshly written file with a fixed time, so what an earlier case
        // did to brief.txt does not carry over.
        const std::string name = dir.Write("brief.txt", "Fassung 1\n");
        SetModified(name, 1700000000, 500);
        const DiskStamp before = ReadDiskStamp(name);
        ASSERT_TRUE(before.exists);
        c.change(name);
        // A removed file compares as not changed, although the stamp before says it existed. The
        // save relies on this direction of the comparison to write a vanished file anew without
        // asking.
        EXPECT_EQ(DiskStampChanged(before, ReadDiskStamp(name)), c.changed);
    }
    // A file where there was none has changed; an unknown stamp never does.
    const DiskStamp none = ReadDiskStamp(dir.Path("fehlt.txt"));
    EXPECT_TRUE(none.known);
    EXPECT_FALSE(none.exists);
    EXPECT_TRUE(DiskStampChanged(none, ReadDiskStamp(dir.Write("fehlt.txt", "da"))));
    EXPECT_FALSE(DiskStampChanged(DiskStamp{}, ReadDiskStamp(dir.Path("fehlt.txt"))));
}

class DiskChangesTest : public ::testing::Test {
protected:
    // The window procedure passes messages on to MainWindowProc, so an activation sent through the
    // host takes the program's own path. The settings file lies in the scratch directory, which
    // keeps the tests off the user's settings.
    DiskChangesTest() {
        WindowSpec win;
        win.mainWindow = true;
        win.rect = Rect::At(30, 30, 964, 708);
        app.mainWnd = host.CreateWindow(win, [this](const Message& msg) { return MainWindowProc(app, msg); });
        app.env.SettingsFile = dir.Path("VRK.INI");
        app.env.ProgramDir = dir.Dir();
    }
    // Loads brief.txt holding "Fassung 1".
    void Load() {
        // The bytes end in CR LF and the text holds the line without them. Boxes shown during the
        // load are dropped at the end, so a test counts only what comes after it.
        name = dir.Write("brief.txt", "Fassung 1\r\n");
        LoadNamedFile(app, name, false);
        ASSERT_EQ(Text(), Lines{"Fassung 1"});
        app.dialogs.shown.clear();
    }
    void Edit(const std::string& line) {
        // Sets the text and its modified state directly, with no key messages. The edit count is
        // put to 1 and not raised, so repeated edits leave the same count.
        SetLine(app.text, 1, line);
        app.text.TextModified = true;
        app.text.EditCount = 1;
    }
    Lines Text() const {
        Lines lines;
        for (int i = 1; i <= app.text.LineCount(); ++i) lines.push_back(app.text.TextLines(i));
        return lines;
    }
    // The main window gets the focus back from another program.
    void FocusBack() {
        Message m;
        m.kind = MsgKind::Activate;
        m.wParam = 1;
        // Sending runs the window procedure at once; delivering the posted messages afterwards
        // lets a question that was put off until then be asked before this returns. Answers must
        // therefore be queued before this is called.
        host.Send(app.mainWnd, m);
        host.DeliverPosted();
    }
    std::vector<std::string> Titles() {
        // Empties the list as it reads it, so each call reports only the boxes since the last call
        // or clearing.
        std::vector<std::string> out;
        for (const ShownMessage& m : app.dialogs.shown) out.push_back(m.title);
        app.dialogs.shown.clear();
        return out;
    }

    // Order matters: app is built on host and so must come after it, which also makes it go first
    // on destruction.
    ScratchDir dir;
    FakeHost host;
    App app{host};
    std::string name;
};

TEST_F(DiskChangesTest, SavingOverAChangedFileAsksFirst) {
    Load();
    Edit("Meine Fassung");
    OtherProgramWrites(dir, "brief.txt", "Fassung des anderen\n");
    host.QueueClickCaption("&Ja");
    SaveCommand(app);
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    const ShownMessage& m = app.dialogs.shown[0];
    EXPECT_EQ(m.kind, 2);
    EXPECT_EQ(m.title, "VRK 0.9724: Warnung");
    // The bytes are single-byte characters, not UTF-8. The literal below is split after \xFC
    // because the b of the next word is a hex digit and would be read as part of the escape.
    EXPECT_EQ(m.lines, (Lines{"Die Datei", name, "wurde seit dem Laden von einem anderen Programm ge\xE4ndert.",
                              "Trotzdem \xFC" "berschreiben?"}));
    EXPECT_EQ(m.buttons, (Lines{"&Ja", "&Nein"}));
    EXPECT_EQ(m.helpCaption, "&Hilfe");
    EXPECT_EQ(dir.Read("brief.txt"), "Meine Fassung\r\n");
    EXPECT_FALSE(app.text.TextModified);
    // The file written is the one the text knows now: no question again.
    app.dialogs.shown.clear();
    Edit("Noch eine");
    SaveCommand(app);
    EXPECT_TRUE(app.dialogs.shown.empty());
    EXPECT_EQ(dir.Read("brief.txt"), "Noch eine\r\n");
}

TEST_F(DiskChangesTest, NoWritesNothingAndTheTextStaysModified) {
    Load();
    Edit("Meine Fassung");
    OtherProgramWrites(dir, "brief.txt", "Fassung des anderen\n");
    for (const char* answer : std::vector<const char*>{"&Nein", nullptr}) {  // then Escape
        SCOPED_TRACE(answer ? answer : "Escape");
        if (answer) host.QueueClickCaption(answer);
        // Reset by hand in each pass, so the check below shows that this very refusal set it and
        // not the one before.
        app.save.SaveAbandoned = false;
        SaveCommand(app);
        EXPECT_EQ(dir.Read("brief.txt"), "Fassung des anderen\n");
        EXPECT_TRUE(app.text.TextModified);
        EXPECT_TRUE(app.save.SaveAbandoned);
        EXPECT_EQ(Text(), Lines{"Meine Fassung"});
    }
    // A save still asks after the question was answered.
    EXPECT_EQ(Titles(), (Lines{"VRK 0.9724: Warnung", "VRK 0.9724: Warnung"}));
}

TEST_F(DiskChangesTest, AnUnchangedOrVanishedFileIsSavedWithoutAQuestion) {
    Load();
    Edit("Meine Fassung");
    SaveCommand(app);
    EXPECT_EQ(dir.Read("brief.txt"), "Meine Fassung\r\n");
    // A file another program removed is written anew: nothing of it is lost.
    std::remove(name.c_str());
    Edit("Wieder da");
    SaveCommand(app);
    EXPECT_EQ(dir.Read("brief.txt"), "Wieder da\r\n");
    EXPECT_TRUE(app.dialogs.shown.empty());
}

TEST_F(DiskChangesTest, AQuestionInEnglish) {
    app.settings.GermanUi = false;
    Load();
    OtherProgramWrites(dir, "brief.txt", "anders\n");
    host.QueueClickCaption("&Yes");
    // The text was not edited, yet the save command still compares the file and, after Yes, writes
    // the loaded line back over "anders".
    SaveCommand(app);
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.shown[0].lines,
              (Lines{"The file", name, "was changed by another program since it was loaded.", "Overwrite it anyway?"}));
    EXPECT_EQ(app.dialogs.shown[0].title, "VRK 0.9724: Warning");
    EXPECT_EQ(app.dialogs.shown[0].buttons, (Lines{"&Yes", "&No"}));
    EXPECT_EQ(dir.Read("brief.txt"), "Fassung 1\r\n");
    app.dialogs.shown.clear();
    // The same bytes as before count as a new change, because the save in between made its own
    // file the known one.
    OtherProgramWrites(dir, "brief.txt", "anders\n");
    host.QueueClickCaption("&Yes");
    FocusBack();
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.shown[0].title, "VRK 0.9724: Message");
    EXPECT_EQ(app.dialogs.shown[0].lines, (Lines{"The file", name, "was changed by another program.", "Load it again?"}));
    EXPECT_EQ(Text(), Lines{"anders"});
}

TEST_F(DiskChangesTest, SaveAsOntoItsOwnFileAsksButOntoAnotherDoesNot) {
    Load();
    OtherProgramWrites(dir, "brief.txt", "Fassung des anderen\n");
    Edit("Meine Fassung");
    // The same file by another spelling: first "already there", then changed.
    host.QueueClickCaption("&Ja");
    host.QueueClickCaption("&Nein");
    // The name differs from the loaded one only in the case of its letters and still has to lead
    // to brief.txt. Without that match the second question would not come and the other program's
    // version would be lost.
    SaveAsChosen(app, dir.Path("BRIEF.TXT"), true);
    EXPECT_EQ(Titles(), (Lines{"VRK 0.9724: Warnung", "VRK 0.9724: Warnung"}));
    EXPECT_EQ(dir.Read("brief.txt"), "Fassung des anderen\n");
    EXPECT_TRUE(app.text.TextModified);

    // No kopie.txt exists yet, so neither question comes up, even though brief.txt still differs
    // from what was loaded.
    SaveAsChosen(app, dir.Path("kopie.txt"), true);
    EXPECT_TRUE(Titles().empty());
    EXPECT_EQ(dir.Read("kopie.txt"), "Meine Fassung\r\n");
    // The stamp is the new file's: the old file's change no longer matters.
    Edit("Zweite");
    SaveCommand(app);
    EXPECT_TRUE(Titles().empty());
    EXPECT_EQ(dir.Read("kopie.txt"), "Zweite\r\n");
}

TEST_F(DiskChangesTest, TheQuitQuestionsSaveDoesNotEndTheProgramOnNo) {
    Load();
    Edit("Meine Fassung");
    OtherProgramWrites(dir, "brief.txt", "Fassung des anderen\n");
    // Two boxes follow each other here: the quit question is answered with save, and the save then
    // asks about the changed file. No to the second must reach ConfirmQuit as a failed save, or
    // the program would end with the edits unsaved.
    host.QueueClickCaption("&Sichern");
    host.QueueClickCaption("&Nein");
    EXPECT_FALSE(ConfirmQuit(app));
    EXPECT_EQ(dir.Read("brief.txt"), "Fassung des anderen\n");
    EXPECT_TRUE(app.text.TextModified);
    host.QueueClickCaption("&Sichern");
    host.QueueClickCaption("&Ja");
    EXPECT_TRUE(ConfirmQuit(app));
    EXPECT_EQ(dir.Read("brief.txt"), "Meine Fassung\r\n");
}

TEST_F(DiskChangesTest, AutosaveSkipsAChangedFileAndSaysSo) {
    Load();
    Edit("Meine Fassung");
    OtherProgramWrites(dir, "brief.txt", "Fassung des anderen\n");
    // The autosave runs unasked, so it must not put up a box; it leaves the file alone and reports
    // in the status line.
    RunAutosave(app);
    EXPECT_TRUE(app.dialogs.shown.empty());
    EXPECT_EQ(dir.Read("brief.txt"), "Fassung des anderen\n");
    EXPECT_TRUE(app.text.TextModified);
    EXPECT_EQ(app.status.MessageText, "AUTOSAVE: Datei wurde ge\xE4ndert, nicht gesichert");
    app.settings.GermanUi = false;
    // Skipping must not take the file on disk as the known one. If it did, this second run would
    // overwrite it.
    RunAutosave(app);
    EXPECT_EQ(app.status.MessageText, "AUTOSAVE: file was changed, not saved");
    // Once the user has saved over it, the autosave writes again.
    host.QueueClickCaption("&Yes");
    SaveCommand(app);
    Edit("Sp\xE4ter");
    RunAutosave(app);
    EXPECT_EQ(app.status.MessageText, "AUTOSAVE OK");
    EXPECT_EQ(dir.Read("brief.txt"), "Sp\xE4ter\r\n");
}

TEST_F(DiskChangesTest, TheFocusTellsOfAChangeOnce) {
    Load();
    FocusBack();
    EXPECT_TRUE(app.dialogs.shown.empty());  // unchanged: nothing to say
    OtherProgramWrites(dir, "brief.txt", "Fassung 2\n");
    host.QueueClickCaption("&Nein");
    FocusBack();
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    const ShownMessage& m = app.dialogs.shown[0];
    EXPECT_EQ(m.kind, 4);
    EXPECT_EQ(m.title, "VRK 0.9724: Meldung");
    EXPECT_EQ(m.lines, (Lines{"Die Datei", name, "wurde von einem anderen Programm ge\xE4ndert.", "Neu laden?"}));
    EXPECT_EQ(m.buttons, (Lines{"&Ja", "&Nein"}));
    EXPECT_EQ(Text(), Lines{"Fassung 1"});
    app.dialogs.shown.clear();
    // The same change is not told again, but a save still asks.
    FocusBack();
    EXPECT_TRUE(app.dialogs.shown.empty());
    host.QueueClickCaption("&Nein");
    // No to loading again settles only the reminder. If it also renewed the stamp that the save
    // compares with, this save would overwrite the other program's version without a word.
    SaveCommand(app);
    EXPECT_EQ(Titles(), Lines{"VRK 0.9724: Warnung"});
    // A change after that is a new one.
    OtherProgramWrites(dir, "brief.txt", "Fassung 3, l\xE4nger\n");
    host.QueueClickCaption("&Nein");
    FocusBack();
    EXPECT_EQ(Titles(), Lines{"VRK 0.9724: Meldung"});
}

TEST_F(DiskChangesTest, YesLoadsTheFileAgain) {
    Load();
    OtherProgramWrites(dir, "brief.txt", "Fassung 2\nmit zwei Zeilen\n");
    host.QueueClickCaption("&Ja");
    FocusBack();
    EXPECT_EQ(Titles(), Lines{"VRK 0.9724: Meldung"});
    EXPECT_EQ(Text(), (Lines{"Fassung 2", "mit zwei Zeilen"}));
    EXPECT_FALSE(app.text.TextModified);
    // The size counts the bytes on disk with their bare line feeds: 10 for "Fassung 2" and 16 for
    // "mit zwei Zeilen", 26 together.
    EXPECT_EQ(app.file.FileSize, "26");
    // The loaded version is the known one now.
    FocusBack();
    Edit("Meine Fassung");
    SaveCommand(app);
    EXPECT_TRUE(Titles().empty());
}

TEST_F(DiskChangesTest, AModifiedTextIsReloadedOnlyAfterTheUnsavedChangesQuestion) {
    struct Case {
        const char* answer;  // to "save the changes first?"
        Lines text;
    };
    for (const Case& c : {Case{"&Ja", {"Meine Fassung"}}, Case{"&Nein", {"Fassung 2"}}}) {
        SCOPED_TRACE(c.answer);
        // Loading again at the start of each pass puts back both the file and the text, which the
        // pass before has changed.
        Load();
        Edit("Meine Fassung");
        OtherProgramWrites(dir, "brief.txt", "Fassung 2\n");
        // The first answer agrees to load again, the second goes to the question about unsaved
        // changes. No there gives up the edit and brings in "Fassung 2"; Yes leaves "Meine
        // Fassung" in the text.
        host.QueueClickCaption("&Ja");
        host.QueueClickCaption(c.answer);
        FocusBack();
        EXPECT_EQ(Titles(), (Lines{"VRK 0.9724: Meldung", "VRK 0.9724: Meldung"}));
        EXPECT_EQ(Text(), c.text);
    }
}

TEST_F(DiskChangesTest, NoQuestionForANewTextWhileADialogIsOpenOrAgainWhileItIsAsked) {
    // A new text has no file to watch, even when one appears under the
    // autosave's name.
    dir.Write("AUTOSAVE.TXT", "alt");
    FocusBack();
    EXPECT_TRUE(app.dialogs.shown.empty());

    Load();
    OtherProgramWrites(dir, "brief.txt", "Fassung 2\n");
    ++app.dialogs.OpenDialogs;  // another dialog holds the window
    FocusBack();
    EXPECT_TRUE(app.dialogs.shown.empty());
    // The focus that came while a dialog was open must not use up the change: the last FocusBack
    // below still has to ask about it.
    --app.dialogs.OpenDialogs;

    // The question itself takes the focus and gives it back, even when
    // the file changes once more meanwhile.
    host.QueueStep([this](FakeDialog&, const std::function<void(const DialogEvent&)>&) {
        OtherProgramWrites(dir, "brief.txt", "Fassung 3, noch einmal\n");
        const int open = app.dialogs.OpenDialogs;
        // With the count at zero the open dialog no longer holds the question back, so a separate
        // guard has to stop it from being asked inside itself. The count is put back afterwards,
        // so that closing the box finds it as it was.
        app.dialogs.OpenDialogs = 0;  // as between two boxes
        FocusBack();
        app.dialogs.OpenDialogs = open;
    });
    host.QueueClickCaption("&Nein");
    FocusBack();
    EXPECT_EQ(Titles(), Lines{"VRK 0.9724: Meldung"});
}

TEST_F(DiskChangesTest, AFailedLoadWatchesForTheFileToAppear) {
    LoadNamedFile(app, dir.Path("neu.txt"), false);  // no such file yet
    app.dialogs.shown.clear();
    // The failed load still leaves the name and the knowledge that no file was there. A file that
    // turns up later therefore counts as changed, and saving over it asks.
    Edit("Mein Text");
    dir.Write("neu.txt", "von woanders\n");
    host.QueueClickCaption("&Nein");
    SaveCommand(app);
    EXPECT_EQ(Titles(), Lines{"VRK 0.9724: Warnung"});
    EXPECT_EQ(dir.Read("neu.txt"), "von woanders\n");
}

}  // namespace
}  // namespace vrk
