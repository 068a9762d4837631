/*
 * Drives the progress window through its four free functions on a fake host and reads back the
 * templates, texts and flags they leave there. The tests work on one App: OpenProgress puts a
 * modeless dialog into the host's list and disables the main window, the two setters write into
 * that dialog's controls, and CloseProgress ends it and enables the main window again. A text can
 * be checked only after an open, since the controls belong to the dialog.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "app/fonts.h"
#include "app/message_dialog.h"
#include "tests/fake_host.h"

namespace vrk {
namespace {

class ProgressWindowTest : public ::testing::Test {
protected:
    ProgressWindowTest() {
        WindowSpec desc;
        desc.mainWindow = true;
        app.mainWnd = host.CreateWindow(desc, [](const Message&) { return 0; });
    }
    // Takes the newest dialog, so the list must not be empty: call it only after an open.
    FakeDialog& Window() { return *host.dialogs.back().dialog; }

    // Stands before app, which is built from it: members are built in this order and destroyed in
    // reverse.
    FakeHost host;
    App app{host};
};

TEST_F(ProgressWindowTest, OpensModelessAndWideEnoughForAHundredBars) {
    // Must be set before the open, which does the measuring.
    host.measure.cellWidth = 6;  // 100 "|" measure 600 pixels
    OpenProgress(app, -1, -1, "Datei laden");
    ASSERT_EQ(host.dialogs.size(), 1u);
    EXPECT_FALSE(host.dialogs[0].modal);
    FakeDialog& d = Window();
    EXPECT_EQ(d.tpl.number, 31);
    EXPECT_EQ(d.tpl.title, "Datei laden");
    EXPECT_EQ(host.measure.font_, DialogOwnFont());  // measured in the dialog's font
    EXPECT_EQ(app.dialogs.progressWidth, 600);
    // Centred for 270 x 150, then widened to W + 60.
    EXPECT_EQ(d.tpl.rect, Rect::At(377, 309, 660, 150));
    EXPECT_EQ(d.Find(IdProgressTitle)->desc.rect, Rect::At(30, 25, 600, 20));
    EXPECT_EQ(d.Find(IdProgressValue)->desc.rect, Rect::At(30, 50, 600, 20));
    EXPECT_NE(d.Find(IdProgressValue)->desc.style & StyleCentre, 0u);
    const ControlSpec& bar = d.Find(IdProgressBar)->desc;
    EXPECT_EQ(bar.rect, Rect::At(30, 75, 600, 15));
    EXPECT_NE(bar.style & StyleBorder, 0u);
    // Strokes and ground share one colour, so gaps between the strokes cannot show.
    EXPECT_EQ(bar.bg, colours::Green);
    EXPECT_EQ(bar.fg, colours::Green);

    EXPECT_TRUE(app.dialogs.ProgressOpen);
    // A modeless dialog does not block the main window by itself, so the open has to disable it.
    EXPECT_FALSE(host.IsEnabled(app.mainWnd));
    EXPECT_EQ(host.pointer, PointerShape::Hourglass);
}

TEST_F(ProgressWindowTest, OpensWhereAsked) {
    OpenProgress(app, 80, 90, "Datei laden");
    // The given corner is taken as it is. The width is the measured 800 (100 strokes of 8 pixels)
    // plus 60.
    EXPECT_EQ(Window().tpl.rect, Rect::At(80, 90, 860, 150));
}

TEST_F(ProgressWindowTest, SecondOpenChangesNothing) {
    OpenProgress(app, 80, 90, "Datei laden");
    Dialog* first = app.dialogs.progress;
    OpenProgress(app, -1, -1, "Anderes");
    EXPECT_EQ(host.dialogs.size(), 1u);
    EXPECT_EQ(app.dialogs.progress, first);
    EXPECT_EQ(Window().tpl.title, "Datei laden");
    EXPECT_EQ(Window().tpl.rect.left, 80);
}

TEST_F(ProgressWindowTest, ValueChangesOnlyWithThePercent) {
    OpenProgress(app, -1, -1, "Datei laden");
    SetProgressTitle(app, "Lade Datei...");
    FakeDialog& d = Window();
    EXPECT_EQ(d.GetText(IdProgressTitle), "Lade Datei...");

    SetProgressValue(app, "Bislang:", 42);
    EXPECT_EQ(d.GetText(IdProgressValue), "Bislang: 42%");
    EXPECT_EQ(d.GetText(IdProgressBar), std::string(42, '|'));
    int redraws = d.redraws;
    // The percent alone decides: the new label is dropped as well, and the text keeps the old one.
    SetProgressValue(app, "Current:", 42);  // same percent: no update at all
    EXPECT_EQ(d.redraws, redraws);
    EXPECT_EQ(d.GetText(IdProgressValue), "Bislang: 42%");

    SetProgressValue(app, "Bislang:", 43);
    EXPECT_GT(d.redraws, redraws);
    EXPECT_EQ(d.GetText(IdProgressValue), "Bislang: 43%");
    SetProgressValue(app, "Bislang:", 0);
    EXPECT_EQ(d.GetText(IdProgressBar), "");
    // A bad percent never makes the bar longer than the window.
    SetProgressValue(app, "Bislang:", 250);
    EXPECT_EQ(d.GetText(IdProgressValue), "Bislang: 250%");
    EXPECT_EQ(d.GetText(IdProgressBar), std::string(100, '|'));
    // The bar held 100 strokes from the step before, so an empty text proves that -3 counted as a
    // change and was cut to no strokes.
    SetProgressValue(app, "Bislang:", -3);
    EXPECT_EQ(d.GetText(IdProgressBar), "");
}

TEST_F(ProgressWindowTest, CloseGivesTheMainWindowBack) {
    OpenProgress(app, -1, -1, "Datei laden");
    // Cleared first, so that the focus found below must come from the close.
    host.focus = 0;
    CloseProgress(app);
    EXPECT_FALSE(app.dialogs.ProgressOpen);
    EXPECT_EQ(app.dialogs.progress, nullptr);
    EXPECT_TRUE(host.dialogs[0].dialog->ended);
    EXPECT_TRUE(host.IsEnabled(app.mainWnd));
    EXPECT_EQ(host.Focus(), app.mainWnd);
    EXPECT_EQ(host.pointer, PointerShape::Arrow);

    // Closed: values go nowhere, and a new window starts afresh.
    SetProgressValue(app, "Bislang:", 10);
    SetProgressTitle(app, "x");
    OpenProgress(app, -1, -1, "Neu");
    // The fake host keeps ended dialogs in its list, so the second open makes two and Window() now
    // finds the new one.
    EXPECT_EQ(host.dialogs.size(), 2u);
    SetProgressValue(app, "Bislang:", 42);
    EXPECT_EQ(Window().GetText(IdProgressValue), "Bislang: 42%");
}

TEST_F(ProgressWindowTest, CloseWithoutWindowOnlyRestoresThePointer) {
    host.EnableWindow(app.mainWnd, false);  // some dialog holds the main window
    host.pointer = PointerShape::Hourglass;
    CloseProgress(app);
    EXPECT_EQ(host.pointer, PointerShape::Arrow);
    // The close must not enable a main window that it did not disable itself.
    EXPECT_FALSE(host.IsEnabled(app.mainWnd));
}

}  // namespace
}  // namespace vrk
