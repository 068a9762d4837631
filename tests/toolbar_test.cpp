/*
 * Checks the toolbar at three levels: the pixels of a single button, the table that ties buttons
 * to menu commands, and the toolbar window as it lives on the fake host. The drawing and table
 * tests call the functions directly and need no window. The window tests start from a fixture that
 * has already run the start-up calls, so the controls and timers exist when a test begins, and
 * they read the outcome back from what the host has recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/fonts.h"
#include "app/menu_table.h"
#include "app/toolbar_pictures.h"
#include "tests/pixel_canvas.h"
#include "tests/toolbar_fixture.h"

namespace vrk {
namespace {

const PixelCanvas::ColourKey Key = {{'.', colours::LightGrey}, {'k', colours::Black}, {'w', colours::White}};

// The canvas starts out magenta, a colour that Key does not list, so a pixel the drawing leaves
// untouched keeps a colour that no expected picture contains.
std::vector<std::string> DrawnButton(int id, bool pressed, const PixelCanvas::ColourKey& key = Key) {
    PixelCanvas canvas(ToolbarButtonWidth, ToolbarButtonHeight, colours::Magenta);
    DrawToolbarButton(canvas, id, pressed);
    return canvas.Rows(key);
}

TEST(ToolbarButtonDrawing, RaisedAndPressedFrameWithThePictureMoved) {
    // The blank sheet: light grey in a black frame, white along the top
    // and left; pressed, white along the bottom and right and the picture
    // one pixel right and down.
    const std::vector<std::string> up = {
        "wwwwwwwwwwwwwwwwwwwwww",
        "w....................k",
        "w....................k",
        "w.....kkkkkkkk.......k",
        "w.....kwwwwwwkk......k",
        "w.....kwwwwwwkwk.....k",
        "w.....kwwwwwwkwwk....k",
        "w.....kwwwwwwkkkkk...k",
        "w.....kwwwwwwwwwwk...k",
        "w.....kwwwwwwwwwwk...k",
        "w.....kwwwwwwwwwwk...k",
        "w.....kwwwwwwwwwwk...k",
        "w.....kwwwwwwwwwwk...k",
        "w.....kwwwwwwwwwwk...k",
        "w.....kwwwwwwwwwwk...k",
        "w.....kwwwwwwwwwwk...k",
        "w.....kkkkkkkkkkkk...k",
        "w....................k",
        "w....................k",
        "wkkkkkkkkkkkkkkkkkkkkk",
    };
    // The sheet's upper left corner is at column 6, row 3 when raised and at column 7, row 4 here.
    // The bottom left corner of the frame is white in both states, while the top right corner
    // takes the colour of the top row.
    const std::vector<std::string> pressed = {
        "kkkkkkkkkkkkkkkkkkkkkk",
        "k....................w",
        "k....................w",
        "k....................w",
        "k......kkkkkkkk......w",
        "k......kwwwwwwkk.....w",
        "k......kwwwwwwkwk....w",
        "k......kwwwwwwkwwk...w",
        "k......kwwwwwwkkkkk..w",
        "k......kwwwwwwwwwwk..w",
        "k......kwwwwwwwwwwk..w",
        "k......kwwwwwwwwwwk..w",
        "k......kwwwwwwwwwwk..w",
        "k......kwwwwwwwwwwk..w",
        "k......kwwwwwwwwwwk..w",
        "k......kwwwwwwwwwwk..w",
        "k......kwwwwwwwwwwk..w",
        "k......kkkkkkkkkkkk..w",
        "k....................w",
        "wwwwwwwwwwwwwwwwwwwwww",
    };
    EXPECT_EQ(DrawnButton(801, false), up);
    EXPECT_EQ(DrawnButton(801, true), pressed);
}

TEST(ToolbarButtonDrawing, EveryButtonShowsItsOwnPieceOfTheStrip) {
    for (int id = FirstToolbarButton; id <= LastToolbarButton; ++id) {
        for (bool pressed : {false, true}) {
            SCOPED_TRACE(std::to_string(id) + (pressed ? " pressed" : " up"));
            PixelCanvas canvas(ToolbarButtonWidth, ToolbarButtonHeight, colours::Magenta);
            DrawToolbarButton(canvas, id, pressed);
            const int d = pressed ? 1 : 0;
            // The piece starts one column before the picture itself: -1 for the first button,
            // PictureSize - 1 for the second. Canvas column 3 + d therefore shows a grey column,
            // and the picture's own column 0 lands at 4 + d.
            const int left = PictureSize * (id - FirstToolbarButton) - 1;
            for (int y = 0; y < PictureSize; ++y)
                for (int x = 0; x < PictureSize; ++x)
                    ASSERT_EQ(canvas.At(3 + d + x, 2 + d + y), StripPixel(left + x, y)) << x << "," << y;
            // The piece begins in the grey column right of the previous
            // picture (left of the strip for the first), so no button
            // shows a neighbour's pixels.
            for (int y = 0; y < PictureSize; ++y) EXPECT_EQ(StripPixel(left, y), colours::LightGrey) << y;
            // Everything else inside the frame is the button's grey.
            for (int y = 1; y < ToolbarButtonHeight - 1; ++y)
                for (int x = 1; x < ToolbarButtonWidth - 1; ++x) {
                    // The piece is a square at (3, 2), or (4, 3) when pressed. The loops leave out
                    // the outermost pixels, because the frame has its own colours there.
                    const bool inPiece = x >= 3 + d && x < 3 + d + PictureSize && y >= 2 + d && y < 2 + d + PictureSize;
                    if (!inPiece) {
                        ASSERT_EQ(canvas.At(x, y), colours::LightGrey) << x << "," << y;
                    }
                }
        }
    }
}

TEST(ToolbarPictures, EachPictureHasAFewColoursOnTheGrey) {
    // Sixteen different pictures, none of them empty; the strip's last
    // row and everything outside it are the button's grey.
    std::vector<std::vector<Colour>> seen;
    for (int p = 0; p < 16; ++p) {
        std::vector<Colour> pixels;
        int drawn = 0;
        for (int y = 0; y < PictureSize; ++y)
            for (int x = 0; x < PictureSize; ++x) {
                pixels.push_back(StripPixel(p * PictureSize + x, y));
                if (pixels.back() != colours::LightGrey) ++drawn;
            }
        EXPECT_GT(drawn, 30) << "picture " << p;
        // Each picture is compared with all those before it, so every pair is checked once and a
        // picture repeated in the strip is reported at its second place.
        for (const auto& other : seen) EXPECT_NE(other, pixels) << "picture " << p;
        seen.push_back(pixels);
    }
    for (int x : {0, 100, 319}) EXPECT_EQ(StripPixel(x, 16), colours::LightGrey);
    // Reading outside the strip has to give grey instead of failing: the first button's piece
    // begins at column -1.
    EXPECT_EQ(StripPixel(-1, 3), colours::LightGrey);
    EXPECT_EQ(StripPixel(320, 3), colours::LightGrey);
}

TEST(ToolbarCommands, EveryButtonRunsAnItemOfTheMenus) {
    for (const ToolbarButton& b : ToolbarButtons) {
        // The lookup must succeed before the row is read, hence the ASSERT. A button whose command
        // is missing from the menus, or belongs to a row that is not an item, fails here.
        const MenuTableRow* row = FindMenuRow(b.command);
        ASSERT_NE(row, nullptr) << b.id;
        EXPECT_EQ(row->row, MenuRow::Item) << b.id;
        EXPECT_EQ(CommandOfButton(b.id), b.command);
    }
    // Ids that are no button are dispatched as they are.
    EXPECT_EQ(CommandOfButton(CmdNew), CmdNew);
    // A list shares the toolbar with the buttons, yet its id must come through unchanged, since
    // only button ids are translated.
    EXPECT_EQ(CommandOfButton(ClipbookList), ClipbookList);
}

class ToolbarTest : public ToolbarFixture {};

TEST_F(ToolbarTest, ButtonsLieInARowBeforeTheListsWithTheirCaptions) {
    const FakeControls* bar = host.ControlsOf(app.status.ToolbarWnd);
    ASSERT_NE(bar, nullptr);
    int right = 0;
    for (const ToolbarButton& b : ToolbarButtons) {
        const FakeControls::Control* c = bar->Find(b.id);
        ASSERT_NE(c, nullptr) << b.id;
        EXPECT_EQ(c->desc.rect, Rect::At(b.x, 2, 22, 20));
        EXPECT_TRUE(c->desc.style & StyleOwnerDraw);
        EXPECT_EQ(c->text, b.caption);
        EXPECT_EQ(c->text[0], ' ');
        // This holds only while the table is sorted by x: each button must start at or after the
        // right edge of the one before it, and the last must end by 405, where the first list
        // starts.
        EXPECT_GE(b.x, right) << b.id;  // no two buttons overlap
        right = b.x + 22;
    }
    EXPECT_LE(right, 405);
    for (int id : {ClipbookList, ClipbookEntryList}) {
        const FakeControls::Control* c = bar->Find(id);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->desc.cls, ControlClass::ComboBox);
        EXPECT_TRUE(c->desc.style & StyleSorted);
        EXPECT_TRUE(c->desc.hasFont);
        EXPECT_EQ(c->desc.font, SmallFont());
        EXPECT_TRUE(c->items.empty());
    }
    EXPECT_EQ(bar->Find(ClipbookList)->desc.rect, Rect::At(405, 1, 100, 320));
    EXPECT_EQ(bar->Find(ClipbookEntryList)->desc.rect, Rect::At(515, 1, 160, 320));
    // The timer belongs to the toolbar window and runs every 1000 ms. The extra parentheses keep
    // the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((host.timers[{app.status.ToolbarWnd, QuickInfoTimerId}]), 1000);
}

TEST_F(ToolbarTest, ButtonCommandGoesUnchangedToTheMainWindow) {
    ASSERT_TRUE(host.ClickControl(app.status.ToolbarWnd, 805));
    ASSERT_EQ(host.posted.size(), 1u);
    const auto& [window, msg] = host.posted[0];
    EXPECT_EQ(window, app.mainWnd);
    EXPECT_EQ(msg.kind, MsgKind::Command);
    // The message carries the button's id, not its menu command, so the translation by
    // CommandOfButton is left to the receiver. It is posted, not sent, and must be the only
    // message waiting.
    EXPECT_EQ(msg.wParam, 805);
    EXPECT_EQ(msg.control, 805);
    EXPECT_EQ(msg.notify, NotifyClicked);
}

TEST_F(ToolbarTest, DrawItemPaintsTheButtonInItsPressedState) {
    PixelCanvas canvas(ToolbarButtonWidth, ToolbarButtonHeight, colours::Magenta);
    host.PressControl(app.status.ToolbarWnd, 801, true);
    host.DrawControl(app.status.ToolbarWnd, 801, canvas);
    // The reference is the button drawn directly, whose pixels an earlier test pins down, so this
    // test is only about the pressed state reaching the drawing.
    EXPECT_EQ(canvas.Rows(Key), DrawnButton(801, true));
}

TEST_F(ToolbarTest, HiddenButtonLeavesItsPlaceEmpty) {
    EXPECT_TRUE(ToolbarButtonShown(app, 803));
    ShowToolbarButton(app, 803, false);
    EXPECT_FALSE(ToolbarButtonShown(app, 803));
    // A click on a hidden button is refused, so no command can come from it.
    EXPECT_FALSE(host.ClickControl(app.status.ToolbarWnd, 803));
    // The others keep their places.
    EXPECT_EQ(host.ControlsOf(app.status.ToolbarWnd)->Find(804)->desc.rect, Rect::At(71, 2, 22, 20));
    ShowToolbarButton(app, 803, true);
    EXPECT_TRUE(ToolbarButtonShown(app, 803));
    // The lists are no buttons.
    ShowToolbarButton(app, ClipbookList, false);
    EXPECT_TRUE(Toolbar().IsVisible(ClipbookList));
    // False means either a hidden button or an id that is no button at all; the list is still
    // visible at this point.
    EXPECT_FALSE(ToolbarButtonShown(app, ClipbookList));
}

TEST_F(ToolbarTest, ShutdownStopsTheTimersAndDestroysTheWindows) {
    // The ids are copied first, so the later checks do not depend on what app.status holds once
    // the windows are destroyed.
    const WindowId toolbar = app.status.ToolbarWnd, info = app.status.QuickInfoWnd, status = app.status.StatusWnd;
    // One call stops both timers, the quick info check on the toolbar and the clock on the status
    // line, while their windows still exist.
    KillToolbarTimers(app);
    EXPECT_EQ(host.timers.count({toolbar, QuickInfoTimerId}), 0u);
    EXPECT_EQ(host.timers.count({status, ClockTimerId}), 0u);
    DestroyToolbarWindows(app);
    for (WindowId w : {toolbar, info, status}) EXPECT_FALSE(host.WindowExists(w));
    EXPECT_TRUE(host.WindowExists(app.mainWnd));
    // With the windows gone, the status text and the quick info do nothing.
    SetStatusText(app, "x");
    HideQuickInfo(app);
    EXPECT_FALSE(host.Tick(QuickInfoTimerId));
}

}  // namespace
}  // namespace vrk
