/*
 * Checks what happens when files are dropped on the main window: names that look binary are sorted
 * out, the rest are listed in a dialog, and the chosen file becomes the new text or is inserted as
 * a block. The name rule is tested alone from a table; the other tests hand a drop message
 * straight to DropFiles. Clicks and checks are queued first, in the order the boxes come, because
 * the dialogs run inside that call. What counts afterwards is the text, its name and modified
 * state, and the list of recent files.
 */
#include "files/drop_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/message.h"
#include "tests/load_fixture.h"

namespace vrk {
namespace {

TEST(DropExtension, BinaryTypesAreToldByTheFirstFourCharactersFromTheLastDot) {
    const struct {
        const char* name;
        // The result is four characters long in each case, in capitals and filled up with blanks:
        // "MODUL.O" gives ".O  ", which is binary, while "OBJEKT.OB" gives ".OB ", which is not.
        // Without a dot the first four characters of the name are taken, and a path ending in a
        // slash gives four blanks.
        const char* ext;
        bool binary;
    } cases[] = {
        {"C:\\PROGRAM.EXE", ".EXE", true},
        {"/home/anna/README.TXT", ".TXT", false},
        {"/bilder/BILD.jpg", ".JPG", true},
        {"/bilder/BILD.ICON", ".ICO", true},  // read as .ICO
        {"/src/OBJEKT.OB", ".OB ", false},
        {"/src/MODUL.O", ".O  ", true},
        {"/src/lib.rs", ".RS ", true},
        {"/src/a.b.Dll", ".DLL", true},
        {"/home/anna/Makefile", "MAKE", false},  // no extension
        {"/home/anna/.bashrc", ".BAS", false},
        {"/home/anna/liste.", ".   ", false},
        {"/home/anna/\xE4nderung.\xE4xe", ".\xC4XE", false},
        // The extension belongs to the last path component only.
        {"/home/anna/v1.exe/notes", "NOTE", false},
        {"/home/anna/v1.txt/prog.exe", ".EXE", true},
        {"/home/anna/bin.d/", "    ", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DropExtension(c.name), c.ext) << c.name;
        EXPECT_EQ(IsBinaryName(c.name), c.binary) << c.name;
    }
}

class DropFilesTest : public LoadFixture, public ::testing::Test {
protected:
    // The default point lies inside the 640 x 480 client area that the tests set; a drop outside
    // it would be ignored.
    void Drop(const std::vector<std::string>& files, int x = 100, int y = 100) {
        Message m;
        m.kind = MsgKind::DropFiles;
        m.x = x;
        m.y = y;
        m.files = files;
        DropFiles(app, m);
    }
    void Check(const std::function<void(FakeDialog&)>& check) {
        // The check is copied into the queued step, since it runs later, when the dialog reaches
        // that step and the argument given here may be gone.
        host.QueueStep([check](FakeDialog& d, const auto&) { check(d); });
    }
    std::vector<std::string> Items(FakeDialog& d) {
        std::vector<std::string> items;
        std::string text;
        // ItemText returns false for the first index past the end, which ends the loop; an empty
        // list gives an empty result.
        for (int i = 0; d.ItemText(IdDropList, i, text); ++i) items.push_back(text);
        return items;
    }
};

TEST_F(DropFilesTest, OnlyTextFilesAreListedAndTheChosenOneLoadsAsTheNewText) {
    const std::string readme = dir.Write("README.TXT", "Lies mich\r\n");
    const std::string notes = dir.Write("notes", "Notizen\r\n");
    host.SetClientSize(app.mainWnd, 640, 480);
    Check([&](FakeDialog& d) {
        EXPECT_EQ(d.tpl.title, "Drag'n'Drop-Aktion");
        EXPECT_EQ(d.tpl.rect.Width(), 570);
        EXPECT_EQ(d.tpl.rect.Height(), 330);
        // The order ignores case: by byte values the capital R of README.TXT would come before the
        // n of notes.
        EXPECT_EQ(Items(d), (std::vector<std::string>{notes, readme}));  // sorted
        EXPECT_EQ(d.GetText(IdDropCount), "2 St\xFC""ck");
        // The question and both buttons stay hidden until a file is picked.
        for (int id : {IdDropWhatNow, IdDropAsBlock, IdDropAsText}) EXPECT_FALSE(d.IsVisible(id)) << id;
    });
    // Enter before a file is picked loads nothing.
    host.QueueClick(IdDropAsText);
    // The list counts from 0, so after sorting 1 is README.TXT. That this step is reached at all
    // shows that the click before it left the dialog open.
    host.QueueSelect(IdDropList, 1);
    Check([](FakeDialog& d) {
        for (int id : {IdDropWhatNow, IdDropAsBlock, IdDropAsText}) EXPECT_TRUE(d.IsVisible(id)) << id;
    });
    host.QueueClick(IdDropAsText);
    Drop({dir.Path("PROGRAM.EXE"), readme, notes});

    EXPECT_EQ(Text(), std::vector<std::string>{"Lies mich"});
    EXPECT_EQ(app.text.CurrentFileName, readme);
    EXPECT_EQ(app.settings.RecentFiles[0], readme);
    EXPECT_FALSE(app.text.TextModified);
}

TEST_F(DropFilesTest, AsABlockTheFileIsInsertedAtTheCursorAndRemembered) {
    const std::string part = dir.Write("teil.txt", "eins\r\nzwei\r\n");
    host.SetClientSize(app.mainWnd, 640, 480);
    SetLines({"oben", "unten"});
    app.text.CurrentFileName = "/mein/text.txt";
    app.text.CursorLine = 2;
    app.text.CursorCol = 1;
    app.text.TopLine = 1;
    app.text.CursorRow = 2;
    app.text.FirstCol = app.text.CursorScreenCol = 1;
    host.QueueSelect(IdDropList, 0);
    host.QueueClick(IdDropAsBlock);
    Drop({part});
    // The block goes in before the cursor's line, and the file's last line end adds no empty line.
    // The text keeps its own name although the inserted file enters the recent list.
    EXPECT_EQ(Text(), (std::vector<std::string>{"oben", "eins", "zwei", "unten"}));
    EXPECT_EQ(app.text.CurrentFileName, "/mein/text.txt");
    EXPECT_EQ(app.settings.RecentFiles[0], part);
}

TEST_F(DropFilesTest, NamesAreTakenWhole) {
    // A name that ends in a blank, deep below directories beyond 255 characters.
    std::string sub = dir.Path(std::string(120, 'd'));
    ::mkdir(sub.c_str(), 0700);
    sub += "/" + std::string(120, 'e');
    ::mkdir(sub.c_str(), 0700);
    // The two directories with the slash between them make 241 characters and this part 18 more,
    // 259 even before the scratch directory's own path. The ".exe" in the middle must not count,
    // as the last dot starts ".txt".
    const std::string name = sub + "/v1.exe notiz.txt ";
    ASSERT_GT(name.size(), 255u);
    dir.Write(name.substr(dir.Dir().size()), "ganz\r\n");
    host.SetClientSize(app.mainWnd, 640, 480);
    host.QueueSelect(IdDropList, 0);
    host.QueueClick(IdDropAsText);
    Drop({name});
    EXPECT_EQ(Text(), std::vector<std::string>{"ganz"});
    EXPECT_EQ(app.text.CurrentFileName, name);
}

TEST_F(DropFilesTest, OnlyBinaryFilesGetTheMessageAndNoDialog) {
    host.SetClientSize(app.mainWnd, 640, 480);
    Drop({"/a/PROGRAM.EXE", "/a/BILD.jpg"});
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    const ShownMessage& m = app.dialogs.shown[0];
    EXPECT_EQ(m.kind, 4);
    EXPECT_EQ(m.title, "VRK 0.9724: Drag'n'Drop");
    EXPECT_EQ(m.lines, (std::vector<std::string>{"Drag and Drop-Aktion fehlgeschlagen!",
                                                 "Sie haben nur Dateien auf VRKs Fenster gezogen,",
                                                 "die eindeutig bin\xE4ren Ursprungs und keine Texte", "sind."}));
    EXPECT_EQ(m.buttons, std::vector<std::string>{"&Abbruch"});
    // The message box is itself counted as a dialog, so one means that the file list never opened.
    EXPECT_EQ(host.dialogs.size(), 1u);
}

TEST_F(DropFilesTest, ADropBesideTheClientAreaDoesNothing) {
    host.SetClientSize(app.mainWnd, 640, 480);
    // The client area runs from 0 to 639 and from 0 to 479, so 640 and 480 are the first points
    // outside. The name is one that would be listed if the point were inside.
    for (auto [x, y] : {std::pair{-1, 10}, {10, -1}, {640, 10}, {10, 480}}) Drop({"/a/README.TXT"}, x, y);
    EXPECT_TRUE(host.dialogs.empty());
}

TEST_F(DropFilesTest, AModifiedTextIsAskedForAndKeptUnlessALoadFollows) {
    const std::string readme = dir.Write("README.TXT", "neu\r\n");
    host.SetClientSize(app.mainWnd, 640, 480);
    SetLines({"bearbeitet"});
    app.text.TextModified = true;
    host.QueueClickCaption("&Abbruch");
    Drop({readme});
    EXPECT_EQ(host.dialogs.size(), 1u);
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.shown[0].lines[0], "Sie haben eine/mehrere Dateien auf dem Fenster");

    host.QueueClickCaption("&Weiter");
    host.QueueSelect(IdDropList, 0);
    // Agreeing to go on must not yet mark the text as unmodified, because the dialog can still be
    // cancelled, as here.
    host.QueueClick(IdCancel);
    Drop({readme});
    EXPECT_EQ(Text(), std::vector<std::string>{"bearbeitet"});
    EXPECT_TRUE(app.text.TextModified);

    host.QueueClickCaption("&Weiter");
    host.QueueSelect(IdDropList, 0);
    host.QueueClick(IdDropAsText);
    Drop({readme});
    EXPECT_EQ(Text(), std::vector<std::string>{"neu"});
    EXPECT_FALSE(app.text.TextModified);
}

// The changes may go only when another text takes their place: a load
// cancelled before it read anything keeps the edited text, modified.
TEST_F(DropFilesTest, ALoadCancelledBeforeReadingKeepsTheTextModified) {
    // Greek letters: a question whether to load the file as bytes.
    const std::string greek = dir.Write("GRIECH.TXT", "\xCE\xB1\xCE\xB2\r\n");
    host.SetClientSize(app.mainWnd, 640, 480);
    SetLines({"bearbeitet"});
    app.text.TextModified = true;
    host.QueueClickCaption("&Weiter");
    host.QueueSelect(IdDropList, 0);
    host.QueueClick(IdDropAsText);
    // This answers the question about loading as bytes, which comes after the file was chosen. By
    // then the user has already agreed to lose the changes, so clearing the modified state at that
    // earlier point would show here.
    host.QueueClickCaption("&Abbruch");
    Drop({greek});
    EXPECT_EQ(Text(), std::vector<std::string>{"bearbeitet"});
    EXPECT_TRUE(app.text.TextModified);
}

}  // namespace
}  // namespace vrk
