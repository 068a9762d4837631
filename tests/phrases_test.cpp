/*
 * Checks the phrases on the function keys F5 to F9, the generated date, time and name texts, and
 * the dialog that edits the phrases. A phrase is first reduced to keystrokes and then typed like
 * keyboard input, so indentation, wrapping and the replacement of a marked block apply to it as
 * well. The dialog writes to the same app.settings.Phrases that the keys read, and it also renews
 * the menu captions.
 */
#include "tools/phrases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menus.h"
#include "app/message_dialog.h"
#include "platform/message.h"
#include "text/block.h"
#include "tests/editor_fixture.h"

namespace vrk {
namespace {

class PhrasesTest : public test::EditorTest {
protected:
    // Phrase numbers count from 1, the array from 0.
    void TypePhrase(int n, const std::string& phrase) {
        app.settings.Phrases[n - 1] = phrase;
        InsertPhrase(app, n);
    }
    // The view goes to the top left corner as well, which gives the "top 1 first 1" in the
    // expected strings.
    void Cursor(int line, int col) {
        app.text.CursorLine = line;
        app.text.CursorCol = col;
        View(1, 1, line, col);
    }
};

// A caret counts as Enter only at the very end: "^^" types one caret and then Enter. Some literals
// are split in two because a hex escape takes in every hex digit that follows it, so "\x7F"
// directly before "d" would be read as one longer number.
TEST(PhraseKeystrokes, OnlyAFinalCaretIsEnterAndControlBytesAreLeftOut) {
    struct Case {
        std::string phrase, typed;
    } cases[] = {
        {"", ""},
        {"^", "\r"},
        {"Hallo^", "Hallo\r"},
        {"a^b", "a^b"},
        {"^^", "^\r"},
        {"ab\bc\x7F" "d", "abcd"},       // Backspace and DEL would delete the user's text
        {"x\ty\r\n\x1B", "xy"},          // other control bytes too
        {"Gr\xFC\xDF" "e\xA0^", "Gr\xFC\xDF" "e\xA0\r"},  // bytes from 128 up are text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phrase);
        EXPECT_EQ(PhraseKeystrokes(c.phrase), c.typed);
    }
}

TEST_F(PhrasesTest, PhrasesAreTypedThroughTheTypingPath) {
    struct Case {
        const char* name;
        std::vector<std::string> text;
        int line, col;
        bool block;  // columns 1..3 of line 1
        int lineWidth;
        std::string phrase;
        std::vector<std::string> lines;
        std::string where;
    } cases[] = {
        {"a single caret is one Enter", {"abc"}, 1, 4, false, 32000, "^", {"abc", ""}, "line 2 col 1 top 1 first 1"},
        {"Enter keeps the indentation", {"  Hallo"}, 1, 8, false, 32000, " Welt^",
         {"  Hallo Welt", "  "}, "line 2 col 3 top 1 first 1"},
        {"the phrase replaces the block", {"abc def"}, 1, 5, true, 32000, "XY", {"XY def"},
         "line 1 col 3 top 1 first 1"},
        {"control bytes type nothing", {"Text"}, 1, 5, false, 32000, "\b\b\x7F", {"Text"},
         "line 1 col 5 top 1 first 1"},
        {"long phrases wrap at the line width", {""}, 1, 1, false, 20,
         "Mit freundlichen Gr\xFC\xDF" "en aus Berlin", {"Mit freundlichen ", "Gr\xFC\xDF" "en aus Berlin"},
         "line 2 col 18 top 1 first 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetText(c.text);
        app.text.LineWidth = c.lineWidth;
        app.text.TextModified = false;
        Cursor(c.line, c.col);
        if (c.block) Block(1, 1, 1, 3);
        else ClearBlock(app);
        TypePhrase(1, c.phrase);
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(Where(), c.where);
        EXPECT_EQ(BlockText(), "none");
        // Holds for the phrase of control bytes too, although its lines stay the same.
        EXPECT_TRUE(app.text.TextModified);
    }
}

// F1 + 4 is F5 and belongs to the first phrase. The block goes away in every case, also for the
// empty phrase and with Shift held, where nothing is typed.
TEST_F(PhrasesTest, FunctionKeysTypeTheirPhrasesAndShiftOnlyClearsTheBlock) {
    app.settings.Phrases = {"eins", "zwei", "", "vier", "f\xFCnf^"};
    struct Case {
        int key;
        bool shift;
        std::vector<std::string> lines;
    } cases[] = {
        {vk::F1 + 4, false, {"eins"}},
        {vk::F1 + 5, false, {"zwei"}},
        {vk::F1 + 6, false, {""}},  // an empty phrase: nothing
        {vk::F1 + 7, false, {"vier"}},
        {vk::F1 + 8, false, {"f\xFCnf", ""}},
        {vk::F1 + 4, true, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        SetText({""});
        Cursor(1, 1);
        Block(1, 1, 1, TextStore::MaxLineWidth);
        // Shift is held only during the key press and released below, so that it does not reach
        // into the next case.
        if (c.shift) host.keysHeld[vk::Shift] = true;
        Send(MsgKind::KeyDown, c.key);
        host.keysHeld[vk::Shift] = false;
        Send(MsgKind::KeyUp, c.key);
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(BlockText(), "none");
    }
}

// The single digits of this date and time show the padding with zeros. The weekday is taken from
// the clock's own field, with 0 for Sunday, and not worked out from the date; 7 is out of range
// and gives the error text. Numbers outside 1 to 4 give an empty text. The language setting
// changes none of this.
TEST_F(PhrasesTest, GeneratedTextsComeFromTheHostClockInGerman) {
    app.env.CompanyName = "Muster GmbH";
    app.env.UserName = "Anna";
    const char* const days[] = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    for (bool german : {true, false}) {
        app.settings.GermanUi = german;
        host.now = DateTime{2027, 3, 5, 7, 8, 9, 5};
        EXPECT_EQ(InfoText(app, 1), "05.03.2027");
        EXPECT_EQ(InfoText(app, 2), "07:08:09");
        EXPECT_EQ(InfoText(app, 4), "Muster GmbH / Anna");
        for (int d = 0; d <= 6; ++d) {
            host.now.weekday = d;
            EXPECT_EQ(InfoText(app, 3), days[d]) << german;
        }
        host.now.weekday = 7;
        EXPECT_EQ(InfoText(app, 3), "!Fehler");
        EXPECT_EQ(InfoText(app, 0), "");
        EXPECT_EQ(InfoText(app, 5), "");
    }
}

// The date takes ten columns and its blank one more, so the cursor stands at 12, and the blank
// before "neu" remains as the second one. An unknown number inserts nothing and leaves the text
// unmodified.
TEST_F(PhrasesTest, InsertedInfoReplacesTheBlockAndEndsWithABlank) {
    SetText({"alt neu"});
    Cursor(1, 1);
    Block(1, 1, 1, 3);
    InsertInfo(app, 1);  // the fake clock: 24.12.2026
    EXPECT_EQ(Lines(), std::vector<std::string>{"24.12.2026  neu"});
    EXPECT_EQ(Where(), "line 1 col 12 top 1 first 1");
    app.text.TextModified = false;
    InsertInfo(app, 9);
    EXPECT_EQ(Lines(), std::vector<std::string>{"24.12.2026  neu"});
    EXPECT_FALSE(app.text.TextModified);
}

// The dialog's list shows F05..F09; every change stays, however it closes.
TEST_F(PhrasesTest, TheDialogKeepsEveryChange) {
    // The menus must exist before the dialog opens, as their captions and enabled states are
    // looked up at the end.
    BuildMenus(app);
    app.settings.Phrases = {"eins", "", "drei", "", ""};
    auto type = [&](const std::string& text) {
        host.QueueStep([text](FakeDialog& d, const FakeDialog::Deliver&) { d.SetText(IdPhraseText, text); });
    };
    host.QueueSelect(IdPhraseKeyList, 2);  // F07 without typing
    host.QueueSelect(IdPhraseKeyList, 0);  // back to F05
    type("erste Floskel");
    host.QueueSelect(IdPhraseKeyList, 1);
    // No other key is chosen after this text, so storing phrases only on a change of selection
    // would lose it.
    type("Mit freundlichen Gr\xFC\xDF" "en^");
    host.QueueCancel();  // the close box
    EditPhrases(app, true);

    ASSERT_EQ(host.dialogs.size(), 1u);
    const FakeDialog& d = *host.dialogs[0].dialog;
    EXPECT_EQ(d.tpl.number, PhraseDialogNumber);
    EXPECT_EQ(d.tpl.rect.Width(), 510);
    EXPECT_EQ(d.tpl.rect.Height(), 180);
    EXPECT_EQ(d.tpl.title, "Floskeltasten belegen");
    EXPECT_EQ(d.Find(IdPhraseKeyList)->items,
              (std::vector<std::string>{"Funktionstaste F05", "Funktionstaste F06", "Funktionstaste F07",
                                        "Funktionstaste F08", "Funktionstaste F09"}));
    EXPECT_EQ(d.Find(IdCancel), nullptr);
    EXPECT_NE(d.Find(IdHelpButton), nullptr);
    EXPECT_EQ(app.settings.Phrases[0], "erste Floskel");
    EXPECT_EQ(app.settings.Phrases[1], "Mit freundlichen Gr\xFC\xDF" "en^");
    EXPECT_EQ(app.settings.Phrases[2], "drei");
    // The captions follow, and the items of phrases with text are enabled.
    EXPECT_EQ(FindMenuItem(app, 320)->caption, "&1 erste Floskel\tF5");
    // A long phrase is shortened in the middle: here the first five and the last nine characters
    // remain around the dots, while the 13 characters of "erste Floskel" fit whole.
    EXPECT_EQ(FindMenuItem(app, 321)->caption, "&2 Mit f...n Gr\xFC\xDF" "en^\tF6");
    EXPECT_TRUE(FindMenuItem(app, 321)->enabled);
    EXPECT_FALSE(FindMenuItem(app, 324)->enabled);
}

TEST_F(PhrasesTest, TheEnglishDialogHasNoHelpButtonUnderSlashH) {
    app.settings.GermanUi = false;
    app.flags.NoHelp = true;
    host.QueueClick(IdOk);
    EditPhrases(app, true);
    const FakeDialog& d = *host.dialogs.at(0).dialog;
    EXPECT_EQ(d.tpl.title, "Create shortcuts");
    EXPECT_EQ(d.Find(IdHelpButton), nullptr);
    std::string first;
    ASSERT_TRUE(d.ItemText(IdPhraseKeyList, 0, first));
    EXPECT_EQ(first, "Function-key F05");
}

}  // namespace
}  // namespace vrk
