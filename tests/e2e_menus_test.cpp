// The menus of the real program: what the bar, the context menu and the
// system menu show, the language switch, and commands given as a user
// gives them (a greyed item cannot be chosen).
#include <gtest/gtest.h>

#include "tests/script_runner.h"

namespace vrk::test {
namespace {

// Keeps the captions whose popup is null: those entries sit on the bar itself, while an item
// inside a menu names its menu there. The titles stay in dump order, so the comparisons below
// check the order on the bar as well.
std::vector<std::string> BarTitles(const JsonValue& dump) {
    std::vector<std::string> titles;
    for (const JsonValue& m : dump["menus"].items)
        if (m["popup"].IsNull()) titles.push_back(m["caption"].Str());
    return titles;
}

TEST(Menus, BarTitlesAndTheLanguageSwitch) {
    // One run dumps before and after command 357, so dumps[0] holds the German menus and dumps[1]
    // the English ones. Both dumps must exist before they are indexed.
    ScriptRun run = RunScript({"dump", "cmd 357", "dump"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u);
    EXPECT_EQ(BarTitles(run.dumps[0]),
              (std::vector<std::string>{"&Datei", "&Bearbeiten", "Bl&ock", "&Compiler", "&Floskeln",
                                        "&Einstellungen", "&Hilfe"}));
    EXPECT_EQ(BarTitles(run.dumps[1]), (std::vector<std::string>{"&File", "&Edit", "&Block", "&Compiler",
                                                                 "&Shortcuts", "&Options", "&Help"}));
    const JsonValue* open = MenuItemOf(run.dumps[0], 102);
    ASSERT_TRUE(open);
    // The caption carries its shortcut after a tab, so a lost or changed key name fails here too.
    EXPECT_EQ((*open)["caption"].Str(), "Ö&ffnen...\tF3");
    EXPECT_EQ((*open)["popup"].Str(), "&Datei");
    const JsonValue* des = MenuItemOf(run.dumps[1], 284);
    ASSERT_TRUE(des);
    EXPECT_TRUE((*des)["break"].Bool());
    EXPECT_EQ((*des)["popup"].Str(), "Cr&ypt/Uncrypt");
    const JsonValue* cut = MenuItemOf(run.dumps[0], 270);
    ASSERT_TRUE(cut);
    EXPECT_EQ((*cut)["popup"].Str(), "Kontextmenü");
    const JsonValue* close = MenuItemOf(run.dumps[1], 61536);
    ASSERT_TRUE(close);
    EXPECT_EQ((*close)["caption"].Str(), "E&xit VRK...\tAlt+F4");
    // The caption is English after the switch, but the popup name stays German.
    EXPECT_EQ((*close)["popup"].Str(), "Systemmenü");
    EXPECT_EQ(run.dumps[1]["settings"]["Sprache"].Bool(), false);
}

TEST(Menus, AGreyedItemCannotBeChosen) {
    ScriptRun run = RunScript({"dump", "cmd 105"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("line 2"), std::string::npos) << run.err;
    ASSERT_EQ(run.dumps.size(), 1u);
    const JsonValue* save = MenuItemOf(run.dumps[0], 105);
    ASSERT_TRUE(save);
    EXPECT_FALSE((*save)["enabled"].Bool());
}

TEST(Menus, TypingEnablesSavingAndTheSystemMenuClosesThroughTheQuestion) {
    // The order matters: typing first makes the text modified, so closing asks a question instead
    // of ending the run. The second dump is taken while that question is open, and "&Nein" keeps
    // the program alive for the last command.
    ScriptRun run = RunScript({"type a", "dump", "cmd 61536", "dump", "click \"&Nein\"", "cmd 999", "dump"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 3u);
    EXPECT_TRUE((*MenuItemOf(run.dumps[0], 105))["enabled"].Bool());
    EXPECT_TRUE((*MenuItemOf(run.dumps[0], 112))["enabled"].Bool());
    EXPECT_EQ(run.dumps[0]["title"].Str(), "-A- VRK [(bearbeitet) ]");
    EXPECT_EQ(run.dumps[1]["dialog"]["title"].Str(), "VRK 0.9724: Warnung");
    EXPECT_TRUE(run.dumps[2]["dialog"].IsNull());
}

}  // namespace
}  // namespace vrk::test

namespace vrk::test {
namespace {

TEST(Menus, SettingsInEnglishSwitchTheMenusAndKeepTheFontTick) {
    ScriptOptions options;
    // The settings are in place before the program starts, so no command is needed: Sprache=0
    // gives English, Zeichensatz=2 ticks 361 and not 360, 01 fills item 320, and FILE01 becomes
    // the caption of 124.
    options.windowsFiles["VRK.INI"] = "[Floskel]\r\n01=Hallo Welt\r\nSprache=0\r\nZeichensatz=2\r\nFILE01=/tmp/brief.txt\r\n";
    ScriptRun run = RunScript({"dump"}, options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 1u);
    const JsonValue& d = run.dumps[0];
    EXPECT_EQ((*MenuItemOf(d, 101))["caption"].Str(), "&New");
    EXPECT_EQ((*MenuItemOf(d, 357))["caption"].Str(), "Activate &german");
    EXPECT_TRUE((*MenuItemOf(d, 361))["checked"].Bool());
    EXPECT_FALSE((*MenuItemOf(d, 360))["checked"].Bool());
    EXPECT_EQ((*MenuItemOf(d, 320))["caption"].Str(), "&1 Hallo Welt\tF5");
    EXPECT_TRUE((*MenuItemOf(d, 320))["enabled"].Bool());
    // The settings give no second phrase, so its item is present but greyed.
    EXPECT_FALSE((*MenuItemOf(d, 321))["enabled"].Bool());
    EXPECT_EQ((*MenuItemOf(d, 124))["caption"].Str(), "&1 /tmp/brief.txt");
    EXPECT_EQ(d["title"].Str(), "-A- VRK [noname]");
}

}  // namespace
}  // namespace vrk::test

namespace vrk::test {
namespace {

TEST(Menus, AHiddenToolbarButtonCannotBeChosenAndTheDoorAsksToQuit) {
    // A refused command ends its script with code 2, so this check needs a run of its own.
    ScriptRun refused = RunScript({"cmd 803"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("line 1"), std::string::npos) << refused.err;

    ScriptRun run = RunScript({"cmd 816", "dump", "click \"&Nein\"", "cmd 801", "dump"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u);
    // Nothing was typed, so the title says Meldung; with a modified text the quit question says
    // Warnung.
    EXPECT_EQ(run.dumps[0]["dialog"]["title"].Str(), "VRK 0.9724: Meldung");
    EXPECT_TRUE(run.dumps[1]["dialog"].IsNull());
    // The dispatcher clears the menu help before every command.
    EXPECT_EQ(run.dumps[1]["status"]["message"].Str(), "  ");
}

}  // namespace
}  // namespace vrk::test
