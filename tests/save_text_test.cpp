/*
 * Runs the save commands of a complete App against a fake host and a real scratch directory, then
 * checks the bytes on disk, the text's modified state and the messages shown. The text, the
 * current file name, the settings and the writer's hooks are set directly on the app, and the
 * command under test then works from that state. A dialog is answered by a click queued by button
 * caption, which has to be queued before the command because the dialog opens and closes inside
 * the call. Failures come from lowering the file size limit, from hooks that refuse one step of
 * the writer, or from a directory that does not exist. Nearly the same checks follow each failure:
 * the old bytes are still there, the text is still modified and no extra file is left.
 */
#include "files/save_text.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "app/main_window.h"
#include "app/message_dialog.h"
#include "app/quit.h"
#include "files/autosave.h"
#include "files/backup.h"
#include "files/disk_changes.h"
#include "files/file_form.h"
#include "files/open_commands.h"
#include "platform/file_reader.h"
#include "tests/disk_full.h"
#include "tests/fake_host.h"
#include "tests/scratch_dir.h"
#include "tests/text_fill.h"

namespace vrk {
namespace {

namespace fs = std::filesystem;

// The app is built on the host, so the host has to be declared before it; members are made in the
// order of their declaration and destroyed in reverse, which keeps the host alive as long as the
// app.
class SaveTextTest : public ::testing::Test {
protected:
    SaveTextTest() {
        WindowSpec win;
        win.mainWindow = true;
        win.rect = Rect::At(30, 30, 964, 708);
        // The window procedure captures this and reaches the app through it, so messages sent
        // while a save runs act on the same App that the test inspects.
        app.mainWnd =
            host.CreateWindow(win, [this](const Message& msg) { return MainWindowProc(app, msg); });
        SetText({"eins", "zwei"});
    }
    void SetText(const std::vector<std::string>& lines) {
        TextStore& t = app.text;
        test::FillText(t, lines);
        // A save that works sets these two back to false and 0, so the values that are not their
        // cleared state let a test tell a finished save from one that failed or never ran.
        t.TextModified = true;
        t.EditCount = 4;
    }
    // A directory is listed in no particular order, so the names are sorted; the lists the tests
    // compare with must be in sorted order too.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.Dir())) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Calling back() on an empty vector is undefined, so a test must first assert that a message
    // was shown. The reference is good only until the list of messages changes.
    const ShownMessage& LastShown() const { return app.dialogs.shown.back(); }

    ScratchDir dir;
    FakeHost host;
    App app{host};
};

TEST_F(SaveTextTest, EveryLineIsFollowedByCrLfAndKeepsItsBytes) {
    const std::string longLine(40000, 'x');
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::string bytes;
        int longest;
    };
    // The strings with a NUL carry their length, since the constructor without one would stop at
    // the NUL. The expected 12 bytes are 3 for the first line, 2 for its CR LF, 5 for the second
    // line and 2 for its CR LF. The CR inside the second line counts as one of its characters and
    // ends no line, so the longest line is 5.
    const Case cases[] = {
        {"one empty line", {""}, "\r\n", 0},
        {"two lines", {"eins", "zwei"}, "eins\r\nzwei\r\n", 4},
        {"empty lines inside and at the end", {"a", "", "b", ""}, "a\r\n\r\nb\r\n\r\n", 1},
        {"NUL, tab, CR and bytes above 127",
         {std::string("a\0b", 3), "\t\xE4\xFF\r\x81"},
         std::string("a\0b\r\n\t\xE4\xFF\r\x81\r\n", 12), 5},
        {"a line longer than the widest line width", {longLine}, longLine + "\r\n", 40000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetText(c.lines);
        // All cases write to the same name, so from the second one on the new bytes replace an
        // existing file, sometimes a longer one by a shorter.
        ASSERT_TRUE(WriteTextFile(app, dir.Path("brief.txt")));
        EXPECT_EQ(dir.Read("brief.txt"), c.bytes);
        EXPECT_EQ(app.text.LongestLine(), c.longest);
        EXPECT_FALSE(app.text.TextModified);
        EXPECT_EQ(app.text.EditCount, 0);
    }
}

TEST(BackupNameTest, TheExtensionOfTheLastComponentDecides) {
    struct Case {
        const char* name;
        const char* bak;  // with BackUpFormat on
        const char* dup;  // off
    };
    // An extension of up to four characters is exchanged, so HTML becomes BAK while HTMLX yields
    // an empty name, meaning no backup. Without a dot the whole last component stands in for the
    // extension: NOTE has four characters and is replaced entirely, NOTES has five and gets
    // nothing. Only the part after the last slash is looked at.
    const Case cases[] = {
        {"BRIEF.TXT", "BRIEF.BAK", "BRIEF.DUP"},
        {"/home/anna/BRIEF.HTML", "/home/anna/BRIEF.BAK", "/home/anna/BRIEF.DUP"},
        {"/home/anna/BRIEF.HTMLX", "", ""},  // a five-letter extension gets none
        {"/home/anna/brief.", "/home/anna/brief.BAK", "/home/anna/brief.DUP"},
        {"NOTES", "", ""},                    // no dot, five characters
        {"NOTE", "BAK", "DUP"},               // no dot, at most four characters
        {"/home/a/x.y/ab", "/home/a/x.y/BAK", "/home/a/x.y/DUP"},  // the directory's dot is no extension
        {"/home/a/x.y/abcdef", "", ""},
        {"/home/a/x.y/ab.c", "/home/a/x.y/ab.BAK", "/home/a/x.y/ab.DUP"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BackupNameFor(c.name, true), c.bak) << c.name;
        EXPECT_EQ(BackupNameFor(c.name, false), c.dup) << c.name;
    }
    // The marks file follows a different rule from the backup: a name without an extension gets
    // .VRK appended, whatever its length, so NOTES has a marks file although it has no backup
    // name.
    EXPECT_EQ(MarkupFileFor("/text/BRIEF.TXT"), "/text/BRIEF.VRK");
    EXPECT_EQ(MarkupFileFor("/text/NOTES"), "/text/NOTES.VRK");
    EXPECT_EQ(MarkupFileFor("/te.xt/notes"), "/te.xt/notes.VRK");
}

TEST_F(SaveTextTest, BackupReplacesTheOlderOneWithThePreviousVersion) {
    app.settings.BackUps = true;
    struct Case {
        bool bakFormat;
        const char* backup;
    };
    for (const Case c : {Case{false, "BRIEF.DUP"}, Case{true, "BRIEF.BAK"}}) {
        SCOPED_TRACE(c.backup);
        app.settings.BackUpFormat = c.bakFormat;
        app.text.CurrentFileName = dir.Write("BRIEF.TXT", "Fassung 1\r\n");
        ForgetDiskStamp(app);  // a file set up anew, not one the text was saved to
        // An older backup is already there, so the save has to replace it: afterwards the backup
        // must hold the version just overwritten, and "uralt" must be gone.
        dir.Write(c.backup, "uralt\r\n");
        SetText({"Fassung 2"});
        SaveCommand(app);
        EXPECT_EQ(dir.Read("BRIEF.TXT"), "Fassung 2\r\n");
        EXPECT_EQ(dir.Read(c.backup), "Fassung 1\r\n");
    }
    // Without BackUps nothing is kept.
    app.settings.BackUps = false;
    // BackUpFormat is still on from the last round, so BRIEF.BAK is the file a backup would go to.
    // The file on disk held "Fassung 2" before this save; the backup still reading "Fassung 1"
    // shows that none was made.
    SetText({"Fassung 3"});
    SaveCommand(app);
    EXPECT_EQ(dir.Read("BRIEF.BAK"), "Fassung 1\r\n");
    EXPECT_EQ(Files(), (std::vector<std::string>{"BRIEF.BAK", "BRIEF.DUP", "BRIEF.TXT"}));
}

// The failed-save proof: the disk fills up while the text is written.
// The old file keeps every byte, the text stays modified, the message
// says so, and no scratch file is left beside the file.
TEST_F(SaveTextTest, AFailedSaveKeepsTheOldFileAndTheModifiedText) {
    for (bool backups : {false, true}) {
        SCOPED_TRACE(backups ? "with backups" : "without backups");
        app.dialogs.shown.clear();
        app.settings.BackUps = backups;
        const std::string name = dir.Write("brief.txt", "alter Text\r\n");
        app.text.CurrentFileName = name;
        // 2000 lines of 60 characters with CR LF make 124000 bytes, far beyond the limit of 8192
        // set below, so the write is sure to break off part way.
        SetText(std::vector<std::string>(2000, std::string(60, 'n')));
        host.QueueClickCaption("&Abbruch");

        rlimit old{};
        ::getrlimit(RLIMIT_FSIZE, &old);
        // A write beyond RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the
        // signal ignored the write fails with EFBIG instead, and that is the error the message
        // below has to name.
        auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise
        // the soft one again after the save.
        small.rlim_cur = 8192;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        SaveCommand(app);
        ::setrlimit(RLIMIT_FSIZE, &old);
        // The limit is raised before the old signal handling comes back, so no write in between
        // can meet the small limit with the deadly default action. Both settings belong to the
        // whole process and would otherwise reach the tests that run later.
        std::signal(SIGXFSZ, oldSignal);

        EXPECT_EQ(dir.Read("brief.txt"), "alter Text\r\n");
        EXPECT_TRUE(app.text.TextModified);
        EXPECT_EQ(app.text.EditCount, 4);
        EXPECT_EQ(Files(), (std::vector<std::string>{"brief.txt"}));
        ASSERT_EQ(app.dialogs.shown.size(), 1u);
        EXPECT_EQ(LastShown().title, "VRK 0.9724: Fehler");
        // Umlauts in the messages are single bytes, \xE4 for ä, so these strings are not UTF-8.
        // The expected error number and text are built from EFBIG, which ties the message to the
        // real cause and not just to some failure.
        EXPECT_EQ(LastShown().lines,
                  (std::vector<std::string>{
                      "Achtung! Die von Ihnen gew\xE4hlte Datei", name, "(" + name + ")",
                      "konnte nicht gesichert werden!",
                      "Fehler " + std::to_string(EFBIG) + " (" + SystemErrorText(EFBIG) + ")"}));
        // The progress window has to be closed on the failing path as well as after a save that
        // works.
        EXPECT_FALSE(app.dialogs.ProgressOpen);
    }
}

TEST_F(SaveTextTest, AFailedSaveThroughAnyStepOfTheWriterKeepsTheOldFile) {
    for (WriteStep step : {WriteStep::WriteData, WriteStep::CopyAside}) {
        app.text.CurrentFileName = dir.Write("brief.txt", "alter Text\r\n");
        // CopyAside only matters on the in-place way: refuse the rename too.
        app.save.writeHooks.before = [step](WriteStep s) {
            // A hook that returns false makes that step fail. With WriteData under test only
            // WriteData is refused; with CopyAside under test Replace is refused as well, which
            // sends the writer to the in-place way, where it needs the copy.
            return s != step && !(step == WriteStep::CopyAside && s == WriteStep::Replace);
        };
        SetText({"neu"});
        host.QueueClickCaption("&Abbruch");
        SaveCommand(app);
        EXPECT_EQ(dir.Read("brief.txt"), "alter Text\r\n");
        EXPECT_TRUE(app.text.TextModified);
    }
}

// A text of three pieces and more on a disk that fills up after the
// first and a half: written beside the file, the temporary file goes;
// written in place over a file with a second name, the old content comes
// back. The old file keeps every byte and the text stays modified.
TEST_F(SaveTextTest, ASaveThatFailsPartWayThroughItsPiecesKeepsTheOldFile) {
    // Writing in place puts a copy of the old content below XDG_CACHE_HOME, so this points to a
    // scratch directory of its own. It is separate from dir, so the copy cannot show up in the
    // list Files() returns.
    ScratchDir cache;
    ScopedEnv cacheHome("XDG_CACHE_HOME", cache.Dir());
    const std::string line(62, 'n');
    // A line of 62 characters and its CR LF take 64 bytes. Dividing three pieces by 64 may round
    // down and lose up to 63 bytes; the 100 extra lines add 6400 and so carry the text safely past
    // three pieces.
    const std::size_t lines = 3 * SavePieceBytes / (line.size() + 2) + 100;
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "beside");
        app.dialogs.shown.clear();
        const std::string name = dir.Write("brief.txt", "alter Text\r\n");
        std::vector<std::string> files = {"brief.txt"};
        if (inPlace) {
            // A second name for the file forces the in-place way, because a new file put under one
            // name would leave the other name with the old text.
            ASSERT_EQ(::link(name.c_str(), dir.Path("zweit.txt").c_str()), 0);
            files.push_back("zweit.txt");
        }
        app.text.CurrentFileName = name;
        SetText(std::vector<std::string>(lines, line));
        host.QueueClickCaption("&Abbruch");
        {
            // Room for one and a half pieces lets the first piece through and stops the second
            // half way. In place, the old content has by then been overwritten, so it can survive
            // only by being put back from the copy.
            test::DiskFullAfter full(static_cast<long>(SavePieceBytes + SavePieceBytes / 2));
            SaveCommand(app);
        }
        EXPECT_EQ(dir.Read("brief.txt"), "alter Text\r\n");
        if (inPlace) {
            EXPECT_EQ(dir.Read("zweit.txt"), "alter Text\r\n");
        }
        EXPECT_EQ(Files(), files);
        EXPECT_TRUE(app.text.TextModified);
        ASSERT_EQ(app.dialogs.shown.size(), 1u);
        EXPECT_EQ(LastShown().lines.back(), "Fehler " + std::to_string(EFBIG) + " (" + SystemErrorText(EFBIG) + ")");
        EXPECT_FALSE(app.dialogs.ProgressOpen);
    }
    // With room enough the same text is written whole.
    ::unlink(dir.Path("zweit.txt").c_str());
    // The text is still the one whose save just failed, under the same name. It can be saved again
    // without being filled anew, which also shows that the failure lost none of its lines.
    SaveCommand(app);
    EXPECT_EQ(dir.Read("brief.txt").size(), lines * (line.size() + 2));
    EXPECT_FALSE(app.text.TextModified);
}

// The bytes of a save come in pieces of whole lines, each about
// SavePieceBytes long and told with the last line it holds, which
// together are the text's bytes.
TEST_F(SaveTextTest, TheSavedBytesComeInPiecesOfWholeLines) {
    std::vector<std::string> lines;
    // Lengths vary from line to line, so pieces do not end at regular places. The \xE4 bytes grow
    // when written as UTF-8, so a piece has to be measured by its written bytes and not by the
    // characters of the text.
    for (int i = 1; i <= 60000; ++i) lines.push_back("Zeile " + std::to_string(i) + std::string(i % 90, '\xE4'));
    SetText(lines);
    app.file.Form.utf8 = true;
    app.file.Form.bom = true;
    std::string whole;
    int before = 0;
    int pieces = 0;
    ASSERT_TRUE(PutTextFileBytes(app.text, app.file.Form, app.originals, [&](std::string_view piece, int line) {
        ++pieces;
        EXPECT_GT(line, before);
        // A piece may run over by its last line, never by more. The longest line here is "Zeile "
        // with five digits, 89 umlauts of two bytes each and CR LF: 11 + 178 + 2 = 191 bytes,
        // below the 300 allowed.
        EXPECT_LT(piece.size(), SavePieceBytes + 300);
        EXPECT_EQ(piece.back(), '\n');
        // Only the piece that holds the last line may be short; any earlier one must have reached
        // the full size before it was handed over.
        if (line < app.text.LineCount()) {
            EXPECT_GE(piece.size(), SavePieceBytes);
        }
        // The piece ends with the line it names.
        std::string end;
        // AppendInForm gives the line without its line end, so CR LF is added for the comparison.
        AppendInForm(end, app.text.TextLines(line), app.file.Form);
        EXPECT_TRUE(piece.ends_with(end + "\r\n")) << line;
        before = line;
        whole += piece;
        return true;
    }));
    EXPECT_EQ(before, app.text.LineCount());
    EXPECT_GT(pieces, 2);
    // The pieces joined together must equal what TextFileBytes builds in one go, so both ways of
    // producing the bytes have to be changed together.
    EXPECT_EQ(whole, TextFileBytes(app.text, app.file.Form, app.originals));
    // A piece that cannot be written stops the rest.
    int told = 0;
    EXPECT_FALSE(PutTextFileBytes(app.text, app.file.Form, app.originals, [&](std::string_view, int) {
        ++told;
        return false;
    }));
    EXPECT_EQ(told, 1);
}

TEST_F(SaveTextTest, ANameNoFileCanHaveIsSaidPlainly) {
    app.text.CurrentFileName = dir.Path("brief\t1.txt");
    host.QueueClickCaption("&Abbruch");
    SaveCommand(app);
    EXPECT_TRUE(app.text.TextModified);
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(LastShown().lines[0], "Der Dateiname");
    EXPECT_EQ(LastShown().lines[2],
              "enth\xE4lt Zeichen, die in keinem Dateinamen stehen k\xF6nnen.");
}

TEST_F(SaveTextTest, SaveShowsTheProgressWindowAndStampsTheTime) {
    app.text.CurrentFileName = dir.Path("brief.txt");
    SaveCommand(app);
    ASSERT_FALSE(host.dialogs.empty());
    // The fake host keeps the dialog after it was closed, so its last texts can still be read
    // although ProgressOpen is false again.
    const FakeDialog& progress = *host.dialogs.back().dialog;
    EXPECT_EQ(progress.tpl.title, "Datei Speichern");
    // The main window of the fixture starts at 30, and the progress window is placed 50 to the
    // right of its left edge.
    EXPECT_EQ(progress.tpl.rect.left, 30 + 50);
    EXPECT_EQ(progress.GetText(IdProgressTitle), "Speichere Datei...");
    EXPECT_EQ(progress.GetText(IdProgressValue), "Bislang: 100%");
    EXPECT_FALSE(app.dialogs.ProgressOpen);
    // The expected time is a constant, so the stamp has to come from the host's clock and not from
    // the system's.
    EXPECT_EQ(app.file.SavedAt, "24.12.2026/18:05:00 Uhr");
    EXPECT_EQ(host.WindowTitle(app.mainWnd), "-A- VRK [" + dir.Path("brief.txt") + "]");
}

TEST_F(SaveTextTest, SaveAsCancelledChangesNothing) {
    app.text.CurrentFileName = dir.Path("alt.txt");
    SaveAsCommand(app, true);  // the dialog is cancelled
    EXPECT_TRUE(app.save.SaveAbandoned);
    EXPECT_EQ(app.text.CurrentFileName, dir.Path("alt.txt"));
    EXPECT_TRUE(app.text.TextModified);
    EXPECT_TRUE(Files().empty());
}

TEST_F(SaveTextTest, SaveAsAsksBeforeReplacingAnExistingFile) {
    struct Case {
        const char* click;
        bool replaced;
    };
    for (const Case c : {Case{"&Nein", false}, Case{"&Ja", true}}) {
        SCOPED_TRACE(c.click);
        app.dialogs.shown.clear();
        app.text.CurrentFileName = "";
        SetText({"neu"});
        const std::string name = dir.Write("da.txt", "alt\r\n");
        // The values 5 and 3 only have to differ from 0: a Save as that goes through resets the
        // autosave interval and its count, while one declined with Nein must leave both alone.
        app.mainWindow.AutosaveMinutes = 5;
        app.autosave.AutosaveCount = 3;
        host.QueueClickCaption(c.click);
        // SaveAsChosen takes up where the file dialog ends, with the name already chosen. Its last
        // argument tells whether the whole text is saved (true) or only the marked block (false).
        SaveAsChosen(app, name, true);
        EXPECT_EQ(app.save.SaveAbandoned, !c.replaced);
        EXPECT_EQ(dir.Read("da.txt"), c.replaced ? "neu\r\n" : "alt\r\n");
        EXPECT_EQ(app.text.CurrentFileName, c.replaced ? name : "");
        EXPECT_EQ(app.text.TextModified, !c.replaced);
        EXPECT_EQ(app.mainWindow.AutosaveMinutes, c.replaced ? 0 : 5);
        EXPECT_EQ(app.autosave.AutosaveCount, c.replaced ? 0 : 3);
        ASSERT_EQ(app.dialogs.shown.size(), 1u);
        EXPECT_EQ(LastShown().title, "VRK 0.9724: Warnung");
        EXPECT_EQ(LastShown().lines, (std::vector<std::string>{
                                         name, "Diese Datei ist bereits vorhanden.",
                                         "Vorhandene Datei ersetzen?"}));
        EXPECT_EQ(LastShown().buttons, (std::vector<std::string>{"&Ja", "&Nein"}));
    }
}

TEST_F(SaveTextTest, SaveAsCreatesANewFileOrSaysItCannot) {
    SaveAsChosen(app, dir.Path("neu.txt"), true);
    EXPECT_FALSE(app.save.SaveAbandoned);
    EXPECT_EQ(dir.Read("neu.txt"), "eins\r\nzwei\r\n");
    EXPECT_EQ(app.text.CurrentFileName, dir.Path("neu.txt"));
    EXPECT_TRUE(app.dialogs.shown.empty());

    SetText({"anders"});
    host.QueueClickCaption("&Abbruch");
    // The directory is missing, so the file cannot even be created. That gives a message of its
    // own, different from the one for a write that fails, and the text keeps the name of its last
    // good save.
    SaveAsChosen(app, dir.Path("fehlt/neu.txt"), true);
    EXPECT_TRUE(app.save.SaveAbandoned);
    EXPECT_EQ(app.text.CurrentFileName, dir.Path("neu.txt"));
    EXPECT_TRUE(app.text.TextModified);
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(LastShown().title, "VRK 0.9724: Fehler beim Sichern");
    EXPECT_EQ(LastShown().lines, (std::vector<std::string>{
                                     "Konnte die gew\xE4hlte Datei nicht anlegen!",
                                     "(Schreibfehler/Platte voll?)"}));
}

TEST_F(SaveTextTest, SavingTheTextGivesItsFileTheNewNameAndTheSaveTime) {
    // A text loaded from alt.txt.
    const std::string old = dir.Write("alt.txt", "alt\r\n");
    // The three names start out equal and different from the new one, so a name that a save
    // forgets to update shows up in the checks below.
    app.text.CurrentFileName = app.file.ShortFileName = app.file.OemFileName = old;
    app.file.SavedAt = "(noch nicht)";
    SaveAsChosen(app, dir.Path("neu.txt"), true);
    EXPECT_EQ(app.file.OemFileName, dir.Path("neu.txt"));
    EXPECT_EQ(app.file.ShortFileName, dir.Path("neu.txt"));
    EXPECT_EQ(app.file.SavedAt, "24.12.2026/18:05:00 Uhr");

    // Saving a block names nothing; a failed save leaves the names and
    // the time of the last save that worked.
    app.file.SavedAt = "zuletzt";
    SetText({"Block"});
    // One line from column 1 to MaxLineWidth is a block of the whole line, so the block file holds
    // the complete line with its line end.
    app.text.BlockStartLine = app.text.BlockEndLine = 1;
    app.text.BlockStartCol = 1;
    app.text.BlockEndCol = TextStore::MaxLineWidth;
    app.text.BlockActive = true;
    SaveAsChosen(app, dir.Path("block.txt"), false);
    EXPECT_EQ(dir.Read("block.txt"), "Block\r\n");
    host.QueueClickCaption("&Abbruch");
    EXPECT_FALSE(WriteTextFile(app, dir.Path("fehlt/neu.txt")));
    EXPECT_EQ(app.file.OemFileName, dir.Path("neu.txt"));
    EXPECT_EQ(app.file.ShortFileName, dir.Path("neu.txt"));
    EXPECT_EQ(app.file.SavedAt, "zuletzt");
}

// A text the command line named before its file existed.
TEST_F(SaveTextTest, TheFirstSaveOfANewNameCreatesItsFileInTheNewTextsForm) {
    // The setting has to be in place before OpenStartName, which gives the text the form for new
    // texts; the CR LF expected below comes from it.
    app.settings.NeueTexte = "ANSI CRLF";
    const std::string name = dir.Path("neu.txt");
    OpenStartName(app, name);
    SetText({"eins"});
    SaveCommand(app);
    EXPECT_EQ(dir.Read("neu.txt"), "eins\r\n");
    EXPECT_FALSE(app.text.TextModified);
    EXPECT_TRUE(app.dialogs.shown.empty());
    EXPECT_EQ(app.settings.RecentFiles[0], name);
    // From then on it is a file like any other: saved again without a question.
    SetText({"zwei"});
    SaveCommand(app);
    EXPECT_EQ(dir.Read("neu.txt"), "zwei\r\n");
    EXPECT_TRUE(app.dialogs.shown.empty());
}

TEST_F(SaveTextTest, TheFirstSaveOfANewNameReplacesNoFileUnasked) {
    const std::string name = dir.Path("sub/neu.txt");
    const std::vector<std::string> replace = {name, "Diese Datei ist bereits vorhanden.",
                                              "Vorhandene Datei ersetzen?"};
    const std::vector<std::string> notMade = {"Konnte die gew\xE4hlte Datei nicht anlegen!",
                                              "(Schreibfehler/Platte voll?)"};
    struct Case {
        const char* what;
        bool appears;    // another program makes the file before the save, else its directory goes
        bool autosave;   // saved by the autosave instead of Save
        const char* click;
        std::string bytes;  // the file afterwards; "" when there is none
        bool saved;
        std::vector<std::string> message;  // the one message shown; empty for none
    };
    // No form for new texts is set here, so the saved text ends its line with a bare LF, unlike in
    // the test before. The autosave never asks: it leaves the foreign file alone, shows nothing
    // and the text stays modified.
    const Case cases[] = {
        {"appeared, Nein", true, false, "&Nein", "von anderswo\n", false, replace},
        {"appeared, Ja", true, false, "&Ja", "neu\n", true, replace},
        {"appeared, the autosave", true, true, "", "von anderswo\n", false, {}},
        {"cannot be made", false, false, "&Abbruch", "", false, notMade},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.dialogs.shown.clear();
        // Cleared in each round, so that the value checked after the save was set by that save and
        // not by the one before.
        app.save.SaveAbandoned = false;
        fs::create_directory(dir.Path("sub"));
        OpenStartName(app, name);
        SetText({"neu"});
        if (c.appears)
            dir.Write("sub/neu.txt", "von anderswo\n");
        else
            fs::remove(dir.Path("sub"));
        if (*c.click) host.QueueClickCaption(c.click);
        if (c.autosave)
            RunAutosave(app);
        else
            SaveCommand(app);
        EXPECT_EQ(dir.Read("sub/neu.txt"), c.bytes);
        EXPECT_EQ(app.text.TextModified, !c.saved);
        EXPECT_EQ(app.text.CurrentFileName, name);
        if (!c.autosave) {
            EXPECT_EQ(app.save.SaveAbandoned, !c.saved);
        }
        if (c.message.empty()) {
            EXPECT_TRUE(app.dialogs.shown.empty());
        } else {
            ASSERT_EQ(app.dialogs.shown.size(), 1u);
            EXPECT_EQ(LastShown().lines, c.message);
        }
        fs::remove_all(dir.Path("sub"));
        // Answers a round did not use are dropped, or they would answer a dialog of the next
        // round.
        host.steps.clear();
    }
}

using test::DiskFullAfter;

// Save as and Save block as to a new name on a disk that fills up: the
// error is shown and no empty file is left under the new name.
TEST_F(SaveTextTest, ASaveAsThatFailsOnAFullDiskLeavesNoFileBehind) {
    for (const bool asText : {true, false}) {
        SCOPED_TRACE(asText ? "Save as" : "Save block as");
        app.dialogs.shown.clear();
        app.text.CurrentFileName = "";
        SetText(std::vector<std::string>(2000, std::string(60, 'n')));
        TextStore& t = app.text;
        // The block covers the whole text, so saving it needs as much room as saving the text and
        // meets the same limit of 8192 bytes.
        t.BlockStartLine = 1;
        t.BlockEndLine = t.LineCount();
        t.BlockStartCol = 1;
        t.BlockEndCol = TextStore::MaxLineWidth;
        t.BlockActive = true;
        host.QueueClickCaption("&Abbruch");
        {
            DiskFullAfter full(8192);
            SaveAsChosen(app, dir.Path("neu.txt"), asText);
        }
        EXPECT_TRUE(Files().empty());
        EXPECT_TRUE(app.text.TextModified);
        ASSERT_EQ(app.dialogs.shown.size(), 1u);
        // The two ways report a failed write with different messages, so the first line shows
        // which of them ran.
        EXPECT_EQ(LastShown().lines[0], asText ? "Achtung! Die von Ihnen gew\xE4hlte Datei"
                                               : "Fehler beim Sichern des Blocks.");
    }
}

// A file another program wrote into the new file meanwhile stays.
TEST_F(SaveTextTest, AFailedSaveAsKeepsWhatAnotherProgramWroteIntoTheNewFile) {
    // The foreign text arrives just before the writer would make its temporary file. Refusing that
    // step leaves only writing in place, and refusing the copy stops that too, before a byte is
    // overwritten. Cleaning up after the failure must then not remove the file, because it is no
    // longer empty.
    app.save.writeHooks.before = [this](WriteStep step) {
        if (step == WriteStep::MakeTemp) dir.Write("neu.txt", "von anderswo\n");
        return step != WriteStep::MakeTemp && step != WriteStep::CopyAside;
    };
    host.QueueClickCaption("&Abbruch");
    SaveAsChosen(app, dir.Path("neu.txt"), true);
    EXPECT_EQ(dir.Read("neu.txt"), "von anderswo\n");
}

// A name with a line break or another control character cannot name a
// file here: Save as and Save block as say so before anything is made,
// and the name enters no list.
TEST_F(SaveTextTest, SaveAsToANameNoFileCanHaveSaysSo) {
    // The name is shown with "?" for what a line of the message cannot show.
    const std::pair<std::string, std::string> names[] = {{dir.Path("brief\n1.txt"), dir.Path("brief?1.txt")},
                                                         {dir.Path("brief\t1.txt"), dir.Path("brief?1.txt")},
                                                         {dir.Path("brief\r\x81.txt"), dir.Path("brief??.txt")}};
    for (const bool asText : {true, false}) {
        for (const auto& [name, shownName] : names) {
            SCOPED_TRACE(name);
            app.dialogs.shown.clear();
            app.text.CurrentFileName = "";
            // A valid, active block is set up so that the block round is refused because of the
            // name and not for want of a block.
            app.text.BlockStartLine = app.text.BlockEndLine = 1;
            app.text.BlockStartCol = 1;
            app.text.BlockEndCol = 2;
            app.text.BlockActive = true;
            host.QueueClickCaption("&Abbruch");
            SaveAsChosen(app, name, asText);
            EXPECT_TRUE(app.save.SaveAbandoned);
            EXPECT_EQ(app.text.CurrentFileName, "");
            EXPECT_TRUE(app.text.TextModified);
            EXPECT_TRUE(Files().empty());
            ASSERT_EQ(app.dialogs.shown.size(), 1u);
            EXPECT_EQ(LastShown().title, "VRK 0.9724: Fehler");
            EXPECT_EQ(LastShown().lines,
                      (std::vector<std::string>{"Der Dateiname", shownName,
                                                "enth\xE4lt Zeichen, die in keinem Dateinamen stehen k\xF6nnen.",
                                                "Die Datei wurde nicht gesichert."}));
        }
    }
}

TEST_F(SaveTextTest, SaveBlockAsWritesTheMarkedColumnsOnly) {
    SetText({"Montag", "Dienstag", "Mi", "Donnerstag"});
    TextStore& t = app.text;
    struct Case {
        const char* what;
        int startLine, endLine, startCol, endCol;
        std::string bytes;
    };
    const Case cases[] = {
        {"columns 2 to 4, marked backwards", 3, 1, 4, 2, "ont\r\nien\r\ni\r\n"},
        {"a line block", 2, 3, 1, TextStore::MaxLineWidth, "Dienstag\r\nMi\r\n"},
        {"columns beyond a short line", 3, 3, 5, 9, "\r\n"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = "block" + std::to_string(++n) + ".txt";
        t.BlockStartLine = c.startLine;
        t.BlockEndLine = c.endLine;
        t.BlockStartCol = c.startCol;
        t.BlockEndCol = c.endCol;
        t.BlockActive = true;
        SaveAsChosen(app, dir.Path(file), false);
        EXPECT_EQ(dir.Read(file), c.bytes);
        // Saving a block is no save of the text: it takes no name from the block's file and leaves
        // the text modified.
        EXPECT_EQ(t.CurrentFileName, "");
        EXPECT_TRUE(t.TextModified);
    }
    t.BlockStartLine = 1;
    host.QueueClickCaption("&Abbruch");
    // Called directly, so the message checked is the block writer's own and not the one
    // SaveAsChosen shows when it cannot create a file.
    WriteBlockFile(app, dir.Path("fehlt/block.txt"));
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(LastShown().lines, (std::vector<std::string>{
                                     "Fehler beim Sichern des Blocks.",
                                     "Der Block wurde nicht (vollst\xE4ndig) gesichert!"}));
}

TEST_F(SaveTextTest, SaveBlockAsWithABlockThatIsNoLongerActiveWritesNothing) {
    SetText({"Montag", "Dienstag"});
    TextStore& t = app.text;
    t.BlockStartLine = 1;
    t.BlockEndLine = 2;
    t.BlockStartCol = 1;
    t.BlockEndCol = 3;
    // The corners are valid and only the flag is off, so it is the flag that decides. The call
    // also resets the stale start line to -1.
    t.BlockActive = false;
    WriteBlockFile(app, dir.Path("block.txt"));
    EXPECT_FALSE(fs::exists(dir.Path("block.txt")));
    EXPECT_EQ(t.BlockStartLine, -1);
}

TEST_F(SaveTextTest, TheMarksFileHoldsOneLineOfDigitsPerLine) {
    // Each character of a line has one digit, so the four letters of "eins" take four digits. The
    // marks go to BRIEF.VRK although the text's own name is passed, because the writer derives the
    // marks file's name itself.
    SetMarks(app.text, 1, "1111");
    SetMarks(app.text, 2, "0000");
    ASSERT_TRUE(WriteMarkupFile(app, dir.Path("BRIEF.TXT")));
    EXPECT_EQ(dir.Read("BRIEF.VRK"), "1111\r\n0000\r\n");

    host.QueueClickCaption("&Abbruch");
    EXPECT_FALSE(WriteMarkupFile(app, dir.Path("fehlt/BRIEF.TXT")));
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(LastShown().lines[0], "Achtung! Die Syntax-Markierung konnte");
    // No template is loaded, so a save writes no marks file.
    app.text.CurrentFileName = dir.Path("NOTES");
    SaveCommand(app);
    EXPECT_FALSE(fs::exists(dir.Path("NOTES.VRK")));
}

TEST_F(SaveTextTest, TheQuitQuestionsSaveClosesOnlyWhenTheTextWasWritten) {
    struct Case {
        const char* what;
        std::string name;
        bool quits;
    };
    const Case cases[] = {
        {"written", dir.Path("brief.txt"), true},
        {"no name: the save dialog is cancelled", "", false},
        {"the write fails", dir.Path("fehlt/brief.txt"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.env.SettingsFile = dir.Path("VRK.INI");
        app.text.CurrentFileName = c.name;
        app.text.TextModified = true;
        app.save.SaveAbandoned = true;  // an earlier Save as was cancelled
        // The first click answers the question about quitting; the second closes the error message
        // when the write fails. A save that works needs only the first, so the leftover is cleared
        // at the end of the round.
        host.QueueClickCaption("&Sichern");
        host.QueueClickCaption("&Abbruch");
        EXPECT_EQ(ConfirmQuit(app), c.quits);
        EXPECT_EQ(app.text.TextModified, !c.quits);
        host.steps.clear();
    }
}

}  // namespace
}  // namespace vrk
