/*
 * Checks the message dialog by scripting the user's actions before the dialog opens. Clicks,
 * cancels and inspection steps are queued on the fake host, then ShowMessage runs the dialog
 * through that queue and returns the answer. What was shown stays readable afterwards, as controls
 * in the host's last dialog and as a record in app.dialogs.shown. The order matters: anything
 * queued after ShowMessage has been called comes too late for that dialog, and an empty queue ends
 * it with Escape. Settings, flags and the random source live in the App and carry over from one
 * ShowMessage to the next within a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "app/fonts.h"
#include "app/message_dialog.h"
#include "tests/fake_host.h"

namespace vrk {
namespace {

class MessageDialogTest : public ::testing::Test {
protected:
    // The main window has to exist because ShowMessage hands the focus back to app.mainWnd when it
    // closes.
    MessageDialogTest() {
        WindowSpec desc;
        desc.mainWindow = true;
        desc.rect = Rect::At(30, 30, 964, 708);
        app.mainWnd = host.CreateWindow(desc, [](const Message&) { return 0; });
        // A path that does not exist makes the help button take its missing-file branch, which
        // leaves a text in the status line that a test can read.
        app.env.HelpFile = "/nonexistent/VRK.HLP";
    }
    // Needs at least one dialog shown before, since back() on an empty list is undefined. The
    // reference means the newest dialog, so fetch it again after another ShowMessage.
    FakeDialog& LastDialog() { return *host.dialogs.back().dialog; }
    // A missing id fails the test but still returns an empty control, so the remaining checks run
    // instead of dereferencing null. ASSERT_NE cannot be used here because it returns without a
    // value. For a control that is meant to be absent, call Find directly.
    const FakeDialog::Control& Ctl(int id) {
        const FakeDialog::Control* c = LastDialog().Find(id);
        EXPECT_NE(c, nullptr) << "no control " << id;
        static FakeDialog::Control none;
        return c ? *c : none;
    }
    // Captions of the four slots as the dialog shows them ("" when hidden).
    std::vector<std::string> SlotCaptions() {
        std::vector<std::string> out;
        for (int k = 0; k < 4; ++k) {
            // The four slot ids are consecutive, slot 1 being the leftmost.
            const FakeDialog::Control& c = Ctl(IdButtonSlot1 + k);
            out.push_back(c.visible ? c.text : "");
        }
        return out;
    }

    // The host must stay declared before the App: members are built in this order and destroyed in
    // reverse, so the host that App is given outlives it.
    FakeHost host;
    App app{host};
};

// The answer counts the visible buttons from the left, starting at 1. It is neither the slot
// number nor the place in the caption list once captions have been dropped.
struct SlotCase {
    std::string buttons;
    std::string click;  // caption to click
    int answer;
    std::vector<std::string> slots;
};

// Two captions land in slots 3 and 4, so clicking "&Ja" in "&Nein|&Ja" uses slot 4 but answers 2.
// Of five captions the first is dropped: "&B" moves to slot 1 and answers 1, "&E" answers 4.
// Blanks around a caption are trimmed before it is shown.
TEST_F(MessageDialogTest, ButtonsFillTheSlotsFromTheRight) {
    const SlotCase cases[] = {
        {"&Ende", "&Ende", 1, {"", "", "", "&Ende"}},
        {"&Nein|&Ja", "&Ja", 2, {"", "", "&Nein", "&Ja"}},
        {"&Nein|&Ja|&Sichern", "&Sichern", 3, {"", "&Nein", "&Ja", "&Sichern"}},
        {"&Nein|&Ja|&Sichern", "&Nein", 1, {"", "&Nein", "&Ja", "&Sichern"}},
        {" &Ja |  &Nein", "&Nein", 2, {"", "", "&Ja", "&Nein"}},
        {"&A|&B|&C|&D|&E", "&B", 1, {"&B", "&C", "&D", "&E"}},
        {"&A|&B|&C|&D|&E", "&E", 4, {"&B", "&C", "&D", "&E"}},
    };
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.buttons + " / " + c.click);
        host.QueueClickCaption(c.click);
        EXPECT_EQ(ShowMessage(app, MessageKind::Question, "Meldung", "Text", "", c.buttons), c.answer);
        EXPECT_EQ(SlotCaptions(), c.slots);
    }
}

TEST_F(MessageDialogTest, LayoutFollowsTheFixedTable) {
    host.QueueClickCaption("&OK");
    // The umlaut is written as a hex escape, which runs on through all following hex digits. It
    // ends correctly here because "p" is not one; before a letter from a to f the literal would
    // have to be split.
    ShowMessage(app, MessageKind::Warning, "Fehler", "eins|zwei", "&Hilfe|Fehler: Speicherplatz ersch\xF6pft", "&OK");
    FakeDialog& d = LastDialog();
    // 505 x 218, placed as if 505 x 210 were centred on the 1024 x 768 screen.
    EXPECT_EQ(d.tpl.rect, Rect::At(259, 279, 505, 218));
    EXPECT_EQ(d.tpl.font, DialogOwnFont());
    EXPECT_EQ(d.tpl.background, colours::LightGrey);
    EXPECT_EQ(Ctl(IdMessagePicture).desc.rect, Rect::At(5, 10, 48, 48));
    EXPECT_EQ(Ctl(IdPausePicture).desc.rect, Rect::At(5, 10, 48, 48));
    EXPECT_FALSE(Ctl(IdPausePicture).visible);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(Ctl(IdMessageLine1 + n - 1).desc.rect, Rect::At(60, 10 + 20 * (n - 1), 420, 20));
    EXPECT_EQ(Ctl(IdBottomLine).desc.rect, Rect::At(10, 170, 300, 20));
    EXPECT_EQ(Ctl(IdHelpButton).desc.rect, Rect::At(10, 130, 80, 32));
    // Slot 4 spans 400 to 490 and so ends 15 pixels inside the 505 wide dialog. It alone carries
    // the default style, and it gets the initial focus, which is why a lone button must sit there.
    for (int k = 1; k <= 4; ++k) {
        const FakeDialog::Control& slot = Ctl(IdButtonSlot1 + k - 1);
        EXPECT_EQ(slot.desc.rect, Rect::At(100 * k, 130, 90, 32));
        EXPECT_EQ(slot.desc.font, DialogFont());
        EXPECT_EQ((slot.desc.style & StyleDefault) != 0, k == 4);
    }
    EXPECT_EQ(Ctl(IdHelpButton).desc.font, DialogFont());
    EXPECT_EQ(d.focusId, IdButtonSlot1 + 3);
    EXPECT_EQ(Ctl(IdMessageLine1).desc.fg, colours::Blue);
    EXPECT_EQ(Ctl(IdBottomLine).desc.fg, colours::Black);
}

// A line needs its characters times 8 plus 4 pixels: 52 characters give 420, exactly the standard
// width, and 100 give 804. On a dialog of 984 pixels, (899 - 4) / 8 leaves 111 characters a row,
// so 200 characters take 2 rows and 500 take 5.
TEST_F(MessageDialogTest, ALongLineWidensTheDialogAndOneWiderThanTheScreenTakesMoreRows) {
    // The fake host measures 8 pixels a character on a 1024 x 768 screen.
    struct Case {
        std::string what;
        int chars;       // of line 3
        int width, height;
        int line3Rows;
    };
    const Case cases[] = {
        {"fits", 52, 505, 218, 1},
        // 100 characters: 804 pixels of text beside the picture.
        {"wider", 100, 60 + 804 + 25, 218, 1},
        // At most 984 wide: 899 pixels of text hold 111 characters a row.
        {"beyond the screen", 200, 984, 238, 2},
        {"much beyond", 500, 984, 298, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.QueueClickCaption("&Ja");
        ShowMessage(app, MessageKind::Information, "Meldung", "eins|zwei|" + std::string(c.chars, 'x') + "|vier|f\xFCnf", "&Hilfe|x",
                    "&Ja|&Nein");
        const FakeDialog& d = LastDialog();
        EXPECT_EQ(d.tpl.rect.Width(), c.width);
        EXPECT_EQ(d.tpl.rect.Height(), c.height);
        EXPECT_EQ(d.tpl.rect.left, (1024 - c.width) / 2);
        const int extra = 20 * (c.line3Rows - 1);
        // 85 is the 60 pixels left of the text plus 25 to its right; the standard 505 gives 420.
        const int textWidth = c.width - 85;
        EXPECT_EQ(Ctl(IdMessageLine1 + 1).desc.rect, Rect::At(60, 30, textWidth, 20));
        EXPECT_EQ(Ctl(IdMessageLine1 + 2).desc.rect, Rect::At(60, 50, textWidth, 20 * c.line3Rows));
        EXPECT_EQ(Ctl(IdMessageLine1 + 3).desc.rect, Rect::At(60, 70 + extra, textWidth, 20));
        EXPECT_EQ(Ctl(IdMessageLine1 + 4).desc.rect, Rect::At(60, 90 + extra, textWidth, 20));
        // The wrap style is set in the one-row case as well, so it does not tell whether a line
        // really wrapped.
        EXPECT_NE(Ctl(IdMessageLine1 + 2).desc.style & StyleWrapAnywhere, 0u);
        // The buttons stay below the text and at the right edge; help at the left.
        EXPECT_EQ(Ctl(IdHelpButton).desc.rect, Rect::At(10, 130 + extra, 80, 32));
        // 105 is the button's width of 90 plus a margin of 15, which gives the usual 400 in a
        // dialog 505 wide.
        EXPECT_EQ(Ctl(IdButtonSlot1 + 3).desc.rect, Rect::At(c.width - 105, 130 + extra, 90, 32));
        EXPECT_EQ(Ctl(IdBottomLine).desc.rect, Rect::At(10, 170 + extra, 300, 20));
    }
}

// The sixth line sits under the buttons, so its second row makes the dialog 20 taller without
// moving them: they stay at 130. The top again comes from the height less 8, (768 - 230) / 2 =
// 269.
TEST_F(MessageDialogTest, ALongSixthLineWidensAndWrapsBelowTheButtons) {
    host.QueueClickCaption("&OK");
    ShowMessage(app, MessageKind::Information, "Meldung", "1|2|3|4|5|" + std::string(200, 'y'), "", "&OK");
    const FakeDialog& d = LastDialog();
    // 964 pixels of the dialog's 984 hold 120 characters a row.
    EXPECT_EQ(d.tpl.rect, Rect::At(20, 269, 984, 238));
    EXPECT_EQ(Ctl(IdBottomLine).desc.rect, Rect::At(10, 170, 964, 40));
    EXPECT_EQ(Ctl(IdButtonSlot1 + 3).desc.rect, Rect::At(879, 130, 90, 32));
}

// An empty title becomes the general one in the current language. In English, known German titles
// are translated and an unknown one such as "Datei laden" passes through unchanged. No click is
// queued, so Escape closes these dialogs.
TEST_F(MessageDialogTest, TitleGetsThePrefixAndTheEnglishName) {
    struct Case {
        bool german;
        std::string title, shown;
    } cases[] = {
        {true, "", "VRK 0.9724: Meldung"},
        {false, "", "VRK 0.9724: Message"},
        {true, "Warnung", "VRK 0.9724: Warnung"},
        {false, "Warnung", "VRK 0.9724: Warning"},
        {false, "Fehler", "VRK 0.9724: Error"},
        {false, "Datei laden", "VRK 0.9724: Datei laden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        app.settings.GermanUi = c.german;
        ShowMessage(app, MessageKind::NoPicture, c.title, "x", "", "&OK");
        EXPECT_EQ(LastDialog().tpl.title, c.shown);
        EXPECT_EQ(app.dialogs.shown.back().title, c.shown);
    }
}

// Translation goes caption by caption, after which the slots fill from the right as usual; "&OK"
// is the same in both languages.
TEST_F(MessageDialogTest, EnglishCaptionsAreTranslated) {
    app.settings.GermanUi = false;
    ShowMessage(app, MessageKind::Question, "Warnung", "x", "&Hilfe|Warnung: Programmende",
                "&Ja|&Nein|&Abbruch|&Sichern");
    EXPECT_EQ(SlotCaptions(), (std::vector<std::string>{"&Yes", "&No", "&Cancel", "&Save"}));
    EXPECT_EQ(Ctl(IdHelpButton).text, "&Help");
    ShowMessage(app, MessageKind::Question, "Warnung", "x", "", "&Weiter|&OK|&Nein");
    EXPECT_EQ(SlotCaptions(), (std::vector<std::string>{"", "&Cont", "&OK", "&No"}));

    // The switch takes effect with the next dialog on the same App, and German captions then
    // appear as passed. The help text here has no topic after a bar, which still shows the button.
    app.settings.GermanUi = true;
    ShowMessage(app, MessageKind::Question, "Warnung", "x", "&Hilfe", "&Ja|&Nein");
    EXPECT_EQ(SlotCaptions(), (std::vector<std::string>{"", "", "&Ja", "&Nein"}));
    EXPECT_EQ(Ctl(IdHelpButton).text, "&Hilfe");
}

// The part before the bar is the caption, trimmed like the others. The NoHelp flag hides the
// button even when a caption is given.
TEST_F(MessageDialogTest, HelpButtonShownOnlyWithACaptionAndWithoutNoHelp) {
    struct Case {
        std::string help;
        bool noHelp;
        std::string caption;  // "" = hidden
    } cases[] = {
        {"", false, ""},
        {"&Hilfe|Warnung: Programmende", false, "&Hilfe"},
        {" &Hilfe | Warnung: Programmende", false, "&Hilfe"},
        {"&Hilfe", false, "&Hilfe"},
        {"&Hilfe|Warnung: Programmende", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.help);
        app.flags.NoHelp = c.noHelp;
        ShowMessage(app, MessageKind::Warning, "Warnung", "x", c.help, "&OK");
        EXPECT_EQ(Ctl(IdHelpButton).visible, !c.caption.empty());
        if (!c.caption.empty()) {
            EXPECT_EQ(Ctl(IdHelpButton).text, c.caption);
        }
        // The record holds what was visible: with NoHelp set its caption is empty although one was
        // passed in.
        EXPECT_EQ(app.dialogs.shown.back().helpCaption, c.caption);
    }
}

TEST_F(MessageDialogTest, HelpButtonShowsHelpAndTheDialogStays) {
    host.QueueClick(IdHelpButton);
    // This step runs inside ShowMessage, between the two clicks, and so catches the moment when
    // help has been handled and the dialog must still be open.
    host.QueueStep([](FakeDialog& d, const std::function<void(const DialogEvent&)>&) {
        EXPECT_FALSE(d.ended);
    });
    host.QueueClickCaption("&Ja");
    EXPECT_EQ(ShowMessage(app, MessageKind::Question, "Meldung", "x", "&Hilfe|Warnung: Programmende", "&Nein|&Ja"), 2);
    // No help file here: the missing file is reported in the status line.
    EXPECT_EQ(app.status.MessageText, "*** Die Hilfedatei ist nicht vorhanden! ***");
    EXPECT_EQ(host.beeps, 10);
}

// A seventh line is dropped without notice. The sixth goes to the bottom line under the buttons,
// not beneath the fifth, and the record keeps the same six trimmed texts.
TEST_F(MessageDialogTest, TextKeepsAtMostSixTrimmedLines) {
    ShowMessage(app, MessageKind::Information, "Meldung", " eins |zwei|drei|vier|f\xFCnf|sechs|sieben", "", "&OK");
    EXPECT_EQ(Ctl(IdMessageLine1).text, "eins");
    EXPECT_EQ(Ctl(IdMessageLine1 + 4).text, "f\xFCnf");
    EXPECT_EQ(Ctl(IdBottomLine).text, "sechs");
    EXPECT_EQ(app.dialogs.shown.back().lines,
              (std::vector<std::string>{"eins", "zwei", "drei", "vier", "f\xFCnf", "sechs"}));

    // Lines without text keep their controls, with empty contents; Ctl would fail if they were
    // left out.
    ShowMessage(app, MessageKind::Information, "Meldung", "nur eine", "", "&OK");
    EXPECT_EQ(Ctl(IdMessageLine1).text, "nur eine");
    EXPECT_EQ(Ctl(IdMessageLine1 + 1).text, "");
    EXPECT_EQ(Ctl(IdBottomLine).text, "");
}

// With several buttons Escape gives a negative answer, so callers must not take the result as a
// button number unchecked. With a single button it counts as pressing that one and gives 1,
// whatever the caption says.
TEST_F(MessageDialogTest, EscapeAnswersNoButtonUnlessThereIsOnlyOne) {
    host.QueueCancel();
    EXPECT_LT(ShowMessage(app, MessageKind::Question, "Meldung", "x", "", "&Ja|&Nein"), 0);
    host.QueueCancel();
    EXPECT_LT(ShowMessage(app, MessageKind::Question, "Meldung", "x", "", "&Nein|&Ja|&Sichern"), 0);
    host.QueueCancel();
    EXPECT_EQ(ShowMessage(app, MessageKind::Warning, "Fehler", "x", "", "&OK"), 1);
    // Nothing scripted: the fake presses Escape.
    EXPECT_EQ(ShowMessage(app, MessageKind::Warning, "Fehler", "x", "", "&Abbruch"), 1);
}

TEST_F(MessageDialogTest, EnterPressesTheDefaultButton) {
    // Enter arrives as IdOk, not as the id of a slot. It has to be mapped to the default button in
    // slot 4, which is the second visible one here.
    host.QueueClick(IdOk);
    EXPECT_EQ(ShowMessage(app, MessageKind::Question, "Meldung", "x", "", "&Nein|&Ja"), 2);
}

TEST_F(MessageDialogTest, MainWindowIsEnabledAndFocusedAfterwards) {
    // Clearing the focus first proves that ShowMessage sets it, rather than finding it already on
    // the main window.
    host.focus = 0;
    ShowMessage(app, MessageKind::Warning, "Fehler", "x", "", "&OK");
    EXPECT_TRUE(host.IsEnabled(app.mainWnd));
    EXPECT_EQ(host.Focus(), app.mainWnd);
    EXPECT_EQ(host.pointer, PointerShape::Arrow);

    // Opened from another dialog: the main window stays disabled.
    host.EnableWindow(app.mainWnd, false);
    host.focus = 0;
    ShowMessage(app, MessageKind::Warning, "Fehler", "x", "", "&OK");
    EXPECT_FALSE(host.IsEnabled(app.mainWnd));
    EXPECT_EQ(host.Focus(), 0);
}

TEST_F(MessageDialogTest, EveryDialogIsRecorded) {
    host.QueueClickCaption("&Ja");
    ShowMessage(app, MessageKind::Question, "Warnung", "VRK 0.9724:|Wirklich?", "&Hilfe|Warnung: Programmende",
                "&Nein|&Ja|&Sichern");
    // Stops the test here if nothing was recorded, because the next line indexes the first entry.
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    const ShownMessage& s = app.dialogs.shown[0];
    EXPECT_FALSE(s.alert);
    // The record keeps the kind as a plain number, so reordering MessageKind would change what is
    // stored.
    EXPECT_EQ(s.kind, 2);
    EXPECT_EQ(s.title, "VRK 0.9724: Warnung");
    EXPECT_EQ(s.lines, (std::vector<std::string>{"VRK 0.9724:", "Wirklich?"}));
    EXPECT_EQ(s.helpCaption, "&Hilfe");
    EXPECT_EQ(s.buttons, (std::vector<std::string>{"&Nein", "&Ja", "&Sichern"}));
    EXPECT_EQ(s.answer, 2);
}

// The picture click starts a pause in which the remark replaces the sixth line, the pictures swap
// and clicks have no effect. The timer event ends it and puts everything back, after which "&Ja"
// answers normally.
TEST_F(MessageDialogTest, PictureClickRestsThePictureForThreeSeconds) {
    app.dialogs.Random = [] { return 0.25; };  // remark 3
    host.QueueClick(IdMessagePicture);
    host.QueueStep([&](FakeDialog& d, const std::function<void(const DialogEvent&)>&) {
        EXPECT_EQ(d.timers[MessageTimerId], 3000);
        EXPECT_EQ(d.GetText(IdBottomLine), "Pause f\xFCr 3 Sekunden.");
        EXPECT_FALSE(d.IsVisible(IdMessagePicture));
        EXPECT_TRUE(d.IsVisible(IdPausePicture));
        EXPECT_EQ(host.pointer, PointerShape::Hourglass);
    });
    host.QueueClickCaption("&Ja");           // ignored while resting
    host.QueueClick(IdMessagePicture);       // ignored too
    // The test sends the timer event itself, so no real three seconds pass. Before that it checks
    // that the "&Ja" queued during the pause did not end the dialog.
    host.QueueStep([&](FakeDialog& d, const std::function<void(const DialogEvent&)>& deliver) {
        EXPECT_FALSE(d.ended);
        DialogEvent tick;
        tick.kind = DialogEventKind::Timer;
        tick.id = MessageTimerId;
        deliver(tick);
        EXPECT_EQ(d.timers.count(MessageTimerId), 0u);
        EXPECT_EQ(d.GetText(IdBottomLine), "sechs");  // the sixth line is back
        EXPECT_TRUE(d.IsVisible(IdMessagePicture));
        EXPECT_FALSE(d.IsVisible(IdPausePicture));
        // The end of the pause brings back the text pointer while the dialog is still open; the
        // arrow checked at the end is what ShowMessage leaves on return.
        EXPECT_EQ(host.pointer, PointerShape::IBeam);
    });
    host.QueueClickCaption("&Ja");
    EXPECT_EQ(ShowMessage(app, MessageKind::Warning, "Warnung", "1|2|3|4|5|sechs", "", "&Nein|&Ja"), 2);
    EXPECT_EQ(host.pointer, PointerShape::Arrow);
}

// The number, from 0 up to but not including 1, picks one of nine remarks as the whole part of
// nine times its value: 0.12 gives 1.08 and so the second, 0.9999 gives 8.99 and so the last. A
// new remark shifts these borders.
TEST_F(MessageDialogTest, PauseRemarkIsPickedByTheRandomNumber) {
    struct Case {
        double number;
        std::string remark;
    } cases[] = {
        {0.0, "Hallo Du da!"},
        {0.12, "Tach auch. Es ist 12:34:56 Uhr."},
        {0.25, "Pause f\xFCr 3 Sekunden."},
        {0.34, "Finga wech sonst Finga wech!"},
        {0.5, "Na, sch\xF6n rumgespielt?"},
        {0.6, "La\xDF die Ikonen in Frieden!"},
        {0.7, "Wech mit die Maus!"},
        {0.8, "Sonst nix zu tun oder wat?"},
        {0.9999, "Ein Mann ohne Beine hat Erdn\xFCsse..."},
    };
    // Fixes the clock, since the second remark contains the current time.
    host.now = DateTime{2026, 12, 24, 12, 34, 56, 4};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remark);
        // The number is copied into the function because app.dialogs.Random keeps it beyond this
        // turn of the loop, when the case variable is gone.
        app.dialogs.Random = [n = c.number] { return n; };
        std::string seen;
        host.QueueClick(IdMessagePicture);
        host.QueueStep([&](FakeDialog& d, const std::function<void(const DialogEvent&)>&) {
            seen = d.GetText(IdBottomLine);
        });
        ShowMessage(app, MessageKind::Error, "Fehler", "x", "", "&OK");
        EXPECT_EQ(seen, c.remark);
    }
}

// The program icon has a picture control without the clickable style, so the queued click starts
// no timer. With NoPicture the control is not created at all.
TEST_F(MessageDialogTest, ProgramIconAndNoPictureDoNotRest) {
    host.QueueClick(IdMessagePicture);
    host.QueueStep([](FakeDialog& d, const std::function<void(const DialogEvent&)>&) {
        EXPECT_TRUE(d.timers.empty());
        EXPECT_TRUE(d.IsVisible(IdMessagePicture));
    });
    ShowMessage(app, MessageKind::ProgramIcon, "Meldung", "x", "", "&OK");
    EXPECT_EQ(Ctl(IdMessagePicture).desc.style & StyleClickable, 0u);

    ShowMessage(app, MessageKind::NoPicture, "Meldung", "x", "", "&OK");
    EXPECT_EQ(LastDialog().Find(IdMessagePicture), nullptr);
}

// One event object serves both deliveries, with the id choosing what is drawn and the canvas
// recording it. The pause picture can be drawn this way without a pause having started.
TEST_F(MessageDialogTest, PicturesAreDrawnForTheirKind) {
    RecordingCanvas question, pause;
    host.QueueStep([&](FakeDialog&, const std::function<void(const DialogEvent&)>& deliver) {
        DialogEvent e;
        e.kind = DialogEventKind::DrawItem;
        e.id = IdMessagePicture;
        e.canvas = &question;
        deliver(e);
        e.id = IdPausePicture;
        e.canvas = &pause;
        deliver(e);
    });
    ShowMessage(app, MessageKind::Question, "Meldung", "x", "", "&OK");
    ASSERT_EQ(question.texts.size(), 1u);
    EXPECT_EQ(question.texts[0].text, "?");
    // The pause picture: grey ground, then dark blue dots.
    ASSERT_GT(pause.fills.size(), 100u);
    EXPECT_EQ(pause.fills[1].second, (Colour{0, 0, 128}));
}

}  // namespace
}  // namespace vrk
