/*
 * Checks the question asked before the program quits. The fixture builds an app on a fake host
 * with a two-line text, and a test queues its button clicks first, since the dialog takes its
 * answer while ConfirmQuit is still running. Afterwards the tests compare the return value with
 * what was shown, what reached the disk and whether the text still counts as changed. The last
 * test takes the longer way and sends a close command through the window procedure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "app/main_window.h"
#include "app/quit.h"
#include "platform/files.h"
#include "tests/fake_host.h"
#include "tests/scratch_dir.h"
#include "tests/text_fill.h"

namespace vrk {
namespace {

class QuitTest : public ::testing::Test {
protected:
    QuitTest() {
        WindowSpec win;
        win.mainWindow = true;
        win.rect = Rect::At(30, 30, 964, 708);
        app.mainWnd =
            host.CreateWindow(win, [this](const Message& msg) { return MainWindowProc(app, msg); });
        test::FillText(app.text, {"eins", "zwei"});
        // The settings go into the scratch directory, where no such file exists at first, so
        // finding one later shows that quitting wrote it.
        app.env.SettingsFile = dir.Path("VRK.INI");
    }
    void Modify() {
        app.text.TextModified = true;
        app.text.EditCount = 3;
    }
    // The reference points into the list of shown messages, so it must not be used after that list
    // is cleared.
    const ShownMessage& Shown() {
        EXPECT_EQ(app.dialogs.shown.size(), 1u);
        return app.dialogs.shown.back();
    }

    ScratchDir dir;
    FakeHost host;
    // Built from host, so it must stay declared after it: members are constructed in the order of
    // their declaration.
    App app{host};
};

const std::vector<std::string> UnchangedQuestion = {"VRK 0.9724:",
                                                    "Wollen Sie VRK wirklich schon beenden?"};
const std::vector<std::string> ChangedQuestion = {
    "VRK 0.9724:", "Der Text enth\xE4lt \xC4nderungen, die noch nicht gesichert wurden!",
    "Wollen Sie VRK wirklich schon beenden?"};

TEST_F(QuitTest, UnchangedTextAsksTheShortQuestion) {
    struct Case {
        std::string click;
        bool quits;
    };
    // Nein must come first. Ja leaves the settings file behind and nothing removes it between the
    // rounds, so in the other order the check that staying writes no settings would fail.
    for (const Case& c : {Case{"&Nein", false}, Case{"&Ja", true}}) {
        SCOPED_TRACE(c.click);
        app.dialogs.shown.clear();
        host.QueueClickCaption(c.click);
        EXPECT_EQ(ConfirmQuit(app), c.quits);
        // Only quitting writes the settings.
        EXPECT_EQ(PathExists(app.env.SettingsFile), c.quits);
        const ShownMessage& m = Shown();
        EXPECT_EQ(m.kind, 2);
        EXPECT_EQ(m.title, "VRK 0.9724: Meldung");
        EXPECT_EQ(m.lines, UnchangedQuestion);
        EXPECT_EQ(m.helpCaption, "&Hilfe");
        EXPECT_EQ(m.buttons, (std::vector<std::string>{"&Nein", "&Ja"}));
    }
}

TEST_F(QuitTest, ChangedTextOffersToSave) {
    struct Case {
        std::string click;
        bool quits;
    };
    for (const Case& c : {Case{"&Nein", false}, Case{"&Ja", true}}) {
        SCOPED_TRACE(c.click);
        Modify();
        app.dialogs.shown.clear();
        host.QueueClickCaption(c.click);
        EXPECT_EQ(ConfirmQuit(app), c.quits);
        EXPECT_EQ(PathExists(app.env.SettingsFile), c.quits);
        const ShownMessage& m = Shown();
        EXPECT_EQ(m.title, "VRK 0.9724: Warnung");
        EXPECT_EQ(m.lines, ChangedQuestion);
        EXPECT_EQ(m.buttons, (std::vector<std::string>{"&Nein", "&Ja", "&Sichern"}));
        EXPECT_TRUE(app.text.TextModified);  // quitting without saving keeps it
    }
}

TEST_F(QuitTest, EscapeStays) {
    host.QueueCancel();
    EXPECT_FALSE(ConfirmQuit(app));
    Modify();
    host.QueueCancel();
    EXPECT_FALSE(ConfirmQuit(app));
}

TEST_F(QuitTest, SaveWithAFileNameWritesTheTextAndQuits) {
    Modify();
    app.text.CurrentFileName = dir.Path("brief.txt");
    host.QueueClickCaption("&Sichern");
    EXPECT_TRUE(ConfirmQuit(app));
    // Each line is written with CR LF after it, the last one too.
    EXPECT_EQ(dir.Read("brief.txt"), "eins\r\nzwei\r\n");
    EXPECT_FALSE(app.text.TextModified);
    EXPECT_EQ(app.text.EditCount, 0);
}

TEST_F(QuitTest, SaveWithoutAFileNameStays) {
    Modify();
    host.QueueClickCaption("&Sichern");
    EXPECT_FALSE(ConfirmQuit(app));
    EXPECT_TRUE(app.text.TextModified);
}

TEST_F(QuitTest, FailedSaveStaysAndSaysSo) {
    Modify();
    // The scratch directory has no subdirectory fehlt, so the save fails. The second click answers
    // the error message that follows the question.
    app.text.CurrentFileName = dir.Path("fehlt/brief.txt");
    host.QueueClickCaption("&Sichern");
    host.QueueClickCaption("&Abbruch");
    EXPECT_FALSE(ConfirmQuit(app));
    EXPECT_TRUE(app.text.TextModified);
    ASSERT_EQ(app.dialogs.shown.size(), 2u);
    EXPECT_EQ(app.dialogs.shown[1].title, "VRK 0.9724: Fehler");
    EXPECT_EQ(app.dialogs.shown[1].lines[0], "Achtung! Die von Ihnen gew\xE4hlte Datei");
}

TEST_F(QuitTest, EnglishQuestionKeepsTheGermanArguments) {
    app.settings.GermanUi = false;
    Modify();
    host.QueueClickCaption("&No");
    EXPECT_FALSE(ConfirmQuit(app));
    const ShownMessage& m = Shown();
    EXPECT_EQ(m.title, "VRK 0.9724: Warning");
    EXPECT_EQ(m.lines, (std::vector<std::string>{
                           "VRK 0.9724:", "Text contains changes which have not been saved!",
                           "Really quit VRK now?"}));
    EXPECT_EQ(m.buttons, (std::vector<std::string>{"&No", "&Yes", "&Save"}));
}

TEST_F(QuitTest, ClosingSecondInstanceQuitsWithoutAsking) {
    Modify();
    app.startup.ClosingSecondInstance = true;
    // No click is queued, although the text is changed: the flag alone decides, before any dialog
    // is made.
    EXPECT_TRUE(ConfirmQuit(app));
    EXPECT_TRUE(host.dialogs.empty());
}

TEST_F(QuitTest, CloseCommandAsksAndClosesTheWindow) {
    Message close;
    close.kind = MsgKind::SysCommand;
    close.wParam = ScClose | 0x3;  // the low four bits do not count

    host.QueueClickCaption("&Nein");
    host.Send(app.mainWnd, close);
    host.DeliverPosted();
    EXPECT_TRUE(host.WindowExists(app.mainWnd));
    EXPECT_FALSE(host.quitPosted);

    // Help is marked as open so that the last check can show that closing the window closes it
    // too.
    host.helpOpen = true;
    host.QueueClickCaption("&Ja");
    host.Send(app.mainWnd, close);
    host.DeliverPosted();
    EXPECT_FALSE(host.WindowExists(app.mainWnd));
    EXPECT_TRUE(host.quitPosted);
    EXPECT_EQ(host.exitCode, 0);
    EXPECT_FALSE(host.helpOpen);
}

}  // namespace
}  // namespace vrk
