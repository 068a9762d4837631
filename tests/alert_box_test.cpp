/*
 * Runs ShowAlert against a fake host and checks three things: the number it returns, the layout of
 * the box it built, and the entry it leaves in the application's list of shown messages. Answers
 * are queued on the host before the call, since the box is finished when ShowAlert returns. The
 * dialog stays in the host's record, where the tests look at its controls.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "app/app.h"
#include "app/message_dialog.h"
#include "tests/fake_host.h"

namespace vrk {
namespace {

class AlertBoxTest : public ::testing::Test {
protected:
    // The main window ignores its messages; it is there so that the tests can check that it is
    // enabled and focused again after a box.
    AlertBoxTest() {
        WindowSpec desc;
        desc.mainWindow = true;
        app.mainWnd = host.CreateWindow(desc, [](const Message&) { return 0; });
    }
    FakeDialog& LastDialog() { return *host.dialogs.back().dialog; }
    // Keeps the order of the dialog's controls, so index 0 is the first caption. The pointers lead
    // into the last dialog's own control list and are of use only while that list is unchanged.
    std::vector<FakeDialog::Control*> Buttons() {
        std::vector<FakeDialog::Control*> out;
        for (FakeDialog::Control& c : LastDialog().controls)
            if (c.desc.cls == ControlClass::Button) out.push_back(&c);
        return out;
    }

    // Stands before app, which is built from it: members are constructed in the order of
    // declaration and destroyed in reverse.
    FakeHost host;
    App app{host};
};

TEST_F(AlertBoxTest, AnswerIsTheNumberOfThePressedButton) {
    host.QueueClickCaption("&OK");
    EXPECT_EQ(ShowAlert(app, MessageKind::Question,
                        "Die Datei enth\xE4lt keinen sauberen Textabschlu\xDF.|Soll trotzdem "
                        "versucht werden, die Datei zu lesen?",
                        2, "&Abbruch|&OK"),
              2);
    // The default is still button 2, yet the answer is 1: the pressed button counts, by its place
    // in the caption list starting at 1.
    host.QueueClickCaption("&Abbruch");
    EXPECT_EQ(ShowAlert(app, MessageKind::Question, "x", 2, "&Abbruch|&OK"), 1);
    host.QueueClick(IdOk);  // Enter: the default button
    EXPECT_EQ(ShowAlert(app, MessageKind::Question, "x", 2, "&Abbruch|&OK"), 2);
}

TEST_F(AlertBoxTest, EscapeStandsForTheCancellingButton) {
    // The expected answer is the place of the button that Escape stands for. "&Cancel" is second
    // and gives 2, "&Nein" beside "&Ja" also gives 2, and a lone "&OK" gives 1. In "&Ja|&Weiter"
    // neither button cancels, so the answer is 0, a number no button has.
    struct Case {
        std::string buttons;
        int answer;
    } cases[] = {
        {"&Abbruch|&OK", 1},
        {"&OK|&Cancel", 2},
        {"&Ja|&Nein", 2},
        {"&OK", 1},
        {"&Ja|&Weiter", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttons);
        host.QueueCancel();
        EXPECT_EQ(ShowAlert(app, MessageKind::Warning, "x", 1, c.buttons), c.answer);
        EXPECT_EQ(app.dialogs.shown.back().answer, c.answer);
    }
}

// The default is counted from 1, so 2 means buttons[1]. Focus and default style must agree on it,
// and the other button must not carry the style.
TEST_F(AlertBoxTest, DefaultButtonHasTheFocus) {
    ShowAlert(app, MessageKind::Information, "x", 2, "&Abbruch|&OK");
    std::vector<FakeDialog::Control*> buttons = Buttons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->text, "&Abbruch");
    EXPECT_EQ(buttons[1]->text, "&OK");
    EXPECT_EQ(LastDialog().focusId, buttons[1]->desc.id);
    EXPECT_NE(buttons[1]->desc.style & StyleDefault, 0u);
    EXPECT_EQ(buttons[0]->desc.style & StyleDefault, 0u);
    // Out of range: the nearest button.
    ShowAlert(app, MessageKind::Information, "x", 7, "&Abbruch|&OK");
    // Buttons are fetched anew because the last dialog is now the second box.
    EXPECT_EQ(LastDialog().focusId, Buttons()[1]->desc.id);
}

TEST_F(AlertBoxTest, BoxFitsItsTextAndIsCentred) {
    // The fake measures 8 pixels a character: 60 characters are 480 pixels.
    std::string longLine(60, 'x');
    ShowAlert(app, MessageKind::Error, "kurz|" + longLine, 1, "&OK");
    FakeDialog& d = LastDialog();
    Rect box = d.tpl.rect;
    // The halves are taken as doubles and cut only at the end. A box 501 wide starts at 512 -
    // 250.5 = 261.5, cut to 261; whole-number halves would give 262.
    EXPECT_EQ(box.left, static_cast<int>(1024 / 2.0 - box.Width() / 2.0));
    EXPECT_EQ(box.top, static_cast<int>(768 / 2.0 - box.Height() / 2.0));
    std::vector<const FakeDialog::Control*> lines;
    for (const FakeDialog::Control& c : d.controls)
        if (c.desc.cls == ControlClass::Static) lines.push_back(&c);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->text, "kurz");
    EXPECT_EQ(lines[1]->text, longLine);
    EXPECT_GE(lines[1]->desc.rect.Width(), 480);
    EXPECT_LE(lines[1]->desc.rect.right, box.Width());
    EXPECT_LT(lines[0]->desc.rect.bottom, Buttons()[0]->desc.rect.top);
    EXPECT_LE(Buttons()[0]->desc.rect.bottom, box.Height());
    // The picture sits at the left of the text.
    const FakeDialog::Control* picture = nullptr;
    for (const FakeDialog::Control& c : d.controls)
        if (c.desc.cls == ControlClass::Picture) picture = &c;
    ASSERT_NE(picture, nullptr);
    EXPECT_LE(picture->desc.rect.right, lines[0]->desc.rect.left);
}

TEST_F(AlertBoxTest, EveryLineKeepsToOneRowAsWideAsItsText) {
    // The fake measures 8 pixels a character.
    const std::string texts[] = {
        "Ein Fehler ist beim Laden aufgetreten:|Zugriff auf Datei wurde verweigert!",
        std::string(70, 'w') + "|kurz",
        "kurz|mittellang|" + std::string(90, 'm'),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        ShowAlert(app, MessageKind::Error, text, 1, "&OK");
        FakeDialog& d = LastDialog();
        int shown = 0;
        for (const FakeDialog::Control& c : d.controls) {
            if (c.desc.cls != ControlClass::Static) continue;
            ++shown;
            EXPECT_NE(c.desc.style & StyleNoWrap, 0u) << c.text;
            EXPECT_GE(c.desc.rect.Width(), 8 * static_cast<int>(c.text.size())) << c.text;
            EXPECT_LE(c.desc.rect.right, d.tpl.rect.Width()) << c.text;
            EXPECT_GE(c.desc.rect.Height(), 16);
        }
        // Each "|" starts another row, so the text with two bars must show three.
        EXPECT_EQ(shown, static_cast<int>(std::count(text.begin(), text.end(), '|')) + 1);
    }
}

TEST_F(AlertBoxTest, IsRecordedAsAnAlert) {
    host.QueueClickCaption("&OK");
    // The literal is split after \xFC because a hex escape takes in every hex digit that follows,
    // and the "c" of "che" is one.
    ShowAlert(app, MessageKind::Information, "3 Pseudo-Umbr\xFC" "che|weil", 1, "&OK");
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    const ShownMessage& s = app.dialogs.shown[0];
    EXPECT_TRUE(s.alert);
    EXPECT_EQ(s.kind, 4);
    EXPECT_EQ(s.title, "VRK");
    EXPECT_EQ(s.lines, (std::vector<std::string>{"3 Pseudo-Umbr\xFC" "che", "weil"}));
    EXPECT_EQ(s.buttons, (std::vector<std::string>{"&OK"}));
    EXPECT_EQ(s.answer, 1);
    // The box must leave the main window enabled and focused, or the editor could not be used
    // after an alert.
    EXPECT_TRUE(host.IsEnabled(app.mainWnd));
    EXPECT_EQ(host.Focus(), app.mainWnd);
}

// An empty caption list still yields a button "&OK", which answers 1 like a first caption.
TEST_F(AlertBoxTest, NoCaptionsStillGiveAButtonToClose) {
    host.QueueClickCaption("&OK");
    EXPECT_EQ(ShowAlert(app, MessageKind::NoPicture, "x", 1, ""), 1);
}

}  // namespace
}  // namespace vrk
