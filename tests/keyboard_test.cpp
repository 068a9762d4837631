/*
 * Presses keys through the main window and compares the resulting text, cursor, view and block
 * with a one-line description. Most tests are tables: a row sets text, cursor and block afresh,
 * presses its keys in order and states the outcome. KeyHandled decides where a key-down goes next:
 * a handled key stops there, any other goes on to the default processing of the window. State that
 * outlives a row, such as the block, the line buffers or the modified flag, has to be reset before
 * the next one.
 */
#include "text/keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/key_fixture.h"
#include "text/typing.h"

namespace vrk::test {
namespace {

using KeyboardTest = KeyFixture;

// One row of the key table. block is either empty or has exactly four numbers, as the test reads
// indices 0 to 3 without a further check.
struct KeyCase {
    const char* what;
    int line, col;
    std::vector<int> block;         // sl, sc, el, ec; empty: no block
    std::vector<std::string> keys;  // pressed in order
    bool handled;                   // KeyHandled of the last key
    std::string expected;           // Describe() afterwards
};

// Three lines: "abc def" (7), "xy" (2), "0123456789" (10).
TEST_F(KeyboardTest, KeyTable) {
    // Block columns include both ends: shift+right from column 1 marks only cell 1, while the
    // cursor moves to 2. Column 32000 as the end stands for whole lines. Marking upwards leaves
    // the start below the end, as in [3:1-2:32000], so the start line can be the larger one. The
    // cursor may stand one past the last character, which is why column 9 becomes 3 on "xy".
    const KeyCase cases[] = {
        {"left", 1, 3, {}, {"Left"}, true, "@1:2 top=1 block-"},
        {"left clears the block", 1, 3, {1, 1, 1, 3}, {"Left"}, true, "@1:2 top=1 block-"},
        {"shift+left marks the cell it reaches", 1, 3, {}, {"S+Left"}, true, "@1:2 top=1 block[1:2-1:2]"},
        {"shift+left in column 1", 1, 1, {}, {"S+Left"}, true, "@1:1 top=1 block-"},
        {"shift+right marks the cell it leaves", 1, 1, {}, {"S+Right"}, true, "@1:2 top=1 block[1:1-1:1]"},
        {"shift+right at the line end", 1, 8, {}, {"S+Right"}, true, "@1:8 top=1 block-"},
        {"the block only grows while shift is held", 1, 1, {},
         {"S+Right", "S+Right", "S+Right", "S+Left", "S+Left"}, true, "@1:2 top=1 block[1:1-1:3]"},
        {"ctrl+left from inside a word", 1, 6, {}, {"C+Left"}, true, "@1:5 top=1 block-"},
        {"ctrl+right from inside a word", 1, 1, {}, {"C+Right"}, true, "@1:4 top=1 block-"},
        {"ctrl+shift+left does nothing", 1, 3, {1, 1, 1, 2}, {"C+S+Left"}, true, "@1:3 top=1 block[1:1-1:2]"},
        {"ctrl+shift+right does nothing", 1, 3, {}, {"C+S+Right"}, true, "@1:3 top=1 block-"},
        {"up pulls the column into the line", 3, 9, {}, {"Up"}, true, "@2:3 top=1 block-"},
        {"down pulls the column into the line", 1, 8, {1, 1, 1, 2}, {"Down"}, true, "@2:3 top=1 block-"},
        {"shift+up marks the cursor line without moving", 2, 2, {}, {"S+Up"}, true,
         "@2:2 top=1 block[2:1-2:32000]"},
        {"a second shift+up moves and makes two lines", 3, 1, {}, {"S+Up", "S+Up"}, true,
         "@2:1 top=1 block[3:1-2:32000]"},
        {"shift+down widens a cell block to whole lines", 1, 2, {1, 2, 1, 3}, {"S+Down"}, true,
         "@2:2 top=1 block[1:1-2:32000]"},
        {"ctrl+shift+up does nothing", 2, 2, {}, {"C+S+Up"}, true, "@2:2 top=1 block-"},
        {"home", 1, 5, {}, {"Home"}, true, "@1:1 top=1 block-"},
        {"shift+home clears the block", 1, 5, {1, 1, 1, 4}, {"S+Home"}, true, "@1:1 top=1 block-"},
        {"ctrl+home", 3, 4, {}, {"C+Home"}, true, "@1:1 top=1 block-"},
        {"ctrl+shift+home marks lines 1 to the cursor line", 2, 2, {}, {"C+S+Home"}, true,
         "@1:1 top=1 block[1:1-2:32000]"},
        {"end", 1, 2, {}, {"End"}, true, "@1:8 top=1 block-"},
        {"ctrl+end", 1, 2, {}, {"C+End"}, true, "@3:1 top=1 block-"},
        {"ctrl+shift+end marks the cursor line to the last", 2, 2, {1, 1, 1, 1}, {"C+S+End"}, true,
         "@3:1 top=1 block[2:1-3:32000]"},
        {"delete deletes at the cursor", 1, 1, {}, {"Del"}, true, "@1:1 top=1 block-"},
        {"shift+delete cuts the block", 1, 1, {1, 1, 1, 3}, {"S+Del"}, true, "@1:1 top=1 block-"},
        {"ctrl+page down does nothing", 1, 2, {}, {"C+PgDn"}, true, "@1:2 top=1 block-"},
        {"ctrl+page up does nothing", 3, 2, {}, {"C+PgUp"}, true, "@3:2 top=1 block-"},
        {"page down on a short text goes to the last line", 1, 2, {}, {"PgDn"}, true, "@3:1 top=1 block-"},
        {"ctrl+a marks every line", 2, 2, {}, {"C+A"}, true, "@2:2 top=1 block[1:1-3:32000]"},
        {"ctrl+shift+a as well", 2, 2, {}, {"C+S+A"}, true, "@2:2 top=1 block[1:1-3:32000]"},
        {"ctrl+tab is taken", 1, 1, {}, {"C+Tab"}, true, "@1:1 top=1 block-"},
        {"F4 re-marks", 1, 3, {}, {"F4"}, true, "@1:3 top=1 block-"},
        {"shift+F5 clears the block only", 1, 3, {1, 1, 1, 2}, {"S+F5"}, true, "@1:3 top=1 block-"},
        {"F3 clears the block", 1, 3, {1, 1, 1, 2}, {"F3"}, true, "@1:3 top=1 block-"},
        {"F10 goes on to the window", 1, 3, {}, {"F10"}, false, "@1:3 top=1 block-"},
        {"an unlisted ctrl letter goes on", 1, 3, {}, {"C+J"}, false, "@1:3 top=1 block-"},
        {"alt with a key outside the AltGr table goes on", 1, 3, {}, {"A+X"}, false, "@1:3 top=1 block-"},
        {"alt itself goes on", 1, 3, {}, {"A+#18"}, false, "@1:3 top=1 block-"},
        {"alt+home is home", 1, 3, {}, {"A+Home"}, true, "@1:1 top=1 block-"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetLines({"abc def", "xy", "0123456789"});
        // Removes the block of the previous row, coordinates included, so that a row without a
        // block of its own starts with none.
        app.text.BlockStartLine = app.text.BlockEndLine = app.text.BlockStartCol = app.text.BlockEndCol = -1;
        app.text.BlockActive = false;
        PlaceCursor(c.line, c.col);
        if (!c.block.empty()) SetBlock(c.block[0], c.block[1], c.block[2], c.block[3]);
        bool handled = false;
        // Only the result of the last key is kept; earlier keys of a row are judged by where they
        // leave the cursor and block.
        for (const std::string& key : c.keys) handled = Press(key);
        EXPECT_EQ(handled, c.handled);
        // Where() leaves out the text, so the rows for Del and shift+Del check only cursor and
        // block here.
        EXPECT_EQ(Where(), c.expected);
    }
}

// Adds what the table above does not compare: with the cursor on column 2 the b goes, the cursor
// stays, and the text counts as modified.
TEST_F(KeyboardTest, DeleteKeyDeletesAtTheCursorAndTheTextCounts) {
    SetLines({"abc"});
    PlaceCursor(1, 2);
    EXPECT_TRUE(Press("Del"));
    EXPECT_EQ(Describe(), "ac @1:2 top=1 block-");
    EXPECT_TRUE(app.text.TextModified);
}

TEST_F(KeyboardTest, PageKeysOnALongText) {
    // 27 rows: a page moves by 26 lines.
    struct Case {
        const char* what;
        int top, line;
        std::string key;
        std::string expected;
    };
    const Case cases[] = {
        {"page down", 1, 1, "PgDn", "@27:1 top=27 block-"},
        {"ctrl+down as page down", 1, 1, "C+Down", "@27:1 top=27 block-"},
        {"page down on the last page: last line, column 1, in the bottom row", 27, 53, "PgDn",
         "@60:1 top=34 block-"},
        {"page down on the last line stays", 34, 60, "PgDn", "@60:1 top=34 block-"},
        {"page up", 34, 60, "PgUp", "@34:1 top=8 block-"},
        {"page up near the top goes to line 1", 3, 5, "PgUp", "@1:1 top=1 block-"},
        {"ctrl+up as page up", 34, 60, "C+Up", "@34:1 top=8 block-"},
        {"shift+page down marks to the new cursor line", 1, 1, "S+PgDn", "@27:1 top=27 block[1:1-27:32000]"},
        {"shift+page up marks from the new cursor line", 34, 60, "S+PgUp", "@34:1 top=8 block[34:1-60:32000]"},
        {"ctrl+end: the last line in the bottom row", 1, 5, "C+End", "@60:1 top=34 block-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NumberedLines(60);
        app.text.BlockStartLine = app.text.BlockEndLine = app.text.BlockStartCol = app.text.BlockEndCol = -1;
        app.text.BlockActive = false;
        PlaceCursor(c.line, 1, c.top);
        EXPECT_TRUE(Press(c.key));
        EXPECT_EQ(Where(), c.expected);
    }
}

TEST_F(KeyboardTest, AltGrCharacters) {
    struct Case {
        std::string key;
        std::string typed;
    };
    // Press sends no character message while Alt is held, so what appears in the text has to come
    // from the key-down itself. Names like #187 are plain key codes, for keys that have no letter
    // or digit as their name.
    const Case cases[] = {
        {"A+0", "}"}, {"A+2", "\xB2"}, {"A+3", "\xB3"}, {"A+7", "{"},     {"A+8", "["},
        {"A+9", "]"}, {"A+Q", "@"},    {"A+#187", "~"}, {"A+#219", "\\"}, {"A+#226", "|"},
        // AltGr arrives as Ctrl and Alt together
        {"C+A+Q", "@"}, {"C+A+#226", "|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        SetLines({"ab"});
        PlaceCursor(1, 2);
        // The row before left the text modified; without the reset the last check of this row
        // would prove nothing.
        app.text.TextModified = false;
        EXPECT_TRUE(Press(c.key));
        EXPECT_EQ(Describe(), "a" + c.typed + "b @1:3 top=1 block-");
        EXPECT_TRUE(app.text.TextModified);
    }
}

// vk::F1 + 3 is F4. HandleKey is called directly, with AltDown set by hand. The same key is
// handled without Alt but has to stay unhandled with it, because the default processing of the
// window is what closes it on Alt+F4.
TEST_F(KeyboardTest, AltF4GoesOnToTheWindowSoItCloses) {
    app.keys.AltDown = true;
    HandleKey(app, vk::F1 + 3);
    EXPECT_FALSE(app.keys.KeyHandled);
    app.keys.AltDown = false;
    HandleKey(app, vk::F1 + 3);
    EXPECT_TRUE(app.keys.KeyHandled);
}

TEST_F(KeyboardTest, KeysTheTableLeavesAloneReachTheDefaultProcessing) {
    // Tab is in the list because its key-down does no typing: the character message that follows
    // it does.
    for (const char* key : {"F10", "A+X", "C+J", "Tab"}) {
        SCOPED_TRACE(key);
        host.defaultProcessed.clear();
        Press(key);
        ASSERT_FALSE(host.defaultProcessed.empty());
        // The first message is the key-down. For Tab, Press sends a character afterwards, which
        // must not be the one looked at.
        const Message& m = host.defaultProcessed.front().second;
        EXPECT_TRUE(m.kind == MsgKind::KeyDown || m.kind == MsgKind::SysKeyDown);
    }
    // The opposite case: Home is handled, so nothing may reach the default processing.
    host.defaultProcessed.clear();
    Press("Home");
    EXPECT_TRUE(host.defaultProcessed.empty());
}

TEST_F(KeyboardTest, PauseAsksTheSystemForTheScreenSaver) {
    for (const char* key : {"Pause", "S+Pause", "C+Pause"}) {
        SCOPED_TRACE(key);
        host.defaultProcessed.clear();
        EXPECT_TRUE(Press(key));
        // Exactly one message: the key-down of Pause is not passed on, only the system command
        // that takes its place.
        ASSERT_EQ(host.defaultProcessed.size(), 1u);
        EXPECT_EQ(host.defaultProcessed[0].second.kind, MsgKind::SysCommand);
        EXPECT_EQ(host.defaultProcessed[0].second.wParam, ScScreenSave);
    }
}

TEST_F(KeyboardTest, InsertTogglesTheModeAndTheCaretShape) {
    ASSERT_TRUE(app.text.InsertMode);
    host.SetFocus(app.mainWnd);
    Send(MsgKind::SetFocus);
    EXPECT_TRUE(Press("Ins"));
    EXPECT_FALSE(app.text.InsertMode);
    // Overwrite mode has a caret one character wide plus 1, insert mode a caret of width 2.
    EXPECT_EQ(host.caretWidth, app.view.CharWidth + 1);
    // Ctrl makes no difference to the toggle; with Shift the same key pastes and leaves the mode
    // alone.
    EXPECT_TRUE(Press("C+Ins"));
    EXPECT_TRUE(app.text.InsertMode);
    EXPECT_EQ(host.caretWidth, 2);
    EXPECT_TRUE(Press("S+Ins"));  // paste, not a toggle
    EXPECT_TRUE(app.text.InsertMode);
}

TEST_F(KeyboardTest, LineBuffers) {
    struct Case {
        const char* what;
        int line, col;
        std::vector<std::string> keys;
        std::string expected;
        // Two separate buffers: ctrl+o and ctrl+p fill the cut one, which ctrl+i inserts, and
        // ctrl+y fills the deleted one, which ctrl+u inserts. Neither is used up by inserting, as
        // the rows with ctrl+i and ctrl+u show.
        std::string cut, deleted;
    };
    // The key at the cursor belongs to ctrl+p, not to ctrl+o: at column 5 ctrl+o takes "abc " and
    // leaves "def". In the row with Down, the cursor goes from 1:4 to 2:3, just past "xy", and "
    // def" is put in there. ctrl+y empties the last line instead of removing it, so a ctrl+u
    // afterwards gives four lines rather than three.
    const Case cases[] = {
        {"ctrl+o cuts up to the cursor", 1, 5, {"C+O"}, "def|xy|0123456789 @1:1 top=1 block-", "abc ", ""},
        {"ctrl+o in column 1 does nothing", 1, 1, {"C+O"}, "abc def|xy|0123456789 @1:1 top=1 block-", "", ""},
        {"ctrl+p cuts from the cursor", 1, 4, {"C+P"}, "abc|xy|0123456789 @1:4 top=1 block-", " def", ""},
        {"ctrl+p after the last character does nothing", 1, 8, {"C+P"},
         "abc def|xy|0123456789 @1:8 top=1 block-", "", ""},
        {"ctrl+i inserts before the cursor, which stays", 1, 4, {"C+P", "Down", "C+Home", "C+I"},
         " defabc|xy|0123456789 @1:1 top=1 block-", " def", ""},
        {"ctrl+i at the end of another line", 1, 4, {"C+P", "Down", "C+I"},
         "abc|xy def|0123456789 @2:3 top=1 block-", " def", ""},
        {"ctrl+y deletes the cursor line", 2, 2, {"C+Y"}, "abc def|0123456789 @2:1 top=1 block-", "", "xy"},
        {"ctrl+u brings it back above the cursor line", 2, 2, {"C+Y", "C+U"},
         "abc def|xy|0123456789 @2:1 top=1 block-", "", "xy"},
        {"ctrl+y on the last line empties it", 3, 5, {"C+Y"}, "abc def|xy| @3:1 top=1 block-", "", "0123456789"},
        {"ctrl+u after that inserts above the cursor line", 3, 5, {"C+Y", "C+U"},
         "abc def|xy|0123456789| @3:1 top=1 block-", "", "0123456789"},
        {"ctrl+u pulls the cursor into the inserted line", 1, 8, {"C+End", "C+Y", "C+Home", "End", "C+U"},
         "0123456789|abc def|xy| @1:8 top=1 block-", "", "0123456789"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLines({"abc def", "xy", "0123456789"});
        // The buffers are not part of the text, so SetLines would leave the contents of the
        // previous row in them.
        app.keys.LineCutBuffer.clear();
        app.keys.DeletedLine.clear();
        PlaceCursor(c.line, c.col);
        for (const std::string& key : c.keys) EXPECT_TRUE(Press(key)) << key;
        EXPECT_EQ(Describe(), c.expected);
        EXPECT_EQ(app.keys.LineCutBuffer, c.cut);
        EXPECT_EQ(app.keys.DeletedLine, c.deleted);
    }
}

TEST_F(KeyboardTest, CtrlIBeyondTheLineWidthOnlyBeeps) {
    app.text.LineWidth = 20;
    SetLines({"0123456789", "abcdefghijk"});
    app.keys.LineCutBuffer = "0123456789";
    PlaceCursor(1, 1);
    // Counted from here, so only beeps caused by the keys below matter.
    const int beeps = host.beeps;
    EXPECT_TRUE(Press("C+I"));  // 10 + 10: just fits
    EXPECT_EQ(app.text.TextLines(1), "01234567890123456789");
    EXPECT_EQ(host.beeps, beeps);
    PlaceCursor(2, 1);
    // The insert is refused as a whole: the line would reach 21 characters, and nothing of the
    // buffer is added to fill it up to 20. The key still counts as handled.
    EXPECT_TRUE(Press("C+I"));  // 11 + 10: one too many
    EXPECT_EQ(app.text.TextLines(2), "abcdefghijk");
    EXPECT_EQ(host.beeps, beeps + 1);
}

TEST_F(KeyboardTest, LineCommandsMarkTheTextEdited) {
    for (const char* key : {"C+O", "C+P", "C+Y", "C+U"}) {
        SCOPED_TRACE(key);
        SetLines({"abc def"});
        // At column 4 there is text on both sides, "abc" for ctrl+o and " def" for ctrl+p, so each
        // of them has something to cut.
        PlaceCursor(1, 4);
        app.text.TextModified = false;
        // Gives ctrl+u a line to bring back; with nothing to insert the modified flag would not be
        // tested.
        app.keys.DeletedLine = "x";
        Press(key);
        EXPECT_TRUE(app.text.TextModified);
        EXPECT_EQ(host.WindowTitle(app.mainWnd), "-A- VRK [(bearbeitet) ]");
    }
}

TEST_F(KeyboardTest, CtrlUWithAFullTextDoesNothing) {
    SetMaxLines(app.text, TextStore::LeastMaxLines);
    TextStore& t = app.text;
    SetLines(std::vector<std::string>(TextStore::LeastMaxLines, ""));
    PlaceCursor(1, 1);
    app.keys.DeletedLine = "zur\xFC""ck";
    EXPECT_TRUE(Press("C+U"));
    EXPECT_EQ(t.LineCount(), TextStore::LeastMaxLines);
    EXPECT_EQ(t.TextLines(1), "");
}

TEST_F(KeyboardTest, F2SavesOnlyAChangedText) {
    const std::string file = ::testing::TempDir() + "vrk_f2_test.txt";
    // A file left by an earlier run would make the checks that nothing was written fail.
    std::remove(file.c_str());
    SetLines({"abc"});
    app.text.CurrentFileName = file;
    // The block shows whether F2 acted: it survives the press on an unchanged text and is gone
    // after the real save.
    SetBlock(1, 1, 1, 2);
    EXPECT_TRUE(Press("F2"));  // unchanged: nothing, the block stays
    EXPECT_TRUE(app.text.BlockActive);
    EXPECT_EQ(std::fopen(file.c_str(), "rb"), nullptr);
    app.text.TextModified = true;
    // The text is modified now, so only NoSaving can be what keeps the file from being written.
    app.flags.NoSaving = true;
    EXPECT_TRUE(Press("F2"));  // saving switched off
    EXPECT_EQ(std::fopen(file.c_str(), "rb"), nullptr);
    app.flags.NoSaving = false;
    EXPECT_TRUE(Press("F2"));
    EXPECT_FALSE(app.text.TextModified);
    EXPECT_FALSE(app.text.BlockActive);
    std::FILE* f = std::fopen(file.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // Closed before the removal, since Windows does not delete a file that is still open this way.
    std::fclose(f);
    std::remove(file.c_str());
}

TEST_F(KeyboardTest, F1ShowsHelpOrBeepsWithoutHelp) {
    const int beeps = host.beeps;
    // With help switched off, F1 and shift+F1 beep once each and still count as handled, so
    // neither goes on to the default processing.
    app.flags.NoHelp = true;
    EXPECT_TRUE(Press("F1"));
    EXPECT_TRUE(Press("S+F1"));
    EXPECT_EQ(host.beeps, beeps + 2);
    EXPECT_FALSE(host.helpOpen);
}

TEST_F(KeyboardTest, ACharacterWithoutAKeyDownIsJudgedByItsOwnModifiers) {
    // Ctrl+Home leaves CtrlDown set; the characters that follow come with
    // no key-down of their own (a dead key, a key without a code).
    SetLines({"abc"});
    PlaceCursor(1, 4);
    // Press clears the held keys of the host but sends no key-up, so the program is not told that
    // Ctrl was released.
    Press("C+Home");
    // Four bytes, four characters: the cursor goes from column 1 to 5. Type sends characters only,
    // with no modifier held, so the host's present state has to win over the remembered one.
    Type("\xE9\xA7\xB0X");
    EXPECT_EQ(Describe(), "\xE9\xA7\xB0Xabc @1:5 top=1 block-");
    // Held Ctrl or Alt still types nothing.
    host.keysHeld = {{vk::Control, true}};
    // The reverse: the host reports the modifier as held at the moment the character arrives, so
    // it is dropped.
    Send(MsgKind::Char, 'y');
    host.keysHeld = {{vk::Menu, true}};
    Send(MsgKind::Char, 'z');
    host.keysHeld.clear();
    EXPECT_EQ(app.text.TextLines(1), "\xE9\xA7\xB0Xabc");
}

TEST_F(KeyboardTest, EveryKeyShowsThePointerAgain) {
    Type("a");
    EXPECT_FALSE(host.pointerShown);
    Press("Left");
    EXPECT_TRUE(host.pointerShown);
}

// While typing runs the pointer stays hidden: the key-down of a typing key
// does not show it again before its character hides it once more.
TEST_F(KeyboardTest, TypingKeysLeaveThePointerHidden) {
    // Keys that change the text as part of typing leave the pointer hidden, and so does #16, Shift
    // on its own, which is pressed on the way to a capital. Moving, mode and function keys show
    // it. So do combinations with Ctrl or Alt, and shift+Del, which cuts, while Del alone does
    // not.
    const struct {
        const char* key;
        bool shown;  // after its key-down
    } cases[] = {
        {"b", false},   {"Back", false}, {"Del", false},  {"Enter", false}, {"Tab", false},
        {"#16", false}, {"S+B", false},  {"Left", true},  {"PgDn", true},   {"Ins", true},
        {"F3", true},   {"S+Del", true}, {"C+Tab", true}, {"C+B", true},    {"A+B", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        SetLines({"abc"});
        PlaceCursor(1, 2);
        Type("a");
        // Without a hidden pointer at the start, a row that expects false would prove nothing
        // about its key.
        ASSERT_FALSE(host.pointerShown);
        // Press is not used here, because it sends the character right after the key-down, and
        // that would hide the pointer again before it could be checked.
        std::string rest = c.key;
        host.keysHeld.clear();
        while (rest.size() > 2 && rest[1] == '+') {
            host.keysHeld[rest[0] == 'S' ? vk::Shift : rest[0] == 'C' ? vk::Control : vk::Menu] = true;
            rest = rest.substr(2);
        }
        // count() works as the test for Alt because the loop above enters only keys that are held.
        // Press also enters the released ones with false, so the same test would not do there.
        Send(host.keysHeld.count(vk::Menu) ? MsgKind::SysKeyDown : MsgKind::KeyDown, KeyCode(rest));
        EXPECT_EQ(host.pointerShown, c.shown);
        host.keysHeld.clear();
        Send(MsgKind::Char, 'x');
    }
}

}  // namespace
}  // namespace vrk::test
