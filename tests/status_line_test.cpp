/*
 * Checks the status line at the foot of the main window: its layout, its clock, its message and
 * position fields, and its place after a resize. Most tests start from the windows the fixture has
 * built, cause one event, such as a timer tick, a menu message or a resize, and read the result
 * from the fake host's controls. The language test builds its own app, because the language has to
 * be set before the windows exist.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/fonts.h"
#include "tests/toolbar_fixture.h"
#include "text/caret.h"
#include "text/text_store.h"

namespace vrk {
namespace {

class StatusLineTest : public ToolbarFixture {
protected:
    const FakeControls::Control& Control(int id) {
        const FakeControls::Control* c = host.ControlsOf(app.status.StatusWnd)->Find(id);
        EXPECT_NE(c, nullptr) << id;
        return *c;
    }
};

TEST_F(StatusLineTest, FieldsAreRedOnGreyWithWhiteLinesBesideAndUnder) {
    struct Case {
        int id;
        Rect rect;
        bool field;  // a text field (else a white line)
        std::string text;
    };
    // Each field has a white line one pixel wide on its right edge and another on its bottom edge.
    // For the first, 5 + 250 - 1 = 254 and 1 + 17 - 1 = 17. The bottom line is one pixel shorter
    // than the field, 249, so the two meet in the corner without overlapping.
    const Case cases[] = {
        {901, Rect::At(5, 1, 250, 17), true, "  Willkommen!"},
        {902, Rect::At(254, 1, 1, 17), false, ""},
        {903, Rect::At(5, 17, 249, 1), false, ""},
        {904, Rect::At(260, 1, 180, 17), true, "1 1 (1) #000 $00 [0/0]"},
        {905, Rect::At(439, 1, 1, 17), false, ""},
        {906, Rect::At(260, 17, 179, 1), false, ""},
        {907, Rect::At(445, 1, 100, 17), true, "24.12 / 18:05"},
        {908, Rect::At(544, 1, 1, 17), false, ""},
        {909, Rect::At(445, 17, 99, 1), false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const FakeControls::Control& k = Control(c.id);
        EXPECT_EQ(k.desc.rect, c.rect);
        EXPECT_EQ(k.text, c.text);
        EXPECT_TRUE(k.desc.hasColours);
        if (c.field) {
            EXPECT_EQ(k.desc.fg, colours::Red);
            EXPECT_EQ(k.desc.bg, colours::LightGrey);
            EXPECT_TRUE(k.desc.style & StyleBorder);
            EXPECT_EQ(k.desc.font, SmallFont());
            // The message stays left-aligned; position and clock are centred.
            EXPECT_EQ((k.desc.style & StyleCentre) != 0, c.id != StatusTextField);
        } else {
            EXPECT_EQ(k.desc.bg, colours::White);
        }
    }
    const FakeHost::Window* line = host.Find(app.status.StatusWnd);
    EXPECT_EQ(line->desc.background, colours::LightGrey);
    EXPECT_TRUE(line->desc.border);
    EXPECT_EQ(line->desc.parent, app.mainWnd);
}

TEST_F(StatusLineTest, ClockChangesOnlyOnItsOwnMinuteTimer) {
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    // The interval is in milliseconds, one minute.
    EXPECT_EQ((host.timers[{app.status.StatusWnd, ClockTimerId}]), 60000);
    // The host's time moves on first, so a field that still shows the old time proves that the
    // toolbar's tick leaves the clock alone.
    host.now = {2027, 1, 2, 0, 7, 59, 6};
    Tick();  // the toolbar's second goes by
    EXPECT_EQ(Field(ClockField), "24.12 / 18:05");
    ASSERT_TRUE(host.Tick(ClockTimerId));
    EXPECT_EQ(Field(ClockField), "02.01 / 00:07");
}

TEST(ClockTextTest, DayMonthHoursMinutesInTwoDigitsEach) {
    struct Case {
        // Year, month, day, hour, minute, second and weekday, 4 being Thursday. Seconds are
        // dropped, not rounded: 23:59:59 shows as 23:59.
        DateTime now;
        const char* text;
    };
    const Case cases[] = {
        {{2026, 12, 24, 18, 5, 0, 4}, "24.12 / 18:05"},
        {{2027, 1, 2, 0, 0, 0, 6}, "02.01 / 00:00"},
        {{2028, 9, 30, 23, 59, 59, 6}, "30.09 / 23:59"},
    };
    for (const Case& c : cases) EXPECT_EQ(ClockText(c.now), c.text);
}

TEST_F(StatusLineTest, MessageAndPositionGoToTheirFields) {
    SetStatusText(app, "Noch 1 Minute bis AUTOSAVE");
    EXPECT_EQ(MessageField(), "Noch 1 Minute bis AUTOSAVE");
    EXPECT_EQ(app.status.MessageText, "Noch 1 Minute bis AUTOSAVE");
    SetStatusText(app, "");
    EXPECT_EQ(MessageField(), "");
    SetLine(app.text, 1, "abc");
    // Setting the column does not redraw the field; UpdateCaret does. The character under the
    // cursor is shown in decimal and hex: column 2 of "abc" is b, #098 and $62.
    app.text.CursorScreenCol = 2;
    UpdateCaret(app);
    EXPECT_EQ(Field(PositionField), "2 1 (1) #098 $62 [3/3]");
}

TEST_F(StatusLineTest, MainWindowPlacesTheStatusLineAndTheMarkerOnResize) {
    struct Case {
        int w, h;
    };
    for (const Case& c : {Case{640, 480}, Case{800, 300}, Case{320, 240}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // The width is set before the resize, which then places the marker for it. Its x is 160 +
        // 16 + 4 = 180 whatever the window's size; only its height follows the window, 480 - 44 =
        // 436.
        app.text.LineWidth = 20;
        Resize(c.w, c.h);
        // The line reaches two pixels past the window on each side and five below it: at 640 by
        // 480 it starts at -2, 460 and measures 644 by 25.
        EXPECT_EQ(host.Find(app.status.StatusWnd)->desc.rect, Rect::At(-2, c.h - 20, c.w + 4, 25));
        // The marker after column 20 of the 8-pixel cells.
        EXPECT_EQ(host.ControlsOf(app.mainWnd)->Find(LineWidthMarker)->desc.rect,
                  Rect::At(20 * 8 + 2 * 8 + 4, 25, 3, c.h - 44));
    }
    const FakeControls::Control* marker = host.ControlsOf(app.mainWnd)->Find(LineWidthMarker);
    EXPECT_EQ(marker->desc.bg, colours::Black);
}

TEST_F(StatusLineTest, MenuSelectShowsTheItemsHelpAndClosingClearsIt) {
    Message select;
    select.kind = MsgKind::MenuSelect;
    select.wParam = 101;
    host.Send(app.mainWnd, select);
    EXPECT_EQ(MessageField(), "  Legt eine neue Datei an");
    // An id without help text still gets the two leading blanks; only closing the menu empties the
    // field.
    select.wParam = 0;  // a pop-up's title
    host.Send(app.mainWnd, select);
    EXPECT_EQ(MessageField(), "  ");
    select.menuClosed = true;
    // Windows reports a closed menu with all flag bits set.
    select.flags = 0xFFFF;
    host.Send(app.mainWnd, select);
    EXPECT_EQ(MessageField(), "");
}

TEST(StatusLineLanguageTest, TheWelcomeAndTheToolbarTextsStayGermanInEnglish) {
    FakeHost host;
    App app(host);
    app.settings.GermanUi = false;
    WindowSpec win;
    win.mainWindow = true;
    win.rect = Rect::At(30, 30, 640, 480);
    app.mainWnd = host.CreateWindow(win, nullptr);
    CreateToolbar(app);
    CreateQuickInfo(app);
    CreateStatusLine(app);
    Controls& fields = host.WindowControls(app.status.StatusWnd);
    EXPECT_EQ(fields.GetText(StatusTextField), "  Willkommen!");
    // The first entry is spelled out as a pair so that the list's element type can be deduced; the
    // second is converted to it.
    for (auto [id, text] : {std::pair{804, "  Aktuellen Text Drucken"}, {ClipbookList, " Clipbooks zur Auswahl"}}) {
        const Rect r = host.ControlsOf(app.status.ToolbarWnd)->Find(id)->desc.rect;
        // The hint goes by the pointer's place on the screen, so a point three pixels inside the
        // control is converted from toolbar coordinates. The timer's tick then looks up the
        // control there and writes its text to the status line.
        host.pointerPos = host.ClientToScreen(app.status.ToolbarWnd, {r.left + 3, r.top + 3});
        ASSERT_TRUE(host.Tick(QuickInfoTimerId));
        EXPECT_EQ(fields.GetText(StatusTextField), text);
    }
}

}  // namespace
}  // namespace vrk
