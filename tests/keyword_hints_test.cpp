// Ctrl+Tab's keyword hints, the text mark keys F11 and F12, and
// Ctrl+F1's keyword help.
#include "syntax/keyword_hints.h"

#include <gtest/gtest.h>

#include "syntax/text_mark.h"
#include "tests/syntax_fixture.h"

namespace vrk {
namespace {

class KeywordHintsTest : public test::SyntaxTest {
public:
    KeywordHintsTest() { CreateKeywordHintList(app); }
    std::vector<std::string> Shown() {
        // The result of Find is dereferenced unchecked, so the list has to exist by then; the
        // constructor creates it before a test body runs.
        return host.ControlsOf(app.mainWnd)->Find(KeywordHintListId)->items;
    }
    bool ListVisible() { return host.ControlsOf(app.mainWnd)->IsVisible(KeywordHintListId); }
};

TEST_F(KeywordHintsTest, KeywordsStartingWithThePartialWordShowTheirFormOrThemselves) {
    UseTemplate("PRINT;Print\nPROC\nAPPEND;Append\n$PRAGMA\nEND\n");
    std::vector<std::string> lines(25, "x pr");
    SetText(lines);
    View(1, 1, 3, 5);
    KeyDown(vk::Tab, true);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"$PRAGMA", "Print", "PROC"}));
    EXPECT_TRUE(ListVisible());
    EXPECT_EQ(app.syntax.HintX, 4 * app.view.CharWidth);
    EXPECT_EQ(app.syntax.HintY, 5 * app.view.LineHeight);  // below the caret row
    // The lower half of the rows: the list ends at the caret row.
    View(1, 1, 20, 5);
    KeyDown(vk::Tab, true);
    EXPECT_EQ(app.syntax.HintY, 20 * app.view.LineHeight - 200);

    // Any other key, Escape or a click hides it.
    KeyDown(vk::Left);
    EXPECT_FALSE(ListVisible());
    // Brings the list back after the key before hid it; otherwise the next check would pass
    // without testing anything.
    KeyDown(vk::Tab, true);
    Send(MsgKind::Char, 27);
    EXPECT_FALSE(ListVisible());
    KeyDown(vk::Tab, true);
    Press(Cell(1, 1));
    Release(Cell(1, 1));
    EXPECT_FALSE(ListVisible());
    EXPECT_FALSE(app.syntax.HintsShown);
}

TEST_F(KeywordHintsTest, NoPartialWordSaysSoAndHighlightingOffShowsNothing) {
    UseTemplate("PRINT\n");
    // The trailing blank puts column 3 behind a space, so no word ends at the caret.
    SetText({"x "});
    View(1, 1, 1, 3);
    KeyDown(vk::Tab, true);
    EXPECT_EQ(app.status.MessageText, "Kein Schl\xFCsselwort");
    EXPECT_FALSE(ListVisible());
    app.settings.SyntaxHighlightning = false;
    // "pr" does begin PRINT, so only the switched-off setting keeps the list hidden.
    SetText({"pr"});
    KeyDown(vk::Tab, true);
    EXPECT_FALSE(ListVisible());
}

class TextMarkTest : public test::SyntaxTest {};

TEST_F(TextMarkTest, F12TypesTheMarkAndF11WalksFromMarkToMark) {
    UseTemplate("");
    SetText({"ab", "x [VRKMARKE] y [VRKMARKE]", "[VRKMARKE]"});
    View(1, 1, 1, 3);
    KeyDown(vk::F1 + 11);
    EXPECT_EQ(app.text.TextLines(1), "ab[VRKMARKE]");
    // Two plain characters, then a 6 for each of the mark's ten.
    EXPECT_EQ(app.text.LineMarks(1), "006666666666");

    // A search term set beforehand shows that F11 leaves the user's own search alone.
    app.settings.SuchenNach = "keep";
    View(1, 1, 1, 1);
    std::vector<std::string> hits;
    for (int i = 0; i < 4; ++i) {
        KeyDown(vk::F1 + 10);
        hits.push_back(BlockText());
    }
    // Both ends of a block are inclusive: behind "ab" the ten characters fill columns 3 to 12.
    EXPECT_EQ(hits, (std::vector<std::string>{"1,3-1,12", "2,3-2,12", "2,16-2,25", "3,1-3,10"}));
    KeyDown(vk::F1 + 10);
    EXPECT_EQ(BlockText(), "none");
    EXPECT_GT(host.beeps, 0);
    EXPECT_EQ(app.settings.SuchenNach, "keep");
    EXPECT_FALSE(app.settings.GrossKlein);
}

TEST_F(TextMarkTest, NearTheLineWidthOnlyABeep) {
    app.text.LineWidth = 20;
    // 13 characters plus the mark's 10 make 23, over the width of 20; the line stays whole, with
    // no part of the mark inserted.
    SetText({"0123456789012"});
    View(1, 1, 1, 12);
    InsertTextMark(app);
    EXPECT_EQ(app.text.TextLines(1), "0123456789012");
    EXPECT_EQ(host.beeps, 1);
}

class KeywordHelpTest : public test::SyntaxTest {};

TEST_F(KeywordHelpTest, CtrlF1WithoutAHelpFileWarnsElseShowsTheWordsTopic) {
    UseTemplate("PRINT\n");
    SetText({"print x"});
    View(1, 1, 1, 3);
    KeyDown(vk::F1, true);
    // ASSERT ends the test here if nothing was shown, before shown[0] is read.
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.shown[0].lines[0], "Fehler in der Syntax-Vorlage:");

    const std::string help = dir.Write("lang.hlp", "#TOPIC PRINT\nwrites a line\n");
    UseTemplate("HILFE=" + help + "\nPRINT\n");
    KeyDown(vk::F1, true);
    // The text has "print" in small letters, yet the topic is found and the title reads PRINT.
    EXPECT_EQ(host.helpTitle, "PRINT");
}

}  // namespace
}  // namespace vrk
