// Printing in the real program, into a PDF file (VRK_PRINT_PDF): through
// the print dialog and as batch printing from the command line. The PDF's
// text is read back with pdftotext.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/scratch_dir.h"
#include "tests/script_runner.h"

namespace vrk::test {
namespace {

// The text of a PDF as pdftotext lays it out; "" when it cannot be read.
std::string PdfText(const std::string& pdf) {
    // The text goes to a file beside the PDF. The quotes keep a path with blanks in one piece, and
    // a non-zero status from the tool gives "".
    const std::string txt = pdf + ".txt";
    const std::string cmd = "pdftotext -layout '" + pdf + "' '" + txt + "' 2>/dev/null";
    if (std::system(cmd.c_str()) != 0) return "";
    return ReadFileBytes(txt);
}

// Only the exit status counts: a shell that cannot find the tool returns non-zero, and both output
// streams are dropped.
bool HavePdfToText() { return std::system("pdftotext -v >/dev/null 2>&1") == 0; }

TEST(Print, DialogThenJobIntoAPdf) {
    ScratchDir out;
    ScriptOptions options;
    // The file holds the umlaut as the single byte FC; the dump and the PDF text give it back as
    // the UTF-8 pair C3 BC.
    options.workFiles["brief.txt"] = "Sehr geehrte Frau M\xFCller,\nzweite Zeile\n";
    options.args = {"brief.txt"};
    options.env["VRK_PRINT_PDF"] = out.Path("brief.pdf");
    // Setting the clock makes the printed date and time predictable. The first dump shows the
    // dialog still open; 702 is then unticked, and 1 starts the job that the second dump
    // describes.
    ScriptRun run = RunScript({"now 2026-03-05 09:07:00", "cmd 115", "dump", "screenshot " + out.Path("print.png"),
                               "click 702", "click 1", "dump"},
                              options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u) << run.out;
    const JsonValue& dialog = run.dumps[0]["dialog"];
    EXPECT_EQ(dialog["title"].Str(), "Text Drucken");
    for (int id : {700, 701, 702, 703}) {
        ASSERT_TRUE(DialogControl(dialog, id)) << id;
        EXPECT_TRUE((*DialogControl(dialog, id))["checked"].Bool()) << id;
    }
    // No job has run while the dialog is open, so there is nothing under "print" yet.
    EXPECT_TRUE(run.dumps[0]["print"].IsNull());

    const JsonValue& done = run.dumps[1];
    // The click on 702 turned the line numbers off, which is why the first text below begins with
    // blanks and not with "1|".
    EXPECT_FALSE(done["settings"]["Zeilennummern"].Bool());
    const JsonValue& job = done["print"];
    EXPECT_EQ(job["device"].Str(), out.Path("brief.pdf"));
    EXPECT_EQ(job["document"].Str(), "VRK: " + run.workDir + "/brief.txt");
    EXPECT_EQ(job["dpi"].Int(), 600);
    // A4 less 10 mm on each side at 600 dpi.
    EXPECT_NEAR(job["PageWidth"].Int(), 4488, 10);
    // 297 mm less 20 is 277 mm, and 277 / 25.4 * 600 is about 6543; the width is 190 mm, about
    // 4488. The tolerance of 10 leaves room for rounding.
    EXPECT_NEAR(job["PageHeight"].Int(), 6543, 10);
    EXPECT_EQ(job["PrintLineStep"].Int(), 90);
    EXPECT_GT(job["PrintCharWidth"].Int(), 20);
    EXPECT_EQ(job["pages"].Int(), 1);
    EXPECT_EQ(done["status"]["message"].Str(), "Drucken beendet.");
    bool first = false;
    // Both coordinates must match exactly. If several texts share that position, the last one
    // decides the result.
    for (const JsonValue& t : job["texts"].items)
        if (t["y"].Int() == 181 && t["x"].Int() == 30) first = t["text"].Str() == "  Sehr geehrte Frau M\xC3\xBCller,";
    EXPECT_TRUE(first);
    EXPECT_EQ(job["lines"].size(), 4u);

    // The skip comes after the checks on the dumps, so without the tool only the PDF's text goes
    // unchecked.
    if (!HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::string text = PdfText(out.Path("brief.pdf"));
    EXPECT_NE(text.find("Datei: " + run.workDir + "/brief.txt"), std::string::npos) << text;
    EXPECT_NE(text.find("Sehr geehrte Frau M\xC3\xBCller,"), std::string::npos) << text;
    EXPECT_NE(text.find("zweite Zeile"), std::string::npos) << text;
    EXPECT_NE(text.find("VRK 0.9724"), std::string::npos) << text;
    EXPECT_NE(text.find("05.03.2026 - 09:07 Uhr"), std::string::npos) << text;
    EXPECT_NE(text.find("#1"), std::string::npos) << text;
}

TEST(Print, BatchPrintsTheFileAndEnds) {
    ScratchDir out;
    std::string lines;
    for (int i = 1; i <= 120; ++i) lines += "Zeile " + std::to_string(i) + " " + std::string(i == 7 ? 300 : 5, 'x') + "\n";
    ScriptOptions options;
    options.workFiles["brief.txt"] = lines;
    options.args = {"brief.txt", "/D1"};
    options.env["VRK_PRINT_PDF"] = out.Path("batch.pdf");
    // The script chooses no print command, so the job comes from the arguments alone.
    ScriptRun run = RunScript({"wait 100"}, options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    if (!HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::string text = PdfText(out.Path("batch.pdf"));
    // pdftotext drops the blanks the leftmost text starts with.
    EXPECT_NE(text.find("1| Zeile 1 xxxxx\n"), std::string::npos) << text;
    // The newline in the pattern shows that nothing follows the text on its line.
    EXPECT_NE(text.find("120| Zeile 120 xxxxx\n"), std::string::npos) << text;
    // Line 7 is longer than a line of the page: its rest follows without
    // a number.
    const std::size_t seven = text.find("7| Zeile 7 xxx");
    ASSERT_NE(seven, std::string::npos) << text;
    const std::size_t next = text.find('\n', seven) + 1;
    const std::string after = text.substr(next, text.find('\n', next) - next);
    // Skipping the indentation leaves the bar, a blank and the first of the carried-over letters;
    // a repeated number would stand before the bar.
    EXPECT_EQ(after.substr(after.find_first_not_of(' '), 3), "| x") << after;
    EXPECT_NE(text.find("#2"), std::string::npos) << text;
}

TEST(Print, BatchWithoutAFileOrWithAFailedJobEndsWithOne) {
    ScratchDir out;
    struct Case {
        std::vector<std::string> args;
        std::string pdf;
    };
    const Case cases[] = {
        {{"/D1", "brief.txt"}, out.Path("a.pdf")},          // the file is not word 1
        {{"fehlt.txt", "/D2"}, out.Path("b.pdf")},          // no such file
        {{"brief.txt", "/D1"}, out.Path("nodir/c.pdf")},    // the PDF cannot be written
    };
    for (const Case& c : cases) {
        // Fresh options in each round keep one case from affecting the next. The file brief.txt
        // exists in all three, so only the arguments or the PDF path cause the failure.
        ScriptOptions options;
        options.workFiles["brief.txt"] = "eins\n";
        options.args = c.args;
        options.env["VRK_PRINT_PDF"] = c.pdf;
        ScriptRun run = RunScript({"wait 100"}, options);
        // A script that runs to its end gives 0 and a bad script line gives 2, so 1 can be told
        // apart as the result of the batch job.
        EXPECT_EQ(run.exitCode, 1) << c.args[0] << " " << run.err;
        EXPECT_TRUE(ReadFileBytes(c.pdf).empty()) << c.pdf;
    }
}

}  // namespace
}  // namespace vrk::test
