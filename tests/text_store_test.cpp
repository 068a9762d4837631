/*
 * Drives the text store in two ways: through an App on a fake host, where status line, scroll bar,
 * caret and messages can be read back, and alone, with a journal or a recorder listening. Texts go
 * in through test::FillText, and what a listener is to hear or take back must come after it has
 * been added. Calls that break a precondition are wrapped in EXPECT_BROKEN_PROMISE and followed by
 * a look at the text, which must be unchanged. Several tables run their steps on one store, so
 * each step starts from the text the one before left.
 */
#include "text/text_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "tests/broken_promise.h"
#include "tests/fake_host.h"
#include "tests/text_fill.h"
#include "text/caret.h"
#include "text/editor_view.h"
#include "text/text_journal.h"

namespace vrk {
namespace {

class TextStoreTest : public ::testing::Test {
protected:
    TextStoreTest() {
        // The main window has to exist before LayoutTextArea, and its 640 by 480 pixels decide how
        // many rows are visible; the scroll ranges expected below depend on that size.
        WindowSpec desc;
        desc.mainWindow = true;
        desc.rect = Rect::At(0, 0, 640, 480);
        app.mainWnd = host.CreateWindow(desc, nullptr);
        LayoutTextArea(app);
    }

    void SetLines(const std::vector<std::string>& lines,
                  const std::vector<std::string>& marks = {}) {
        // Marks whose length does not match their line are replaced by "0"s on the way in, without
        // a failure, so a miscounted mark string in a test goes unnoticed here.
        test::FillText(app.text, lines, marks);
    }

    // Lines 1..upTo, also those beyond the text.
    std::vector<std::string> Lines(int upTo) const {
        std::vector<std::string> lines;
        // The store answers "" past its end, so asking for more lines than there are shows that
        // nothing was left behind.
        for (int i = 1; i <= upTo; ++i) lines.push_back(app.text.TextLines(i));
        return lines;
    }

    // A store with `count` lines named "L1", "L2", ...
    void FillLines(int count) {
        std::vector<std::string> lines;
        for (int i = 1; i <= count; ++i) lines.push_back("L" + std::to_string(i));
        SetLines(lines);
    }

    // Declared before app, which is built with a reference to it: members are constructed in this
    // order and destroyed in the reverse one.
    FakeHost host;
    App app{host};
};

TEST_F(TextStoreTest, DeletingTheOnlyLineEmptiesIt) {
    SetLines({"einzige Zeile"}, {"0000000000000"});
    DeleteLine(app, 1);
    EXPECT_EQ(app.text.LineCount(), 1);
    EXPECT_EQ(app.text.TextLines(1), "");
    EXPECT_EQ(app.text.LineMarks(1), "");
    // The line number is not looked at when only one line is left.
    SetLines({"x"});
    // With two or more lines a number outside the text is a broken promise, as a later test shows;
    // here 7 is accepted and the one line is emptied.
    DeleteLine(app, 7);
    EXPECT_EQ(app.text.LineCount(), 1);
    EXPECT_EQ(app.text.TextLines(1), "");
}

TEST_F(TextStoreTest, DeletingTheLastLineLeavesTheOneBefore) {
    SetLines({"eins", "zwei", "drei"}, {"0000", "1111", "2222"});
    DeleteLine(app, 3);
    EXPECT_EQ(app.text.LineCount(), 2);
    // The third entry is read past the end: the deleted "drei" must not be visible there any more.
    EXPECT_EQ(Lines(3), (std::vector<std::string>{"eins", "zwei", ""}));
    EXPECT_EQ(app.text.LineMarks(2), "1111");
    EXPECT_EQ(app.text.LineMarks(3), "");
}

TEST_F(TextStoreTest, LinesAndMarksMoveTogether) {
    SetLines({"a", "b", "c"}, {"0", "1", "2"});
    DeleteLineQuiet(app.text, 2);
    EXPECT_EQ(Lines(3), (std::vector<std::string>{"a", "c", ""}));
    EXPECT_EQ(app.text.LineMarks(2), "2");
    InsertEmptyLineQuiet(app.text, 1);
    EXPECT_EQ(app.text.LineCount(), 3);
    EXPECT_EQ(Lines(4), (std::vector<std::string>{"", "a", "c", ""}));
    EXPECT_EQ(app.text.LineMarks(1), "");
    EXPECT_EQ(app.text.LineMarks(2), "0");
    EXPECT_EQ(app.text.LineMarks(3), "2");
    // Appending after the last line.
    InsertEmptyLineQuiet(app.text, 4);
    EXPECT_EQ(app.text.LineCount(), 4);
    EXPECT_EQ(Lines(4), (std::vector<std::string>{"", "a", "c", ""}));
}

TEST_F(TextStoreTest, DeletingALineThatDoesNotExistKeepsTheText) {
    SetLines({"a", "b"});
    // The numbers just outside both ends of a text of two lines.
    EXPECT_BROKEN_PROMISE(DeleteLine(app, 3));
    EXPECT_BROKEN_PROMISE(DeleteLine(app, 0));
    EXPECT_EQ(app.text.LineCount(), 2);
    EXPECT_EQ(Lines(2), (std::vector<std::string>{"a", "b"}));
}

TEST_F(TextStoreTest, LoudOperationsRefreshStatusAndScrollRange) {
    SetLines({"abc"});
    // The versions that take the App refresh the display after each change; the Quiet ones get the
    // store alone and leave that to their caller. Forty new lines and the one already there make
    // 41.
    for (int i = 0; i < 40; ++i) InsertEmptyLine(app, 1);
    EXPECT_EQ(app.text.LineCount(), 41);
    EXPECT_EQ(app.status.PositionText, "1 1 (41) #000 $00 [0/0]");
    // 27 rows fit into 480 - 26 - 21 pixels.
    EXPECT_EQ(app.text.VisibleLines, 27);
    // The range is the number of lines that do not fit, so it falls from 14 to 13 when one line is
    // deleted.
    EXPECT_EQ(host.Find(app.mainWnd)->vbar.max, 41 - 27);
    DeleteLine(app, 1);
    EXPECT_EQ(app.status.PositionText, "1 1 (40) #000 $00 [0/0]");
    EXPECT_EQ(host.Find(app.mainWnd)->vbar.max, 40 - 27);
}

TEST_F(TextStoreTest, AFullStoreHasNoRoomOneLineLessHas) {
    SetMaxLines(app.text, TextStore::LeastMaxLines);
    // One line short of the capacity. The insertion at 1 then moves "L16299" to the last place,
    // which shows that filling the store to the brim loses no line.
    FillLines(TextStore::LeastMaxLines - 1);
    ASSERT_TRUE(HasRoomForLine(app.text));
    InsertEmptyLineQuiet(app.text, 1);
    EXPECT_EQ(app.text.LineCount(), TextStore::LeastMaxLines);
    EXPECT_EQ(app.text.TextLines(TextStore::LeastMaxLines), "L16299");
    EXPECT_EQ(app.text.TextLines(2), "L1");
    EXPECT_FALSE(HasRoomForLine(app.text));
    // A caller that forgets to ask loses nothing.
    EXPECT_BROKEN_PROMISE(InsertEmptyLineQuiet(app.text, 1));
    EXPECT_EQ(app.text.LineCount(), TextStore::LeastMaxLines);
    EXPECT_EQ(app.text.TextLines(TextStore::LeastMaxLines), "L16299");
    EXPECT_EQ(app.text.TextLines(1), "");
}

// One language and variant with everything the message box must then show; title, lines and help
// caption are compared in full.
struct NoRoomCase {
    bool german;
    NoRoomVariant variant;
    std::string title;
    std::vector<std::string> lines;
    std::string help;
};

// The parameter interface is mixed in, so these cases share the fixture's window, app and SetLines
// with the tests above.
class NoRoomTest : public TextStoreTest, public ::testing::WithParamInterface<NoRoomCase> {};

TEST_P(NoRoomTest, ShowsTheMessageOfTheVariant) {
    SetMaxLines(app.text, TextStore::LeastMaxLines);
    const NoRoomCase& c = GetParam();
    app.settings.GermanUi = c.german;
    FillLines(TextStore::LeastMaxLines);
    // ReportNoRoom is called directly, but on a store that really is full, as its callers would
    // find it.
    ASSERT_FALSE(HasRoomForLine(app.text));
    ReportNoRoom(app, c.variant);
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    const ShownMessage& m = app.dialogs.shown[0];
    EXPECT_EQ(m.kind, 1);
    EXPECT_FALSE(m.alert);
    EXPECT_EQ(m.title, c.title);
    EXPECT_EQ(m.lines, c.lines);
    EXPECT_EQ(m.helpCaption, c.help);
    EXPECT_EQ(m.buttons, (std::vector<std::string>{"&OK"}));
    EXPECT_EQ(app.text.LineCount(), TextStore::LeastMaxLines);
    // Reporting must not alter the text: the last line is still the last one filled in.
    EXPECT_EQ(app.text.TextLines(TextStore::LeastMaxLines), "L16300");
}

// Both variants in both languages. Between the variants of a language only the second line of the
// message differs.
INSTANTIATE_TEST_SUITE_P(
    BothLanguages, NoRoomTest,
    ::testing::Values(
        NoRoomCase{true, NoRoomVariant::AddLines, "VRK 0.9724: Fehler",
                   {"Der Speicherplatz ist ersch\xF6pft!",
                    "Sie k\xF6nnen keine weiteren Zeilen hinzuf\xFCgen!"},
                   "&Hilfe"},
        NoRoomCase{true, NoRoomVariant::WrapInside, "VRK 0.9724: Fehler",
                   {"Der Speicherplatz ist ersch\xF6pft!",
                    "Es k\xF6nnen keine weiteren Zeilen hinzugef\xFCgt werden!"},
                   "&Hilfe"},
        NoRoomCase{false, NoRoomVariant::AddLines, "VRK 0.9724: Error",
                   {"Space is out of memory.", "You cannot add more lines!"}, "&Help"},
        NoRoomCase{false, NoRoomVariant::WrapInside, "VRK 0.9724: Error",
                   {"Space is out of memory.", "New lines cannot be added!"}, "&Help"}));

TEST(ClampLineWidthTest, KeepsTheWidthInsideItsLimits) {
    // Pairs of input and result. Both limits stand beside the values next to them, 19 and 20,
    // 32000 and 32001, to catch a comparison that is off by one.
    const std::pair<int, int> cases[] = {
        {5, 20}, {-3, 20}, {19, 20}, {20, 20}, {80, 80}, {32000, 32000}, {32001, 32000},
        {99999, 32000},
    };
    for (auto [in, out] : cases) EXPECT_EQ(ClampLineWidth(in), out) << in;
}

TEST_F(TextStoreTest, RowsBelowTheLastLinePaintEmpty) {
    SetLines({"ab", "c"});
    RecordingCanvas canvas;
    PaintText(app, canvas);
    const int lh = app.view.LineHeight;
    const int top = app.view.TextArea.top;
    for (const RecordingCanvas::TextRun& run : canvas.texts) {
        // Turns the height of a text run back into its row, counted from 1: a run at top + 2 * lh
        // gives row 3, the first one without a line.
        const int row = (run.y - top) / lh + 1;
        if (row <= 2) continue;
        // Only the blank margin cell is drawn on the rows without a line.
        EXPECT_EQ(run.text, " ") << "row " << row;
        EXPECT_EQ(run.x, app.view.CharWidth);
    }
    // The loop above would also pass if nothing were drawn. The count demands exactly one run for
    // each visible row below the two lines, so their old contents are painted over.
    int drawnBelow = 0;
    for (const RecordingCanvas::TextRun& run : canvas.texts)
        if (run.y >= top + 2 * lh) ++drawnBelow;
    EXPECT_EQ(drawnBelow, app.text.VisibleLines - 2);
}

TEST_F(TextStoreTest, ResetTextGivesTheEmptyState) {
    SetLines({"eins", "zwei", "drei"}, {"0000", "1111", "2222"});
    TextStore& t = app.text;
    // Every value is moved away from its empty state first, since a field that already held it
    // could not show that ResetText sets it.
    t.TopLine = 2;
    t.CursorRow = 2;
    t.FirstCol = 3;
    t.CursorScreenCol = 2;
    ASSERT_EQ(t.LongestLine(), 4);
    t.InsertMode = false;
    t.BlockStartLine = 1;
    t.BlockEndLine = 2;
    t.BlockStartCol = 1;
    t.BlockEndCol = 3;
    t.BlockActive = true;
    t.TextModified = true;
    t.EditCount = 5;
    t.CurrentFileName = "/home/anna/brief.txt";
    app.mainWindow.AutosaveMinutes = 4;
    // Comes after InsertMode was switched off, because the caret takes its shape from the mode.
    // The width of CharWidth + 1 confirms the other shape, so the 2 expected later proves a
    // change.
    CreateCaret(app);
    ASSERT_EQ(host.caretWidth, app.view.CharWidth + 1);

    // The second argument decides about the file name alone: false empties the text and keeps the
    // name, true clears the name as well and the title falls back to "unbenannt".
    ResetText(app, false);
    EXPECT_EQ(t.LineCount(), 1);
    EXPECT_EQ(Lines(3), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(t.LineMarks(1), "");
    EXPECT_EQ(t.LineMarks(2), "");
    EXPECT_EQ(t.TopLine, 1);
    EXPECT_EQ(t.CursorRow, 1);
    EXPECT_EQ(t.FirstCol, 1);
    EXPECT_EQ(t.CursorScreenCol, 1);
    EXPECT_EQ(t.CursorLine, 1);
    EXPECT_EQ(t.CursorCol, 1);
    EXPECT_EQ(t.LongestLine(), 0);
    EXPECT_TRUE(t.InsertMode);
    EXPECT_EQ(t.BlockStartLine, -1);
    EXPECT_EQ(t.BlockEndLine, -1);
    EXPECT_EQ(t.BlockStartCol, -1);
    EXPECT_EQ(t.BlockEndCol, -1);
    EXPECT_FALSE(t.BlockActive);
    EXPECT_FALSE(t.TextModified);
    EXPECT_EQ(t.EditCount, 0);
    EXPECT_EQ(app.mainWindow.AutosaveMinutes, 0);
    EXPECT_EQ(t.CurrentFileName, "/home/anna/brief.txt");
    // The caret is back in its insert shape.
    EXPECT_TRUE(host.caretCreated);
    EXPECT_EQ(host.caretWidth, 2);
    EXPECT_EQ(host.pointer, PointerShape::Arrow);
    EXPECT_EQ(app.status.PositionText, "1 1 (1) #000 $00 [0/0]");
    EXPECT_FALSE(host.ScrollBarShown(app.mainWnd, true));
    EXPECT_EQ(host.WindowTitle(app.mainWnd), "-A- VRK [/home/anna/brief.txt]");

    ResetText(app, true);
    EXPECT_EQ(t.CurrentFileName, "");
    EXPECT_EQ(host.WindowTitle(app.mainWnd), "-A- VRK [unbenannt]");
}

TEST_F(TextStoreTest, SaveAndRestoreView) {
    TextStore& t = app.text;
    t.TopLine = 10;
    t.CursorRow = 3;
    t.FirstCol = 9;
    t.CursorScreenCol = 4;
    SaveView(t);
    t.TopLine = t.CursorRow = t.FirstCol = t.CursorScreenCol = 1;
    // Brings CursorLine and CursorCol in step with the changed fields, so that the values checked
    // at the end can only come from RestoreView.
    SyncCursor(t);
    RestoreView(t);
    EXPECT_EQ(t.TopLine, 10);
    EXPECT_EQ(t.CursorRow, 3);
    EXPECT_EQ(t.FirstCol, 9);
    EXPECT_EQ(t.CursorScreenCol, 4);
    EXPECT_EQ(t.CursorLine, 12);
    EXPECT_EQ(t.CursorCol, 12);
}

TEST_F(TextStoreTest, SaveAndRestoreBlock) {
    TextStore& t = app.text;
    // The start lies below the end on purpose: the corners come back as they were set, not sorted.
    t.BlockStartLine = 4;
    t.BlockEndLine = 2;
    t.BlockStartCol = 7;
    t.BlockEndCol = 1;
    t.BlockActive = true;
    SaveBlock(t);
    t.BlockStartLine = t.BlockEndLine = t.BlockStartCol = t.BlockEndCol = -1;
    t.BlockActive = false;
    RestoreBlock(t);
    EXPECT_EQ(t.BlockStartLine, 4);
    EXPECT_EQ(t.BlockEndLine, 2);
    EXPECT_EQ(t.BlockStartCol, 7);
    EXPECT_EQ(t.BlockEndCol, 1);
    EXPECT_TRUE(t.BlockActive);

    // A slot saved without a block restores no block.
    t.BlockStartLine = t.BlockEndLine = t.BlockStartCol = t.BlockEndCol = -1;
    t.BlockActive = false;
    // Overwrites the block saved above with the state of having none. The block set afterwards
    // must vanish on restoring, and the older one must not come back.
    SaveBlock(t);
    t.BlockStartLine = 1;
    t.BlockEndLine = 1;
    t.BlockStartCol = 1;
    t.BlockEndCol = 2;
    t.BlockActive = true;
    RestoreBlock(t);
    EXPECT_EQ(t.BlockStartLine, -1);
    EXPECT_EQ(t.BlockEndCol, -1);
    EXPECT_FALSE(t.BlockActive);
}

TEST(WordCharsTest, HoldsTheUmlautsInBothCharacterSets) {
    TextStore t;
    // Compared as a whole, so the order counts too. The last two rows hold the same seven letters
    // in the same order, first in Windows codes and then in MS-DOS ones: \xC4 and \x8E are both
    // capital A umlaut.
    EXPECT_EQ(t.WordChars,
              "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz1234567890_-'\xB4`"
              "\xC4\xD6\xDC\xE4\xF6\xFC\xDF"
              "\x8E\x99\x9A\x84\x94\x81\xE1");
}

}  // namespace
}  // namespace vrk

namespace vrk {
namespace {

// What a failing message changed is taken back through the store, in any
// order of changes; a mark inside another takes back only its own.
TEST(TextJournalTest, RollingBackGivesTheTextAsItWasAtTheMark) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything; each gets
        // all it works on through the store.
        void (*change)(TextStore&);
    };
    const Case cases[] = {
        {"a line set twice", [](TextStore& t) { SetLine(t, 2, "x"); SetLine(t, 2, "xy"); }},
        {"lines inserted and deleted around each other",
         [](TextStore& t) {
             InsertLines(t, 2, {"neu1", "neu2"});
             DeleteLines(t, 1, 2);
             SetLine(t, 3, "");
         }},
        {"runs of lines dropped", [](TextStore& t) { DeleteLinesWhere(t, 1, {1, 0, 1, 1}); }},
        {"every line gone and new ones in",
         [](TextStore& t) {
             DeleteLines(t, 1, t.LineCount());
             InsertLines(t, 1, {"neu", "zwei"});
         }},
        {"the whole text replaced", [](TextStore& t) { ReplaceLines(t, 1, t.LineCount(), {"eine"}); }},
        {"lines put in and taken out again",
         [](TextStore& t) {
             InsertLines(t, 2, {"a", "b"});
             DeleteLines(t, 2, 2);
             SetLine(t, 1, "x");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextStore t;
        TextJournal journal;
        t.AddObserver(journal);
        // Filled before Begin, so the load itself lies outside what is rolled back. Each mark
        // digit is its line's number, which would reveal marks that return to the wrong line.
        test::FillText(t, {"eins", "zwei", "drei", "vier"}, {"1111", "2222", "3333", "4444"});
        t.CursorLine = 3;
        t.TextModified = false;
        const std::size_t mark = journal.Begin(t);
        c.change(t);
        // Moved by hand, not through an operation that tells observers, so RollBack must restore
        // the cursor from what was noted at Begin.
        t.CursorLine = 1;
        EXPECT_TRUE(journal.RollBack(t, mark));
        EXPECT_EQ(AllLines(t), (std::vector<std::string>{"eins", "zwei", "drei", "vier"}));
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(t.LineMarks(i), std::string(4, static_cast<char>('0' + i)));
        EXPECT_EQ(t.LongestLine(), 4);
        EXPECT_EQ(t.CursorLine, 3);
        // The edits set the flag and the way back runs through the store as well, yet it must end
        // up as it was at the mark.
        EXPECT_FALSE(t.TextModified);
    }

    TextStore t;
    TextJournal journal;
    t.AddObserver(journal);
    test::FillText(t, {"a", "b"});
    const std::size_t outer = journal.Begin(t);
    SetLine(t, 1, "A");
    const std::size_t inner = journal.Begin(t);
    DeleteLines(t, 2, 1);
    // Marks are undone from the inside out. The inner one brings "b" back and leaves the "A" set
    // before it, which the outer one then undoes.
    journal.RollBack(t, inner);
    EXPECT_EQ(AllLines(t), (std::vector<std::string>{"A", "b"}));
    journal.RollBack(t, outer);
    EXPECT_EQ(AllLines(t), (std::vector<std::string>{"a", "b"}));

    // The old text a load gives up is not kept: a failing load cannot be
    // taken back, and says so.
    const std::size_t load = journal.Begin(t);
    ClearLines(t);
    ReplaceLines(t, 1, t.LineCount(), {"geladen"}, {}, LineChange::Load);
    // False leaves the loaded text standing; nothing is rolled back halfway.
    EXPECT_FALSE(journal.RollBack(t, load));
    EXPECT_EQ(AllLines(t), (std::vector<std::string>{"geladen"}));
    // The next message is kept again.
    const std::size_t next = journal.Begin(t);
    SetLine(t, 1, "x");
    EXPECT_TRUE(journal.RollBack(t, next));
    EXPECT_EQ(AllLines(t), (std::vector<std::string>{"geladen"}));
}

}  // namespace
}  // namespace vrk

namespace vrk {
namespace {

// Records what the store tells, as "change 2", "delete 3+2", "insert 1+1".
class Recorder final : public TextObserver {
public:
    // Told before the change, so the log shows the old text of the line.
    void LineChanging(const TextStore& t, int n, LineChange) override {
        log += " change " + std::to_string(n) + "(" + t.TextLines(n) + ")";
    }
    // Also told beforehand, while the lines can still be read; only the first of them is written
    // down.
    void LinesDeleting(const TextStore& t, int first, int count, LineChange) override {
        log += " delete " + std::to_string(first) + "+" + std::to_string(count) + "(" + t.TextLines(first) + ")";
    }
    // Told afterwards, so the number already names the first new line.
    void LinesInserted(const TextStore& t, int at, int count, LineChange) override {
        log += " insert " + std::to_string(at) + "+" + std::to_string(count) + "(" + t.TextLines(at) + ")";
    }
    // Each entry begins with a blank, and so do the expected strings. It grows until it is
    // cleared.
    std::string log;
};

// After every operation each line has one mark per character, LongestLine
// is the longest line's length, and the observers heard which lines
// changed and how lines moved, in numbers that held when they were told.
TEST(TextStoreOperations, KeepMarksAndLongestLineAndTellTheObservers) {
    struct Step {
        const char* what;
        void (*run)(TextStore&);
        std::vector<std::string> lines;
        std::string told;
    };
    // Each step works on the lines expected by the one before, so the order is fixed.
    // DeleteLinesWhere on eins, a, bb, zw, drei reports 3+2 before 1+1: from the bottom up, both
    // numbers hold when told. Deleting all lines is followed by the insertion of one empty line,
    // while deleting the only line is reported as a change of its text.
    const Step steps[] = {
        {"a longer line", [](TextStore& t) { SetLine(t, 2, "zwei und mehr"); },
         {"eins", "zwei und mehr", "drei"}, " change 2(zwei)"},
        {"the same text again is no change", [](TextStore& t) { SetLine(t, 2, "zwei und mehr"); },
         {"eins", "zwei und mehr", "drei"}, ""},
        {"the longest line shortened", [](TextStore& t) { SetLine(t, 2, "zw"); }, {"eins", "zw", "drei"},
         " change 2(zwei und mehr)"},
        {"lines in the middle", [](TextStore& t) { InsertLines(t, 2, {"a", "bb"}); },
         {"eins", "a", "bb", "zw", "drei"}, " insert 2+2(a)"},
        {"runs of lines dropped", [](TextStore& t) { DeleteLinesWhere(t, 1, {1, 0, 1, 1}); }, {"a", "drei"},
         " delete 3+2(bb) delete 1+1(eins)"},
        {"a splice", [](TextStore& t) { ReplaceLines(t, 1, 1, {"x", "y", "zzzzzz"}); }, {"x", "y", "zzzzzz", "drei"},
         " delete 1+1(a) insert 1+3(x)"},
        {"the last line", [](TextStore& t) { DeleteLineQuiet(t, 4); }, {"x", "y", "zzzzzz"}, " delete 4+1(drei)"},
        {"every line", [](TextStore& t) { DeleteLines(t, 1, 3); }, {""}, " delete 1+3(x) insert 1+1()"},
        {"the only line", [](TextStore& t) { SetLine(t, 1, "q"); DeleteLineQuiet(t, 1); }, {""},
         " change 1() change 1(q)"},
        {"a load", [](TextStore& t) { LoadLines(t, {"neu", "und l\xE4nger"}); }, {"neu", "und l\xE4nger"},
         " delete 1+1() insert 1+2(neu)"},
        {"a load of nothing", [](TextStore& t) { LoadLines(t, {}); }, {""}, " delete 1+2(neu) insert 1+1()"},
    };
    TextStore t;
    Recorder recorder;
    test::FillText(t, {"eins", "zwei", "drei"});
    // Added after the fill, which therefore does not appear in the first step's log.
    t.AddObserver(recorder);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        recorder.log.clear();
        const std::uint64_t revision = t.revision();
        s.run(t);
        EXPECT_EQ(AllLines(t), s.lines);
        EXPECT_EQ(recorder.log, s.told);
        // The revision moves exactly when the observers were told something, so setting the same
        // text again leaves it alone.
        EXPECT_EQ(t.revision() != revision, !s.told.empty());
        std::size_t longest = 0;
        for (int i = 1; i <= t.LineCount(); ++i) {
            // No step sets marks, so whatever was inserted, cut or grown must read as one "0" per
            // character.
            EXPECT_EQ(t.LineMarks(i), std::string(t.TextLines(i).size(), '0')) << i;
            longest = std::max(longest, t.TextLines(i).size());
        }
        EXPECT_EQ(t.LongestLine(), static_cast<int>(longest));
        EXPECT_EQ(t.TextLines(t.LineCount() + 1), "");
    }
}

TEST(TextStoreOperations, MarksKeepTheirDigitsAsFarAsTheNewTextReaches) {
    TextStore t;
    test::FillText(t, {"abcd"}, {"1234"});
    SetLine(t, 1, "ab");
    EXPECT_EQ(t.LineMarks(1), "12");
    // The digits cut off by "ab" are gone for good: the longer text gets "0"s after "12" and not
    // the old "34".
    SetLine(t, 1, "abcde");
    EXPECT_EQ(t.LineMarks(1), "12000");
    SetMarks(t, 1, "55555");
    EXPECT_EQ(t.LineMarks(1), "55555");
    // Marks that do not fit their line break the promise; the normal build
    // fits them.
    EXPECT_BROKEN_PROMISE(SetMarks(t, 1, "1"));
    // Just the length is compared: one mark per character must hold even after a call with the
    // wrong number.
    EXPECT_EQ(t.LineMarks(1).size(), 5u);
}

// Marks that are all "0" are not kept; the marks of the lines that have
// some move with their lines through every operation.
TEST(TextStoreOperations, OnlyMarkedLinesKeepMarksAndTheyMoveWithTheirLines) {
    TextStore t;
    test::FillText(t, {"aa", "bbb", "c"});
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(t.HasMarks(i)) << i;
    EXPECT_EQ(t.LineMarks(2), "000");
    // One digit other than "0" is enough to keep the whole string, its "0" included.
    SetMarks(t, 2, "120");
    SetMarks(t, 3, "0");
    EXPECT_TRUE(t.HasMarks(2));
    EXPECT_FALSE(t.HasMarks(3));
    InsertLines(t, 1, {"neu", "zwei"});
    ReplaceLines(t, 5, 1, {"cc", "dd"}, {"33", ""});
    EXPECT_EQ(AllLines(t), (std::vector<std::string>{"neu", "zwei", "aa", "bbb", "cc", "dd"}));
    const std::vector<std::string> marks = {"000", "0000", "00", "120", "33", "00"};
    for (int i = 1; i <= t.LineCount(); ++i) EXPECT_EQ(t.LineMarks(i), marks[static_cast<std::size_t>(i - 1)]) << i;
    // KeptMarks tells what is really held and gives "" for an unmarked line, where LineMarks would
    // give "00".
    EXPECT_EQ(KeptMarks(t, 4), "120");
    EXPECT_EQ(KeptMarks(t, 3), "");
    DeleteLinesWhere(t, 1, {1, 0, 1});
    EXPECT_EQ(AllLines(t), (std::vector<std::string>{"zwei", "bbb", "cc", "dd"}));
    EXPECT_EQ(t.LineMarks(2), "120");
    EXPECT_EQ(t.LineMarks(3), "33");
    SetMarks(t, 2, "000");
    EXPECT_FALSE(t.HasMarks(2));
    EXPECT_EQ(t.LineMarks(2), "000");
    ClearLines(t);
    EXPECT_FALSE(t.HasMarks(1));
    // A line without marks must read as "0"s over its full length, however long it is.
    InsertLines(t, 1, {std::string(70000, 'x')});
    EXPECT_EQ(t.LineMarks(1), std::string(70000, '0'));
}

// The capacity stays within its bounds and never drops below the text.
TEST(TextStoreOperations, TheCapacityIsTakenWithinItsBoundsAndOnlyAboveTheText) {
    TextStore t;
    EXPECT_EQ(t.MaxLines(), TextStore::DefaultMaxLines);
    // A request outside the limits is not refused but moved to the nearer limit, and the call
    // still returns true.
    const struct {
        int asked, held;
    } cases[] = {{250000, 250000}, {5, TextStore::LeastMaxLines}, {-1, TextStore::LeastMaxLines},
                 {5000000, TextStore::MostMaxLines}, {TextStore::MostMaxLines, TextStore::MostMaxLines}};
    for (const auto& c : cases) {
        EXPECT_TRUE(SetMaxLines(t, c.asked)) << c.asked;
        EXPECT_EQ(t.MaxLines(), c.held) << c.asked;
    }
    // The last case above left the capacity at its highest value, so a text one line over the
    // lowest one fits.
    test::FillText(t, std::vector<std::string>(TextStore::LeastMaxLines + 1, "z"));
    // A capacity below the text would cut lines off, so the request is refused and the old value
    // stays.
    EXPECT_FALSE(SetMaxLines(t, TextStore::LeastMaxLines));
    EXPECT_EQ(t.MaxLines(), TextStore::MostMaxLines);
    // Exactly as many as the text has is allowed, but leaves no room for another line.
    EXPECT_TRUE(SetMaxLines(t, TextStore::LeastMaxLines + 1));
    EXPECT_FALSE(HasRoomForLine(t));
    EXPECT_BROKEN_PROMISE(InsertLines(t, 1, {"mehr"}));
    EXPECT_EQ(t.LineCount(), TextStore::LeastMaxLines + 1);
}

TEST(TextStoreOperations, ALoadLeavesNoMarksAndTheTextUnmodified) {
    TextStore t;
    test::FillText(t, {"abcd", "ef"}, {"1234", "56"});
    LoadLines(t, {"abcd", "efg", "h"});
    EXPECT_EQ(AllLines(t), (std::vector<std::string>{"abcd", "efg", "h"}));
    // The first line has the same text before and after the load, yet its marks "1234" do not
    // survive.
    EXPECT_EQ(t.LineMarks(1), "0000");
    EXPECT_EQ(t.LineMarks(2), "000");
    EXPECT_FALSE(t.HasMarks(1));
    EXPECT_FALSE(t.TextModified);
    // Numbers before the first and after the last line read as empty instead of failing.
    EXPECT_EQ(t.TextLines(0), "");
    EXPECT_EQ(t.TextLines(4), "");
    // Lines edited after the load have room to come and go.
    InsertLines(t, 2, {"neu"});
    SetMarks(t, 2, "123");
    DeleteLines(t, 1, 1);
    EXPECT_EQ(AllLines(t), (std::vector<std::string>{"neu", "efg", "h"}));
    EXPECT_EQ(t.LineMarks(1), "123");
    EXPECT_EQ(t.LineMarks(2), "000");
}

TEST(TextStoreOperations, OnlyEditsMarkTheTextModified) {
    const std::pair<LineChange, bool> cases[] = {
        {LineChange::Edit, true},
        {LineChange::EditRun, true},
        {LineChange::Autocorrection, false},
        {LineChange::Load, false},
    };
    for (const auto& [how, modified] : cases) {
        TextStore t;
        SetLine(t, 1, "x", how);
        EXPECT_EQ(t.TextModified, modified);
        // Cleared between the two halves, so the insertion and the deletion must set the flag
        // themselves and cannot live off SetLine.
        t.TextModified = false;
        InsertLines(t, 2, {"y"}, how);
        DeleteLines(t, 1, 1, how);
        EXPECT_EQ(t.TextModified, modified);
    }
    // Nothing changed, nothing to mark.
    TextStore t;
    // A new store already holds one empty line, so this sets the text it has.
    SetLine(t, 1, "");
    EXPECT_FALSE(t.TextModified);
}

TEST(TextStoreOperations, BrokenPromisesChangeNothing) {
    TextStore t;
    SetMaxLines(t, TextStore::LeastMaxLines);
    test::FillText(t, {"a", "b"});
    EXPECT_BROKEN_PROMISE(SetLine(t, 3, "x"));
    EXPECT_BROKEN_PROMISE(InsertLines(t, 4, {"x"}));
    EXPECT_BROKEN_PROMISE(DeleteLines(t, 2, 2));
    // One line goes and one stays, so the new lines would exceed the capacity by one; the load
    // below exceeds it by one too.
    EXPECT_BROKEN_PROMISE(ReplaceLines(t, 1, 1, std::vector<std::string>(TextStore::LeastMaxLines, "x")));
    EXPECT_BROKEN_PROMISE(LoadLines(t, std::vector<std::string>(TextStore::LeastMaxLines + 1, "x")));
    EXPECT_EQ(AllLines(t), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace vrk
