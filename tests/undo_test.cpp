#include "text/undo.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/dispatch.h"
#include "app/menus.h"
#include "tests/key_fixture.h"
#include "transform/block_conversions.h"
#include "transform/comment_toggle.h"
#include "transform/text_format.h"

namespace vrk::test {
namespace {

class UndoTest : public KeyFixture {
protected:
    std::string Caption() const {
        const MenuItem* m = FindMenuItem(app, 200);
        return m ? m->caption : "missing";
    }
    bool Enabled() const {
        const MenuItem* m = FindMenuItem(app, 200);
        return m && m->enabled;
    }
    // What typing does before it changes a line in place.
    void TypeInto(int line, const std::string& text) {
        EditLine(app, line, text);
    }
};

TEST_F(UndoTest, CtrlZPutsTheCutLineBackAndEmptiesTheSlot) {
    SetLines({"abc def", "xy"});
    PlaceCursor(1, 5);
    Press("C+O");
    EXPECT_EQ(Caption(), "R\xFC""ckg\xE4ngig: Zeile 1\tStrg-Z");
    EXPECT_TRUE(Enabled());
    Press("Down");
    EXPECT_TRUE(Press("C+Z"));
    EXPECT_EQ(Describe(), "abc def|xy @1:1 top=1 block-");
    EXPECT_TRUE(app.text.TextModified);
    EXPECT_EQ(Caption(), "R\xFC""ckg\xE4ngig\tStrg-Z");
    EXPECT_FALSE(Enabled());
    // A second Ctrl+Z finds the slot empty.
    Press("C+End");
    EXPECT_TRUE(Press("C+Z"));
    EXPECT_EQ(Describe(), "abc def|xy @2:1 top=1 block-");
}

TEST_F(UndoTest, AnEmptyLineCanBeUndone) {
    SetLines({"", "xy"});
    app.keys.LineCutBuffer = "neu";
    PlaceCursor(1, 1);
    Press("C+I");
    ASSERT_EQ(app.text.TextLines(1), "neu");
    EXPECT_TRUE(Enabled());
    Press("C+Z");
    EXPECT_EQ(Describe(), "|xy @1:1 top=1 block-");
    EXPECT_FALSE(Enabled());
}

TEST_F(UndoTest, ARunOfEditsOnOneLineKeepsTheTextFromBeforeTheRun) {
    SetLines({"a", "b"});
    PlaceCursor(1, 2);
    TypeInto(1, "ax");
    TypeInto(1, "axy");
    Press("Left");  // moving inside the line keeps the run
    TypeInto(1, "axzy");
    Press("C+Z");
    EXPECT_EQ(app.text.TextLines(1), "a");
}

TEST_F(UndoTest, WhatEndsARun) {
    struct Case {
        const char* what;
        std::vector<std::string> keys;  // pressed between two edits of line 1
        std::string undone;             // line 1 after Ctrl+Z
    };
    const Case cases[] = {
        {"nothing: one run", {}, "a"},
        {"a move inside the line", {"Left", "Right"}, "a"},
        {"the cursor leaves the line and comes back", {"Down", "Up"}, "ax"},
        {"another command", {"Ins"}, "ax"},
        {"a function key", {"F4"}, "ax"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLines({"a", "b"});
        ForgetUndo(app);
        PlaceCursor(1, 2);
        TypeInto(1, "ax");
        for (const std::string& key : c.keys) Press(key);
        PlaceCursor(1, 2);
        TypeInto(1, "axy");
        Press("C+Z");
        EXPECT_EQ(app.text.TextLines(1), c.undone);
        if (!app.text.InsertMode) Press("Ins");
    }
}

TEST_F(UndoTest, AMenuCommandEndsTheRunAndMenu200Undoes) {
    SetLines({"a"});
    PlaceCursor(1, 2);
    TypeInto(1, "ax");
    DispatchCommand(app, 206);  // hide the selection: another command
    TypeInto(1, "axy");
    DispatchCommand(app, 200);
    EXPECT_EQ(app.text.TextLines(1), "ax");
    EXPECT_FALSE(Enabled());
}

// The slot follows its line when lines come or go above it, and empties
// when its line goes or something else rewrites it.
TEST_F(UndoTest, TheSlotFollowsItsLineOrEmptiesWithIt) {
    struct Case {
        const char* what;
        std::vector<std::string> keys;
        std::string caption;  // "" when the slot is empty
        std::string undone;   // the text after Ctrl+Z
    };
    const Case cases[] = {
        {"ctrl+y deletes the line", {"C+Y"}, "", "xy"},
        {"ctrl+u inserts a line above", {"C+U"}, "Zeile 2", "def|abc def|xy"},
        {"ctrl+y empties the last line below", {"C+End", "C+Y"}, "Zeile 1", "abc def|"},
        {"enter splits the line", {"Enter"}, "", "|def|xy"},
        {"delete joins the next line", {"End", "Del"}, "", "def xy"},
        {"delete removes the empty line", {"C+P", "Del"}, "", "xy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLines({"abc def", "xy"});
        PlaceCursor(1, 5);
        Press("C+O");
        ASSERT_TRUE(Enabled());
        for (const std::string& key : c.keys) Press(key);
        EXPECT_EQ(Enabled(), !c.caption.empty());
        if (!c.caption.empty()) {
            EXPECT_EQ(Caption(), "R\xFC""ckg\xE4ngig: " + c.caption + "\tStrg-Z");
        }
        Press("C+Z");
        const std::string d = Describe();
        EXPECT_EQ(d.substr(0, d.find(" @")), c.undone);
    }
}

// A block command that rewrites the slot's line empties the slot; one
// that leaves the line as the typing left it keeps it. Either way Ctrl+Z
// never puts an old line over what the command wrote.
TEST_F(UndoTest, BlockCommandsNeverLeaveTheSlotOverALineTheyWrote) {
    struct Case {
        std::string what;
        std::function<void()> run;
    };
    std::vector<Case> cases;
    for (char item = 'A'; item <= 'T'; ++item)
        if (item != 'Q') cases.push_back({std::string("conversion ") + item, [this, item] { ConvertBlock(app, item); }});
    // Q as the active template's comment markers make it.
    cases.push_back({"conversion Q", [this] { ToggleCommentsWith(app, {1, "REM ", ""}); }});
    cases.push_back({"ctrl+b joins the hyphenated line", [this] { Press("C+B"); }});
    cases.push_back({"text format", [this] { RunTextFormatConversion(app, FormatWindows, FormatHtml, BreaksKept); }});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLines({"  Gr\xF6\xDF" "e Trenn-", "ung  ab", "ung  ab", "", "  Ende  "});
        PlaceCursor(1, 1);
        // Typed on line 1: the slot holds the line from before.
        const std::string before = app.text.TextLines(1);
        EditLine(app, 1, "x" + before);
        ASSERT_TRUE(Enabled());
        app.text.BlockStartLine = 1;
        app.text.BlockEndLine = app.text.LineCount();
        app.text.BlockStartCol = 1;
        app.text.BlockEndCol = TextStore::MaxLineWidth;
        app.text.BlockActive = true;
        c.run();
        std::vector<std::string> expected = AllLines(app.text);
        if (Enabled()) {
            ASSERT_EQ(app.undo.UndoLine, 1);
            EXPECT_EQ(expected[0], "x" + before);
            expected[0] = before;
        }
        Press("C+Z");
        EXPECT_EQ(AllLines(app.text), expected);
    }
}

TEST_F(UndoTest, ANewTextEmptiesTheSlot) {
    SetLines({"abc def"});
    PlaceCursor(1, 5);
    Press("C+O");
    ResetText(app, true);
    EXPECT_FALSE(Enabled());
    Press("C+Z");
    EXPECT_EQ(Describe(), " @1:1 top=1 block-");
}

TEST_F(UndoTest, TheCursorGoesOntoTheRestoredLine) {
    NumberedLines(100);
    PlaceCursor(50, 7, 40);  // after "Zeile50"
    Press("C+O");
    Press("C+Home");
    Press("C+Z");
    // Line 50 comes into sight in the top row, the cursor's column
    // pulled back to the restored line's end.
    EXPECT_EQ(app.text.TextLines(50), "Zeile50");
    EXPECT_EQ(Where(), "@50:1 top=50 block-");

    PlaceCursor(60, 1, 50);
    Press("End");
    Press("C+O");
    PlaceCursor(55, 1, 50);
    Press("C+Z");  // in sight: the view stays
    EXPECT_EQ(Where(), "@60:1 top=50 block-");
    EXPECT_EQ(app.text.TextLines(60), "Zeile60");
}

TEST_F(UndoTest, EmptySlotChangesNothing) {
    SetLines({"abc"});
    PlaceCursor(1, 2);
    app.text.TextModified = false;
    EXPECT_TRUE(Press("C+Z"));
    EXPECT_EQ(Describe(), "abc @1:2 top=1 block-");
    EXPECT_FALSE(app.text.TextModified);
    EXPECT_FALSE(Enabled());
}

}  // namespace
}  // namespace vrk::test
