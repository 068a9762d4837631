/*
 * Drives the toolbar's quick info on a fake host: the pointer is put over a control, a tick runs
 * the periodic check, and the test then reads the message field and the small box under the
 * toolbar. The check acts on a change of control, not on the pointer's mere presence, so many
 * tests depend on what an earlier tick has already seen. Keys, mouse moves, dialogs and menus hide
 * the box without waiting for a tick, while showing it takes one.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/fonts.h"
#include "app/message_dialog.h"
#include "tests/toolbar_fixture.h"

namespace vrk {
namespace {

class QuickInfoTest : public ToolbarFixture {};

TEST_F(QuickInfoTest, RestingOnTheButtonShowsItsCaptionInTheFieldAndTheBox) {
    PointerOver(804);
    Tick();
    EXPECT_EQ(MessageField(), "  Aktuellen Text Drucken");
    EXPECT_TRUE(BoxShown());
    EXPECT_TRUE(app.status.QuickInfoShown);
    EXPECT_EQ(BoxRect(), Rect::At(80, 30, 200, 20));
    // Above its siblings, the line-width marker among them.
    EXPECT_EQ(host.Find(app.status.QuickInfoWnd)->raised, 1);
}

TEST_F(QuickInfoTest, EachControlGetsItsTextAndItsPlace) {
    struct Case {
        int id;
        std::string field;
        int boxX;
    };
    // The buttons' boxes stand 25 pixels apart starting at 5, so 807 gives 5 + 6 * 25 = 155 and
    // 816 gives 5 + 15 * 25 = 380.
    const Case cases[] = {
        {801, "  Neuen Text anlegen", 5},
        {807, "  Block vom Clipboard Einf\xFCgen (^P)", 155},
        {816, "  Ende von VRK (Alt-F4)", 380},
        // The lists have texts of their own, with one blank.
        {ClipbookList, " Clipbooks zur Auswahl", 405},
        {ClipbookEntryList, " Text im Clipbook zur Auswahl", 430},
    };
    // The cases share one window, so each control is entered straight from the one before, without
    // a tick over empty toolbar between them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        PointerOver(c.id);
        Tick();
        EXPECT_EQ(MessageField(), c.field);
        EXPECT_EQ(BoxRect(), Rect::At(c.boxX, 30, 200, 20));
        EXPECT_TRUE(BoxShown());
    }
}

TEST_F(QuickInfoTest, LeavingTheButtonsClearsTheFieldAndHidesTheBoxAtTheNextTick) {
    PointerOver(804);
    Tick();
    PointerAtToolbar(96, 10);  // between the print and the cut button: the toolbar itself
    EXPECT_TRUE(BoxShown());
    Tick();
    EXPECT_EQ(MessageField(), "");
    EXPECT_FALSE(BoxShown());
    EXPECT_FALSE(app.status.QuickInfoShown);
    // Nothing changes while the pointer stays away.
    SetStatusText(app, "Noch 1 Minute bis AUTOSAVE");
    // Still off the buttons, so this check sees no change and must leave a text that another part
    // of the program has set.
    Tick();
    EXPECT_EQ(MessageField(), "Noch 1 Minute bis AUTOSAVE");
}

TEST_F(QuickInfoTest, MovingBetweenButtonsWithinASecondShowsOnlyTheLast) {
    PointerOver(801);
    PointerOver(802);
    Tick();
    EXPECT_EQ(MessageField(), "  Bestehenden Text Laden (F3)");
    EXPECT_EQ(BoxRect(), Rect::At(30, 30, 200, 20));
    // Raised once although two buttons were touched: the first was never seen by a check.
    EXPECT_EQ(host.Find(app.status.QuickInfoWnd)->raised, 1);
}

TEST_F(QuickInfoTest, TypingHidesTheBoxAndItStaysHiddenOnTheSameButton) {
    PointerOver(804);
    Tick();
    ASSERT_TRUE(BoxShown());
    Send(MsgKind::Char, 'a');
    EXPECT_FALSE(BoxShown());
    EXPECT_FALSE(app.status.QuickInfoShown);
    // The pointer has not moved, so the check finds the same button as before and does not bring
    // the box back. The field keeps its caption all the while.
    Tick();
    EXPECT_FALSE(BoxShown());
    EXPECT_EQ(MessageField(), "  Aktuellen Text Drucken");
    // On another button it comes back.
    PointerOver(805);
    Tick();
    EXPECT_TRUE(BoxShown());
}

// A dialog or a menu that opens hides the box, and the check shows none
// while it is open, even over another button.
TEST_F(QuickInfoTest, ADialogOrAMenuThatOpensHidesTheBoxUntilItCloses) {
    PointerOver(804);
    Tick();
    ASSERT_TRUE(BoxShown());
    bool shownInDialog = true;
    // Runs while ShowMessage is still open, and is queued before the click that closes it. The box
    // is read once on entry and again after a tick over another button, and the flag stays true if
    // it was visible either time.
    host.QueueStep([&](FakeDialog&, const std::function<void(const DialogEvent&)>&) {
        shownInDialog = BoxShown();
        PointerOver(805);
        Tick();
        shownInDialog = shownInDialog || BoxShown();
    });
    host.QueueClick(IdOk);
    ShowMessage(app, MessageKind::Information, "Meldung", "Hallo", "", "&OK");
    EXPECT_FALSE(shownInDialog);
    // The button entered during the dialog gets its box only now, at the first check after
    // closing.
    Tick();
    EXPECT_TRUE(BoxShown());  // on 805 now, with the dialog gone
    EXPECT_EQ(MessageField(), "  Aktuellen Block Ausschneiden (^X)");

    Message select;
    select.kind = MsgKind::MenuSelect;
    select.wParam = 101;
    host.Send(app.mainWnd, select);
    EXPECT_FALSE(BoxShown());
    PointerOver(806);
    Tick();
    EXPECT_FALSE(BoxShown());
    // The same message, now marked as the menu's closing, lifts the block; the box still needs the
    // next tick.
    select.menuClosed = true;
    select.flags = 0xFFFF;
    host.Send(app.mainWnd, select);
    Tick();
    EXPECT_TRUE(BoxShown());
}

TEST_F(QuickInfoTest, KeysAndMouseMovesOverTheTextHideTheBoxToo) {
    for (MsgKind kind : {MsgKind::KeyDown, MsgKind::MouseMove}) {
        // Each pass takes another button, because a box hidden by input stays hidden while the
        // pointer rests on the same one.
        PointerOver(kind == MsgKind::KeyDown ? 801 : 802);
        Tick();
        ASSERT_TRUE(BoxShown());
        Send(kind, kind == MsgKind::KeyDown ? vk::Right : 0);
        EXPECT_FALSE(BoxShown());
    }
}

TEST_F(QuickInfoTest, HiddenButtonGetsNoQuickInfo) {
    ShowToolbarButton(app, 804, false);
    PointerOver(804);
    Tick();
    // The first check counts as a change: the welcome text goes.
    EXPECT_EQ(MessageField(), "");
    EXPECT_FALSE(BoxShown());
    // Never raised at all, so the box did not appear even briefly.
    EXPECT_EQ(host.Find(app.status.QuickInfoWnd)->raised, 0);
}

TEST_F(QuickInfoTest, FirstCheckAwayFromTheToolbarClearsTheWelcome) {
    EXPECT_EQ(MessageField(), "  Willkommen!");
    host.pointerPos = host.ClientToScreen(app.mainWnd, {300, 200});
    Tick();
    EXPECT_EQ(MessageField(), "");
    // The same words set again after the first check survive the next one, which shows that the
    // clearing hangs on the change and not on the text.
    SetStatusText(app, "  Willkommen!");
    Tick();
    EXPECT_EQ(MessageField(), "  Willkommen!");
}

TEST_F(QuickInfoTest, BoxPaintsTheMessageFieldCentredInBlack) {
    PointerOver(804);
    Tick();
    RecordingCanvas canvas;
    Message paint;
    paint.kind = MsgKind::Paint;
    paint.canvas = &canvas;
    host.Send(app.status.QuickInfoWnd, paint);
    ASSERT_EQ(canvas.texts.size(), 1u);
    const RecordingCanvas::TextRun& run = canvas.texts[0];
    EXPECT_EQ(run.text, "  Aktuellen Text Drucken");
    EXPECT_EQ(run.fg, colours::Black);
    EXPECT_EQ(canvas.font_, SmallFont());
    // The client area inside the border is 198 x 18; the fake measures 8 x 16.
    EXPECT_EQ(run.x, (198 - 24 * 8) / 2);
    EXPECT_EQ(run.y, (18 - 16) / 2);
}

}  // namespace
}  // namespace vrk
