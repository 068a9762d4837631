/*
 * Drives the splitting and the interpretation of a start command line on an App over a fake host,
 * and checks what a line leaves behind in the environment, text, settings, flags and dialogs. A
 * line is put into app.env.CommandLine, InterpretCommandLine splits it into app.env.CommandArgs,
 * and word 1 and the switches are then acted on. Element 0 of the arguments is the whole line, so
 * the words start at 1. Fields such as StartDir and CommandLineIsFileName have to be set before
 * the line is interpreted. Tests that run several lines through one App reset the state they
 * compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <string>
#include <vector>

#include "app/app.h"
#include "app/command_line.h"
#include "files/file_form.h"
#include "files/load_text.h"
#include "tests/fake_host.h"
#include "tests/scratch_dir.h"
#include "text/text_store.h"

namespace vrk {
namespace {

// The order of the members matters: app is built on host, so host has to be declared before it and
// is destroyed after it.
class CommandLineTest : public ::testing::Test {
protected:
    // The main window has to exist for the title checks. The file ends its first line with CR LF
    // and its second with LF alone, and still has to load as two lines.
    CommandLineTest() {
        WindowSpec win;
        win.mainWindow = true;
        win.rect = Rect::At(30, 30, 964, 708);
        app.mainWnd = host.CreateWindow(win, [](const Message&) { return 0; });
        file = dir.Write("brief.txt", "eins\r\nzwei\n");
    }
    // The line travels through app.env and not as an argument, so whatever a test has set in
    // app.env beforehand takes part in the interpretation.
    void Interpret(const std::string& line) {
        app.env.CommandLine = line;
        InterpretCommandLine(app);
    }
    std::vector<std::string> Lines() const { return AllLines(app.text); }

    ScratchDir dir;
    std::string file;
    FakeHost host;
    App app{host};
};

TEST_F(CommandLineTest, SplitsAtBlanks) {
    struct Case {
        std::string line;
        std::vector<std::string> args;
    };
    // Element 0 is the line as it came, outer blanks included, and the words follow with their
    // case kept. A single word therefore appears twice, while an empty or blank line gives one
    // element and no word 1.
    const Case cases[] = {
        {"", {""}},
        {"   ", {"   "}},
        {"brief.txt", {"brief.txt", "brief.txt"}},
        {"/s1 brief.txt", {"/s1 brief.txt", "/s1", "brief.txt"}},
        {"  /S1   brief.txt  ", {"  /S1   brief.txt  ", "/S1", "brief.txt"}},
        {"a b c", {"a b c", "a", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("[" + c.line + "]");
        EXPECT_EQ(SplitCommandLine(c.line), c.args);
    }
}

TEST_F(CommandLineTest, SplitsABigLineIntoAllItsWords) {
    // Words of every length between runs of one to three blanks; tabs
    // belong to the words.
    std::string line = "   ";
    std::vector<std::string> words;
    for (int i = 0; i < 50000; ++i) {
        // Adds 0 to 6 letters to the number, and below 1 to 3 blanks after the word: i = 8 gives
        // "8x" followed by three blanks.
        std::string word = std::to_string(i) + std::string(static_cast<size_t>(i % 7), 'x');
        // A tab inside some words shows that the blank alone separates.
        if (i % 101 == 0) word += "\tz";
        words.push_back(word);
        line += word + std::string(static_cast<size_t>(1 + i % 3), ' ');
    }
    const std::vector<std::string> args = SplitCommandLine(line);
    // This has to stop the test on a mismatch, because the comparison below reads words.size()
    // elements from args.begin() + 1 and would run past the end of a shorter result.
    ASSERT_EQ(args.size(), words.size() + 1);
    EXPECT_EQ(args[0], line);
    EXPECT_TRUE(std::equal(words.begin(), words.end(), args.begin() + 1));
}

TEST_F(CommandLineTest, OneWordNamingAFileLoadsIt) {
    Interpret(file);
    // Element 0 and word 1 are equal because the line is one word, which needs a scratch path
    // without blanks.
    EXPECT_EQ(app.env.CommandArgs, (std::vector<std::string>{file, file}));
    EXPECT_EQ(app.text.CurrentFileName, file);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"eins", "zwei"}));
    EXPECT_FALSE(app.text.TextModified);
    EXPECT_EQ(host.WindowTitle(app.mainWnd), "-A- VRK [" + file + "]");
}

TEST_F(CommandLineTest, NameRelativeToTheStartDirectoryIsMadeFull) {
    app.env.StartDir = dir.Dir();
    Interpret("brief.txt");
    // The argument stays as typed; only the text's name is completed with StartDir.
    EXPECT_EQ(app.env.CommandArgs[1], "brief.txt");
    EXPECT_EQ(app.text.CurrentFileName, file);
    EXPECT_EQ(app.text.LineCount(), 2);
}

TEST_F(CommandLineTest, OnlyWordOneIsTakenAsTheFile) {
    // The file exists, yet as word 2 it is not loaded and the text keeps its one empty line.
    Interpret("/s1 " + file);
    EXPECT_TRUE(app.flags.SaveOnly);
    EXPECT_FALSE(app.flags.NoSaving);
    EXPECT_EQ(app.text.CurrentFileName, "");
    EXPECT_EQ(Lines(), (std::vector<std::string>{""}));
}

TEST_F(CommandLineTest, OneFileNameArgumentIsTakenWholeBlanksIncluded) {
    // The file S in the directory "my  ": split at blanks, the name ends in the word "/S".
    std::filesystem::create_directory(dir.Path("my  "));
    const std::string spaced = dir.Write("my  /S", "eins\r\n");
    // With this set the line is not split: it becomes word 1 whole, blanks included.
    app.env.CommandLineIsFileName = true;
    Interpret(spaced);
    EXPECT_EQ(app.env.CommandArgs, (std::vector<std::string>{spaced, spaced}));
    EXPECT_EQ(app.text.CurrentFileName, spaced);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"eins"}));
    // Its words are part of the name, not switches.
    EXPECT_FALSE(app.flags.NoSaving);

    // The same line from words split at blanks names no file.
    app.env.CommandLineIsFileName = false;
    Interpret(spaced);
    // The two blanks after "my" are lost in the split, so word 1 is the path without them and "/S"
    // is a word of its own, which now acts as a switch.
    EXPECT_EQ(app.env.CommandArgs, (std::vector<std::string>{spaced, dir.Path("my"), "/S"}));
    EXPECT_TRUE(app.flags.NoSaving);
}

TEST_F(CommandLineTest, WordOneOfAnyLengthIsTheTextsNameUnlessItIsASwitch) {
    const std::string shortName = dir.Write("a.c", "int x;\n");
    struct Case {
        std::string line;
        std::string name;  // the text's name afterwards
        std::vector<std::string> lines;
        bool noSaving;
    };
    const Case cases[] = {
        {"a.c", shortName, {"int x;"}, false},
        {"a.c /s", shortName, {"int x;"}, true},
        {shortName, shortName, {"int x;"}, false},
        // Not there yet: a new text under that name.
        {"neu.txt", dir.Path("neu.txt"), {""}, false},
        {"x", dir.Path("x"), {""}, false},
        // Printing and ending needs the file itself.
        {"neu.txt /d1", "", {""}, false},
        {"a.c /d1", shortName, {"int x;"}, false},
        // A switch as word 1 names nothing, and the next word is no name.
        {"/s a.c", "", {""}, true},
        {"/Z40 a.c", "", {""}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Drops the name and lines of the case before. Without it "/s a.c", which expects no name,
        // would still see the a.c loaded by an earlier line.
        NewText(app);
        app.env.StartDir = dir.Dir();
        Interpret(c.line);
        EXPECT_EQ(app.text.CurrentFileName, c.name);
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(app.flags.NoSaving, c.noSaving);
        // A missing file in an existing directory is no error, unlike a missing directory, which
        // brings up a message.
        EXPECT_TRUE(app.dialogs.shown.empty());
    }
    // Naming a text wrote nothing.
    EXPECT_FALSE(std::filesystem::exists(dir.Path("neu.txt")));
    EXPECT_FALSE(std::filesystem::exists(dir.Path("x")));
}

TEST_F(CommandLineTest, ANameThatFindsNoFileNamesANewTextOfTheNewTextsForm) {
    // The setting and the form in use differ on purpose, so the check below proves that the form
    // was taken from the setting and not just left alone.
    app.settings.NeueTexte = "ANSI CRLF";
    app.file.Form = NewTextForm("UTF-8 LF");
    Interpret(dir.Path("neu.txt"));
    EXPECT_EQ(app.text.CurrentFileName, dir.Path("neu.txt"));
    EXPECT_EQ(host.WindowTitle(app.mainWnd), "-A- VRK [" + dir.Path("neu.txt") + "]");
    EXPECT_EQ(app.file.Form, NewTextForm("ANSI CRLF"));
    EXPECT_FALSE(app.text.TextModified);
    // It enters the recent-files list only once its file is made.
    EXPECT_EQ(app.settings.RecentFiles[0], "");
}

TEST_F(CommandLineTest, ANameInADirectoryThatIsMissingSaysSoAndNamesNothing) {
    Interpret(dir.Path("fehlt/neu.txt"));
    EXPECT_EQ(app.text.CurrentFileName, "");
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.shown[0].title, "VRK: Meldung");
    EXPECT_EQ(app.dialogs.shown[0].lines,
              (std::vector<std::string>{"Ein Fehler ist beim Laden aufgetreten:", "Das Verzeichnis",
                                        dir.Path("fehlt/"), "gibt es nicht!"}));
    // The missing directory is reported, not created.
    EXPECT_FALSE(std::filesystem::exists(dir.Path("fehlt")));
}

TEST_F(CommandLineTest, TheOneArgumentIsANameWholeWhetherOrNotItExistsUnlessASwitch) {
    struct Case {
        std::string arg;
        std::string name;
        bool noSaving;
        int lineWidth;
        size_t messages;
    };
    // The file S, not there yet, in the directory "meine ": split at
    // blanks, the line would end in the switch "/S".
    std::filesystem::create_directory(dir.Path("meine "));
    const int wide = TextStore::MaxLineWidth;
    const Case cases[] = {
        {dir.Path("meine /S"), dir.Path("meine /S"), false, wide, 0},
        {"/s", "", true, wide, 0},
        {"/z40", "", false, 40, 0},
        // A path that starts with "/z" is a name; its directory is missing.
        {"/zdaten/brief.txt", "", false, wide, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg);
        // One App serves all cases, so messages, name and width are put back by hand; otherwise
        // the message count would add up and the 40 from "/z40" would show in the next case.
        app.dialogs.shown.clear();
        app.text.CurrentFileName.clear();
        app.text.LineWidth = wide;
        app.env.CommandLineIsFileName = true;
        Interpret(c.arg);
        EXPECT_EQ(app.text.CurrentFileName, c.name);
        EXPECT_EQ(app.flags.NoSaving, c.noSaving);
        EXPECT_EQ(app.text.LineWidth, c.lineWidth);
        EXPECT_EQ(app.dialogs.shown.size(), c.messages);
    }
}

TEST_F(CommandLineTest, BlanksOnlyLineSetsNothing) {
    // Starts as true so that a saving switch wrongly read from the blanks would show, since those
    // switches turn it off.
    app.settings.BackUps = true;
    Interpret("    ");
    EXPECT_EQ(app.env.CommandArgs, (std::vector<std::string>{"    "}));
    EXPECT_TRUE(app.settings.BackUps);
    EXPECT_EQ(app.text.CurrentFileName, "");
}

TEST_F(CommandLineTest, LineWidthSwitch) {
    struct Case {
        std::string line;
        int width;
        bool fixed;
    };
    // The width is held between 20 and 32000: 10 is raised to 20 and 99999 lowered to 32000, and a
    // number too long for an int also ends at 32000. Text without a number counts as the least
    // width, and "250.9" is read up to the point. It is the second "/" that makes
    // "/zdata/brief.txt" a path, as "/Zab" is still a switch.
    const Case cases[] = {
        {"/Z10", 20, true},        {"/Z99999", 32000, true}, {"/Zab", 20, true},
        {"/z80", 80, true},        {"/Z-5", 20, true},       {"/Z250.9", 250, true},
        {"/Z99999999999999", 32000, true},
        // A path that starts with "/z" is not the switch.
        {"/zdata/brief.txt", TextStore::MaxLineWidth, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        app.text.LineWidth = TextStore::MaxLineWidth;
        app.settings.ZeilenUmbruchImmer = 3;
        Interpret(c.line);
        EXPECT_EQ(app.text.LineWidth, c.width);
        EXPECT_EQ(app.flags.LineWidthFixed, c.fixed);
        // A width switch also sets this to 1; the 3 from above survives only when no switch was
        // taken.
        EXPECT_EQ(app.settings.ZeilenUmbruchImmer, c.fixed ? 1 : 3);
    }
}

TEST_F(CommandLineTest, SavingSwitchesTurnBackupsOff) {
    for (const std::string& sw : {std::string("/S"), std::string("/s1")}) {
        SCOPED_TRACE(sw);
        // Set anew on each pass, because the switch before has already cleared it.
        app.settings.BackUps = true;
        Interpret(sw);
        EXPECT_FALSE(app.settings.BackUps);
        EXPECT_EQ(app.flags.NoSaving, sw == "/S");
        EXPECT_EQ(app.flags.SaveOnly, sw == "/s1");
    }
}

TEST_F(CommandLineTest, EverySwitchSetsItsFlag) {
    // Upper and lower case are mixed because switches are read in either.
    Interpret("/c /E /f /H /i /L /n /P /y /d2 /u0 /q");
    const SwitchFlags& f = app.flags;
    EXPECT_TRUE(f.NoClipboard);
    EXPECT_TRUE(f.NoSpecialOptions);
    EXPECT_TRUE(f.KeepMaximized);
    EXPECT_TRUE(f.NoHelp);
    EXPECT_TRUE(f.NoSettingsWrite);
    EXPECT_TRUE(f.NoLoading);
    EXPECT_TRUE(f.NoNewText);
    EXPECT_TRUE(f.NoPrinting);
    EXPECT_TRUE(f.NoSyntax);
    EXPECT_FALSE(app.settings.SyntaxHighlightning);
    // Letter and digit are kept together in upper case, so "/d2" becomes "D2".
    EXPECT_EQ(f.BatchPrint, "D2");
    EXPECT_TRUE(f.ClipFormatFixed);
    // The setting is the digit plus one: "/u0" gives 1, as "/u2" gives 3.
    EXPECT_EQ(app.settings.ClipFormat, 1);
    EXPECT_TRUE(f.SingleInstanceFixed);
    EXPECT_TRUE(app.settings.NurEinmalStarten);
    EXPECT_FALSE(f.NoSaving);
    EXPECT_FALSE(f.LineWidthFixed);
}

TEST_F(CommandLineTest, SwitchMustBeTheWholeWord) {
    struct Case {
        std::string line;
        int clipFormat;
    };
    // "/U1" gives 2, the value already set, so only ClipFormatFixed tells it from the refused
    // "/U3" and "/U12".
    const Case cases[] = {{"/U1", 2}, {"/u2", 3}, {"/U3", 2}, {"/U12", 2}, {"x/U2", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        app.settings.ClipFormat = 2;
        Interpret(c.line);
        EXPECT_EQ(app.settings.ClipFormat, c.clipFormat);
        EXPECT_EQ(app.flags.ClipFormatFixed, c.line == "/U1" || c.line == "/u2");
    }
}

TEST_F(CommandLineTest, FlagsStartClearedOnEveryInterpretation) {
    Interpret("/C /S");
    // A second line starts from cleared flags: what "/C /S" set is gone and only "/E" counts.
    Interpret("/E");
    EXPECT_FALSE(app.flags.NoClipboard);
    EXPECT_FALSE(app.flags.NoSaving);
    EXPECT_TRUE(app.flags.NoSpecialOptions);
}

}  // namespace
}  // namespace vrk
