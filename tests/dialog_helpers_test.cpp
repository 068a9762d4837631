/*
 * Checks the helpers that place, fill and colour dialogs, using a fake host in place of a real
 * screen. A template holds control specs; the look helpers write fonts and colours into these
 * specs, and a fake dialog built from a template answers the questions about selected items. The
 * colour and centring tests run through tables, so a new rule is best added as a row.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "app/fonts.h"
#include "app/message_dialog.h"
#include "tests/fake_host.h"

namespace vrk {
namespace {

// The sizes are subtracted before the result is cut: (1024 - 505) / 2 = 259.5 gives 259. Integer
// halves taken one by one would give 512 - 252 = 260. A dialog larger than the screen gets a
// negative corner, as (640 - 700) / 2 = -30.
TEST(CentreOnScreen, HalvesInFloatingPointAndTruncatesTowardsZero) {
    struct Case {
        int screenW, screenH, w, h, x, y;
    } cases[] = {
        {1024, 768, 505, 210, 259, 279},
        {1024, 768, 270, 150, 377, 309},
        {1023, 767, 100, 100, 461, 333},
        {640, 480, 700, 500, -30, -10},
        {641, 481, 700, 500, -29, -9},  // -29.5 and -9.5 truncate up, not down
    };
    for (const Case& c : cases) {
        // A new host and App for each row keep one screen size from reaching the next.
        FakeHost host;
        host.screen = Rect::At(0, 0, c.screenW, c.screenH);
        App app(host);
        ScreenPos p = CentreOnScreen(app, c.w, c.h);
        EXPECT_EQ(p.x, c.x) << c.screenW << " " << c.w;
        EXPECT_EQ(p.y, c.y) << c.screenH << " " << c.h;
    }
}

// One control of each class, told apart by id, so that the same checks can run on both.
DialogTemplate ListAndComboTemplate() {
    DialogTemplate tpl;
    ControlSpec combo;
    combo.id = 10;
    combo.cls = ControlClass::ComboBox;
    ControlSpec list;
    list.id = 11;
    list.cls = ControlClass::ListBox;
    tpl.controls = {combo, list};
    return tpl;
}

TEST(SelectedText, GivesTheSelectedItemOrError) {
    for (int id : {10, 11}) {
        SCOPED_TRACE(id);
        // The id chooses the reader; list and combo box must give the same answers in each state
        // below.
        auto read = [id](Dialog& d) { return id == 10 ? SelectedComboText(d, id) : SelectedListText(d, id); };
        FakeDialog d(ListAndComboTemplate());
        EXPECT_EQ(read(d), "ERROR");  // no items
        d.AddItem(id, "eins");
        d.AddItem(id, "zwei");
        EXPECT_EQ(read(d), "ERROR");  // nothing selected
        // Selections count from 0: 1 is the second item, and 2 below is the empty one added last.
        d.SetSelection(id, 1);
        EXPECT_EQ(read(d), "zwei");
        d.AddItem(id, "");
        d.SetSelection(id, 2);
        EXPECT_EQ(read(d), "");  // an empty item is still an item
    }
    FakeDialog d(ListAndComboTemplate());
    EXPECT_EQ(SelectedComboText(d, 99), "ERROR");  // no such control
    EXPECT_EQ(SelectedListText(d, 99), "ERROR");
}

// Class, id, caption and the options flag together decide the colours. Id 30090 is red with "&Ja"
// but blue with "OK", which has no marked letter. The flag leaves the OK, Cancel and Help buttons
// uncoloured, while button 7 stays red under it. Among the static texts, 30009 is still blue and
// 30010 is black.
TEST(ApplyDialogColouring, FollowsTheSharedColourTable) {
    struct Case {
        ControlClass cls;
        int id;
        std::string caption;
        bool options;
        bool coloured;
        Colour fg, bg;
    } cases[] = {
        {ControlClass::ListBox, 500, "", false, true, colours::Magenta, colours::Black},
        {ControlClass::Button, 30090, "&Ja", false, true, colours::Red, colours::LightGrey},
        {ControlClass::Button, 30090, "OK", false, true, colours::Blue, colours::LightGrey},
        {ControlClass::CheckBox, 111, "Befehls&modus aktivieren", false, true, colours::Red, colours::LightGrey},
        {ControlClass::Button, IdOk, "&OK", true, false, {}, {}},
        {ControlClass::Button, IdCancel, "&Abbruch", true, false, {}, {}},
        {ControlClass::Button, IdHelpButton, "&Hilfe", true, false, {}, {}},
        {ControlClass::Button, IdOk, "&OK", false, true, colours::Red, colours::LightGrey},
        {ControlClass::Button, 7, "&Standard", true, true, colours::Red, colours::LightGrey},
        {ControlClass::Static, IdProgressBar, "", false, true, colours::Green, colours::Green},
        {ControlClass::Static, 30005, "Zeile", false, true, colours::Blue, colours::LightGrey},
        {ControlClass::Static, 30009, "Zeile", false, true, colours::Blue, colours::LightGrey},
        {ControlClass::Static, 30010, "unten", false, true, colours::Black, colours::LightGrey},
        {ControlClass::Static, 112, "Leerzeichen f. TAB:", true, true, colours::Black, colours::LightGrey},
        {ControlClass::Edit, 113, "", false, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.caption);
        ControlSpec desc;
        desc.cls = c.cls;
        desc.id = c.id;
        desc.caption = c.caption;
        ApplyDialogColouring(desc, c.options);
        EXPECT_EQ(desc.hasColours, c.coloured);
        // Without hasColours the values of fg and bg carry no meaning, so they are not compared.
        if (c.coloured) {
            EXPECT_EQ(desc.fg, c.fg);
            EXPECT_EQ(desc.bg, c.bg);
        }
        // Only the progress bar fills its rest with another colour: red.
        EXPECT_EQ(desc.hasBrush, c.id == IdProgressBar);
        if (desc.hasBrush) {
            EXPECT_EQ(desc.brush, colours::Red);
        }
    }
}

TEST(MakeDialogTemplate, IsCentredInTheDialogFontOnLightGrey) {
    FakeHost host;
    App app(host);
    DialogTemplate tpl = MakeDialogTemplate(app, 7, "Benutzer-Optionen", 400, 300);
    EXPECT_EQ(tpl.number, 7);
    EXPECT_EQ(tpl.title, "Benutzer-Optionen");
    // The corner comes from centring: (1024 - 400) / 2 = 312 and (768 - 300) / 2 = 234, which fits
    // a screen of 1024 by 768.
    EXPECT_EQ(tpl.rect, Rect::At(312, 234, 400, 300));
    EXPECT_EQ(tpl.font.face, "MS Sans Serif");
    EXPECT_EQ(tpl.font.pointSize, 10);
    EXPECT_EQ(tpl.background, colours::LightGrey);
}

TEST(ApplyDialogLook, ButtonsAndListsGetTheDialogFont) {
    DialogTemplate tpl;
    ControlSpec button, list, label, own;
    button.cls = ControlClass::Button;
    button.caption = "&OK";
    list.cls = ControlClass::ListBox;
    label.cls = ControlClass::Static;
    own.cls = ControlClass::Button;
    // A font set beforehand has priority: the look fills in the dialog font only where hasFont is
    // still false, and leaves static texts without one.
    own.hasFont = true;
    own.font = SmallFont();
    // The template takes copies of the specs. The look must be applied after this, and its effect
    // read from tpl.controls, not from the local variables.
    tpl.controls = {button, list, label, own};
    ApplyDialogLook(tpl, false);
    EXPECT_EQ(tpl.controls[0].font, DialogFont());
    EXPECT_EQ(tpl.controls[0].fg, colours::Red);
    EXPECT_EQ(tpl.controls[1].font, DialogFont());
    EXPECT_FALSE(tpl.controls[2].hasFont);
    EXPECT_EQ(tpl.controls[3].font, SmallFont());
}

}  // namespace
}  // namespace vrk
