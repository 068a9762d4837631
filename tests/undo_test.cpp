#include "text/undo.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "app/dispatch.h"
#include "app/command_ids.h"
#include "app/menus.h"
#include "app/title.h"
#include "search/search_dialog.h"
#include "syntax/line_marks.h"
#include "syntax/templates.h"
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

TEST_F(UndoTest, CtrlZPutsTheCutLineBackAndEmptiesTheHistory) {
    SetLines({"abc def", "xy"});
    PlaceCursor(1, 5);
    Press("C+O");
    EXPECT_EQ(Caption(), "R\xFC""ckg\xE4ngig: Zeile 1\tStrg-Z");
    EXPECT_TRUE(Enabled());
    Press("Down");
    EXPECT_TRUE(Press("C+Z"));
    EXPECT_EQ(Describe(), "abc def|xy @1:1 top=1 block-");
    // Back at the text as it was put in.
    EXPECT_FALSE(app.text.TextModified);
    EXPECT_EQ(Caption(), "R\xFC""ckg\xE4ngig\tStrg-Z");
    EXPECT_FALSE(Enabled());
    // A second Ctrl+Z finds the history empty.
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
    // The first run is a step of its own.
    EXPECT_EQ(Caption(), "R\xFC""ckg\xE4ngig: Zeile 1\tStrg-Z");
    DispatchCommand(app, 200);
    EXPECT_EQ(app.text.TextLines(1), "a");
    EXPECT_FALSE(Enabled());
}

// A command after a run of edits is a step of its own: the caption names
// the first line its undo changes, Ctrl+Z takes back only the command, a
// second Ctrl+Z the run.
TEST_F(UndoTest, ACommandAfterARunIsAStepOfItsOwn) {
    struct Case {
        const char* what;
        std::vector<std::string> keys;
        int line;            // the caption's line after the keys
        std::string undone;  // the text after one Ctrl+Z
    };
    const Case cases[] = {
        {"ctrl+y deletes the line", {"C+Y"}, 1, "def|xy"},
        {"ctrl+u inserts a line above", {"C+U"}, 1, "def|xy"},
        {"ctrl+y empties the last line below", {"C+End", "C+Y"}, 2, "def|xy"},
        {"enter splits the line", {"Enter"}, 1, "def|xy"},
        {"delete joins the next line", {"End", "Del"}, 1, "def|xy"},
        {"delete removes the empty line", {"C+P", "Del"}, 1, "|xy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLines({"abc def", "xy"});
        PlaceCursor(1, 5);
        Press("C+O");
        ASSERT_TRUE(Enabled());
        for (const std::string& key : c.keys) Press(key);
        EXPECT_EQ(Caption(), "R\xFC""ckg\xE4ngig: Zeile " + std::to_string(c.line) + "\tStrg-Z");
        Press("C+Z");
        std::string d = Describe();
        EXPECT_EQ(d.substr(0, d.find(" @")), c.undone);
        while (app.undo.Steps() > 0) Press("C+Z");
        d = Describe();
        EXPECT_EQ(d.substr(0, d.find(" @")), "abc def|xy");
    }
}

// A block command after typing is a step of its own: Ctrl+Z gives back
// the text as the typing left it, never an old line over what the command
// wrote; a second Ctrl+Z takes the typing back.
TEST_F(UndoTest, BlockCommandsAreStepsOfTheirOwn) {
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
        const std::vector<std::string> loaded = {"  Gr\xF6\xDF" "e Trenn-", "ung  ab", "ung  ab", "", "  Ende  "};
        SetLines(loaded);
        PlaceCursor(1, 1);
        // Typed on line 1, then the command.
        EditLine(app, 1, "x" + loaded[0]);
        const std::vector<std::string> typed = AllLines(app.text);
        EndEditRun(app);
        app.text.BlockStartLine = 1;
        app.text.BlockEndLine = app.text.LineCount();
        app.text.BlockStartCol = 1;
        app.text.BlockEndCol = TextStore::MaxLineWidth;
        app.text.BlockActive = true;
        c.run();
        const bool changed = AllLines(app.text) != typed;
        EXPECT_EQ(app.undo.Steps(), changed ? 2 : 1);
        if (changed) {
            Press("C+Z");
            EXPECT_EQ(AllLines(app.text), typed);
        }
        Press("C+Z");
        EXPECT_EQ(AllLines(app.text), loaded);
    }
}

TEST_F(UndoTest, ANewTextEmptiesTheHistory) {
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

TEST_F(UndoTest, AnEmptyHistoryChangesNothing) {
    SetLines({"abc"});
    PlaceCursor(1, 2);
    app.text.TextModified = false;
    EXPECT_TRUE(Press("C+Z"));
    EXPECT_EQ(Describe(), "abc @1:2 top=1 block-");
    EXPECT_FALSE(app.text.TextModified);
    EXPECT_FALSE(Enabled());
}

// Back at the text as it was loaded or saved, it counts as unchanged; any
// other state as changed. Saving moves that point; New empties it all.
TEST_F(UndoTest, TheTextIsUnchangedWhereItWasLoadedOrSaved) {
    app.text.CurrentFileName = "brief.txt";
    SetLines({"eins", "zwei"});
    PlaceCursor(1, 5);
    Type("X");
    Press("Enter");
    ASSERT_TRUE(app.text.TextModified);
    ASSERT_NE(app.text.EditCount, 0);
    Press("C+Z");
    EXPECT_TRUE(app.text.TextModified);
    Press("C+Z");
    EXPECT_EQ(Describe(), "eins|zwei @1:5 top=1 block-");
    EXPECT_FALSE(app.text.TextModified);
    EXPECT_EQ(app.text.EditCount, 0);
    EXPECT_EQ(host.WindowTitle(app.mainWnd), "-A- VRK [brief.txt]");
    Press("C+R");
    EXPECT_TRUE(app.text.TextModified);
    EXPECT_EQ(host.WindowTitle(app.mainWnd), "-A- VRK [(bearbeitet) brief.txt]");
    // Saved after the first step (the state a save leaves): that is the
    // point now, and the loaded text counts as changed.
    app.text.TextModified = false;
    app.text.EditCount = 0;
    Press("C+Z");
    EXPECT_TRUE(app.text.TextModified);
    Press("C+R");
    EXPECT_FALSE(app.text.TextModified);
    Press("C+R");
    EXPECT_TRUE(app.text.TextModified);
    EXPECT_EQ(Describe(), "einsX||zwei @2:1 top=1 block-");
}

// A command that marks the text edited without changing a line (Escape)
// does not hide where the text was loaded.
TEST_F(UndoTest, AnEditedMarkWithoutAChangeKeepsTheLoadedState) {
    SetLines({"eins"});
    Send(MsgKind::Size, SizeRestored, 640, 480);  // a message after the load
    Type("\x1b");
    ASSERT_TRUE(app.text.TextModified);
    PlaceCursor(1, 5);
    Type("X");
    Press("C+Z");
    EXPECT_EQ(app.text.TextLines(1), "eins");
    EXPECT_FALSE(app.text.TextModified);
}

// A changed form of the file (UTF-8, LF) is not in the lines: undoing
// them all leaves the text in need of a save.
TEST_F(UndoTest, AChangedFileFormKeepsTheTextModified) {
    SetLines({"eins"});
    PlaceCursor(1, 5);
    Type("X");
    Send(MsgKind::Command, CmdSaveAsUtf8);
    Press("C+Z");
    EXPECT_EQ(app.text.TextLines(1), "eins");
    EXPECT_TRUE(app.text.TextModified);
}

TEST_F(UndoTest, ANewStepEmptiesTheRedoList) {
    SetLines({"eins", "zwei"});
    PlaceCursor(2, 1);
    Press("C+Y");
    Press("C+Z");
    ASSERT_EQ(app.undo.RedoSteps(), 1);
    PlaceCursor(1, 1);
    Type("a");
    EXPECT_EQ(app.undo.RedoSteps(), 0);
    EXPECT_FALSE(FindMenuItem(app, CmdRedo)->enabled);
    Press("C+R");
    EXPECT_EQ(Describe(), "aeins|zwei @1:2 top=1 block-");
}

// A step too large to keep empties the history and says so in the status
// line, in the interface language; the change itself stands.
TEST_F(UndoTest, AStepTooLargeIsToldInTheStatusLine) {
    for (const bool german : {true, false}) {
        SCOPED_TRACE(german);
        app.settings.GermanUi = german;
        app.undo.SetLimits(UndoHistory::MaxSteps, 4000);
        Send(MsgKind::Command, CmdClearBlock);
        SetLines(std::vector<std::string>(10, std::string(300, 'a')));
        PlaceCursor(1, 1);
        Type("x");
        SetBlock(1, 1, 10, TextStore::MaxLineWidth);
        Send(MsgKind::Command, CmdBlockC);  // every line to capitals
        EXPECT_EQ(app.text.TextLines(10), std::string(300, 'A'));
        EXPECT_EQ(app.undo.Steps(), 0);
        EXPECT_EQ(app.status.MessageText, german ? "R\xFC""ckg\xE4ngig nicht m\xF6glich: zu gro\xDF"
                                                 : "Undo not possible: too large");
        EXPECT_FALSE(Enabled());
        Press("C+Z");
        EXPECT_EQ(app.text.TextLines(10), std::string(300, 'A'));
    }
}

// The real bound: a replace run over 16 300 long lines is more than 24 MB
// of lines to keep (16 300 lines of 1 600 characters).
TEST_F(UndoTest, AReplaceRunOverAFullStoreOfLongLinesIsTooLarge) {
    SetMaxLines(app.text, TextStore::LeastMaxLines);
    SetLines(std::vector<std::string>(TextStore::LeastMaxLines, "x" + std::string(1599, 'a')));
    PlaceCursor(1, 1);
    Type("x");
    app.settings.SofortErsetzen = false;
    app.settings.GanzWort = false;
    app.settings.Bereich = false;
    host.QueueStep([](FakeDialog& d, const FakeDialog::Deliver& deliver) {
        d.SetText(IdSearchTerm, "x");
        d.SetText(IdReplacement, "y");
        d.UserClick(IdOk, deliver);
    });
    host.QueueClickCaption("&OK");  // the summary
    Send(MsgKind::Command, CmdReplace);
    EXPECT_EQ(app.text.TextLines(TextStore::LeastMaxLines), "y" + std::string(1599, 'a'));
    EXPECT_EQ(app.undo.Steps(), 0);
    EXPECT_LE(app.undo.Bytes(), UndoHistory::MaxBytes);
    EXPECT_EQ(app.status.MessageText, "R\xFC""ckg\xE4ngig nicht m\xF6glich: zu gro\xDF");
}

TEST_F(UndoTest, ARedoThatNeedsMoreLinesThanTheStoreHasIsRefused) {
    SetMaxLines(app.text, TextStore::LeastMaxLines);
    SetLines({"eins", "zwei"});
    PlaceCursor(1, 1);
    Press("C+U");
    Press("C+Z");
    {
        UndoHistory::Paused paused(app.undo);
        InsertLines(app.text, 3, std::vector<std::string>(TextStore::LeastMaxLines - 2, "voll"));
    }
    Press("C+R");
    EXPECT_EQ(app.text.LineCount(), TextStore::LeastMaxLines);
    ASSERT_FALSE(app.dialogs.shown.empty());
    EXPECT_EQ(app.dialogs.shown.back().lines.at(0), "Der Speicherplatz ist ersch\xF6pft!");
}

TEST_F(UndoTest, AnUndoThatNeedsMoreLinesThanTheStoreHasIsRefused) {
    SetMaxLines(app.text, TextStore::LeastMaxLines);
    SetLines({"eins", "zwei"});
    PlaceCursor(1, 1);
    Press("C+Y");
    {
        UndoHistory::Paused paused(app.undo);
        InsertLines(app.text, 2, std::vector<std::string>(TextStore::LeastMaxLines - 1, "voll"));
    }
    Press("C+Z");
    EXPECT_EQ(app.text.LineCount(), TextStore::LeastMaxLines);
    EXPECT_EQ(app.text.TextLines(1), "zwei");
    EXPECT_EQ(app.undo.Steps(), 1);  // kept for when there is room
    ASSERT_FALSE(app.dialogs.shown.empty());
    EXPECT_EQ(app.dialogs.shown.back().lines.at(0), "Der Speicherplatz ist ersch\xF6pft!");
}

// A long series of random edits of every kind, undone step by step to
// the loaded text and redone to the last one: each step gives back the
// text as it stood there.
TEST_F(UndoTest, ARandomSeriesIsUndoneToTheStartAndRedoneToTheEnd) {
    std::mt19937 random(22);
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::vector<std::string> loaded;
    for (int i = 1; i <= 30; ++i) loaded.push_back("Zeile " + std::to_string(i) + " mit alt und Wort");
    SetLines(loaded);
    app.text.LineWidth = 40;
    app.settings.ClipFormat = 3;
    app.settings.SofortErsetzen = false;
    app.settings.GanzWort = false;
    app.settings.Bereich = false;
    // The text after the last message that left the history with n steps;
    // a message begins one step at most.
    std::vector<std::vector<std::string>> at{AllLines(app.text)};
    auto record = [&] {
        const std::size_t steps = static_cast<std::size_t>(app.undo.Steps());
        ASSERT_LE(steps, at.size());
        at.resize(steps + 1);
        at[steps] = AllLines(app.text);
    };
    auto key = [&](const std::string& k) {
        Press(k);
        record();
    };
    auto type = [&](const std::string& text) {
        for (const char c : text) {
            Type(std::string(1, c));
            record();
        }
    };
    auto menu = [&](int id) {
        Send(MsgKind::Command, id);
        record();
    };
    auto somewhere = [&] {
        const TextStore& t = app.text;
        const int line = 1 + pick(t.LineCount());
        PlaceCursor(line, 1 + pick(LineLength(t, line) + 1), std::max(1, line - 10));
    };
    auto lineBlock = [&] {
        const int first = 1 + pick(app.text.LineCount());
        SetBlock(first, 1, std::min(app.text.LineCount(), first + pick(8)), TextStore::MaxLineWidth);
    };
    const std::vector<std::string> keys = {"Enter", "Back", "Del", "Tab", "C+Y", "C+U", "C+O", "C+P", "C+I", "C+B"};
    for (int action = 0; action < 400; ++action) {
        SCOPED_TRACE(action);
        if (app.text.BlockActive) menu(CmdClearBlock);
        switch (pick(8)) {
        case 0:
        case 1:
            somewhere();
            type(std::string(1 + pick(6), static_cast<char>('a' + pick(26))) + (pick(2) ? " " : ""));
            break;
        case 2:
            somewhere();
            key(keys[static_cast<std::size_t>(pick(static_cast<int>(keys.size())))]);
            break;
        case 3:
            lineBlock();
            menu(CmdBlockA + pick(20));
            break;
        case 4:
            lineBlock();
            key("C+X");
            somewhere();
            key("C+V");
            break;
        case 5:
            somewhere();
            host.OtherProgramCopies(pick(2) ? "Stueck" : "eins\nzwei\n");
            key("C+V");
            break;
        case 6: {
            const std::string term = pick(2) ? "alt" : "Wort";
            host.QueueStep([term](FakeDialog& d, const FakeDialog::Deliver& deliver) {
                d.SetText(IdSearchTerm, term);
                d.SetText(IdReplacement, term == "alt" ? "neu" : "Satz");
                d.UserClick(IdOk, deliver);
            });
            host.QueueClickCaption("&OK");
            menu(CmdReplace);
            host.steps.clear();
            break;
        }
        default:
            lineBlock();
            menu(pick(2) ? CmdBlockG : CmdBlockH);
            break;
        }
        if (HasFatalFailure()) return;
    }
    const std::size_t steps = static_cast<std::size_t>(app.undo.Steps());
    ASSERT_GT(steps, 200u);
    for (std::size_t n = steps; n-- > 0;) {
        Press("C+Z");
        ASSERT_EQ(AllLines(app.text), at[n]) << "undone to step " << n;
    }
    EXPECT_EQ(AllLines(app.text), loaded);
    EXPECT_FALSE(app.text.TextModified);
    for (std::size_t n = 1; n <= steps; ++n) {
        Press("C+R");
        ASSERT_EQ(AllLines(app.text), at[n]) << "redone to step " << n;
    }
    for (int i = 1; i <= app.text.LineCount(); ++i) EXPECT_EQ(app.text.LineMarks(i).size(), app.text.TextLines(i).size());
}

// The lines come back with the marks they had; when the marking changed
// since (another template), they are marked anew.
TEST_F(UndoTest, TheLinesComeBackWithTheirMarks) {
    app.settings.SyntaxHighlightning = true;
    app.syntax.ActiveTemplate = "Eins";
    app.syntax.Template = ParseTemplate("IF\nELSE\n", "");
    SetLines({"IF a ELSE b", "x"});
    MarkAllLines(app);
    const std::string marks(app.text.LineMarks(1));
    ASSERT_NE(marks, std::string(11, '0'));
    PlaceCursor(1, 1);
    Press("C+Y");
    Press("C+Z");
    EXPECT_EQ(app.text.TextLines(1), "IF a ELSE b");
    EXPECT_EQ(app.text.LineMarks(1), marks);

    Press("C+Y");
    app.syntax.ActiveTemplate = "Zwei";
    app.syntax.Template = ParseTemplate("A\nB\n", "");
    Press("C+Z");
    EXPECT_EQ(app.text.TextLines(1), "IF a ELSE b");
    EXPECT_EQ(app.text.LineMarks(1), ComputeMarks(app.syntax.Template, app.settings.TextMarke, "IF a ELSE b"));
    EXPECT_NE(app.text.LineMarks(1), marks);
}

}  // namespace
}  // namespace vrk::test
