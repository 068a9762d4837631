/*
 * Loads small files holding TABs, changes the text through the store, the journal, the undo
 * commands or the saved form, and compares the bytes a save would give with those expected.
 * Loading widens each TAB to blanks in the text, while the bytes of the lines it changed are kept
 * apart, tied to line numbers. A save joins three things: the text, the file's form with its TAB
 * setting, and those kept bytes. The checks therefore fail as soon as a change to the text leaves
 * the kept bytes at the wrong line.
 */
#include "files/original_bytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "files/form_commands.h"
#include "files/load_text.h"
#include "files/save_text.h"
#include "tests/load_fixture.h"
#include "text/text_store.h"
#include "text/undo.h"

namespace vrk {
namespace {

using Lines = std::vector<std::string>;

class OriginalBytesTest : public LoadFixture, public ::testing::Test {
protected:
    std::string Saved() { return TextFileBytes(app.text, app.file.Form, app.originals); }
    // May be called again within a test: the same file is rewritten and the new load replaces
    // text, form and originals, so one case leaves nothing to the next.
    void Load(const std::string& bytes) {
        const std::string name = dir.Write("datei.txt", bytes);
        app.text.CurrentFileName = name;
        LoadTextFile(app, name);
    }
};

// The bytes of a TAB line follow it wherever lines come and go, through
// every operation of the store, and come back with lines put back.
TEST_F(OriginalBytesTest, TheOriginalsMoveWithTheirLines) {
    const std::string file = "kopf\n\tzwei\tZ\n\tdrei\nende\n";
    struct Case {
        const char* what;
        std::function<void(App&)> change;
        std::string saved;
    };
    const Case cases[] = {
        {"nothing", [](App&) {}, file},
        {"a line above", [](App& a) { InsertLines(a.text, 1, {"neu"}); }, "neu\n" + file},
        {"a new indented line between, indented with a TAB",
         [](App& a) { InsertLines(a.text, 3, {"        neu"}); }, "kopf\n\tzwei\tZ\n\tneu\n\tdrei\nende\n"},
        {"the line above gone", [](App& a) { DeleteLines(a.text, 1, 1); }, "\tzwei\tZ\n\tdrei\nende\n"},
        {"every other line gone", [](App& a) { DeleteLinesWhere(a.text, 1, {1, 0, 1}); }, "\tzwei\tZ\nende\n"},
        {"lines replaced", [](App& a) { ReplaceLines(a.text, 1, 2, {"a", "b", "c"}); }, "a\nb\nc\n\tdrei\nende\n"},
        {"typed at the end", [](App& a) { SetLine(a.text, 2, a.text.TextLines(2) + "!"); },
         "kopf\n\tzwei\tZ!\n\tdrei\nende\n"},
        {"edited and put back as it was",
         [](App& a) {
             const std::string was = a.text.TextLines(2);
             // The line passes through a wholly different text here, so its bytes must outlast the
             // edit to be found again when the old text returns.
             SetLine(a.text, 2, "x");
             SetLine(a.text, 2, was);
         },
         file},
        {"taken out and put back as an undo does",
         [](App& a) {
             const std::vector<std::string> lines{a.text.TextLines(2), a.text.TextLines(3)};
             LineOriginals kept = a.originals.Take(2, 2);
             DeleteLines(a.text, 2, 2);
             InsertLines(a.text, 2, lines, LineChange::Load);
             a.originals.Put(2, std::move(kept));
         },
         file},
        {"taken out and put back again and again, the bytes of lines gone dropped on the way",
         [](App& a) {
             for (int round = 0; round < 5; ++round) {
                 const std::vector<std::string> lines{a.text.TextLines(2)};
                 LineOriginals kept = a.originals.Take(2, 1);
                 DeleteLines(a.text, 2, 1);
                 InsertLines(a.text, 2, lines, LineChange::Load);
                 a.originals.Put(2, std::move(kept));
             }
         },
         file},
        {"a failing message taken back by the journal",
         [](App& a) {
             const std::size_t mark = a.journal.Begin(a.text);
             DeleteLines(a.text, 2, 2);
             SetLine(a.text, 1, "x");
             a.journal.RollBack(a.text, mark);
         },
         file},
        {"a line loaded without TABs keeps its blanks", [](App& a) { SetLine(a.text, 4, "        ende"); },
         "kopf\n\tzwei\tZ\n\tdrei\n        ende\n"},
        {"TABs turned off: every TAB as blanks", [](App& a) { ToggleSavedForm(a, CmdSaveWithTabs); },
         "kopf\n        zwei    Z\n        drei\nende\n"},
        {"TABs off and on again", [](App& a) {
             ToggleSavedForm(a, CmdSaveWithTabs);
             InsertLines(a.text, 5, {"        neu"});
             ToggleSavedForm(a, CmdSaveWithTabs);
         },
         file + "\tneu\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(file);
        ASSERT_TRUE(app.file.Form.tabs);
        ASSERT_EQ(Text(), (Lines{"kopf", "        zwei    Z", "        drei", "ende"}));
        c.change(app);
        EXPECT_EQ(Saved(), c.saved);
    }
}

// Undone step by step to the loaded text, the text saves as its file
// came, TABs and all; redone, the edits come back with the TABs they kept.
TEST_F(OriginalBytesTest, UndoAndRedoGiveTheLinesTheirOriginalsBack) {
    const std::string file = "kopf\n\tzwei\tZ\n\tdrei\nende\n";
    Load(file);
    app.text.CursorLine = 2;
    // Three actions, one step each, as the main window makes them.
    const std::function<void()> changes[] = {
        [this] { SetLine(app.text, 2, app.text.TextLines(2) + "!"); },
        [this] { DeleteLines(app.text, 3, 1); },
        [this] { ReplaceLines(app.text, 1, 2, {"x"}); },
    };
    for (const auto& change : changes) {
        // Begin and end enclose one change, so each makes one undo step and three undo commands
        // reach the loaded text.
        app.undo.BeginAction(app.text);
        change();
        app.undo.EndAction(app.text);
    }
    const std::string edited = Saved();
    for (int i = 0; i < 3; ++i) UndoCommand(app);
    EXPECT_EQ(Saved(), file);
    for (int i = 0; i < 3; ++i) RedoCommand(app);
    EXPECT_EQ(Saved(), edited);
    // A second way back shows that redoing does not use up the originals the steps hold.
    for (int i = 0; i < 3; ++i) UndoCommand(app);
    EXPECT_EQ(Saved(), file);
}

TEST_F(OriginalBytesTest, WrappingAtLoadKeepsTheOriginalsOfTheLinesLeftWhole) {
    // Both settings must stand before the load, since the wrapping happens during it.
    app.settings.ZeilenUmbruchImmer = 1;
    app.text.LineWidth = 20;
    const std::string a45(45, 'A');
    Load("\tx\ty\n" + a45 + "\n\tz\n");
    EXPECT_EQ(Text(), (Lines{"        x       y", std::string(20, 'A'), std::string(20, 'A'), "AAAAA", "        z"}));
    EXPECT_EQ(Saved(), "\tx\ty\n" + std::string(20, 'A') + "\n" + std::string(20, 'A') + "\nAAAAA\n\tz\n");
}

// Lines with nothing to keep cost nothing; a file that loads as it
// stands keeps nothing at all.
TEST_F(OriginalBytesTest, OnlyLinesLoadingChangedAreKept) {
    Load("eins\n\tzwei\n    drei\n");
    ASSERT_EQ(app.originals.Lines().size(), 1u);
    EXPECT_EQ(app.originals.Lines()[0].line, 2);
    EXPECT_EQ(app.originals.BytesOf(app.originals.Lines()[0]), "\tzwei");
    Load("eins\nzwei\n");
    EXPECT_TRUE(app.originals.Lines().empty());
    // An empty list is not the same as nothing loaded, so the two are asked separately.
    EXPECT_TRUE(app.originals.Loaded());
    EXPECT_FALSE(app.file.Form.tabs);
}

// Most indented lines decide; blanks short of a tab stop do not count.
TEST_F(OriginalBytesTest, AFileIsIndentedWithTabsWhenMostOfItsIndentedLinesAre) {
    struct Case {
        std::string file;
        bool tabs;
    };
    // TAB lines must outnumber the others: 2 against 1 is enough, 1 against 1 is not. Lines
    // holding nothing but a TAB give no vote, as the last case shows.
    const Case cases[] = {
        {"a\n\tb\n\tc\n        d\n", true},
        {"a\n\tb\n        c\n        d\n", false},
        {"a\n\tb\n        c\n", false},
        // Kernel-style comments: one blank before the star.
        {"/*\n * x\n * y\n */\n\tint a;\n", true},
        {"a\nb\n", false},
        {"\t\n\t\nx\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Load(c.file);
        EXPECT_EQ(app.file.Form.tabs, c.tabs);
    }
}

TEST_F(OriginalBytesTest, ANewTextWithTabsWritesItsIndentationWithTabs) {
    NewText(app);
    SetLines({"all: x", "        cc -o x x.c", "    echo", "x:"});
    EXPECT_EQ(Saved(), "all: x\n        cc -o x x.c\n    echo\nx:\n");
    ToggleSavedForm(app, CmdSaveWithTabs);
    EXPECT_EQ(Saved(), "all: x\n\tcc -o x x.c\n    echo\nx:\n");
    // The tab size is read at saving, with the text untouched: eight blanks, one TAB before, now
    // give two, and the four before "echo" give one.
    app.text.TabSize = 4;
    EXPECT_EQ(Saved(), "all: x\n\t\tcc -o x x.c\n\techo\nx:\n");
}

}  // namespace
}  // namespace vrk
