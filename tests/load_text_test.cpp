#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "files/file_info.h"
#include "files/load_text.h"
#include "files/open_commands.h"
#include "files/save_text.h"
#include "platform/charset.h"
#include "platform/files.h"
#include "tests/load_fixture.h"

namespace vrk {
namespace {

// LoadFixture builds the app and its main window in its constructor, so every test starts with a
// fresh store. State carries over between the cases looped inside one test, which is why the loops
// set their starting values again.
class LoadTextTest : public LoadFixture, public ::testing::Test {};

using Lines = std::vector<std::string>;

TEST_F(LoadTextTest, EveryReadingPathGivesItsLines) {
    struct Case {
        std::string file;
        std::string answer;  // the caption clicked in the question, "" for none
        Lines lines;
        std::vector<std::string> shown;
    };
    const std::string unclean = "VRK: Die Datei enth\xE4lt keinen sauberen Textabschlu\xDF.";
    const std::vector<Case> cases = {
        {"crlf.txt", "", {"erste Zeile", "zweite", "", "vierte"}, {}},
        {"lf.txt", "", {"erste Zeile", "zweite", "", "vierte"}, {}},
        {"empty.txt", "", {""}, {}},
        {"line_feed.txt", "", {""}, {}},
        // Three bytes are a line like any other: no stray line feed in it.
        {"three_bytes.txt", "", {"ab"}, {}},
        {"one_byte.txt", "&OK", {"a"}, {unclean}},
        {"one_byte.txt", "&Abbruch", {""}, {unclean}},
        // Without the final break: read as a clean file, TAB expanded and
        // the control character kept, the last line included.
        {"no_final_break.txt", "&OK", {"eins    zwei", "letzte\x01Zeile"}, {unclean}},
        {"no_final_break.txt", "&Abbruch", {""}, {unclean}},
        // A CR before the last byte counts as an ending: no question, and
        // the bytes after the last LF are kept as the last line.
        {"cr_before_last.txt", "", {"eins", "zwei\rx"}, {}},
        {"tabs.txt", "", {"AB      C", "A       B", "        x       y"}, {}},
        // Long lines stay whole; the 261 x are one line with no empty one after.
        {"line300.txt", "", {std::string(300, ' '), std::string(261, 'x')}, {}},
        {"bytes.txt", "", {std::string("nul\0in der Zeile", 16), "\xE4\xF6\xFC\xDF \x80\x81\xFF", "CR\rmitten"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + " " + c.answer);
        if (!c.answer.empty()) host.QueueClickCaption(c.answer);
        app.text.TextModified = true;
        LoadTextFile(app, Fixture(c.file));
        Lines expected = c.lines;
        if (c.file == "line300.txt") {
            for (int i = 0; i < 300; ++i) expected[0][i] = static_cast<char>('A' + i % 26);
        }
        EXPECT_EQ(Text(), expected);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_FALSE(app.text.TextModified);
        EXPECT_EQ(app.text.EditCount, 0);
        EXPECT_EQ(app.text.TextLines(app.text.LineCount() + 1), "");
    }
}

TEST_F(LoadTextTest, LongLinePolicies) {
    struct Case {
        int policy;
        std::string answer;
        Lines lines;
        int lineWidth;
    };
    const std::string a20(20, 'A'), b18 = std::string(17, 'B') + " ";
    const std::vector<Case> cases = {
        // Wrap: 45 characters without a break character become 20, 20, 5;
        // a space at 18 ends the first piece.
        {1, "", {a20, a20, "AAAAA", b18, std::string(20, 'C'), std::string(7, 'C')}, 20},
        {2, "", {std::string(45, 'A'), std::string(17, 'B') + " " + std::string(27, 'C')}, 45},
        // Cutting says what it cut.
        {3, "", {a20, b18 + "CC"}, 20},
        {4, "&Umbrechen", {a20, a20, "AAAAA", b18, std::string(20, 'C'), std::string(7, 'C')}, 20},
        {4, "A&npassen", {std::string(45, 'A'), std::string(17, 'B') + " " + std::string(27, 'C')}, 45},
        {4, "Ab&schneiden", {a20, b18 + "CC"}, 20},
        {4, "&Abbruch", {""}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.policy) + " " + c.answer);
        app.settings.ZeilenUmbruchImmer = c.policy;
        app.text.LineWidth = 20;
        if (!c.answer.empty()) host.QueueClickCaption(c.answer);
        LoadTextFile(app, Fixture("long45.txt"));
        EXPECT_EQ(Text(), c.lines);
        EXPECT_EQ(app.text.LineWidth, c.lineWidth);
        const bool cut = c.lines.size() == 2 && c.lineWidth == 20;
        EXPECT_EQ(Shown().size(), (c.answer.empty() ? 0u : 1u) + (cut ? 1u : 0u));
        EXPECT_EQ(app.file.Form.complete, !cut);
    }
}

TEST_F(LoadTextTest, EscapeOnTheLongLineQuestionCancelsTheLoad) {
    // Closed without an answer, the question loads nothing, as "&Abbruch"
    // does: no line may stay wider than the line width.
    app.settings.ZeilenUmbruchImmer = 4;
    app.text.LineWidth = 20;
    host.QueueCancel();
    LoadTextFile(app, Fixture("long45.txt"));
    EXPECT_EQ(Text(), Lines{""});
    EXPECT_EQ(app.text.CurrentFileName, "");
}

// Fitting takes the width from the longest line, as the 45 above shows, but 20 is the floor for a
// text whose lines are all shorter.
TEST_F(LoadTextTest, FitWidthShrinksToTheTextButNotBelowTwenty) {
    app.settings.ZeilenUmbruchImmer = 2;
    LoadTextFile(app, Fixture("short12.txt"));
    EXPECT_EQ(app.text.LineWidth, 20);
}

TEST_F(LoadTextTest, TabsWideningALineBeyondTheStoreAreWrappedAtItsWidth) {
    // 3000 tabs at tab size 16 are 48000 blanks: more than any line holds.
    // Fitting the width, and the question's "Anpassen", wrap the line at
    // the widest line instead of keeping it whole; every blank stays.
    const std::string name = dir.Write("tabs.txt", std::string(3000, '\t') + "x\n");
    for (const std::string answer : {"", "A&npassen"}) {
        SCOPED_TRACE(answer);
        // Both ways to the fitted width are tried: policy 2 directly, and policy 4 through the
        // button of the question.
        app.settings.ZeilenUmbruchImmer = answer.empty() ? 2 : 4;
        app.text.LineWidth = TextStore::MaxLineWidth;
        app.text.TabSize = 16;
        if (!answer.empty()) host.QueueClickCaption(answer);
        LoadTextFile(app, name);
        // Where the pieces end does not matter here. None may exceed the maximum, and joined they
        // must give back all 48000 blanks and the x.
        std::string joined;
        for (const std::string& line : Text()) {
            EXPECT_LE(line.size(), static_cast<std::size_t>(TextStore::MaxLineWidth));
            joined += line;
        }
        EXPECT_EQ(joined, std::string(48000, ' ') + "x");
        EXPECT_EQ(app.text.LineWidth, TextStore::MaxLineWidth);
    }
}

TEST_F(LoadTextTest, WrappingBeyondTheStoreLoadsNothing) {
    SetMaxLines(app.text, TextStore::LeastMaxLines);
    app.settings.ZeilenUmbruchImmer = 1;
    app.text.LineWidth = 20;
    // 16000 lines of 25 characters need 32000 lines at width 20.
    std::string bytes;
    for (int i = 0; i < 16000; ++i) bytes += std::string(25, 'x') + "\n";
    const std::string name = dir.Write("wide.txt", bytes);
    app.text.CurrentFileName = name;
    LoadTextFile(app, name);
    EXPECT_EQ(Text(), Lines{""});
    EXPECT_EQ(app.text.CurrentFileName, "");
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.shown[0].lines[1], "enth\xE4lt mehr Zeilen (15700 St\xFC""ck) als bei der derzeitgen");
}

TEST_F(LoadTextTest, MoreLinesThanTheStoreHoldsAskForAPartialLoad) {
    SetMaxLines(app.text, TextStore::LeastMaxLines);
    const std::string exact = NumberedFile("exact.txt", TextStore::LeastMaxLines);
    LoadTextFile(app, exact);
    EXPECT_EQ(app.text.LineCount(), TextStore::LeastMaxLines);
    EXPECT_TRUE(Shown().empty());

    const std::string more = NumberedFile("more.txt", TextStore::LeastMaxLines + 1);
    app.text.CurrentFileName = more;
    host.QueueClickCaption("&Laden");
    LoadTextFile(app, more);
    EXPECT_EQ(app.text.LineCount(), TextStore::LeastMaxLines);
    EXPECT_EQ(app.text.TextLines(TextStore::LeastMaxLines), "Zeile 16300");
    ASSERT_EQ(app.dialogs.shown.size(), 2u);
    EXPECT_EQ(app.dialogs.shown[0].lines.back(), "Die letzte Zeile fehlt dann. 'Abbruch' l\xE4""dt die Datei nicht.");
    EXPECT_EQ(app.dialogs.shown[1].lines[3], "1 Zeile am Ende wurde nicht geladen.");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"VRK 0.9724: Fehler: Die Datei " + more, "VRK 0.9724: Meldung: Die Datei"}));

    host.QueueClickCaption("&Abbruch");
    LoadTextFile(app, more);
    EXPECT_EQ(Text(), Lines{""});
    EXPECT_EQ(app.text.CurrentFileName, "");
}

TEST_F(LoadTextTest, ThePartialLoadQuestionNamesItsButtonsAndTheLinesLeftOut) {
    SetMaxLines(app.text, TextStore::LeastMaxLines);
    // 2345 lines more than the store holds, the last one without a break.
    std::string bytes;
    for (int i = 1; i <= TextStore::LeastMaxLines + 2345; ++i) bytes += "Zeile " + std::to_string(i) + "\n";
    bytes.pop_back();
    const std::string name = dir.Write("viel.txt", bytes);
    struct Case {
        bool german;
        std::string load;
        std::vector<std::string> lines;
        std::vector<std::string> buttons;
    };
    const std::vector<Case> cases = {
        {true, "&Laden",
         {"Die Datei " + name, "enth\xE4lt mehr Zeilen als insgesamt geladen werden k\xF6nnen.",
          "Wenn Sie ihn teilweise laden wollen, dr\xFC""cken Sie jetzt auf 'Laden'.",
          "Dann sollten Sie den Text weder bearbeiten noch speichern.",
          "Die letzten 2345 Zeilen fehlen dann. 'Abbruch' l\xE4""dt die Datei nicht."},
         {"&Laden", "&Abbruch"}},
        {false, "&Load",
         {"The file " + name, "contains more lines as possible to load.",
          "Do you want to load it partial? Then press 'Load'.",
          "In this case you should not edit or save the text!",
          "The last 2345 lines will be left out. 'Cancel' does not load the file."},
         {"&Load", "&Cancel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.load);
        app.settings.GermanUi = c.german;
        app.dialogs.shown.clear();
        app.text.CurrentFileName = name;
        // The file's last line has no break: that question comes first.
        host.QueueClickCaption("&OK");
        host.QueueClickCaption(c.load);
        LoadTextFile(app, name);
        ASSERT_EQ(app.dialogs.shown.size(), 3u);  // and what was lost
        EXPECT_EQ(app.dialogs.shown[1].lines, c.lines);
        EXPECT_EQ(app.dialogs.shown[1].buttons, c.buttons);
        EXPECT_EQ(app.text.LineCount(), TextStore::LeastMaxLines);
        EXPECT_EQ(app.text.TextLines(TextStore::LeastMaxLines), "Zeile 16300");
    }
}

// Lines "Zeile 0000001" .. of the same length, each ended by brk; tail
// follows the number.
std::string SameLengthLines(int from, int to, const std::string& tail, const std::string& brk = "\n") {
    std::string bytes;
    char number[16];
    for (int i = from; i <= to; ++i) {
        std::snprintf(number, sizeof number, "%07d", i);
        bytes += "Zeile " + std::string(number) + tail + brk;
    }
    return bytes;
}

TEST_F(LoadTextTest, TheLinesLeftOutAreCountedAsTheReaderWouldDeliverThem) {
    SetMaxLines(app.text, TextStore::LeastMaxLines);
    std::string full;
    for (int i = 1; i <= TextStore::LeastMaxLines; ++i) full += "Zeile " + std::to_string(i) + "\r\n";
    struct Case {
        std::string name;
        std::string rest;  // after the lines the store holds
        int leftOut;
    };
    const std::vector<Case> cases = {
        {"crlf", "a\r\nb\r\n\r\n", 3},
        // A line longer than the store's widest comes in pieces.
        {"pieces", std::string(70000, 'x') + "\nende\n", 4},
        // A CR before the last byte ends the file cleanly; what follows
        // the last LF is a line too.
        {"cr_before_last", "a\nb\rc", 2},
        // As far beyond the store's lines as a partial load reads, and no
        // further: still counted.
        {"look_ahead", SameLengthLines(1, static_cast<int>(PartialLoadLookAhead / 64), std::string(50, '.')),
         static_cast<int>(PartialLoadLookAhead / 64)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = dir.Write(c.name + ".txt", full + c.rest);
        app.dialogs.shown.clear();
        app.text.CurrentFileName = name;
        host.QueueClickCaption("&Laden");
        LoadTextFile(app, name);
        ASSERT_EQ(app.dialogs.shown.size(), 2u);  // and what was lost
        EXPECT_EQ(app.dialogs.shown[0].lines.back(), "Die letzten " + std::to_string(c.leftOut) +
                                                        " Zeilen fehlen dann. 'Abbruch' l\xE4""dt die Datei nicht.");
        EXPECT_EQ(app.text.LineCount(), TextStore::LeastMaxLines);
    }
}

TEST_F(LoadTextTest, AHugeFileIsReadOnlyAsFarAsTheStoreHolds) {
    SetMaxLines(app.text, TextStore::LeastMaxLines);
    // 50 MB of empty lines: the store takes what it holds, the rest is
    // estimated from what was read.
    const std::string name = dir.Path("huge.txt");
    {
        std::string chunk(1 << 20, '\n');
        FILE* f = std::fopen(name.c_str(), "wb");
        ASSERT_TRUE(f);
        for (int i = 0; i < 50; ++i) std::fwrite(chunk.data(), 1, chunk.size(), f);
        std::fclose(f);
    }
    host.QueueClickCaption("&Laden");
    LoadTextFile(app, name);
    EXPECT_EQ(app.text.LineCount(), TextStore::LeastMaxLines);
    ASSERT_EQ(app.dialogs.shown.size(), 2u);  // and what was lost
    EXPECT_EQ(app.dialogs.shown[0].lines.back(),
              "Die letzten etwa 52 000 000 Zeilen fehlen dann. 'Abbruch' l\xE4""dt die Datei nicht.");
    EXPECT_EQ(app.dialogs.shown[1].lines[3], "Etwa 52 000 000 Zeilen am Ende wurden nicht geladen.");
}

// Beyond what a partial load reads, the lines left out are estimated and
// the question says so, rounded to two significant digits; the kept lines
// are those of the file, in either encoding.
TEST_F(LoadTextTest, TheLinesLeftOutBeyondWhatIsReadAreEstimated) {
    SetMaxLines(app.text, TextStore::LeastMaxLines);
    struct Case {
        bool german, utf8;
        std::string load, missing;
    };
    const std::vector<Case> cases = {
        {true, false, "&Laden", "Die letzten etwa 280 000 Zeilen fehlen dann. 'Abbruch' l\xE4""dt die Datei nicht."},
        {false, true, "&Load", "The last lines (about 280 000) will be left out. 'Cancel' does not load the file."},
    };
    // 283 700 lines more than the store holds, about 9 MB of them.
    const std::string tail = ": Gr\xFC\xDF""e aus K\xF6ln";
    const std::string cp1252 = SameLengthLines(1, TextStore::LeastMaxLines + 283700, tail, "\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.load);
        const std::string name = dir.Write("lang.txt", c.utf8 ? AnsiToUtf8(cp1252) : cp1252);
        app.settings.GermanUi = c.german;
        app.dialogs.shown.clear();
        app.text.CurrentFileName = name;
        host.QueueClickCaption(c.load);
        LoadTextFile(app, name);
        ASSERT_EQ(app.dialogs.shown.size(), 2u);  // and what was lost
        EXPECT_EQ(app.dialogs.shown[0].lines.back(), c.missing);
        EXPECT_EQ(app.file.Form.utf8, c.utf8);
        EXPECT_TRUE(app.file.Form.crlf);
        ASSERT_EQ(app.text.LineCount(), TextStore::LeastMaxLines);
        const std::string kept = SameLengthLines(1, TextStore::LeastMaxLines, tail);
        Lines expected;
        for (std::size_t at = 0; at < kept.size();) {
            const std::size_t lf = kept.find('\n', at);
            expected.push_back(kept.substr(at, lf - at));
            at = lf + 1;
        }
        EXPECT_EQ(Text(), expected);
    }
}

TEST_F(LoadTextTest, WhatCannotBeReadShowsTheLoadErrorAndKeepsTheName) {
    ::mkfifo(dir.Path("fifo").c_str(), 0600);
    ::mkdir(dir.Path("folder").c_str(), 0700);
    const std::string denied = "VRK: Meldung: Ein Fehler ist beim Laden aufgetreten:";
    struct Case {
        std::string name;
        std::string second;
    };
    for (const Case& c : {Case{dir.Path("fifo"), "Zugriff auf Datei wurde verweigert!"},
                          Case{dir.Path("folder"), "Zugriff auf Datei wurde verweigert!"},
                          Case{dir.Path("missing.txt"), "Zugriff auf Datei wurde verweigert!"},
                          Case{dir.Path("bad\x01name"),
                               "Der Dateiname enth\xE4lt Zeichen, die kein Dateiname enthalten kann!"}}) {
        SCOPED_TRACE(c.name);
        // Old text and a set modified state, so that the checks can tell a failed load that
        // empties the store from one that leaves it alone.
        SetLines({"alt", "text"});
        app.text.TextModified = true;
        app.text.CurrentFileName = c.name;
        LoadTextFile(app, c.name);
        EXPECT_EQ(Text(), Lines{""});
        EXPECT_FALSE(app.text.TextModified);
        // A failed load keeps the name, unlike a cancelled question or a text that is too long,
        // which clear it.
        EXPECT_EQ(app.text.CurrentFileName, c.name);
        ASSERT_EQ(app.dialogs.shown.size(), 1u);
        EXPECT_TRUE(app.dialogs.shown[0].system);
        // Shown() joins title and first line with ": ", so the first 14 characters of denied are
        // "VRK: Meldung: " and substr(14) leaves the dialog's first line.
        EXPECT_EQ(app.dialogs.shown[0].lines, (std::vector<std::string>{denied.substr(14), c.second}));
        EXPECT_EQ(Shown(), std::vector<std::string>{denied});
    }
}

// The files of /proc report 0 bytes: they load what reading gives.
TEST_F(LoadTextTest, AFileThatReportsNoSizeLoadsWhatReadingGives) {
    const std::string name = "/proc/self/status";
    ASSERT_EQ(FileSize(name), 0);
    LoadTextFile(app, name);
    EXPECT_TRUE(Shown().empty());
    ASSERT_GT(app.text.LineCount(), 5);
    EXPECT_EQ(app.text.TextLines(1).rfind("Name:", 0), 0u) << app.text.TextLines(1);
}

// A name handed over to be loaded (a dropped file, the Top-100 list)
// that no file can have here: the load message, and the text keeps its
// name and stays out of the lists.
TEST_F(LoadTextTest, AHandedOverNameNoFileCanHaveIsRefused) {
    SetLines({"alt"});
    app.text.CurrentFileName = dir.Path("alt.txt");
    app.settings.RecentFiles[0] = dir.Path("alt.txt");
    app.file.PendingFileName = dir.Write("zwei\nZeilen.txt", "Text\n");
    OpenCommand(app, false, true);
    EXPECT_EQ(Text(), Lines{"alt"});
    EXPECT_EQ(app.text.CurrentFileName, dir.Path("alt.txt"));
    EXPECT_EQ(app.settings.RecentFiles[0], dir.Path("alt.txt"));
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.shown[0].lines,
              (std::vector<std::string>{"Ein Fehler ist beim Laden aufgetreten:",
                                        "Der Dateiname enth\xE4lt Zeichen, die kein Dateiname enthalten kann!"}));
}

TEST_F(LoadTextTest, ReadingAFifoNeverWaits) {
    ::mkfifo(dir.Path("VRK.INI").c_str(), 0600);
    std::string bytes;
    // Opening a FIFO for reading normally blocks until a writer opens it. There is no writer here,
    // so a waiting read would hang the test; that the call returns at all is part of the check.
    EXPECT_FALSE(ReadWholeFile(dir.Path("VRK.INI"), bytes));
}

TEST_F(LoadTextTest, ACommandFileIsCarriedOutAndStartsDatabaseMode) {
    // The file's content is carried out and not shown as text: the store ends with one empty line,
    // while the mode, the saving lock and the title change.
    LoadTextFile(app, Fixture("command.txt"));
    EXPECT_EQ(app.text.DatabaseModeFile, Fixture("command.txt"));
    EXPECT_TRUE(app.flags.NoSaving);
    EXPECT_EQ(Text(), Lines{""});
    EXPECT_EQ(host.WindowTitle(app.mainWnd), "-A- VRK [Datenbank-Modus]");
    // Reopening is refused in database mode.
    app.text.CurrentFileName = Fixture("lf.txt");
    // The first test loads lf.txt without trouble, so the text stays empty here because of the
    // mode and not because of the file.
    ReopenCommand(app);
    EXPECT_EQ(Text(), Lines{""});
}

TEST_F(LoadTextTest, ACommandFilesLineIsSplitAndItsSwitchesApplied) {
    // The program was started with the command file as its one argument,
    // which is taken whole; the command file's own line never is.
    app.env.CommandLineIsFileName = true;
    const std::string longLine = std::string(30, 'a') + " " + std::string(20, 'b');
    const std::string data = dir.Write("daten.txt", longLine + "\r\n");
    const Lines wrapped = {std::string(30, 'a') + " ", std::string(20, 'b')};
    struct Case {
        std::string line;  // after the marker
        bool loaded;
        Lines text;
        int lineWidth;
        bool noSettingsWrite, noSaving;
    };
    const int wide = TextStore::MaxLineWidth;
    const Case cases[] = {
        {data, true, {longLine}, wide, false, false},
        {" " + data, true, {longLine}, wide, false, false},
        {data + "  ", true, {longLine}, wide, false, false},
        // The switches are set before word 1 is loaded.
        {data + " /Z40", true, wrapped, 40, false, false},
        {data + " /s /i", true, {longLine}, wide, true, true},
        // Only word 1 is taken as the file.
        {"/Z40 " + data, false, {""}, 40, false, false},
        {" /I", false, {""}, wide, true, false},
        // A command file written by an editor ends its line with a break.
        {data + "\r\n", true, {longLine}, wide, false, false},
        {data + " /Z40\n", true, wrapped, 40, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("[" + c.line + "]");
        app.text.LineWidth = wide;
        app.text.CurrentFileName.clear();
        const std::string command = dir.Write("befehl.cmd", "$C$" + c.line);
        LoadTextFile(app, command);
        EXPECT_EQ(app.text.DatabaseModeFile, command);
        EXPECT_EQ(app.text.CurrentFileName, c.loaded ? data : "");
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(app.text.LineWidth, c.lineWidth);
        EXPECT_EQ(app.flags.LineWidthFixed, c.lineWidth != wide);
        EXPECT_EQ(app.flags.NoSettingsWrite, c.noSettingsWrite);
        EXPECT_EQ(app.flags.NoSaving, c.noSaving);
        EXPECT_EQ(app.env.CommandLine, c.line.substr(0, c.line.find_first_of("\r\n")));
    }
}

TEST_F(LoadTextTest, ACommandFileNamingItselfEnds) {
    const std::string name = dir.Path("self.cmd");
    dir.Write("self.cmd", "$C$" + name);
    LoadNamedFile(app, name, true);
    EXPECT_EQ(app.text.DatabaseModeFile, name);
    EXPECT_EQ(app.text.CurrentFileName, "");
}

TEST_F(LoadTextTest, LoadingSetsTheTimesAndTheDirectory) {
    LoadTextFile(app, Fixture("lf.txt"));
    EXPECT_EQ(app.file.LoadedAt, "24.12.2026/18:05:00 Uhr");
    EXPECT_EQ(app.file.SavedAt, "(noch nicht)");
    EXPECT_EQ(app.settings.LastDirectory, std::string(VRK_TEST_DATA) + "/load/");
    // A loaded file has "(noch nicht)" as its saving time, a new text has an empty one. The file
    // date of a new text is the current day, the same day as in LoadedAt.
    NewText(app);
    EXPECT_EQ(app.file.SavedAt, "");
    EXPECT_EQ(app.file.FileDate, "24.12.2026");
    EXPECT_EQ(app.text.CurrentFileName, "");
}

TEST_F(LoadTextTest, FileInfoTellsDateTimeSizeAndAttributes) {
    const std::string name = dir.Write("info.txt", "12345");
    struct Case {
        mode_t mode;
        std::string attributes;
    };
    for (const Case& c : {Case{0644, "N+"}, Case{0444, "A- V- D- S- H- R+"}}) {
        ::chmod(name.c_str(), c.mode);
        app.text.CurrentFileName = name;
        ReadFileInfo(app);
        EXPECT_EQ(app.file.FileSize, "5");
        EXPECT_EQ(app.file.FileAttributes, c.attributes);
        // Date and time depend on when the test runs, so their form is checked: ten characters for
        // the date, eight for the time.
        EXPECT_EQ(app.file.FileDate.size(), 10u);
        EXPECT_EQ(app.file.FileTime.size(), 8u);
        // The last digit of the seconds is even, because the time is told in steps of two seconds,
        // as DOS file times hold it.
        EXPECT_EQ((app.file.FileTime.back() - '0') % 2, 0);
    }
    // The fields still hold the values of info.txt, so "unbekannt" shows that a missing file
    // replaces them.
    app.text.CurrentFileName = dir.Path("missing.txt");
    ReadFileInfo(app);
    EXPECT_EQ(app.file.FileSize, "unbekannt");
    EXPECT_EQ(app.file.FileDate, "unbekannt");
}

TEST_F(LoadTextTest, ReopenReadsTheFileAgainUnderItsRealName) {
    const std::string name = dir.Write("Brief.txt", "neu\n");
    // The file on disk is spelled "Brief.txt". The lookup ignores letter case and returns the
    // spelling on disk, or an empty string if no entry matches, so reopening also works where file
    // names are case-sensitive.
    app.text.CurrentFileName = dir.Path("BRIEF.TXT");
    ReopenCommand(app);
    EXPECT_EQ(Text(), Lines{"neu"});
    EXPECT_EQ(ToShortPath(dir.Path("brief.TXT")), name);
    EXPECT_EQ(ToShortPath(dir.Path("nichts.txt")), "");
}

}  // namespace
}  // namespace vrk
