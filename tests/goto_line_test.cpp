/*
 * Tests the go-to-line dialog from opening to its effect on the text window. A fake host stands in
 * for the user: each test first queues an answer, then opens the dialog with a key or a direct
 * call, and finally compares the cursor, the top row, the beeps and the focus. The answer has to
 * be queued before the dialog opens, since it is played back while the dialog runs.
 */
#include "text/goto_line.h"

#include <gtest/gtest.h>

#include "tests/key_fixture.h"
#include "text/undo.h"

namespace vrk::test {
namespace {

class GoToLineTest : public KeyFixture {
protected:
    // The user enters text into the field and presses Enter.
    void QueueEnter(const std::string& text) {
        // The step runs only when the dialog opens, after QueueEnter has returned, so it holds its
        // own copy of the text. The field is filled before IdOk is delivered, because that command
        // makes the dialog take its value.
        host.QueueStep([text](FakeDialog& d, const auto& deliver) {
            d.SetText(IdGoToLineField, text);
            DialogEvent ok;
            ok.kind = DialogEventKind::Command;
            ok.id = IdOk;
            deliver(ok);
        });
    }
};

TEST_F(GoToLineTest, TheDialog) {
    NumberedLines(40);
    PlaceCursor(12, 3);
    host.QueueCancel();
    EXPECT_TRUE(Press("C+G"));
    ASSERT_EQ(host.dialogs.size(), 1u);
    const FakeDialog& d = *host.dialogs[0].dialog;
    const Rect main = host.WindowRect(app.mainWnd);
    EXPECT_EQ(d.tpl.number, GoToLineDialogNumber);
    EXPECT_EQ(d.tpl.title, "Gehe zu");
    EXPECT_EQ(d.tpl.rect, Rect::At(main.left + 40, main.top + 80, 90, 45));
    const auto* label = d.Find(IdGoToLineLabel);
    const auto* field = d.Find(IdGoToLineField);
    ASSERT_TRUE(label && field);
    EXPECT_EQ(label->desc.caption, "Zeile:");
    EXPECT_EQ(label->desc.rect, Rect::At(0, 0, 30, 20));
    EXPECT_TRUE(label->desc.style & StyleRight);
    EXPECT_EQ(field->desc.cls, ControlClass::Edit);
    EXPECT_EQ(field->desc.rect, Rect::At(32, 0, 40, 20));
    EXPECT_EQ(field->desc.maxChars, 7);  // up to line 1000000
    EXPECT_TRUE(field->desc.style & StyleNoLetterKeys);
    // The field starts with the cursor line and has the focus.
    EXPECT_EQ(field->text, "12");
    EXPECT_EQ(d.focusId, IdGoToLineField);
    // Cancelled: nothing moved, the main window has the focus again.
    EXPECT_EQ(Where(), "@12:3 top=1 block-");
    EXPECT_EQ(host.focus, app.mainWnd);
}

TEST_F(GoToLineTest, EnglishCaptions) {
    app.settings.GermanUi = false;
    host.QueueCancel();
    GoToLineDialog(app);
    ASSERT_EQ(host.dialogs.size(), 1u);
    const FakeDialog& d = *host.dialogs[0].dialog;
    EXPECT_EQ(d.tpl.title, "Goto");
    EXPECT_EQ(d.Find(IdGoToLineLabel)->desc.caption, "Line:");
}

TEST_F(GoToLineTest, EnteredNumbers) {
    // 27 rows on the screen.
    struct Case {
        const char* what;
        int lines;
        std::string entered;
        bool beeps;
        std::string expected;
    };
    // The last page of 100 lines on 27 rows starts at 100 - 27 + 1 = 74, so 90 and 100 both get
    // top=74, while 40 can be the top row itself. An accepted number puts the cursor in column 1;
    // a refused one leaves @5:4 top=3 as placed below.
    const Case cases[] = {
        {"a line in the middle becomes the top row", 100, "40", false, "@40:1 top=40 block-"},
        {"the last line: the last page with the cursor on it", 100, "100", false, "@100:1 top=74 block-"},
        {"near the end the last page stays full", 100, "90", false, "@90:1 top=74 block-"},
        {"a short text shows line 1 at the top", 10, "7", false, "@7:1 top=1 block-"},
        {"line 1", 100, "1", false, "@1:1 top=1 block-"},
        {"0 only beeps", 100, "0", true, "@5:4 top=3 block-"},
        {"a negative number only beeps", 100, "-3", true, "@5:4 top=3 block-"},
        {"beyond the last line only beeps", 100, "101", true, "@5:4 top=3 block-"},
        {"no number reads as 0", 100, "", true, "@5:4 top=3 block-"},
        {"a number with a fraction is truncated", 100, "12.9", false, "@12:1 top=12 block-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NumberedLines(c.lines);
        PlaceCursor(5, 4, 3);
        // The host keeps counting over all cases, so only the difference belongs to this one.
        const int beeps = host.beeps;
        QueueEnter(c.entered);
        Press("C+G");
        EXPECT_EQ(Where(), c.expected);
        EXPECT_EQ(host.beeps, beeps + (c.beeps ? 1 : 0));
        EXPECT_EQ(host.focus, app.mainWnd);
    }
}

TEST_F(GoToLineTest, TheFieldTakesTheDigitsOfTheLastLineTheStoreHolds) {
    const struct {
        int maxLines, digits;
    } cases[] = {{TextStore::LeastMaxLines, 5}, {999999, 6}, {TextStore::MostMaxLines, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxLines);
        // The field's width follows this limit, so a refused limit would make the digit check
        // meaningless: 999999 must give 6.
        ASSERT_TRUE(SetMaxLines(app.text, c.maxLines));
        host.QueueCancel();
        GoToLineDialog(app);
        EXPECT_EQ(host.dialogs.back().dialog->Find(IdGoToLineField)->desc.maxChars, c.digits);
    }
}

TEST_F(GoToLineTest, TheLastOfAMillionLines) {
    NumberedLines(1000000);
    PlaceCursor(5, 4, 3);
    QueueEnter("1000000");
    Press("C+G");
    // The last page again: 1000000 - 27 + 1 = 999974.
    EXPECT_EQ(Where(), "@1000000:1 top=999974 block-");
    EXPECT_EQ(app.text.TextLines(app.text.CursorLine), "Zeile1000000");
}

TEST_F(GoToLineTest, GoingToALineEndsTheEditRun) {
    SetLines({"a", "b"});
    PlaceCursor(1, 2);
    EditLine(app, 1, "ax");
    // The jump stays on the line being edited, yet it must split the edits into two undo steps.
    // One undo then takes "axy" back to "ax"; as a single run it would go back to "a".
    QueueEnter("1");
    Press("C+G");
    EditLine(app, 1, "axy");
    Press("C+Z");
    EXPECT_EQ(app.text.TextLines(1), "ax");
}

}  // namespace
}  // namespace vrk::test
