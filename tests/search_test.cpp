/*
 * Tests the search at three depths: the finders on a single line and on a range of lines, the
 * wording of the result message, and the search, replace and search-next commands run against a
 * fake host. The command tests queue the user's answers first, because the dialog is opened and
 * answered inside the command call. They then compare the marked block, the cursor, the settings
 * and the messages. The state in app.search carries over from one command to the next, so the
 * order of calls within a test is part of what it checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/fonts.h"
#include "app/message_dialog.h"
#include "search/finders.h"
#include "search/search_next.h"
#include "text/string_helpers.h"
#include "tests/search_fixture.h"
#include "tests/text_fill.h"

namespace vrk::test {
namespace {

// Columns count from 1, in from as in expected; an expected 0 means no hit.
struct LineCase {
    const char* what;
    std::string line, term;
    int from;
    bool caseSensitive, wholeWord;
    int expected;
};

// The result counts from the start of the line, not from the start column: "ab ab" searched from 2
// gives 4. In whole-word mode a first occurrence that fails the word test ends the search of the
// line, so "Hausboot Haus" gives 0 although a whole word stands at column 10.
TEST(FindInLine, FirstOccurrenceWordsCaseAndStart) {
    // The texts are single bytes, not UTF-8. Ignoring case, \xF7 matches \xD7, which is 0x20
    // lower, but \xFF must not match \xDF although the distance is the same.
    const LineCase cases[] = {
        {"only the first occurrence is tested as a word", "Hausboot Haus", "Haus", 1, true, true, 0},
        {"without whole words the first occurrence", "Hausboot Haus", "Haus", 1, true, false, 1},
        {"a word at the start of the line", "Haus am See", "Haus", 1, true, true, 1},
        {"a word at the end of the line", "Das Haus", "Haus", 1, true, true, 5},
        {"a word that is the whole line", "Haus", "Haus", 1, true, true, 1},
        {"a digit touching it", "Haus1 Haus", "Haus", 1, true, true, 0},
        {"a hyphen is a word character", "Haus-T\xFCr", "Haus", 1, true, true, 0},
        {"an apostrophe is not", "'Haus'", "Haus", 1, true, true, 2},
        {"a DOS umlaut is a word character", "Haus\x84", "Haus", 1, true, true, 0},
        {"a cp1252 umlaut is one", "\xFC""Haus", "Haus", 1, true, true, 0},
        {"from the cursor column on", "ab ab", "ab", 2, true, true, 4},
        {"the part before the column is not searched", "ab x", "ab", 2, true, true, 0},
        {"column 0 counts as 1", "ab", "ab", 0, true, true, 1},
        {"a column beyond the line", "abc", "c", 10, true, false, 0},
        {"exact comparison keeps the case", "Haus", "haus", 1, true, false, 0},
        {"ignoring case finds other cases", "HAUS", "haus", 1, false, false, 1},
        {"\xE4 and \xC4 are one letter ignoring case", "B\xC4R", "b\xE4r", 1, false, false, 1},
        {"\xE4 and \xC4 differ exactly", "B\xC4R", "B\xE4R", 1, true, false, 0},
        {"the division sign is upper-cased to the multiplication sign", "\xD7", "\xF7", 1, false, false, 1},
        {"y with diaeresis stays itself", "\xDF", "\xFF", 1, false, false, 0},
        {"an empty term finds nothing", "abc", "", 1, true, false, 0},
    };
    for (const LineCase& c : cases) {
        // Adds the row's description to a failure; as EXPECT does not stop the test, the remaining
        // rows still run.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FindInLine(c.line, c.term, c.from, c.caseSensitive, c.wholeWord), c.expected);
    }
}

TEST(FindInRange, PassesOverLinesWhoseFirstOccurrenceIsPartOfAWord) {
    TextStore t;
    const std::vector<std::string> lines = {"x", "Hausboot Haus", "ein Haus"};
    test::FillText(t, lines);
    SearchState s;
    s.SearchLine = 1;
    s.SearchEndLine = 3;
    s.SearchCol = 1;
    EXPECT_EQ(FindInRange(t, s, "Haus", true, true), 5);
    EXPECT_EQ(s.SearchLine, 3);
    s.SearchLine = 2;
    s.SearchEndLine = 2;
    s.SearchCol = 1;
    EXPECT_EQ(FindInRange(t, s, "Haus", true, true), 0);
    EXPECT_EQ(s.SearchLine, 2);
}

// With hits 0 the not-found wording is expected, otherwise the count; "|" separates the lines of
// the message.
struct MessageCase {
    bool german, caseSensitive, textStart;
    int hits;
    std::string expected;
};

TEST(SearchResultText, EveryVariantInBothLanguages) {
    // The rows expect the cursor-position wording only where caseSensitive is true and textStart
    // is false. Texts are compared exactly, spaces included. The literals are split after \xFC
    // because the "be" that follows would be read as more hex digits.
    const MessageCase cases[] = {
        {true, true, true, 0, "Der gesuchte Text|<Wort>|wurde \xFC""berhaupt nicht gefunden!"},
        {false, true, true, 0, "The text|<Wort>|was not found at all!"},
        {true, true, false, 0, "Der gesuchte Text|<Wort>|wurde ab der Cursorposition \xFC""berhaupt nicht gefunden!"},
        {false, true, false, 0, "The text|<Wort>|was not found at all (from cursor-pos to end)!"},
        {true, true, true, 3, "Der Text <Wort>|wurde insgesamt 3 mal gefunden!"},
        {false, true, true, 3, "The text <Wort>|was found 3 times!"},
        {true, true, false, 12, "Der Text <Wort>|wurde insgesamt 12 mal ab der Cursorposition gefunden!"},
        {false, true, false, 12, "The text <Wort>|was found 12times (from cursor-pos to end)!"},
        {true, false, false, 0, "Der gesuchte Text|<Wort>|wurde \xFC""berhaupt nicht gefunden!"},
        {false, false, false, 0, "The text |<Wort>|was not found at all!"},
        {true, false, false, 2, "Der Text <Wort>|wurde insgesamt 2 mal gefunden!"},
        {false, false, true, 2, "The text <Wort>|was found 2 times!"},
    };
    FakeHost host;
    App app(host);
    // The term, the language and the start position come from the settings; the case option and
    // the hit count are passed as arguments.
    app.settings.SuchenNach = "Wort";
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.expected);
        app.settings.GermanUi = c.german;
        app.settings.TextAnfang = c.textStart;
        EXPECT_EQ(SearchResultText(app, c.caseSensitive, c.hits), c.expected);
    }
}

// googletest builds a new object for each test, so every test begins with its own host, app and
// main window, and no search state leaks from one to the next.
class SearchTest : public SearchFixture, public ::testing::Test {};

// The expected position follows from centring: 40 + (640 - 510) / 2 = 105 and 30 + (480 - 310) / 2
// = 115.
TEST_F(SearchTest, DialogLayoutInBothForms) {
    // An empty term closes the search form without a search and without a message, which leaves
    // just the layout to look at.
    QueueOk("");
    SearchCommand(app);
    FakeDialog& search = LastDialog();
    EXPECT_EQ(search.tpl.title, "Suchen");
    EXPECT_EQ(search.tpl.number, SearchDialogNumber);
    // Centred over the main window (40, 30, 640 x 480).
    EXPECT_EQ(search.tpl.rect, Rect::At(105, 115, 510, 310));
    EXPECT_EQ(search.tpl.font, DialogOwnFont());
    EXPECT_EQ(search.tpl.background, colours::LightGrey);
    EXPECT_EQ(search.Find(IdReplacement), nullptr);
    EXPECT_EQ(search.Find(IdReplaceWithLabel), nullptr);
    ASSERT_NE(search.Find(IdReplacingGroup), nullptr);  // the replace options show in both forms

    app.settings.GermanUi = false;
    QueueOk("");
    host.QueueClickCaption("&Cancel");  // the alert about the empty term
    ReplaceCommand(app);
    // The alert about the empty term is a dialog too and was opened after the form, so the form is
    // the last but one.
    FakeDialog& replace = *host.dialogs[host.dialogs.size() - 2].dialog;
    EXPECT_EQ(replace.tpl.title, "Search and Replace");
    // Control rectangles count from the dialog's corner, not the screen's: the labels start at x
    // 10 while the dialog itself stands at 105.
    struct Row {
        int id;
        std::string caption;
        Rect rect;
    } rows[] = {
        {IdSearchForLabel, "Search for:", Rect::At(10, 12, 105, 20)},
        {IdSearchTerm, "", Rect::At(120, 10, 195, 20)},
        {IdReplaceWithLabel, "Replace with:", Rect::At(10, 42, 105, 20)},
        {IdReplacement, "", Rect::At(120, 40, 195, 20)},
        {IdSearchingGroup, " while searching: ", Rect::At(10, 70, 230, 65)},
        {IdCaseSensitive, "UPPER-lower case", Rect::At(20, 90, 200, 20)},
        {IdWholeWords, "only complete words", Rect::At(20, 110, 200, 20)},
        {IdReplacingGroup, " and while replacing ", Rect::At(260, 70, 230, 65)},
        {IdAskAlways, "ask always", Rect::At(270, 90, 170, 20)},
        {IdReplaceAtOnce, "replace immediately", Rect::At(270, 110, 170, 20)},
        {IdRangeGroup, " Do the job ", Rect::At(10, 155, 140, 65)},
        {IdInBlock, "in current block", Rect::At(20, 175, 120, 20)},
        {IdWholeText, "in complete text", Rect::At(20, 195, 120, 20)},
        {IdStartGroup, " Startposition ", Rect::At(170, 155, 150, 65)},
        {IdFromTextStart, "at begining of text", Rect::At(180, 175, 130, 20)},
        {IdFromCursor, "at cursor-position", Rect::At(180, 195, 130, 20)},
        {IdHelpButton, "&Help", Rect::At(10, 240, 80, 32)},
        {IdCancel, "&Cancel", Rect::At(320, 240, 80, 32)},
        {IdOk, "&OK", Rect::At(410, 240, 80, 32)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        const FakeDialog::Control* c = replace.Find(r.id);
        // ASSERT ends the test here, because the next checks go through the pointer.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->desc.caption, r.caption);
        EXPECT_EQ(c->desc.rect, r.rect);
    }
    EXPECT_TRUE(replace.Find(IdSearchForLabel)->desc.style & StyleRight);
    EXPECT_TRUE(replace.Find(IdOk)->desc.style & StyleDefault);

    // The flag must be set before the command, which builds a new dialog; the help button is then
    // left out rather than disabled.
    app.flags.NoHelp = true;
    QueueOk("");
    SearchCommand(app);
    EXPECT_EQ(LastDialog().Find(IdHelpButton), nullptr);
}

TEST_F(SearchTest, DialogStartsFromTheSettings) {
    SetText({"eins zwei", "drei"});
    Settings& o = app.settings;
    o.SuchenNach = "zwei";
    o.ErsetzenMit = "2";
    o.GrossKlein = true;
    o.GanzWort = false;
    o.SofortErsetzen = false;
    o.Bereich = true;
    o.TextAnfang = false;
    // Without a block the block range is off and cannot be chosen.
    int focus = 0;
    // The step only records the focus and neither types nor clicks, so the checks below see the
    // controls as the settings filled them.
    host.QueueStep([&focus](FakeDialog& d, const std::function<void(const DialogEvent&)>&) { focus = d.focusId; });
    ReplaceCommand(app);
    FakeDialog& d = LastDialog();
    EXPECT_EQ(d.Find(IdSearchTerm)->text, "zwei");
    EXPECT_EQ(d.Find(IdReplacement)->text, "2");
    EXPECT_TRUE(d.Find(IdCaseSensitive)->checked);
    EXPECT_FALSE(d.Find(IdWholeWords)->checked);
    EXPECT_FALSE(d.Find(IdAskAlways)->checked);
    EXPECT_TRUE(d.Find(IdReplaceAtOnce)->checked);
    EXPECT_FALSE(d.Find(IdInBlock)->enabled);
    EXPECT_TRUE(d.Find(IdWholeText)->checked);
    // o refers to the live settings: the dialog itself has switched off the block range that was
    // set above, since no block is marked.
    EXPECT_FALSE(o.Bereich);
    EXPECT_TRUE(d.Find(IdFromCursor)->checked);
    EXPECT_EQ(focus, IdSearchTerm);

    // With a block and the block range, the start position is not asked.
    app.text.BlockStartLine = 1;
    app.text.BlockEndLine = 2;
    app.text.BlockStartCol = 1;
    app.text.BlockEndCol = TextStore::MaxLineWidth;
    app.text.BlockActive = true;
    // The first dialog cleared this setting, so it has to be set again now that there is a block.
    o.Bereich = true;
    host.QueueCancel();
    SearchCommand(app);
    FakeDialog& s = LastDialog();
    EXPECT_TRUE(s.Find(IdInBlock)->checked);
    EXPECT_TRUE(s.Find(IdInBlock)->enabled);
    for (int id : {IdStartGroup, IdFromTextStart, IdFromCursor}) EXPECT_FALSE(s.Find(id)->enabled) << id;
    // The search form selects neither replace option.
    EXPECT_FALSE(s.Find(IdAskAlways)->checked);
    EXPECT_FALSE(s.Find(IdReplaceAtOnce)->checked);
    // Cancel leaves the settings and the text as they were.
    EXPECT_EQ(o.SuchenNach, "zwei");
    // This tells Cancel from OK: OK in the search form would have set the option to true.
    EXPECT_FALSE(o.SofortErsetzen);
    EXPECT_EQ(TakeMessages().size(), 0u);
}

TEST_F(SearchTest, ChoosingTheBlockSwitchesToTheCursorPosition) {
    SetText({"a b", "a b", "b"});
    TextStore& t = app.text;
    auto markLineTwo = [&t] {
        t.BlockStartLine = 2;
        t.BlockEndLine = 2;
        t.BlockStartCol = 1;
        t.BlockEndCol = 3;
        t.BlockActive = true;
    };
    markLineTwo();
    app.settings.TextAnfang = true;
    // The checks run inside the step because they follow the controls from click to click while
    // the dialog is open.
    host.QueueStep([this](FakeDialog& d, const std::function<void(const DialogEvent&)>& deliver) {
        EXPECT_TRUE(d.Find(IdFromTextStart)->checked);
        d.UserClick(IdInBlock, deliver);
        EXPECT_FALSE(app.settings.TextAnfang);
        EXPECT_TRUE(d.Find(IdFromCursor)->checked);
        EXPECT_FALSE(d.Find(IdFromTextStart)->checked);
        for (int id : {IdStartGroup, IdFromTextStart, IdFromCursor}) EXPECT_FALSE(d.Find(id)->enabled) << id;
        EXPECT_EQ(d.focusId, IdInBlock);
        d.UserClick(IdWholeText, deliver);
        for (int id : {IdStartGroup, IdFromTextStart, IdFromCursor}) EXPECT_TRUE(d.Find(id)->enabled) << id;
        EXPECT_EQ(d.focusId, IdWholeText);
        // The click before went back to the whole text, so the block is chosen once more for the
        // search itself.
        d.UserClick(IdInBlock, deliver);
        d.SetText(IdSearchTerm, "b");
        d.UserClick(IdOk, deliver);
    });
    PutCursor(2, 1);
    SearchCommand(app);
    EXPECT_TRUE(app.settings.Bereich);
    EXPECT_FALSE(app.settings.TextAnfang);
    // Only the block's line is searched: the hit becomes the block, then the range ends.
    EXPECT_EQ(Block(), "2:3-3");
    EXPECT_EQ(Cursor(), "2,3");
    SearchNextCommand(app);
    EXPECT_EQ(TakeMessages().back(), "VRK 0.9724: Meldung: Der Text <b>|wurde insgesamt 1 mal gefunden!");

    // With the cursor off the block's first line the run starts on the
    // cursor line and goes to the end of the text.
    markLineTwo();
    PutCursor(1, 1);
    // Bereich is still true from the first dialog; here the cursor line alone decides that the
    // block does not limit the run.
    QueueOk("b");
    SearchCommand(app);
    EXPECT_EQ(Block(), "1:3-3");
    EXPECT_EQ(app.search.SearchEndLine, 3);
}

TEST_F(SearchTest, HelpShowsTheTopicOfTheFormAndKeepsTheDialog) {
    // The fixture names a help file that does not exist, so this test has to point to the shipped
    // one.
    app.env.HelpFile = std::string(VRK_RESOURCE_DIR) + "/VRK.HLP";
    for (bool replaceForm : {false, true}) {
        SCOPED_TRACE(replaceForm);
        // Starts as false so that the test also fails when the second step is not reached.
        bool stillOpen = false;
        host.QueueClick(IdHelpButton);
        host.QueueStep([&stillOpen](FakeDialog& d, const std::function<void(const DialogEvent&)>&) {
            stillOpen = !d.ended;
        });
        // Called directly instead of through a command, so no search follows the dialog.
        SearchDialog(app, replaceForm);
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(host.helpTitle, replaceForm ? "Suchen und Ersetzen" : "Suchen");
    }
}

TEST_F(SearchTest, OkStoresTheOptionsAndFindsTheFirstHit) {
    SetText({"kein Treffer", "ein Wort hier", "Wort"});
    app.settings.SofortErsetzen = false;
    // Case is ignored by default, so the typed "wort" finds "Wort"; whole words are on by default,
    // and one click turns them off.
    host.QueueStep([](FakeDialog& d, const std::function<void(const DialogEvent&)>& deliver) {
        d.SetText(IdSearchTerm, "wort");
        d.UserClick(IdWholeWords, deliver);  // off
        d.UserClick(IdOk, deliver);
    });
    SearchCommand(app);
    const Settings& o = app.settings;
    EXPECT_EQ(o.SuchenNach, "wort");
    EXPECT_FALSE(o.GanzWort);
    EXPECT_FALSE(o.GrossKlein);
    EXPECT_TRUE(o.SofortErsetzen);  // the search form sets it back
    EXPECT_FALSE(o.Bereich);
    EXPECT_TRUE(o.TextAnfang);
    EXPECT_TRUE(app.search.SearchReady);
    EXPECT_FALSE(app.search.ReplaceReady);
    EXPECT_EQ(Block(), "2:5-8");
    EXPECT_EQ(Cursor(), "2,5");
    EXPECT_EQ(app.search.HitCount, 1);
    // One column after the hit's start at 5, not after its end at 8: the next search goes on from
    // inside the hit.
    EXPECT_EQ(app.search.SearchCol, 6);
    EXPECT_TRUE(app.search.SearchContinues);
}

TEST_F(SearchTest, EmptyTermSetsUpNothing) {
    SetText({"abc"});
    // Set beforehand so that the check below shows the command clearing it.
    app.search.SearchContinues = true;
    QueueOk("");
    SearchCommand(app);
    EXPECT_FALSE(app.search.SearchReady);
    EXPECT_EQ(app.search.SearchLine, -1);
    EXPECT_EQ(app.search.SearchEndLine, -1);
    EXPECT_EQ(app.search.SearchCol, 0);
    EXPECT_FALSE(app.search.SearchContinues);
    EXPECT_EQ(TakeMessages().size(), 0u);  // the search form asks nothing
    SearchNextCommand(app);                // and search next does nothing
    EXPECT_EQ(TakeMessages().size(), 0u);

    QueueOk("", "x");
    // Queued after the OK because the alert comes up once the form has been answered.
    host.QueueClickCaption("&Abbruch");
    ReplaceCommand(app);
    EXPECT_FALSE(app.search.ReplaceReady);
    const ShownMessage& alert = app.dialogs.shown.back();
    EXPECT_TRUE(alert.alert);
    EXPECT_EQ(alert.kind, 4);
    EXPECT_EQ(alert.lines, std::vector<std::string>{"Such-Begriff nicht definiert - Funktionsabbruch!"});
    EXPECT_EQ(alert.buttons, std::vector<std::string>{"&Abbruch"});
}

TEST_F(SearchTest, AfterTheLastHitTheSummaryThenANewRunFromTheCursorLine) {
    SetText({"foo", "a foo", "foo"});
    // Together with the case option set below, this leads to the "ab der Cursorposition" wording
    // in the summary.
    app.settings.TextAnfang = false;
    app.settings.GrossKlein = true;
    PutCursor(1, 1);
    QueueOk("foo");
    SearchCommand(app);
    std::vector<std::string> hits = {Block()};
    SearchNextCommand(app);
    hits.push_back(Block());
    SearchNextCommand(app);
    hits.push_back(Block());
    EXPECT_EQ(hits, (std::vector<std::string>{"1:1-3", "2:3-5", "3:1-3"}));
    EXPECT_TRUE(TakeMessages().empty());

    // The fourth call finds nothing more: it reports the total, removes the block and ends the
    // run.
    SearchNextCommand(app);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{
                                  "VRK 0.9724: Meldung: Der Text <foo>|wurde insgesamt 3 mal ab der Cursorposition gefunden!"});
    EXPECT_EQ(Block(), "none");
    EXPECT_FALSE(app.search.SearchContinues);

    // The new run starts on the cursor line, still after the last hit's column.
    PutCursor(2, 1);
    SearchNextCommand(app);
    EXPECT_EQ(Block(), "2:3-5");
    EXPECT_EQ(app.search.HitCount, 1);
}

TEST_F(SearchTest, MovingTheCursorToAnotherLineRestartsThere) {
    SetText({"x x", "x", "y z x"});
    app.settings.TextAnfang = false;
    app.settings.GanzWort = true;
    PutCursor(1, 1);
    QueueOk("x");
    SearchCommand(app);
    SearchNextCommand(app);
    EXPECT_EQ(Block(), "1:3-3");
    EXPECT_EQ(app.search.HitCount, 2);
    // The last hit at 1:3 leaves column 4 as the start, and "y z x" has its x at column 5.
    PutCursor(3, 1);
    SearchNextCommand(app);
    // From line 3 on, at the column after the last hit; the count starts anew.
    EXPECT_EQ(Block(), "3:5-5");
    EXPECT_EQ(app.search.HitCount, 1);
    SearchNextCommand(app);
    // The count covers the restarted run alone, 1 and not 3. With case ignored, the text does not
    // mention the cursor position although TextAnfang is false.
    EXPECT_EQ(TakeMessages().back(),
              "VRK 0.9724: Meldung: Der Text <x>|wurde insgesamt 1 mal gefunden!");
}

TEST_F(SearchTest, FromTheCursorColumnOnly) {
    SetText({"foo bar foo"});
    app.settings.TextAnfang = false;
    // Column 2 lies inside the first "foo", so that one is missed and the second, at 9, is found.
    PutCursor(1, 2);
    QueueOk("foo");
    SearchCommand(app);
    EXPECT_EQ(Block(), "1:9-11");
}

TEST_F(SearchTest, UmlautsWithAndWithoutCase) {
    SetText({"Der B\xC4R"});
    app.settings.GrossKlein = false;
    QueueOk("b\xE4r");
    SearchCommand(app);
    EXPECT_EQ(Block(), "1:5-7");

    // The block of the first hit is still marked; the failed search must remove it.
    app.settings.GrossKlein = true;
    QueueOk("b\xE4r");
    host.QueueClickCaption("&OK");
    SearchCommand(app);
    EXPECT_EQ(Block(), "none");
    EXPECT_EQ(TakeMessages().back(), "VRK 0.9724: Meldung: Der gesuchte Text|<b\xE4r>|wurde \xFC""berhaupt nicht gefunden!");
    EXPECT_EQ(app.dialogs.shown.size(), 0u);
}

TEST_F(SearchTest, FoundLineScrollsIntoView) {
    std::vector<std::string> lines(200, "leer");
    lines[9] = "hier Ziel";      // line 10: within the window below the cursor
    lines[99] = "dort Ziel";     // line 100: beyond it
    lines[197] = "Ziel am Ende";  // line 198: near the end of the text
    SetText(lines);
    app.settings.TextAnfang = false;
    const int rows = app.text.VisibleLines;
    ASSERT_GT(rows, 10);
    PutCursor(1, 1);
    app.text.TopLine = 1;
    app.text.CursorRow = 1;
    SyncCursor(app.text);
    QueueOk("Ziel");
    SearchCommand(app);
    EXPECT_EQ(Cursor(), "10,6");
    EXPECT_EQ(app.text.TopLine, 1);
    SearchNextCommand(app);
    EXPECT_EQ(Cursor(), "100,6");
    EXPECT_EQ(app.text.TopLine, 100);
    EXPECT_EQ(app.text.CursorRow, 1);
    SearchNextCommand(app);
    EXPECT_EQ(Cursor(), "198,1");
    EXPECT_EQ(app.text.TopLine, 200 - rows + 1);  // the last line stays at the bottom
}

TEST_F(SearchTest, ALongTermNearTheRightEdgeShiftsTheView) {
    const int cols = app.text.VisibleCols;
    const std::string term = "Suchbegriff";
    SetText({std::string(static_cast<std::size_t>(cols - 5), '.') + " " + term});
    QueueOk(term);
    SearchCommand(app);
    // There are cols - 5 dots and one space before the term. With 80 columns the hit starts at 77
    // and its 11 letters reach 87, beyond the right edge.
    const int p = cols - 3;  // the hit's column
    EXPECT_EQ(Block(), "1:" + std::to_string(p) + "-" + std::to_string(p + Len(term) - 1));
    // The cursor keeps its screen column, so it stands the term's length further right.
    EXPECT_EQ(app.text.CursorCol, p + Len(term));
    // In the same example the view shifts by 11 to column 12, and screen column 77 then shows text
    // column 88, which is the cursor column checked above.
    EXPECT_EQ(app.text.FirstCol, 1 + Len(term));
}

}  // namespace
}  // namespace vrk::test
