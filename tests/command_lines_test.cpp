#include "files/command_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "app/command_line.h"
#include "platform/files.h"
#include "tests/fake_host.h"
#include "tests/scratch_dir.h"
#include "tests/text_fill.h"
#include "text/ansi_case.h"
#include "text/string_helpers.h"

namespace vrk {
namespace {

// A directory with Brief.txt, notiz.TXT, bild.png and the directory Alt.
class CommandLinesTest : public ::testing::Test {
protected:
    CommandLinesTest() {
        dir.Write("Brief.txt", "12345");
        dir.Write("notiz.TXT", "");
        dir.Write("bild.png", "xx");
        ::mkdir(dir.Path("Alt").c_str(), 0700);
        old = CurrentDir();
        ::chdir(dir.Dir().c_str());
    }
    ~CommandLinesTest() override { ::chdir(old.c_str()); }
    std::vector<std::string> Output(const std::string& cmd) {
        std::vector<std::string> lines;
        EXPECT_TRUE(CommandLineOutput(app, cmd, lines)) << cmd;
        return lines;
    }

    ScratchDir dir;
    std::string old;
    FakeHost host;
    App app{host};
};

TEST_F(CommandLinesTest, DirListsTheMatchingNamesIgnoringCase) {
    std::string upper = dir.Dir();
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    struct Case {
        std::string cmd;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"#DIR *.TXT", {"Brief.txt", "notiz.TXT"}},
        {"#DIR", {"Alt/", "bild.png", "Brief.txt", "notiz.TXT"}},
        {"#DIR    B*.*", {"bild.png", "Brief.txt"}},
        // a full path, upper-cased as the typed line is
        {"#DIR " + upper + "*.PNG", {"bild.png"}},
        // a directory's name lists what is in it
        {"#DIR " + upper.substr(0, upper.size() - 1), {"Alt/", "bild.png", "Brief.txt", "notiz.TXT"}},
        // two leading separators lose one
        {"#DIR /" + upper + "N*", {"notiz.TXT"}},
        {"#DIR *.DOC", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Output(c.cmd), c.lines) << c.cmd;
}

TEST_F(CommandLinesTest, FilesListsNameSizeDateAndTime) {
    const std::vector<std::string> lines = Output("#FILES *.TXT");
    ASSERT_EQ(lines.size(), 2u);
    // The name padded to 12, a blank, the size right-aligned in 12, two
    // blanks, the date, two blanks, the time.
    EXPECT_EQ(lines[0].substr(0, 27), "Brief.txt               5  ");
    EXPECT_EQ(lines[1].substr(0, 27), "notiz.TXT               0  ");
    for (const std::string& line : lines) {
        ASSERT_EQ(line.size(), 12u + 1 + 12 + 2 + 10 + 2 + 8) << line;
        EXPECT_EQ(line[29], '.');
        EXPECT_EQ(line[32], '.');
        EXPECT_EQ(line[41], ':');
    }
    EXPECT_EQ(Output("#FILES ALT*")[0].substr(0, 25), "Alt/                <DIR>");
}

TEST_F(CommandLinesTest, CmdReportsTheWordsOfTheCommandLine) {
    EXPECT_EQ(Output("#CMD"), (std::vector<std::string>{"Keine Kommandozeilen-Parameter erhalten"}));
    app.env.CommandArgs = SplitCommandLine("/s1  brief.txt");
    app.text.TabSize = 4;
    EXPECT_EQ(Output("#CMD"), (std::vector<std::string>{
                                  "Kommandozeilen-Parameter beim Start: 2 St\xFC""ck:",
                                  "      1: /s1", "      2: brief.txt", ""}));
}

TEST_F(CommandLinesTest, OtherLinesAndFailingListingsDoNothing) {
    std::vector<std::string> lines;
    for (const std::string cmd : {"DIR *.TXT", "# DIR", "", "#FILE", "#CM"}) {
        EXPECT_FALSE(CommandLineOutput(app, cmd, lines)) << cmd;
    }
    EXPECT_FALSE(CommandLineOutput(app, "#DIR /GIBT/ES/NICHT/*.*", lines));
    RunCommandLine(app, "#DIR /GIBT/ES/NICHT/*.*");
    EXPECT_TRUE(app.startup.CommandTempFile.empty());
}

// As Enter leaves it: the line above holds the command as typed, in
// lower case with blanks around it; the output goes through the command
// scratch file to the block insertion.
TEST_F(CommandLinesTest, TheTypedLineAboveBecomesTheListingInTheScratchFile) {
    TextStore& t = app.text;
    test::FillText(t, {"  #dir *.txt ", ""});
    t.CursorLine = 2;
    RunCommandLine(app, UpperCaseAnsi(TrimBlanks(t.TextLines(1))));
    ASSERT_FALSE(app.startup.CommandTempFile.empty());
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(app.startup.CommandTempFile, bytes));
    EXPECT_EQ(bytes, "Brief.txt\r\nnotiz.TXT\r\n");
    // The scratch file goes at the end with the others.
    EXPECT_NE(std::find(app.startup.TempFiles.begin(), app.startup.TempFiles.end(), app.startup.CommandTempFile),
              app.startup.TempFiles.end());
    // The listing stands before the cursor line.
    EXPECT_EQ(t.LineCount(), 4);
    EXPECT_EQ(t.TextLines(2), "Brief.txt");
    EXPECT_EQ(t.TextLines(3), "notiz.TXT");
    EXPECT_EQ(t.TextLines(4), "");
    for (const std::string& name : app.startup.TempFiles) RemoveFile(name);
}

}  // namespace
}  // namespace vrk
