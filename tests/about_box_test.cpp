/*
 * Opens the about box on the fake host and reads the finished dialog from the host's record:
 * template, texts, fonts, pictures and focus. The first test calls ShowAbout directly under both
 * language settings, the second goes through the command and window message paths.
 */
#include "app/about_box.h"

#include <gtest/gtest.h>

#include "app/dispatch.h"
#include "app/message_dialog.h"
#include "tests/editor_fixture.h"

namespace vrk {
namespace {

class AboutBoxTest : public test::EditorTest {};

TEST_F(AboutBoxTest, TheBoxLooksTheSameInBothLanguages) {
    for (bool german : {true, false}) {
        SCOPED_TRACE(german);
        app.settings.GermanUi = german;
        // Emptied in each round so that index 0 is the box of the language being tested.
        host.dialogs.clear();
        // The click is queued beforehand because the box opens and closes within ShowAbout.
        host.QueueClick(IdOk);
        ShowAbout(app);
        ASSERT_EQ(host.dialogs.size(), 1u);
        const FakeDialog& d = *host.dialogs[0].dialog;
        EXPECT_EQ(d.tpl.number, AboutDialogNumber);
        EXPECT_EQ(d.tpl.title, "Info");
        EXPECT_EQ(d.tpl.rect.Width(), 400);
        EXPECT_EQ(d.tpl.rect.Height(), 310);
        EXPECT_EQ(d.GetText(IdAboutVersion), "VRK 0.9724");
        EXPECT_EQ(d.Find(IdAboutVersion)->desc.font.width, 18);
        EXPECT_EQ(d.Find(IdAboutNoticeFirst)->desc.font.face, "System");
        for (int id = IdAboutIconFirst; id <= IdAboutIconFirst + 5; ++id)
            EXPECT_EQ(d.Find(id)->desc.cls, ControlClass::Picture) << id;
        // The notice names no person's address, telephone or fax.
        for (int id = IdAboutNoticeFirst; id <= IdAboutNoticeFirst + 5; ++id) {
            const std::string line = d.GetText(id);
            EXPECT_FALSE(line.empty()) << id;
            EXPECT_EQ(line.find("Tel"), std::string::npos) << line;
            EXPECT_EQ(line.find("Fax"), std::string::npos) << line;
        }
        // It names the licence.
        EXPECT_NE(d.GetText(IdAboutNoticeFirst + 2).find("MIT"), std::string::npos);
        EXPECT_EQ(d.focusId, IdOk);
    }
}

// Command 414 and system command 9298 must both end in the same dialog template, and the focus
// must be back on the main window afterwards.
TEST_F(AboutBoxTest, TheHelpMenuAndTheSystemMenuOpenIt) {
    DispatchCommand(app, 414);
    Send(MsgKind::SysCommand, 9298);
    ASSERT_EQ(host.dialogs.size(), 2u);
    EXPECT_EQ(host.dialogs[0].dialog->tpl.number, AboutDialogNumber);
    EXPECT_EQ(host.dialogs[1].dialog->tpl.number, AboutDialogNumber);
    EXPECT_EQ(host.focus, app.mainWnd);
}

}  // namespace
}  // namespace vrk
