// The print layout on a recording printer: 8-pixel characters, a page
// 400 pixels wide (48 characters a line) and 1000 high at 600 dpi (a line
// step of 90).
#include "tools/print_job.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/toolbar_fixture.h"
#include "tests/text_fill.h"
#include "tools/printing.h"

namespace vrk {
namespace {

// Tests read the outcome from the job record, which lists every text and rule with its page and
// position, and from the counters of the recording printer. The page size set here underlies all
// coordinates expected below.
class PrintTest : public ToolbarFixture {
protected:
    PrintTest() {
        host.printer.width = 400;
        host.printer.height = 1000;
        host.printer.dpi = 600;
        app.text.CurrentFileName = "/home/anna/brief.txt";
    }
    void Text(const std::vector<std::string>& lines) { test::FillText(app.text, lines); }
    // The four switches go by position, so Options(true, true, false, false) means header and
    // footer without numbers or wrapping.
    PrintOptions Options(bool header, bool footer, bool numbers, bool wrap) {
        PrintOptions o;
        o.header = header;
        o.footer = footer;
        o.numbers = numbers;
        o.wrap = wrap;
        return o;
    }
    // The text lines printed at x = 30, as "page:y:text".
    std::vector<std::string> Body() const {
        std::vector<std::string> out;
        // The header and the left part of the footer also start at x = 30, so they are sorted out
        // by y = 45 and by their first letters. A test text must not begin with "VRK " or it would
        // be missing here.
        for (const PrintedText& t : app.print.LastJob.texts)
            if (t.x == 30 && t.y != 45 && t.text.rfind("VRK ", 0) != 0)
                out.push_back(std::to_string(t.page) + ":" + std::to_string(t.y) + ":" + t.text);
        return out;
    }
    std::vector<std::string> TextsOn(int page) const {
        std::vector<std::string> out;
        // Nothing is filtered and the order is that of drawing: header and footer come before the
        // text lines.
        for (const PrintedText& t : app.print.LastJob.texts)
            if (t.page == page) out.push_back(std::to_string(t.x) + "," + std::to_string(t.y) + " " + t.text);
        return out;
    }
};

TEST_F(PrintTest, FirstLineStandsBelowTheHeaderOrOneStepDown) {
    Text({"eins"});
    ASSERT_TRUE(RunPrintJob(app, host.printer, Options(true, true, true, true)));
    // With a header, page 1 starts at 181; later pages start at 180, as the tests below show.
    EXPECT_EQ(Body(), std::vector<std::string>{"1:181:     1| eins"});
    EXPECT_EQ(app.print.PrintLineStep, 90);
    EXPECT_EQ(app.print.PrintCharWidth, 8);
    ASSERT_TRUE(RunPrintJob(app, host.printer, Options(false, false, false, true)));
    EXPECT_EQ(Body(), std::vector<std::string>{"1:90:  eins"});
    EXPECT_EQ(app.print.LastJob.lines.size(), 0u);
}

TEST_F(PrintTest, HeaderAndFooterOfEveryPage) {
    // Seven lines fit on page 1, from y 181 to 721, so two are left for page 2.
    Text(std::vector<std::string>(9, "x"));
    ASSERT_TRUE(RunPrintJob(app, host.printer, Options(true, true, false, false)));
    EXPECT_EQ(app.print.LastJob.pages, 2);
    EXPECT_EQ(host.printer.document, "VRK: /home/anna/brief.txt");
    EXPECT_EQ(host.printer.pagesEnded, 2);
    EXPECT_EQ(host.printer.documentsEnded, 1);
    // The date is 24.12.2026, 18:05; every character is 8 pixels wide.
    const std::vector<std::string> page2 = TextsOn(2);
    // The date takes 22 * 8 = 176 pixels and is centred: (400 - 176) / 2 = 112. The page number
    // ends at the right margin: 354 + 16 = 370.
    const std::vector<std::string> expected2 = {
        "30,45 Datei: /home/anna/brief.txt", "30,910 VRK 0.9724", "112,910 24.12.2026 - 18:05 Uhr",
        "354,910 #2", "30,180   x", "30,270   x",
    };
    EXPECT_EQ(page2, expected2);
    std::vector<std::string> rules;
    for (const PrintedLine& l : app.print.LastJob.lines)
        if (l.page == 2) rules.push_back(std::to_string(l.x1) + "-" + std::to_string(l.x2) + "@" + std::to_string(l.y1));
    // Each rule is two lines one pixel apart, listed as drawn: downwards below the header, upwards
    // above the footer.
    EXPECT_EQ(rules, (std::vector<std::string>{"30-370@135", "30-370@136", "30-370@865", "30-370@864"}));
}

TEST_F(PrintTest, APageTakesLinesWhileThreeStepsStayFree) {
    // A line at 721 leaves 279 pixels, more than three steps of 90; the next at 811 would leave
    // only 189. So 15 lines split into 7, 7 and 1. The footer is off, yet page 1 holds as many
    // lines as with it.
    Text(std::vector<std::string>(15, "z"));
    ASSERT_TRUE(RunPrintJob(app, host.printer, Options(true, false, false, false)));
    std::vector<std::string> ys;
    // Cuts off the text and keeps "page:y"; the last colon is the right one because the text
    // itself has none.
    for (const std::string& b : Body()) ys.push_back(b.substr(0, b.rfind(':')));
    const std::vector<std::string> expected = {"1:181", "1:271", "1:361", "1:451", "1:541", "1:631", "1:721",
                                               "2:180", "2:270", "2:360", "2:450", "2:540", "2:630", "2:720",
                                               "3:180"};
    EXPECT_EQ(ys, expected);
}

TEST_F(PrintTest, WrapsOrCutsAtTheLineCapacity) {
    // 48 characters a line: 40 after a numbered prefix, 46 after two blanks.
    const std::string fits(40, 'a');
    // One character more than fits beside a number. Wrapped, the "b" gets a line of its own with a
    // prefix that has no number; cut, it is dropped. The empty line takes a numbered line in both
    // cases.
    const std::string over = fits + "b";
    Text({fits, "", over});
    ASSERT_TRUE(RunPrintJob(app, host.printer, Options(false, false, true, true)));
    EXPECT_EQ(Body(), (std::vector<std::string>{"1:90:     1| " + fits, "1:180:     2| ", "1:270:     3| " + fits,
                                                "1:360:      | b"}));
    ASSERT_TRUE(RunPrintJob(app, host.printer, Options(false, false, true, false)));
    EXPECT_EQ(Body(), (std::vector<std::string>{"1:90:     1| " + fits, "1:180:     2| ", "1:270:     3| " + fits}));
    Text({std::string(46, 'c') + "dd"});
    ASSERT_TRUE(RunPrintJob(app, host.printer, Options(false, false, false, true)));
    EXPECT_EQ(Body(), (std::vector<std::string>{"1:90:  " + std::string(46, 'c'), "1:180:  dd"}));
}

TEST_F(PrintTest, Prefixes) {
    EXPECT_EQ(PrintPrefix(3, true, false), "     3| ");
    // The third argument marks the continuation of a wrapped line: blanks stand in for the number,
    // so the bars stay in one column.
    EXPECT_EQ(PrintPrefix(3, true, true), "      | ");
    // Six places are the default, and a longer number loses its leading digits. Callers with more
    // lines have to pass the width.
    EXPECT_EQ(PrintPrefix(1234567, true, false), "234567| ");
    EXPECT_EQ(PrintPrefix(1000000, true, false, 7), "1000000| ");
    EXPECT_EQ(PrintPrefix(3, true, false, 7), "      3| ");
    EXPECT_EQ(PrintPrefix(3, true, true, 7), "       | ");
    EXPECT_EQ(PrintPrefix(3, false, false), "  ");
    EXPECT_EQ(PrintPrefix(3, false, true), "  ");
}

TEST_F(PrintTest, TheNumbersOfAMillionLinesPrintWhole) {
    std::vector<std::string> lines(1000000, "x");
    lines.back() = std::string(50, 'y');
    Text(lines);
    EXPECT_EQ(NumberPlaces(app.text), 7);
    const std::vector<std::string> printed = PrintedLines(app.text, 40, true, true);
    EXPECT_EQ(printed.front(), "      1| x");
    // Seven places make a prefix of 9 characters, which leaves 31 of 40. The 50 letters of the
    // last line therefore print as 31 and 19.
    EXPECT_EQ(printed[printed.size() - 2], "1000000| " + std::string(31, 'y'));
    EXPECT_EQ(printed.back(), "       | " + std::string(19, 'y'));
    // One line fewer than a million brings the width back to six.
    Text(std::vector<std::string>(999999, "x"));
    EXPECT_EQ(NumberPlaces(app.text), 6);
}

TEST_F(PrintTest, BatchPageOneHasItsOwnLayoutAndAStep) {
    Text({"eins", "zwei"});
    app.settings.GermanUi = false;
    PrintBatch(app, "D2");
    const PrintJobRecord& r = app.print.LastJob;
    // Page 1 of a batch job uses a step of 60 instead of 90, which gives text at 160 and 220 and a
    // footer at 950. The horizontal positions are those of the other layout.
    EXPECT_EQ(r.PrintLineStep, 60);
    EXPECT_EQ(r.document, "VRK: /home/anna/brief.txt");
    const std::vector<std::string> expected = {
        "30,45 File: /home/anna/brief.txt", "30,950 VRK 0.9724", "112,950 24.12.2026 - 18:05 Uhr", "354,950 #1",
        "30,160   eins", "30,220   zwei",
    };
    EXPECT_EQ(TextsOn(1), expected);
    std::vector<int> ys;
    for (const PrintedLine& l : r.lines) ys.push_back(l.y1);
    EXPECT_EQ(ys, (std::vector<int>{95, 96, 941, 940}));
    EXPECT_FALSE(app.print.BatchFailed);
    ASSERT_FALSE(host.posted.empty());
    // The batch run ends by posting a close message to the window, after success as well as after
    // failure.
    EXPECT_EQ(host.posted.back().second.kind, MsgKind::Close);
    EXPECT_TRUE(app.settings.Kopfzeile && app.settings.Fusszeile && app.settings.Zeilenumbruch);
    // Numbers are on at first, as the dialog test shows, so the batch job itself has switched them
    // off.
    EXPECT_FALSE(app.settings.Zeilennummern);
}

TEST_F(PrintTest, BatchWithoutFileOrPrinterPrintsNothingAndFails) {
    struct Case {
        bool named;
        bool printer;
        bool failEnd;
        int documents;
    };
    // No file name and no printer stop the job before a document starts. In the third case the
    // document starts and fails at its end, so one is counted.
    const Case cases[] = {{false, true, false, 0}, {true, false, false, 0}, {true, true, true, 1}};
    for (const Case& c : cases) {
        if (!c.named) app.text.CurrentFileName.clear();
        else app.text.CurrentFileName = "/home/anna/brief.txt";
        host.printerAvailable = c.printer;
        host.printer.failEnd = c.failEnd;
        // The fixture lives through all the cases, so the counter and the failure flag start
        // afresh in each, and the beeps are compared with their number before the call.
        host.printer.documentsStarted = 0;
        app.print.BatchFailed = false;
        const int beeps = host.beeps;
        PrintBatch(app, "D1");
        EXPECT_TRUE(app.print.BatchFailed);
        EXPECT_EQ(host.beeps, beeps + 1);
        EXPECT_EQ(host.printer.documentsStarted, c.documents);
        EXPECT_EQ(host.posted.back().second.kind, MsgKind::Close);
    }
    EXPECT_TRUE(app.dialogs.shown.empty());  // nobody is there to answer
}

TEST_F(PrintTest, DialogStoresTheChoicesOnlyWithOk) {
    Text({"eins"});
    app.text.CurrentFileName.clear();
    // Clicks are queued before the command, whose dialog then works through them. Both boxes are
    // switched off here, but Cancel discards that.
    host.QueueClick(IdPrintHeader);
    host.QueueClick(IdPrintNumbers);
    host.QueueClick(IdCancel);
    PrintCommand(app);
    EXPECT_TRUE(app.settings.Kopfzeile);
    EXPECT_TRUE(app.settings.Zeilennummern);
    EXPECT_EQ(host.printer.documentsStarted, 0);
    ASSERT_FALSE(host.dialogs.empty());
    EXPECT_EQ(host.dialogs.back().dialog->tpl.title, "Text Drucken");
    EXPECT_EQ(host.dialogs.back().dialog->tpl.rect.Width(), 460);

    host.QueueClick(IdPrintNumbers);
    host.QueueClick(IdOk);
    PrintCommand(app);
    // Still on: the header click from the cancelled dialog was not carried over into this one.
    EXPECT_TRUE(app.settings.Kopfzeile);
    EXPECT_FALSE(app.settings.Zeilennummern);
    // A text without a name prints as "unbenannt", in the document title and in the header alike.
    EXPECT_EQ(host.printer.document, "VRK: unbenannt");
    EXPECT_EQ(TextsOn(1)[0], "30,45 Datei: unbenannt");
    EXPECT_EQ(MessageField(), "Drucken beendet.");
}

TEST_F(PrintTest, FailuresAreReported) {
    Text({"eins"});
    host.printer.failEnd = true;
    host.QueueClick(IdOk);
    PrintCommand(app);
    EXPECT_EQ(MessageField(), "Drucken fehlgeschlagen!");
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.shown[0].kind, 3);
    // The middle line is the name of the printer.
    EXPECT_EQ(app.dialogs.shown[0].lines, (std::vector<std::string>{"Der Druck auf", "Laser", "ist fehlgeschlagen!"}));

    host.printerAvailable = false;
    PrintCommand(app);
    ASSERT_EQ(app.dialogs.shown.size(), 2u);
    // Without a printer the report is a system message instead of the program's own dialog. It is
    // the second entry because the first failure is still in the list.
    EXPECT_TRUE(app.dialogs.shown[1].system);
    EXPECT_EQ(app.dialogs.shown[1].title, "VRK: Meldung");
}

}  // namespace
}  // namespace vrk
