// The marks file beside a text: its name, reading it while loading (a
// line is taken only when it fits its text line), writing it on save.
#include "syntax/marks_file.h"

#include <gtest/gtest.h>

#include "files/backup.h"
#include "files/load_text.h"
#include "files/save_text.h"
#include "tests/syntax_fixture.h"

namespace vrk {
namespace {

TEST(MarksFileName, FromTheLastComponentAndNeverTheTextItself) {
    const std::pair<const char*, const char*> cases[] = {
        {"/text/BRIEF.TXT", "/text/BRIEF.VRK"},
        {"/text/NOTES", "/text/NOTES.VRK"},
        {"/home/a/proj.v2/README", "/home/a/proj.v2/README.VRK"},
        {"/home/a/.bashrc", "/home/a/.bashrc.VRK"},
        {"/home/a/.config.ini", "/home/a/.config.VRK"},
        {"/text/marks.VRK", ""},
        {"/text/marks.vrk", ""},
    };
    for (const auto& [text, marks] : cases) EXPECT_EQ(MarkupFileFor(text), marks) << text;
}

class MarksFileTest : public test::SyntaxTest {
public:
    MarksFileTest() {
        UseTemplate("TYP=TXT\nINT\nKSTART1=#\n");
        app.settings.SyntaxBeiDateiNeu = 1;
        app.settings.SyntaxMitSpeichern = true;
    }
    void Load(const std::string& name) {
        app.text.CurrentFileName = name;
        LoadTextFile(app, name);
    }
};

TEST_F(MarksFileTest, FittingLinesAreTakenOthersAreMarkedAnew) {
    const std::string text = dir.Write("a.txt", "int x\nint y\n# z\n");
    // Line 1 fits (and is taken although it is not what marking gives),
    // line 2 is too short, line 3 holds a digit that is no mark.
    dir.Write("a.VRK", "00011\r\n11\r\n559\r\n");
    Load(text);
    EXPECT_EQ(app.text.LineMarks(1), "00011");
    EXPECT_EQ(app.text.LineMarks(2), "11100");
    EXPECT_EQ(app.text.LineMarks(3), "555");
    EXPECT_TRUE(app.dialogs.shown.empty());
}

TEST_F(MarksFileTest, AWrongLineCountIsReportedAndTheTextMarked) {
    const std::string text = dir.Write("b.txt", "int x\nint y\n");
    dir.Write("b.VRK", "00000\r\n");
    Load(text);
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.shown[0].title, "Fehler beim Laden");
    EXPECT_EQ(app.dialogs.shown[0].kind, 3);
    EXPECT_EQ(app.text.LineMarks(1), "11100");
    EXPECT_EQ(app.text.LineMarks(2), "11100");
}

// A partial load reads no further than it needs, but a marks file is
// checked against every line of its text: the lines left out are then
// counted, not estimated, and the fitting marks taken.
TEST_F(MarksFileTest, APartialLoadCountsTheLinesItLeavesOutForItsMarksFile) {
    SetMaxLines(app.text, TextStore::LeastMaxLines);
    const int beyond = 100000;  // 6.4 MB: more than a partial load reads
    const std::string line = "int" + std::string(60, ' ');
    const std::string mark = "555" + std::string(60, '0');
    std::string text, marks;
    for (int i = 0; i < TextStore::LeastMaxLines + beyond; ++i) {
        text += line + "\n";
        marks += mark + "\r\n";
    }
    const std::string name = dir.Write("gross.txt", text);
    dir.Write("gross.VRK", marks);
    host.QueueClickCaption("&Laden");
    Load(name);
    ASSERT_EQ(app.dialogs.shown.size(), 2u);  // and what was lost
    EXPECT_EQ(app.dialogs.shown[0].lines.back(),
              "Die letzten " + std::to_string(beyond) + " Zeilen fehlen dann. 'Abbruch' l\xE4""dt die Datei nicht.");
    EXPECT_EQ(app.text.LineMarks(1), mark);
    EXPECT_EQ(app.text.LineMarks(TextStore::LeastMaxLines), mark);
}

TEST_F(MarksFileTest, SavingWritesTheMarksButNeverOverATextNamedVrk) {
    SetText({"int a", "b"});
    MarkAllLines(app);
    WriteTextFile(app, dir.Path("c.txt"));
    EXPECT_EQ(dir.Read("c.VRK"), "11100\r\n0\r\n");

    WriteTextFile(app, dir.Path("d.vrk"));
    EXPECT_EQ(dir.Read("d.vrk"), "int a\r\nb\r\n");

    // A template without keyword lines keeps no marks file.
    UseTemplate("KSTART1=#\n");
    WriteTextFile(app, dir.Path("e.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path("e.VRK")));
}

TEST_F(MarksFileTest, AMissingFileIsReportedOnlyWhenAsked) {
    const std::string text = dir.Write("g.txt", "int\n");
    Load(text);
    EXPECT_TRUE(app.dialogs.shown.empty());
    app.settings.SyntaxFehlenAnmahnen = true;
    Load(text);
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.shown[0].kind, 4);
    EXPECT_EQ(app.text.LineMarks(1), "111");
}

TEST_F(MarksFileTest, ATextNamedVrkIsNotReadAsItsOwnMarks) {
    const std::string text = dir.Write("f.VRK", "int\n");
    Load(text);
    EXPECT_EQ(app.text.LineMarks(1), "111");
}

}  // namespace
}  // namespace vrk
