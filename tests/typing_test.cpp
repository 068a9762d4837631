/*
 * Feeds keys one byte at a time into the editor's character handler and compares the resulting
 * lines, cursor, beeps, messages and undo steps with the expected ones. Most behaviour is held in
 * tables of cases that share one test body; the rest are single tests for blocks, scrolling, long
 * prose, a full text and undo. Each test fills the text, sets the line width and modes, places the
 * cursor and only then types, because the cursor is worked out from the view position over the
 * text already there. Lines and columns count from 1, and a cursor column one past the last
 * character means the end of the line.
 */
#include "text/typing.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "tests/fake_host.h"
#include "tests/text_fill.h"
#include "text/caret.h"
#include "text/editor_view.h"
#include "text/string_helpers.h"
#include "text/text_store.h"
#include "text/undo.h"

namespace vrk {
namespace {

// The fake measures 8 x 16 pixel cells: a 640 x 480 window shows 27 rows
// and 79 columns.
class TypingTest : public ::testing::Test {
protected:
    // The main window gets no message handler, since the tests call the typing functions directly.
    // The layout comes after the window because it fits the text area to it.
    TypingTest() {
        WindowSpec desc;
        desc.mainWindow = true;
        desc.rect = Rect::At(0, 0, 640, 480);
        app.mainWnd = host.CreateWindow(desc, nullptr);
        LayoutTextArea(app);
    }

    void SetLines(const std::vector<std::string>& lines) { test::FillText(app.text, lines); }
    // Lines shorter than the view's rows stand from line 1 at the top.
    void PlaceCursor(int line, int col) {
        // The cursor is set through the view: SyncCursor derives CursorLine as TopLine + CursorRow
        // - 1 and CursorCol as FirstCol + CursorScreenCol - 1. With both view origins at 1, the
        // screen position equals the text position.
        TextStore& t = app.text;
        t.TopLine = 1;
        t.CursorRow = line;
        t.FirstCol = 1;
        t.CursorScreenCol = col;
        SyncCursor(t);
    }
    void Type(const std::string& keys) {
        // Without the cast, a byte above 127 would be negative where char is signed: 0xE4 would
        // arrive as -28 instead of 228.
        for (const char c : keys) HandleChar(app, static_cast<unsigned char>(c));
    }
    std::vector<std::string> Lines() const { return AllLines(app.text); }
    // Both ends belong to the block: columns 3 to 4 of "abcdef" mark "cd". The cursor is not
    // moved, so a test can leave it outside the block.
    void MarkBlock(int line1, int col1, int line2, int col2) {
        TextStore& t = app.text;
        t.BlockStartLine = line1;
        t.BlockStartCol = col1;
        t.BlockEndLine = line2;
        t.BlockEndCol = col2;
        t.BlockActive = true;
    }

    // Members are built in the order they are declared, so host has to stand before app, which is
    // constructed from it.
    FakeHost host;
    App app{host};
};

// In the keys: '\x7f' Delete, '\b' Backspace, '\t' Tab, '\r' Enter.
struct TypingCase {
    // The cases name their fields, and C++ requires such initialisers to follow the order of
    // declaration. Moving a field here therefore breaks the tables that use it.
    const char* what;
    std::vector<std::string> before;
    int line = 1, col = 1;
    std::string keys;
    std::vector<std::string> after;
    int endLine = 1, endCol = 1;
    // Besides being the setting for the run, this is the limit that no line may exceed afterwards,
    // so a case that starts with a longer line must end with it wrapped.
    int width = 72;
    bool overwrite = false;
    bool shift = false;
    bool listIndent = false;
    bool autoIndent = true;
    // The exact number expected, so a case that leaves it at 0 also checks that the key made no
    // sound.
    int beeps = 0;
};

// Lets the test framework print a failing case by its description instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const TypingCase& c) { return os << c.what; }

// TypingTest is already a test class, so only the parameter interface is added to it.
class TypingCases : public TypingTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingCases, GiveTheLinesAndTheCursor) {
    const TypingCase& c = GetParam();
    SetLines(c.before);
    app.text.LineWidth = c.width;
    app.text.InsertMode = !c.overwrite;
    app.keys.ShiftDown = c.shift;
    app.settings.ListeEinruecken = c.listIndent;
    app.settings.Einruecken = c.autoIndent;
    // The text has to be in place before this call, as the cursor is synchronised with the lines.
    PlaceCursor(c.line, c.col);
    Type(c.keys);
    EXPECT_EQ(Lines(), c.after);
    EXPECT_EQ(app.text.CursorLine, c.endLine);
    EXPECT_EQ(app.text.CursorCol, c.endCol);
    EXPECT_EQ(host.beeps, c.beeps);
    // Expected even where the text stays the same, as with Tab in overwrite mode, so in this test
    // the flag is no sign that the key changed a line.
    EXPECT_TRUE(app.text.TextModified);
    for (int n = 1; n <= app.text.LineCount(); ++n)
        EXPECT_LE(LineLength(app.text, n), c.width) << "line " << n;
}

// Tab stops lie at columns 8, 16 and so on: from column 2 six spaces lead to 8, from 8 eight lead
// to 16. What counts for the width is the whole line: 17 characters and 5 spaces would make 22,
// over 20, so the line is split instead, while 12 and 3 make 15 and fit. An empty line copies the
// indentation above it, even from a line of only spaces; below "1. item" it gets three spaces if
// list indentation is on. Overwrite mode only moves the cursor, at most to the last character.
INSTANTIATE_TEST_SUITE_P(
    Tab, TypingCases,
    ::testing::Values(
        TypingCase{.what = "empty first line: TabSize - 1 spaces",
                   .before = {""}, .keys = "\t", .after = {"       "}, .endCol = 8},
        TypingCase{.what = "empty line under an indented line copies its indentation",
                   .before = {"       ", ""}, .line = 2, .keys = "\t",
                   .after = {"       ", "       "}, .endLine = 2, .endCol = 8},
        TypingCase{.what = "empty line under a list item with list indentation",
                   .before = {"1. item", ""}, .line = 2, .keys = "\t",
                   .after = {"1. item", "   "}, .endLine = 2, .endCol = 4, .listIndent = true},
        TypingCase{.what = "empty line under a list item without list indentation",
                   .before = {"1. item", ""}, .line = 2, .keys = "\t",
                   .after = {"1. item", "       "}, .endLine = 2, .endCol = 8},
        TypingCase{.what = "inside a line: spaces up to the next tab stop",
                   .before = {"ab"}, .col = 2, .keys = "\t", .after = {"a      b"}, .endCol = 8},
        TypingCase{.what = "after the end of a line",
                   .before = {"abc"}, .col = 4, .keys = "\t", .after = {"abc    "}, .endCol = 8},
        TypingCase{.what = "on a tab stop: on to the next one",
                   .before = {"abcdefgh"}, .col = 8, .keys = "\t",
                   .after = {"abcdefg        h"}, .endCol = 16},
        TypingCase{.what = "two tabs",
                   .before = {"x"}, .col = 2, .keys = "\t\t",
                   .after = {"x              "}, .endCol = 16},
        TypingCase{.what = "the next tab stop beyond the line width acts as Enter",
                   .before = {"abcdefghijklmnopq"}, .col = 3, .keys = "\t",
                   .after = {"ab", "cdefghijklmnopq"}, .endLine = 2, .endCol = 1, .width = 20},
        TypingCase{.what = "a tab stop within the line width still fits",
                   .before = {"abcdefghijkl"}, .col = 13, .keys = "\t",
                   .after = {"abcdefghijkl   "}, .endCol = 16, .width = 20},
        TypingCase{.what = "overwrite mode moves without changing the text",
                   .before = {"abcdefghijk"}, .col = 2, .keys = "\t",
                   .after = {"abcdefghijk"}, .endCol = 8, .overwrite = true},
        TypingCase{.what = "overwrite mode stops on the last character",
                   .before = {"abc"}, .keys = "\t", .after = {"abc"}, .endCol = 3, .overwrite = true},
        TypingCase{.what = "overwrite mode on an empty line stays in column 1",
                   .before = {""}, .keys = "\t", .after = {""}, .endCol = 1, .overwrite = true}));

// The new line takes over the leading spaces of the line above, but none from a line that is all
// spaces, unlike Tab. With list indentation on, the text lines up behind the marker: in "12: item"
// the colon is at position 3, which gives four spaces and cursor column 5. In "  a) item" the
// bracket is at position 4, too far right to count as a marker, so the line's own two spaces are
// used. Shift and overwrite mode turn Enter into a pure cursor movement.
INSTANTIATE_TEST_SUITE_P(
    Enter, TypingCases,
    ::testing::Values(
        TypingCase{.what = "splits at the cursor",
                   .before = {"abcd"}, .col = 3, .keys = "\r", .after = {"ab", "cd"},
                   .endLine = 2, .endCol = 1},
        TypingCase{.what = "indents the new line like the line above",
                   .before = {"   ab cd"}, .col = 7, .keys = "\r", .after = {"   ab ", "   cd"},
                   .endLine = 2, .endCol = 4},
        TypingCase{.what = "indents an empty new line too",
                   .before = {"   abcd"}, .col = 8, .keys = "\r", .after = {"   abcd", "   "},
                   .endLine = 2, .endCol = 4},
        TypingCase{.what = "after a line of only spaces: no indentation",
                   .before = {"    "}, .col = 5, .keys = "\r", .after = {"    ", ""},
                   .endLine = 2, .endCol = 1},
        TypingCase{.what = "without automatic indentation",
                   .before = {"   abcd"}, .col = 8, .keys = "\r", .after = {"   abcd", ""},
                   .endLine = 2, .endCol = 1, .autoIndent = false},
        TypingCase{.what = "under a numbered list item",
                   .before = {"1. item"}, .col = 8, .keys = "\rnext",
                   .after = {"1. item", "   next"}, .endLine = 2, .endCol = 8, .listIndent = true},
        TypingCase{.what = "under a two-digit item with a colon",
                   .before = {"12: item"}, .col = 9, .keys = "\r", .after = {"12: item", "    "},
                   .endLine = 2, .endCol = 5, .listIndent = true},
        TypingCase{.what = "a list item without list indentation",
                   .before = {"1. item"}, .col = 8, .keys = "\r", .after = {"1. item", ""},
                   .endLine = 2, .endCol = 1},
        TypingCase{.what = "an indented list item keeps its own indentation",
                   .before = {"  a) item"}, .col = 10, .keys = "\r", .after = {"  a) item", "  "},
                   .endLine = 2, .endCol = 3, .listIndent = true},
        TypingCase{.what = "with Shift: to column 1 of the next line, no split",
                   .before = {"abcd", "ef"}, .col = 3, .keys = "\r", .after = {"abcd", "ef"},
                   .endLine = 2, .endCol = 1, .shift = true},
        TypingCase{.what = "with Shift on the last line: column 1 of that line",
                   .before = {"abcd"}, .col = 3, .keys = "\r", .after = {"abcd"}, .endCol = 1,
                   .shift = true},
        TypingCase{.what = "in overwrite mode: no split",
                   .before = {"abcd", "ef"}, .col = 3, .keys = "\r", .after = {"abcd", "ef"},
                   .endLine = 2, .endCol = 1, .overwrite = true}));

// Line width 20 throughout: "aaaaa bbbbb ccccc dd" is a full line whose
// last word is "dd".
INSTANTIATE_TEST_SUITE_P(
    Wrap, TypingCases,
    ::testing::Values(
        TypingCase{.what = "at the end of a full line without a space: a new line",
                   .before = {"abcdefghijklmnopqrst"}, .col = 21, .keys = "u",
                   .after = {"abcdefghijklmnopqrst", "u"}, .endLine = 2, .endCol = 2, .width = 20},
        TypingCase{.what = "inside a full line without a space: its last character moves down",
                   .before = {"abcdefghijklmnopqrst"}, .col = 5, .keys = "X",
                   .after = {"abcdXefghijklmnopqrs", "t"}, .endCol = 6, .width = 20},
        TypingCase{.what = "at the end of a full last line: the word goes to a new line",
                   .before = {"aaaaa bbbbb ccccc dd"}, .col = 21, .keys = "e",
                   .after = {"aaaaa bbbbb ccccc ", "dde"}, .endLine = 2, .endCol = 4, .width = 20},
        TypingCase{.what = "the word goes in front of a next line with room",
                   .before = {"aaaaa bbbbb ccccc dd", "xyz"}, .col = 21, .keys = "e",
                   .after = {"aaaaa bbbbb ccccc ", "dde xyz"}, .endLine = 2, .endCol = 4,
                   .width = 20},
        TypingCase{.what = "a next line without room gets a new line before it",
                   .before = {"aaaaa bbbbb ccccc dd", "xxxxxxxxxxxxxxxxx"}, .col = 21, .keys = "e",
                   .after = {"aaaaa bbbbb ccccc ", "dde", "xxxxxxxxxxxxxxxxx"}, .endLine = 2,
                   .endCol = 4, .width = 20},
        TypingCase{.what = "a space at the end of a full line goes in front of the next line",
                   .before = {"aaaaa bbbbb ccccc dd", "xyz"}, .col = 21, .keys = " ",
                   .after = {"aaaaa bbbbb ccccc dd", " xyz"}, .endLine = 2, .endCol = 1,
                   .width = 20},
        TypingCase{.what = "a space at the end of a full last line: a new last line",
                   .before = {"aaaaa bbbbb ccccc dd"}, .col = 21, .keys = " e",
                   .after = {"aaaaa bbbbb ccccc dd", "e"}, .endLine = 2, .endCol = 2, .width = 20},
        TypingCase{.what = "a full line ending in a space: c and a space start the next line",
                   .before = {"aaaaa bbbbb ccccccc ", "xyz"}, .col = 21, .keys = "x",
                   .after = {"aaaaa bbbbb ccccccc ", "x xyz"}, .endLine = 2, .endCol = 2,
                   .width = 20},
        TypingCase{.what = "a full last line ending in a space: c on a new last line",
                   .before = {"aaaaa bbbbb ccccccc "}, .col = 21, .keys = "x",
                   .after = {"aaaaa bbbbb ccccccc ", "x"}, .endLine = 2, .endCol = 2, .width = 20},
        TypingCase{.what = "inside, before the last word: the word moves down, c stays",
                   .before = {"aaaaa bbbbb ccccc dd"}, .col = 1, .keys = "X",
                   .after = {"Xaaaaa bbbbb ccccc ", "dd"}, .endCol = 2, .width = 20},
        TypingCase{.what = "inside the last word: c goes with the word into the next line",
                   .before = {"aaaaa bbbbb cccccccc"}, .col = 15, .keys = "X",
                   .after = {"aaaaa bbbbb ", "ccXcccccc"}, .endLine = 2, .endCol = 4, .width = 20},
        TypingCase{.what = "before the last character: c lands inside the moved word",
                   .before = {"aaaaa bbbbb ccccc dd", "xyz"}, .col = 20, .keys = "X",
                   .after = {"aaaaa bbbbb ccccc ", "dXdxyz"}, .endLine = 2, .endCol = 3,
                   .width = 20},
        TypingCase{.what = "a line longer than the width without a space: its overflow moves down",
                   .before = {"abcdefghijklmnopqrstuvwxy"}, .col = 3, .keys = "X",
                   .after = {"abXcdefghijklmnopqrs", "tuvwxy"}, .endCol = 4, .width = 20},
        TypingCase{.what = "the cursor in the overflow goes down with it",
                   .before = {"abcdefghijklmnopqrstuvwxy"}, .col = 23, .keys = "X",
                   .after = {"abcdefghijklmnopqrs", "tuvXwxy"}, .endLine = 2, .endCol = 5,
                   .width = 20},
        TypingCase{.what = "a line longer than the width wraps word by word until c fits",
                   .before = {"aaaa bbbb cccc dddd eeee ffff"}, .col = 1, .keys = "X",
                   .after = {"Xaaaa bbbb cccc dddd", " eeee ffff"}, .endCol = 2, .width = 20},
        TypingCase{.what = "right before the last word: c ends the shortened line",
                   .before = {"aaaaa bbbbb ccccc dd", "xyz"}, .col = 19, .keys = "X",
                   .after = {"aaaaa bbbbb ccccc X", "ddxyz"}, .endCol = 20, .width = 20}));

// Joining "aaaa bbbb" with the 19 characters below would give 29 with the space between, more than
// 20. So only the words that fit move up: "aaaa bbbb cccc dddd " is exactly 20 long, its last
// space included. The remainder is then filled from the following lines until a blank line or the
// end of the text. In the beep case 16 + 1 + 10 is 27, so not even one word can move and both
// lines must stay as they were. The cursor keeps its place throughout.
INSTANTIATE_TEST_SUITE_P(
    Join, TypingCases,
    ::testing::Values(
        TypingCase{.what = "Delete after the end joins the trimmed next line with a space",
                   .before = {"abc", "  def  "}, .col = 4, .keys = "\x7f", .after = {"abc def"},
                   .endCol = 4},
        TypingCase{.what = "no second space after a line ending in one",
                   .before = {"abc ", "def"}, .col = 5, .keys = "\x7f", .after = {"abc def"},
                   .endCol = 5},
        TypingCase{.what = "a next line that does not fit: whole words move up, the paragraph reflows",
                   .before = {"aaaa bbbb", "cccc dddd eeee ffff", "gggg hhhh", "", "next para"},
                   .col = 10, .keys = "\x7f",
                   .after = {"aaaa bbbb cccc dddd ", "eeee ffff gggg hhhh", "", "next para"},
                   .endCol = 10, .width = 20},
        TypingCase{.what = "the reflow ends at a blank line",
                   .before = {"aaaa bbbb", "cccc dddd eeee ffff", "", "next"}, .col = 10,
                   .keys = "\x7f", .after = {"aaaa bbbb cccc dddd ", "eeee ffff", "", "next"},
                   .endCol = 10, .width = 20},
        TypingCase{.what = "the reflow ends at the last line",
                   .before = {"aaaa bbbb", "cccc dddd eeee ffff"}, .col = 10, .keys = "\x7f",
                   .after = {"aaaa bbbb cccc dddd ", "eeee ffff"}, .endCol = 10, .width = 20},
        TypingCase{.what = "not even the first word fits: a beep, nothing changes",
                   .before = {"aaaaaaaaaaaaaaaa", "bbbbbbbbbb cc"}, .col = 17, .keys = "\x7f",
                   .after = {"aaaaaaaaaaaaaaaa", "bbbbbbbbbb cc"}, .endCol = 17, .width = 20,
                   .beeps = 1}));

// The two keys differ at the edges of a line. Delete on an empty line takes the line away and the
// next one moves up under the cursor, unless it is the last line, which stays. Backspace in column
// 1 leaves the line break alone and beeps. The Shift case shows that Delete with Shift does not
// fall back to removing a single character when no block is marked.
INSTANTIATE_TEST_SUITE_P(
    DeleteAndBackspace, TypingCases,
    ::testing::Values(
        TypingCase{.what = "Delete removes the character at the cursor",
                   .before = {"abc"}, .col = 2, .keys = "\x7f", .after = {"ac"}, .endCol = 2},
        TypingCase{.what = "Delete after the end of the last line changes nothing",
                   .before = {"ab"}, .col = 3, .keys = "\x7f", .after = {"ab"}, .endCol = 3},
        TypingCase{.what = "Delete on an empty line removes it",
                   .before = {"a", "", "b"}, .line = 2, .keys = "\x7f", .after = {"a", "b"},
                   .endLine = 2},
        TypingCase{.what = "Delete on an empty last line changes nothing",
                   .before = {"a", ""}, .line = 2, .keys = "\x7f", .after = {"a", ""},
                   .endLine = 2},
        TypingCase{.what = "Delete with Shift and no block does nothing",
                   .before = {"abc"}, .col = 2, .keys = "\x7f", .after = {"abc"}, .endCol = 2,
                   .shift = true},
        TypingCase{.what = "Backspace removes the character before the cursor",
                   .before = {"abc"}, .col = 3, .keys = "\b", .after = {"ac"}, .endCol = 2},
        TypingCase{.what = "Backspace in column 1 only beeps, it never joins",
                   .before = {"ab", "cd"}, .line = 2, .keys = "\b", .after = {"ab", "cd"},
                   .endLine = 2, .beeps = 1},
        TypingCase{.what = "Backspace at the end of a line",
                   .before = {"abc"}, .col = 4, .keys = "\b\b", .after = {"a"}, .endCol = 2}));

// In the case that types past the end, X replaces the "c" in column 3, then Y finds no character
// to replace and is added, which turns insert mode on for Z. A line feed types nothing; only the
// carriage return acts as Enter. Columns count bytes, so the two characters above 127 leave the
// cursor in column 3.
INSTANTIATE_TEST_SUITE_P(
    Printable, TypingCases,
    ::testing::Values(
        TypingCase{.what = "insert mode inserts before the cursor",
                   .before = {"ad"}, .col = 2, .keys = "bc", .after = {"abcd"}, .endCol = 4},
        TypingCase{.what = "overwrite mode replaces",
                   .before = {"abc"}, .col = 2, .keys = "XY", .after = {"aXY"}, .endCol = 4,
                   .overwrite = true},
        TypingCase{.what = "overwrite mode after the end types on in insert mode",
                   .before = {"abc"}, .col = 3, .keys = "XYZ", .after = {"abXYZ"}, .endCol = 6,
                   .overwrite = true},
        TypingCase{.what = "a character above 127 is typed as it is",
                   .before = {""}, .keys = "\xE4\xDF", .after = {"\xE4\xDF"}, .endCol = 3},
        TypingCase{.what = "Escape and other control characters type nothing",
                   .before = {"ab"}, .col = 2, .keys = "\x1b\x02\n\x1f", .after = {"ab"},
                   .endCol = 2},
        TypingCase{.what = "code 1 is Delete as 127 is",
                   .before = {"ab"}, .keys = "\x01", .after = {"b"}}));

TEST_F(TypingTest, OverwritingAfterTheEndSwitchesTheCaretToInsertMode) {
    SetLines({"ab"});
    app.text.InsertMode = false;
    // The caret takes its shape from the mode when it is created, so overwrite mode must be set
    // first. The ASSERT confirms the wide caret, without which the later check for width 2 would
    // prove no change.
    CreateCaret(app);
    ASSERT_GT(host.caretWidth, 2);
    PlaceCursor(1, 3);
    Type("c");
    EXPECT_TRUE(app.text.InsertMode);
    EXPECT_EQ(host.caretWidth, 2);
    EXPECT_TRUE(host.caretShown);
}

TEST_F(TypingTest, TypingReplacesTheMarkedBlock) {
    SetLines({"abcdef", "ghi"});
    PlaceCursor(2, 2);
    MarkBlock(1, 3, 1, 4);
    Type("X");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"abXef", "ghi"}));
    EXPECT_EQ(app.text.CursorLine, 1);
    EXPECT_EQ(app.text.CursorCol, 4);
    EXPECT_FALSE(app.text.BlockActive);
}

TEST_F(TypingTest, DeleteRemovesOnlyTheBlockAndBackspaceTheCharacterBeforeItToo) {
    SetLines({"abcdef"});
    MarkBlock(1, 3, 1, 4);
    Type("\x7f");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"abef"}));
    EXPECT_EQ(app.text.CursorCol, 3);

    // With "e" marked in "abef", Backspace first removes the block, leaving "abf" with the cursor
    // in column 3, and then still does its normal work on the "b". Delete stops once the block is
    // gone.
    MarkBlock(1, 3, 1, 3);
    Type("\b");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"af"}));
    EXPECT_EQ(app.text.CursorCol, 2);
}

TEST_F(TypingTest, ListMarkerIsAPairAtPositionTwoOrThree) {
    struct Case {
        std::string line;
        // The position, counted from 1, of the punctuation character in the pair, or 0 if the line
        // has no marker.
        int marker;
    };
    // A pair is a punctuation character followed by a space, so "1.a" has none, and in "123. a"
    // the dot is at position 4 and too late. A pair too far right does not hide an earlier one: in
    // "1) a. b" the dot is at position 5, and the answer is 2 from the bracket.
    const Case cases[] = {
        {"1. a", 2},   {"12. a", 3}, {"a) b", 2},  {"(a) b", 3},   {"12: a", 3},
        {"1: a", 2},   {"123. a", 0}, {"1.a", 0},  {"Note: a", 0}, {"", 0},
        // ". " counts before ") " and ": ", wherever they stand
        {"1) a. b", 2}, {"a: b. c", 2}, {"ab. c) d", 3},
    };
    for (const Case& c : cases) EXPECT_EQ(ListMarker(c.line), c.marker) << c.line;
}

TEST_F(TypingTest, DeepIndentationKeepsTheCursorInView) {
    SetLines({std::string(100, ' ') + "x"});
    // Wider than all the lines here, so that no wrapping mixes with the scrolling under test.
    app.text.LineWidth = 200;
    TextStore& t = app.text;
    // The line has 101 characters, so its end is column 102, which does not fit a view of 79
    // columns starting at 1. Scrolled to column 41, the end is at screen column 62, as 41 + 62 - 1
    // = 102.
    t.FirstCol = 41;
    t.CursorScreenCol = 62;
    SyncCursor(t);
    ASSERT_EQ(t.CursorCol, 102);
    Type("\r");
    EXPECT_EQ(Lines(), (std::vector<std::string>{std::string(100, ' ') + "x", std::string(100, ' ')}));
    // As the End key leaves it: at most one column after the last full one.
    EXPECT_EQ(t.CursorCol, 101);
    // For cursor column 101 to be at screen column 80 or less, the view has to start at column 22
    // or later.
    EXPECT_LE(t.CursorScreenCol, t.VisibleCols + 1);
    EXPECT_GE(t.CursorScreenCol, 1);

    // Tab on an empty line under it likewise.
    Type("\r");
    SetLine(t, 3, "");
    t.FirstCol = 1;
    t.CursorScreenCol = 1;
    SyncCursor(t);
    Type("\t");
    EXPECT_EQ(t.TextLines(3), std::string(100, ' '));
    EXPECT_EQ(t.CursorCol, 101);
    EXPECT_LE(t.CursorScreenCol, t.VisibleCols + 1);
}

// Typing prose at the end of the text: whatever the line width, every
// word arrives in its order and no line grows beyond the width.
TEST_F(TypingTest, WrappedProseKeepsEveryWord) {
    const std::string prose =
        "Wer reitet so spaet durch Nacht und Wind? Es ist der Vater mit seinem Kind; "
        "er hat den Knaben wohl in dem Arm, er fasst ihn sicher, er haelt ihn warm.  "
        "Mein Sohn, was birgst du so bang dein Gesicht?";
    // Splits at white space and ignores how much of it there is, so spaces lost or added at a line
    // break do not matter, but a word cut in two shows up as two words.
    auto words = [](const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string w; in >> w;) out.push_back(w);
        return out;
    };
    for (const int width : {20, 21, 27, 33, 72}) {
        SCOPED_TRACE(width);
        SetLines({""});
        app.text.LineWidth = width;
        PlaceCursor(1, 1);
        Type(prose);
        std::string joined;
        for (const std::string& line : Lines()) {
            EXPECT_LE(Len(line), width) << line;
            // The added space keeps the last word of a line apart from the first of the next,
            // since a wrapped line need not end in a space.
            joined += line + " ";
        }
        EXPECT_EQ(words(joined), words(prose));
        // Makes sure that wrapping took place. The 198 characters at width 72 give 198 / 72 = 2 in
        // whole numbers, so at least three lines are required; at width 20 at least ten.
        EXPECT_GT(app.text.LineCount(), static_cast<int>(prose.size()) / width);
    }
}

TEST_F(TypingTest, TypeStringInsertsWhateverTheModeAndSkipsControlCharacters) {
    SetLines({"abcdef"});
    app.text.InsertMode = false;
    PlaceCursor(1, 4);
    // Unlike the same characters typed as keys, the tab, carriage return and line feed are dropped
    // here and neither indent nor split the line. Only X, Y and Z go in, moving the cursor from 4
    // to 7.
    TypeString(app, "XY\tZ\r\n");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"abcXYZdef"}));
    EXPECT_EQ(app.text.CursorCol, 7);
    EXPECT_FALSE(app.text.InsertMode);
    EXPECT_TRUE(app.text.TextModified);
    // Nine marks for the nine characters of the line: the marks have to grow along with the text.
    EXPECT_EQ(app.text.LineMarks(1), "000000000");
}

TEST_F(TypingTest, TypeStringReplacesTheBlockAndWraps) {
    SetLines({"aaaaa bbbbb ccccc dd"});
    app.text.LineWidth = 20;
    // No cursor is placed, because the insertion starts at the block. Taking out "bbbbb" leaves 15
    // characters and seven new ones make 22, over the width of 20, so "dd" moves down. The cursor
    // stays behind the inserted text, at 7 + 7 = 14.
    MarkBlock(1, 7, 1, 11);
    TypeString(app, "BBBBBBB");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"aaaaa BBBBBBB ccccc ", "dd"}));
    EXPECT_EQ(app.text.CursorLine, 1);
    EXPECT_EQ(app.text.CursorCol, 14);
    EXPECT_FALSE(app.text.BlockActive);
}

// Without room for another line nothing changes but the message; the
// variant names the case (2: wrapping inside a line).
TEST_F(TypingTest, OutOfLinesReportsAndKeepsTheText) {
    // The smallest limit the store has a name for, so that a text using up all its lines is quick
    // to build.
    SetMaxLines(app.text, TextStore::LeastMaxLines);
    struct Case {
        const char* what;
        std::string line;
        int col;
        std::string keys;
        // The wording depends on where the new line was needed: one text for Enter and for typing
        // at the end of a full line, another for a wrap caused inside it. The hex escapes are
        // single-byte umlauts, and each ends at the next letter because that is no hex digit.
        std::string message;
    };
    const Case cases[] = {
        {"Enter", "abcd", 3, "\r", "Sie k\xF6nnen keine weiteren Zeilen hinzuf\xFCgen!"},
        {"at the end of a full line", "aaaaa bbbbb ccccc dd", 21, "e",
         "Sie k\xF6nnen keine weiteren Zeilen hinzuf\xFCgen!"},
        {"at the end of a full line without a space", "abcdefghijklmnopqrst", 21, "e",
         "Sie k\xF6nnen keine weiteren Zeilen hinzuf\xFCgen!"},
        {"a space at the end of the full last line", "aaaaa bbbbb ccccc dd", 21, " ",
         "Sie k\xF6nnen keine weiteren Zeilen hinzuf\xFCgen!"},
        {"inside a full line", "aaaaa bbbbb ccccc dd", 2, "e",
         "Es k\xF6nnen keine weiteren Zeilen hinzugef\xFCgt werden!"},
        {"inside a full line without a space", "abcdefghijklmnopqrst", 2, "e",
         "Es k\xF6nnen keine weiteren Zeilen hinzugef\xFCgt werden!"},
    };
    TextStore& t = app.text;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every permitted line is in use and the case's line is the last one, so there is no line
        // below that could take the overflow and no room to add one.
        std::vector<std::string> lines(TextStore::LeastMaxLines, "L");
        lines.back() = c.line;
        SetLines(lines);
        t.LineWidth = 20;
        // The last line is put at the top of the view, so row 1 is that line.
        t.TopLine = TextStore::LeastMaxLines;
        t.CursorRow = 1;
        t.FirstCol = 1;
        t.CursorScreenCol = c.col;
        SyncCursor(t);
        // Messages from earlier cases would otherwise be counted in the check for exactly one.
        app.dialogs.shown.clear();
        Type(c.keys);
        ASSERT_EQ(app.dialogs.shown.size(), 1u);
        EXPECT_EQ(app.dialogs.shown[0].lines.at(1), c.message);
        EXPECT_EQ(t.LineCount(), TextStore::LeastMaxLines);
        // The typed character must not be left in the line either: a key that cannot be carried
        // out fully is not carried out in part.
        EXPECT_EQ(t.TextLines(TextStore::LeastMaxLines), c.line);
        EXPECT_EQ(t.CursorLine, TextStore::LeastMaxLines);
    }
}

// What one Ctrl+Z takes back after typing: an edit in place goes back to
// the line before the run; a key that splits, joins or wraps lines is a
// step of its own, and typing after it starts another run.
TEST_F(TypingTest, OneUndoTakesBackTheLastRunOrTheKeyThatMovedLines) {
    struct Case {
        const char* what;
        std::vector<std::string> before;
        int line, col;
        std::string keys;
        int undoLine;                    // the line the caption names
        std::vector<std::string> undone;  // the text after one undo
        bool overwrite = false;
    };
    const Case cases[] = {
        {"typing", {"one", "two"}, 2, 2, "xy", 2, {"one", "two"}},
        {"Delete", {"one", "two"}, 1, 1, "\x7f", 1, {"one", "two"}},
        {"Backspace", {"one", "two"}, 2, 3, "\b", 2, {"one", "two"}},
        {"Tab on an empty line", {"one", ""}, 2, 1, "\t", 2, {"one", ""}},
        {"Tab in a line", {"one", "two"}, 1, 2, "\t", 1, {"one", "two"}},
        {"overwriting", {"one"}, 1, 1, "O", 1, {"one"}, true},
        {"Enter", {"one", "two"}, 1, 2, "x\r", 1, {"oxne", "two"}},
        {"Delete joining lines", {"one", "two"}, 1, 4, "x\x7f", 1, {"onex", "two"}},
        {"Delete of an empty line", {"one", "", "two"}, 2, 1, "\x7f", 2, {"one", "", "two"}},
        {"a wrap", {"aaaaa bbbbb ccccc dd"}, 1, 21, "e", 1, {"aaaaa bbbbb ccccc dd"}},
        {"typing on after a wrap", {"aaaaa bbbbb ccccc dd"}, 1, 21, "ef", 2, {"aaaaa bbbbb ccccc ", "dde"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLines(c.before);
        app.text.LineWidth = 20;
        // Set anew for each case, as they all share one app and the overwriting case turns insert
        // mode off.
        app.text.InsertMode = !c.overwrite;
        PlaceCursor(c.line, c.col);
        Type(c.keys);
        // Read before the undo, while the step to be taken back is still the next one.
        EXPECT_EQ(app.undo.UndoLine(), c.undoLine);
        UndoCommand(app);
        EXPECT_EQ(Lines(), c.undone);
    }
}

}  // namespace
}  // namespace vrk
