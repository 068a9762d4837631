/*
 * Checks the question asked before a modified text is given up. AskDiscardChanges returns true
 * when the caller may go on: at once if nothing was modified, otherwise only after No. The fake
 * host plays back answers queued before the call, and app.dialogs.shown keeps each message for
 * comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "app/message_dialog.h"
#include "tests/fake_host.h"

namespace vrk {
namespace {

TEST(AskDiscardChanges, UnmodifiedTextGoesOnWithoutAsking) {
    FakeHost host;
    App app(host);
    EXPECT_TRUE(AskDiscardChanges(app, "einen neuen Text anlegen."));
    EXPECT_TRUE(host.dialogs.empty());
}

// The box asks whether to save first, so No is the answer that lets the action proceed. Yes and
// Escape both return false, and the text stays.
TEST(AskDiscardChanges, OnlyNoDiscardsTheChanges) {
    struct Case {
        bool german;
        std::string click;  // "" = Escape
        bool goOn;
    } cases[] = {
        {true, "&Nein", true},
        {true, "&Ja", false},
        {true, "", false},
        {false, "&No", true},
        {false, "&Yes", false},
        {false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.click);
        FakeHost host;
        App app(host);
        // The language has to be set before the call, because the queued click looks for a button
        // by its caption.
        app.settings.GermanUi = c.german;
        app.text.TextModified = true;
        if (c.click.empty())
            host.QueueCancel();
        else
            host.QueueClickCaption(c.click);
        EXPECT_EQ(AskDiscardChanges(app, "einen anderen Text laden."), c.goOn);
    }
}

TEST(AskDiscardChanges, AsksInTheInterfaceLanguage) {
    FakeHost host;
    App app(host);
    app.text.TextModified = true;
    // The literal is split after \xF6 because a hex escape takes in all hex digits that follow,
    // and the f of the next letters is one. No answer is queued and the result is ignored; only
    // the messages count here.
    AskDiscardChanges(app, "einen neuen Text \xF6" "ffnen.");
    app.settings.GermanUi = false;
    AskDiscardChanges(app, "einen neuen Text \xF6" "ffnen.");
    // This must stop the test on failure, since both entries are accessed by index below.
    ASSERT_EQ(app.dialogs.shown.size(), 2u);

    const ShownMessage& de = app.dialogs.shown[0];
    EXPECT_EQ(de.kind, 2);
    EXPECT_EQ(de.title, "VRK 0.9724: Meldung");
    EXPECT_EQ(de.lines, (std::vector<std::string>{
                            "Sie m\xF6" "chten einen neuen Text \xF6" "ffnen.",
                            "Der aktuelle Text enth\xE4lt \xC4nderungen, die Sie",
                            "bislang nicht gespeichert haben.",
                            "Wollen Sie die \xC4nderungen erst noch Speichern?"}));
    EXPECT_EQ(de.helpCaption, "&Hilfe");
    EXPECT_EQ(de.buttons, (std::vector<std::string>{"&Ja", "&Nein"}));

    const ShownMessage& en = app.dialogs.shown[1];
    EXPECT_EQ(en.title, "VRK 0.9724: Message");
    EXPECT_EQ(en.lines, (std::vector<std::string>{"You want to einen neuen Text \xF6" "ffnen.",
                                                  "The current text is edited, but now saved yet.",
                                                  "Save changes first?"}));
    EXPECT_EQ(en.helpCaption, "&Help");
    EXPECT_EQ(en.buttons, (std::vector<std::string>{"&Yes", "&No"}));
}

}  // namespace
}  // namespace vrk
