#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/help.h"
#include "app/message_dialog.h"
#include "tests/fake_host.h"

namespace vrk {
namespace {

const char* const SmallHelpFile =
    "; a comment before the first topic\r\n"
    "#TOPIC Inhaltsverzeichnis\r\n"
    "\r\n"
    "Themen: Block\r\n"
    "\r\n"
    "#TOPIC Block\n"
    "#KEY Bl\xF6" "cke\n"
    "Ein Block ist markierter Text.\n"
    "  zweite Zeile\n"
    "#TOPIC Fehler: Speicherplatz ersch\xF6pft\n"
    "16300 Zeilen.\n";

std::string WriteFile(const std::string& name, const std::string& bytes) {
    std::string path = ::testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

class HelpTest : public ::testing::Test {
protected:
    HelpTest() { app.env.HelpFile = WriteFile("vrk_help_test.hlp", SmallHelpFile); }
    FakeHost host;
    App app{host};
};

TEST_F(HelpTest, KeysOpenTheirTopics) {
    struct Case {
        bool german;
        std::string key, title, text;
    } cases[] = {
        {true, "", "Inhaltsverzeichnis", "Themen: Block"},
        {true, "cmd_CONTENTS", "Inhaltsverzeichnis", "Themen: Block"},
        {true, "Block", "Block", "Ein Block ist markierter Text.\n  zweite Zeile"},
        {true, "BLOCK", "Block", "Ein Block ist markierter Text.\n  zweite Zeile"},
        {true, "bl\xD6" "cke", "Block", "Ein Block ist markierter Text.\n  zweite Zeile"},
        {true, "Fehler: Speicherplatz ersch\xF6pft", "Fehler: Speicherplatz ersch\xF6pft", "16300 Zeilen."},
        {true, "cmd_SEARCH", "Themenliste",
         "Alle Themen der Hilfedatei:\n\n  Inhaltsverzeichnis\n  Block\n  Fehler: Speicherplatz ersch\xF6pft"},
        {false, "cmd_SEARCH", "Topic list",
         "All topics of the help file:\n\n  Inhaltsverzeichnis\n  Block\n  Fehler: Speicherplatz ersch\xF6pft"},
        {true, "Mausfunktionen", "Mausfunktionen",
         "Zum Stichwort \"Mausfunktionen\" gibt es in der Hilfedatei kein Thema.\n\n"
         "Alle Themen der Hilfedatei:\n\n  Inhaltsverzeichnis\n  Block\n  Fehler: Speicherplatz ersch\xF6pft"},
        {false, "Mausfunktionen", "Mausfunktionen",
         "The help file has no topic for \"Mausfunktionen\".\n\n"
         "All topics of the help file:\n\n  Inhaltsverzeichnis\n  Block\n  Fehler: Speicherplatz ersch\xF6pft"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        app.settings.GermanUi = c.german;
        host.helpOpen = false;
        host.pointer = PointerShape::Hourglass;
        ShowHelp(app, c.key);
        EXPECT_TRUE(host.helpOpen);
        EXPECT_EQ(host.helpTitle, c.title);
        EXPECT_EQ(host.helpText, c.text);
        EXPECT_EQ(host.pointer, PointerShape::Arrow);
    }
    EXPECT_EQ(host.beeps, 0);
}

TEST_F(HelpTest, QuitClosesTheViewer) {
    ShowHelp(app, "Block");
    ShowHelp(app, "cmd_HELPQUIT");
    EXPECT_FALSE(host.helpOpen);
}

TEST_F(HelpTest, MissingHelpFileIsReportedInTheStatusLine) {
    app.env.HelpFile = ::testing::TempDir() + "no_such_help_file.hlp";
    for (const std::string key : {"", "cmd_CONTENTS", "cmd_SEARCH", "Block"}) {
        SCOPED_TRACE(key);
        host.beeps = 0;
        app.status.MessageText.clear();
        ShowHelp(app, key);
        EXPECT_EQ(host.beeps, 10);
        EXPECT_EQ(app.status.MessageText, "*** Die Hilfedatei ist nicht vorhanden! ***");
        EXPECT_FALSE(host.helpOpen);
    }
    // Help on help and quitting need no file.
    host.beeps = 0;
    ShowHelp(app, "cmd_HELPONHELP");
    EXPECT_TRUE(host.helpOpen);
    EXPECT_EQ(host.helpTitle, "Hilfe benutzen");
    ShowHelp(app, "cmd_HELPQUIT");
    EXPECT_FALSE(host.helpOpen);
    EXPECT_EQ(host.beeps, 0);
}

TEST(ParseHelpFile, KeepsTopicsApartInBrokenFiles) {
    using namespace std::string_literals;
    std::string bytes =
        "#TOPIC Erstes\n"
        "Text mit \x01 Steuerzeichen und \0 Null\n"
        "#TOPICS sind keine Themen\n"
        "#TOPIC\n"
        "verwaister Text ohne Stichwort\n"
        "#TOPIC   \n"
        "noch mehr\n"
        "#TOPIC Zweites\n"
        "Zeile\n"
        "#KEY zu sp\xE4t\n"s;
    std::vector<HelpTopic> topics = ParseHelpFile(bytes);
    ASSERT_EQ(topics.size(), 2u);
    EXPECT_EQ(topics[0].title, "Erstes");
    EXPECT_EQ(topics[0].text, "Text mit   Steuerzeichen und   Null\n#TOPICS sind keine Themen");
    EXPECT_EQ(topics[1].title, "Zweites");
    EXPECT_TRUE(topics[1].keys.empty());  // #KEY only right after #TOPIC
    EXPECT_EQ(topics[1].text, "Zeile\n#KEY zu sp\xE4t");
    EXPECT_TRUE(ParseHelpFile("").empty());
    EXPECT_TRUE(ParseHelpFile("nur Text\nohne Thema\n").empty());
}

// Every key the program asks for has a topic in the shipped help file.
TEST(ShippedHelpFile, HasATopicForEveryKeyTheProgramUses) {
    std::ifstream in(std::string(VRK_RESOURCE_DIR) + "/VRK.HLP", std::ios::binary);
    ASSERT_TRUE(in.good());
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<HelpTopic> topics = ParseHelpFile(bytes);
    for (const char* key : {"Inhaltsverzeichnis", "Tastaturfunktionen", "Mausfunktionen", "Block",
                            "Benutzeroberfl\xE4" "che", "Fehlermeldungen", "Fragen und Antworten",
                            "Warnung: Programmende", "Fehler: Speicherplatz ersch\xF6pft",
                            "Meldung: Speicherplatz ersch\xF6pft", "Meldung: Sicherheitsabfrage"}) {
        const HelpTopic* topic = FindHelpTopic(topics, key);
        ASSERT_NE(topic, nullptr) << key;
        EXPECT_FALSE(topic->text.empty()) << key;
    }
}

}  // namespace
}  // namespace vrk
