/*
 * Runs the replace command on small texts and compares the resulting lines, the counters in
 * app.search and the messages shown. A test sets the text and options, then queues one answer for
 * each dialog in the order they will appear: the input dialog, the questions if the run asks, and
 * the summary. Only then does it start the command, which works through all of them before it
 * returns. The counters outlive the command, so a later replace next goes on from them, and the
 * summary text is built from them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/message_dialog.h"
#include "search/replace.h"
#include "tests/memory_limit.h"
#include "tests/search_fixture.h"

namespace vrk::test {
namespace {

class ReplaceTest : public SearchFixture, public ::testing::Test {
protected:
    // Replace all without asking, whole words off.
    void ReplaceAll(const std::string& term, const std::string& with) {
        // With SofortErsetzen false the run replaces without asking; the tests that want a
        // question at each occurrence set it to true.
        app.settings.SofortErsetzen = false;
        app.settings.GanzWort = false;
        QueueOk(term, with);
        host.QueueClickCaption("&OK");  // the summary
        ReplaceCommand(app);
    }
};

TEST_F(ReplaceTest, AReplacementHoldingTheTermDoesNotLoop) {
    SetText({"a a", "xa"});
    // The search has to go on behind the inserted text. If it looked at the new "aa" again, it
    // would find the term there without end; so the three occurrences of the original text give
    // exactly three hits.
    ReplaceAll("a", "aa");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"aa aa", "xaa"}));
    EXPECT_EQ(app.search.HitCount, 3);
    EXPECT_EQ(app.search.ReplaceCount, 3);
    EXPECT_TRUE(app.text.TextModified);
    EXPECT_EQ(Block(), "none");
    // A line carries one mark for each character, so "aa aa" has five.
    EXPECT_EQ(app.text.LineMarks(1), "00000");
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{
                                  "VRK 0.9724: Meldung: Der Text <a>|wurde insgesamt 3 mal gefunden!|Davon wurden 3 "
                                  "Fundstellen durch|<aa> ersetzt."});
}

// Memory runs out in the middle of a replace run: the run ends at the
// occurrence it could not replace, that line and all after it as they
// were, and says so instead of the summary.
TEST_F(ReplaceTest, ARunThatRunsOutOfMemoryStopsBeforeTheOccurrence) {
    if (!test::CanLimitMemory) GTEST_SKIP() << "the address sanitizer takes more address space than any limit";
    SetText(std::vector<std::string>(3000, "x"));
    const std::string with(20000, 'y');
    // The finished text would need 3000 * 20000 = 60,000,000 bytes, more than the 41,943,040 of 40
    // << 20, so the run has to stop on the way. The lambda returns the first condition that does
    // not hold as text, and an empty string when all of them hold.
    const std::string verdict = test::RunWithMemoryCut(40 << 20, [&]() -> std::string {
        app.settings.SofortErsetzen = false;
        app.settings.GanzWort = false;
        QueueOk("x", with);
        QueueAnswer("&OK");  // memory ran out
        ReplaceCommand(app);
        // Looked at in place: memory has no room for a copy.
        const TextStore& t = app.text;
        if (t.LineCount() != 3000) return "the line count changed";
        // Counts the replaced lines from the top. Each line holds one occurrence, so with n lines
        // done the run stopped at line n + 1, which the message must name, and ReplaceCount must
        // be n.
        int n = 0;
        while (n < t.LineCount() && t.TextLines(n + 1) == with) ++n;
        if (n == 0 || n == t.LineCount()) return "no line or every line was replaced";
        for (int i = n + 1; i <= t.LineCount(); ++i)
            if (t.TextLines(i) != "x" || t.LineMarks(i) != "0") return "line " + std::to_string(i) + " changed";
        const std::string stopped = std::to_string(n + 1);
        const std::vector<std::string> shown = TakeMessages();
        if (shown.size() != 1 ||
            shown[0] != "VRK 0.9724: Fehler: Der Arbeitsspeicher ist ersch\xF6pft!|Das Ersetzen endet in Zeile " +
                            stopped + ": diese Fundstelle|und alle weiteren blieben unver\xE4ndert.")
            return "not the message of memory running out: " + (shown.empty() ? "" : shown[0]);
        if (app.search.ReplaceCount != n) return "the count of replacements is off";
        return "";
    });
    EXPECT_EQ(verdict, "");
}

TEST_F(ReplaceTest, WithoutAskingAProgressWindowShowsHowFar) {
    SetText({"x", "x", "x", "x"});
    ReplaceAll("x", "y");
    // Input dialog and summary are modal, so the one modeless record is the progress window. Its
    // record can still be read after the window has ended.
    std::vector<const FakeHost::DialogRecord*> modeless;
    for (const FakeHost::DialogRecord& r : host.dialogs)
        if (!r.modal) modeless.push_back(&r);
    ASSERT_EQ(modeless.size(), 1u);
    const FakeDialog& progress = *modeless[0]->dialog;
    EXPECT_EQ(progress.tpl.title, "Suchen und Ersetzen");
    const Rect main = host.WindowRect(app.mainWnd);
    EXPECT_EQ(progress.tpl.rect.left, main.left + 50);
    EXPECT_EQ(progress.tpl.rect.top, main.top + 50);
    EXPECT_EQ(progress.Find(IdProgressTitle)->text, "Suche und Ersetze Fundstellen...");
    EXPECT_EQ(progress.Find(IdProgressValue)->text, "Bisher:  100%");
    EXPECT_TRUE(progress.ended);
    EXPECT_FALSE(app.dialogs.ProgressOpen);
}

TEST_F(ReplaceTest, AskingEachTime) {
    // "&Nein" goes on one column after the occurrence's start, so the
    // overlapping occurrence is offered next.
    SetText({"aaaa"});
    app.settings.SofortErsetzen = true;
    app.settings.GanzWort = false;
    // Nein at column 1 makes the search go on at column 2, where "aa" is found again. Ja there
    // gives "a" + "X" + "a", and the single "a" left over cannot match: two hits, one replacement.
    QueueOk("aa", "X");
    QueueAnswer("&Nein");
    QueueAnswer("&Ja");
    host.QueueClickCaption("&OK");
    ReplaceCommand(app);
    EXPECT_EQ(Lines(), std::vector<std::string>{"aXa"});
    const std::vector<std::string> shown = TakeMessages();
    ASSERT_EQ(shown.size(), 3u);
    // The literal is split after \xF6 because the c that follows is a hex digit and would be read
    // as part of the escape.
    EXPECT_EQ(shown[0], "VRK 0.9724: Suchen und Ersetzen: M\xF6""chten Sie dieses Vorkommen von|<aa>|durch|<X>|ersetzen?");
    EXPECT_EQ(shown[2], "VRK 0.9724: Meldung: Der Text <aa>|wurde insgesamt 2 mal gefunden!|Davon wurden 1 Fundstellen "
                        "durch|<X> ersetzt.");
    for (const FakeHost::DialogRecord& r : host.dialogs) EXPECT_TRUE(r.modal);  // no progress window
}

TEST_F(ReplaceTest, TheQuestionShowsTheOccurrenceAsTheBlock) {
    SetText({"eins", "zwei drei zwei"});
    app.settings.SofortErsetzen = true;
    app.settings.GermanUi = false;
    QueueOk("zwei", "2");
    std::vector<std::string> blocks;
    auto answer = [&](const char* caption) {
        // The step runs while the question is open, the only time the occurrence is marked as the
        // block. It runs after answer has returned, so caption is captured by value.
        host.QueueStep([&, caption](FakeDialog& d, const std::function<void(const DialogEvent&)>& deliver) {
            blocks.push_back(Block() + " at " + Cursor());
            if (FakeDialog::Control* c = d.FindCaption(caption)) d.UserClick(c->desc.id, deliver);
        });
    };
    answer("&Yes");
    answer("&Yes");
    host.QueueClickCaption("&OK");
    ReplaceCommand(app);
    // The second occurrence starts at column 11 of the original line. The first replacement
    // shortened the line by three characters, so it is found at 8 to 11.
    EXPECT_EQ(blocks, (std::vector<std::string>{"2:1-4 at 2,1", "2:8-11 at 2,8"}));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"eins", "2 drei 2"}));
    const ShownMessage& question = app.dialogs.shown[0];
    EXPECT_EQ(question.kind, 2);
    EXPECT_EQ(question.title, "VRK 0.9724: Search and replace");
    EXPECT_EQ(question.buttons, (std::vector<std::string>{"&Yes", "&No", "&Cancel"}));
    EXPECT_EQ(question.lines, (std::vector<std::string>{"Do you want to replace", "<zwei>", "with", "<2>", "here?"}));
    EXPECT_EQ(app.dialogs.shown.back().lines,
              (std::vector<std::string>{"The text <zwei>", "was found 2 times.", "It was replaced 2 times by", "<2>."}));
}

TEST_F(ReplaceTest, CancelEndsAtOnceWithoutASummary) {
    SetText({"x x x"});
    app.settings.SofortErsetzen = true;
    QueueOk("x", "y");
    QueueAnswer("&Ja");
    QueueAnswer("&Abbruch");
    ReplaceCommand(app);
    EXPECT_EQ(Lines(), std::vector<std::string>{"y x x"});
    EXPECT_EQ(TakeMessages().size(), 2u);  // two questions, no summary
    EXPECT_TRUE(app.search.ReplaceAborted);
    // Cancel is the third button of the question.
    EXPECT_EQ(app.search.Answer, 3);
    // Replace next goes on after the cancelled occurrence.
    app.settings.SofortErsetzen = false;
    host.QueueClickCaption("&OK");
    // The occurrence at column 3, where the run was cancelled, stays as it is, and the one at
    // column 5 is replaced. The counters go on from the cancelled run, which gives 3 hits and 2
    // replacements.
    ReplaceNextKey(app);
    EXPECT_EQ(Lines(), std::vector<std::string>{"y x y"});
    EXPECT_EQ(TakeMessages().back(),
              "VRK 0.9724: Meldung: Der Text <x>|wurde insgesamt 3 mal gefunden!|Davon wurden 2 Fundstellen durch|<y> ersetzt.");
}

TEST_F(ReplaceTest, EscapeInTheQuestionSkipsTheOccurrence) {
    SetText({"x x"});
    app.settings.SofortErsetzen = true;
    QueueOk("x", "y");
    // Escape counts as Nein and not as Abbruch: the run goes on to the next occurrence, and the
    // skipped one still counts as a hit.
    host.QueueCancel();
    QueueAnswer("&Ja");
    host.QueueClickCaption("&OK");
    ReplaceCommand(app);
    EXPECT_EQ(Lines(), std::vector<std::string>{"x y"});
    EXPECT_FALSE(app.search.ReplaceAborted);
    EXPECT_EQ(app.search.ReplaceCount, 1);
    EXPECT_EQ(app.search.HitCount, 2);
}

TEST_F(ReplaceTest, AFinishedRunOnlyRepeatsTheSummary) {
    SetText({"ab"});
    ReplaceAll("b", "c");
    // Drops the summary of the first run, so that the comparison below sees only the repeated one.
    TakeMessages();
    host.QueueClickCaption("&OK");
    ReplaceNextCommand(app);
    EXPECT_EQ(Lines(), std::vector<std::string>{"ac"});
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{
                                  "VRK 0.9724: Meldung: Der Text <b>|wurde insgesamt 1 mal gefunden!|Davon wurden 1 "
                                  "Fundstellen durch|<c> ersetzt."});
}

TEST_F(ReplaceTest, ATooLongLineIsSplitHardAtTheLineWidth) {
    app.text.LineWidth = 20;
    SetText({"aaaa bbbb cccc dddd!", "bbbb"});
    app.settings.TextAnfang = true;
    ReplaceAll("bbbb", "BBBBBBBBBB");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"aaaa BBBBBBBBBB cccc", " dddd!", "BBBBBBBBBB"}));
    EXPECT_EQ(app.text.LineCount(), 3);
    EXPECT_EQ(app.search.SearchEndLine, 3);  // the range grew with the new line
    EXPECT_EQ(app.search.ReplaceCount, 2);
    EXPECT_EQ(app.text.LineMarks(2), "000000");
    EXPECT_EQ(app.text.LongestLine(), 20);
}

TEST_F(ReplaceTest, TheSplitLineIsSearchedLikeAnyOther) {
    app.text.LineWidth = 20;
    SetText({"ab ab ab ab ab ab ab"});
    ReplaceAll("ab", "abcd");
    // Every split cuts at column 20 and puts the rest on a line of its own
    // below; the new lines are searched in turn, and an occurrence the cut
    // divided ("a" / "b") is no longer one.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"abcd abcd abcd abcd ", "abcd", " a", "b ", "abcd"}));
    EXPECT_EQ(app.search.ReplaceCount, 6);
    EXPECT_EQ(app.search.SearchEndLine, 5);
}

// A replacement that must split its line needs a line of room: the store's
// capacity decides, whatever the capacity is.
TEST_F(ReplaceTest, AFullStoreRefusesTheSplitAndCountsIt) {
    const int lines = TextStore::LeastMaxLines + 1;
    struct Case {
        int capacity;
        bool refused;
    };
    for (const Case c : {Case{lines, true}, Case{lines + 1, false}}) {
        SCOPED_TRACE(c.capacity);
        SetMaxLines(app.text, c.capacity);
        app.text.LineWidth = 20;
        std::vector<std::string> text(static_cast<std::size_t>(lines), "");
        text[0] = "aaaa bbbb cccc dddd";
        text[1] = "bbbb";
        SetText(text);
        ReplaceAll("bbbb", "BBBBBBBBBB");
        if (c.refused) {
            EXPECT_EQ(app.text.TextLines(1), "aaaa bbbb cccc dddd");
            EXPECT_EQ(app.text.TextLines(2), "BBBBBBBBBB");
            EXPECT_EQ(app.text.LineCount(), lines);
            EXPECT_EQ(app.search.ReplaceCount, 1);
            EXPECT_EQ(app.search.RefusedCount, 1);
            EXPECT_EQ(TakeMessages().back(),
                      "VRK 0.9724: Meldung: Der Text <bbbb>|wurde insgesamt 2 mal gefunden!|Davon wurden 1 Fundstellen "
                      "durch|<BBBBBBBBBB> ersetzt.|1 Ausdr\xFC""cke wurden nicht ersetzt, da kein Zeilenspeicher mehr|frei ist.");
        } else {
            EXPECT_EQ(app.text.TextLines(1), "aaaa BBBBBBBBBB cccc");
            EXPECT_EQ(app.text.TextLines(2), " dddd");
            EXPECT_EQ(app.text.TextLines(3), "BBBBBBBBBB");
            EXPECT_EQ(app.text.LineCount(), lines + 1);
            EXPECT_EQ(app.search.ReplaceCount, 2);
            EXPECT_EQ(app.search.RefusedCount, 0);
            EXPECT_EQ(TakeMessages().back(),
                      "VRK 0.9724: Meldung: Der Text <bbbb>|wurde insgesamt 2 mal gefunden!|Davon wurden 2 Fundstellen "
                      "durch|<BBBBBBBBBB> ersetzt.");
        }
    }
}

TEST_F(ReplaceTest, IgnoringCaseReplacesWithTheTextAsTyped) {
    SetText({"B\xC4R und b\xE4r und Bar"});
    // GrossKlein false ignores case, also for the umlauts outside ASCII: \xC4 matches \xE4. "Bar"
    // has a plain a and stays.
    app.settings.GrossKlein = false;
    ReplaceAll("b\xE4r", "Igel");
    EXPECT_EQ(Lines(), std::vector<std::string>{"Igel und Igel und Bar"});

    SetText({"B\xC4R und b\xE4r"});
    app.settings.GrossKlein = true;
    ReplaceAll("b\xE4r", "Igel");
    EXPECT_EQ(Lines(), std::vector<std::string>{"B\xC4R und Igel"});
}

struct SummaryCase {
    bool german;
    int hits, replaced, refused;
    std::string expected;
};

TEST(ReplaceSummaryText, BothLanguagesWithAndWithoutRefusals) {
    const SummaryCase cases[] = {
        {true, 0, 0, 0, "Der gesuchte Text|<alt>|wurde \xFC""berhaupt nicht gefunden!|Es wurden keine Ersetzungen vorgenommen."},
        {false, 0, 0, 0, "The text|<alt>|was not found at all!|No replacements have been done."},
        {true, 5, 4, 0, "Der Text <alt>|wurde insgesamt 5 mal gefunden!|Davon wurden 4 Fundstellen durch|<neu> ersetzt."},
        {false, 5, 4, 0, "The text <alt>|was found 5 times.|It was replaced 4 times by|<neu>."},
        {false, 5, 3, 2,
         "The text <alt>|was found 5 times.|It was replaced 3 times by|<neu>.|2 times no replacements were made because "
         "line-space was full."},
    };
    FakeHost host;
    App app(host);
    app.settings.SuchenNach = "alt";
    app.settings.ErsetzenMit = "neu";
    // The summary is built from the settings and the three counters alone, so they are filled in
    // by hand and no run is needed. No hits at all give a text of their own, and the sentence on
    // refusals comes only when there were some.
    for (const SummaryCase& c : cases) {
        SCOPED_TRACE(c.expected);
        app.settings.GermanUi = c.german;
        app.search.HitCount = c.hits;
        app.search.ReplaceCount = c.replaced;
        app.search.RefusedCount = c.refused;
        EXPECT_EQ(ReplaceSummaryText(app), c.expected);
    }
}

}  // namespace
}  // namespace vrk::test
