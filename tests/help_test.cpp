/*
 * Follows help text from the bytes of a help file through parsing and topic lookup to the title
 * and text in a fake viewer. The first tests use small files written on the spot, including broken
 * ones and a missing one. The later tests read the shipped file and compare it with the keys and
 * the menu tables of the program, so a new menu item without help text fails here. The interface
 * language decides which half of a topic is shown.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/help.h"
#include "app/menu_table.h"
#include "app/message_dialog.h"
#include "tests/fake_host.h"

namespace vrk {
namespace {

// Mixes both kinds of line end, and has a comment and blank lines that must not reach the viewer.
// "Bl\xF6" and "cke" are separate literals because c is a hex digit and would otherwise be read as
// part of the escape.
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

// The stream is a temporary that closes at the end of its statement, so the file is complete when
// the path is returned.
std::string WriteFile(const std::string& name, const std::string& bytes) {
    std::string path = ::testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

class HelpTest : public ::testing::Test {
protected:
    // The members are constructed before this body runs, so app exists here although it is
    // declared further down.
    HelpTest() { app.env.HelpFile = WriteFile("vrk_help_test.hlp", SmallHelpFile); }
    FakeHost host;
    App app{host};
};

// An empty key means the contents. Keys match titles and #KEY lines in any case, cp1252 letters
// included: \xD6 finds \xF6. An unknown key isn't an error; it shows a notice under its own name,
// followed by the list of topics in file order.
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
        // Reset for each case, since a viewer left open by the previous one would satisfy the
        // check.
        host.helpOpen = false;
        // ShowHelp has to put the arrow back itself, whatever shape was set before.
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

// Each request that needs the file fails in the same way: ten beeps, a status line message and no
// viewer. The message is expected in German because the test leaves the interface language at its
// default.
TEST_F(HelpTest, MissingHelpFileIsReportedInTheStatusLine) {
    app.env.HelpFile = ::testing::TempDir() + "no_such_help_file.hlp";
    for (const std::string key : {"", "cmd_CONTENTS", "cmd_SEARCH", "Block"}) {
        SCOPED_TRACE(key);
        // Beeps and message would otherwise carry over from the previous key and hide a silent
        // failure.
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

// A topic starts only at #TOPIC with a title. "#TOPICS" is ordinary text, and a #TOPIC with
// nothing or only blanks behind it opens no topic, so the lines below it are dropped. Of the four
// lines that look like a start, two count.
TEST(ParseHelpFile, KeepsTopicsApartInBrokenFiles) {
    using namespace std::string_literals;
    // The s suffix at the end builds the string with its full length; without it the text would
    // stop at the embedded null byte.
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
    // Each control character becomes one blank, which makes three with the blanks on either side.
    EXPECT_EQ(topics[0].text, "Text mit   Steuerzeichen und   Null\n#TOPICS sind keine Themen");
    EXPECT_EQ(topics[1].title, "Zweites");
    EXPECT_TRUE(topics[1].keys.empty());  // #KEY only right after #TOPIC
    EXPECT_EQ(topics[1].text, "Zeile\n#KEY zu sp\xE4t");
    EXPECT_TRUE(ParseHelpFile("").empty());
    // Text before the first topic belongs to none and is dropped.
    EXPECT_TRUE(ParseHelpFile("nur Text\nohne Thema\n").empty());
}

// Every key the program asks for has a topic in the shipped help file.
TEST(ShippedHelpFile, HasATopicForEveryKeyTheProgramUses) {
    std::ifstream in(std::string(VRK_RESOURCE_DIR) + "/VRK.HLP", std::ios::binary);
    ASSERT_TRUE(in.good());
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<HelpTopic> topics = ParseHelpFile(bytes);
    for (const char* key : {"Inhaltsverzeichnis", "Tastaturfunktionen", "Mausfunktionen", "Block",
                            "Benutzeroberfl\xE4" "che", "Fehlermeldungen", "Fragen und Antworten",
                            "Warnung: Programmende", "Fehler: Speicherplatz ersch\xF6pft",
                            "Meldung: Speicherplatz ersch\xF6pft", "Meldung: Sicherheitsabfrage"}) {
        const HelpTopic* topic = FindHelpTopic(topics, key);
        // Stops the test here, since the next line dereferences the pointer.
        ASSERT_NE(topic, nullptr) << key;
        EXPECT_FALSE(topic->text.empty()) << key;
    }
}

// #ENGLISH begins the English half of a topic and may carry its title. Where the title is missing
// the German one stands in, and where the whole half is missing the German text does too. Only the
// first #ENGLISH of a topic counts; a second is part of the text.
TEST_F(HelpTest, TheViewerShowsTheInterfaceLanguage) {
    app.env.HelpFile = WriteFile("vrk_help_english.hlp",
                                 "#TOPIC Block\n"
                                 "#KEY Bl\xF6" "cke\n"
                                 "Ein Block.\n"
                                 "\n"
                                 "#ENGLISH Blocks\n"
                                 "\n"
                                 "A block.\n"
                                 "#TOPIC Nur deutsch\n"
                                 "Kein Englisch.\n"
                                 "#TOPIC Ohne Titel\n"
                                 "Deutsch\n"
                                 "#ENGLISH\n"
                                 "English\n"
                                 "#ENGLISH twice stays text\n");
    struct Case {
        bool german;
        const char* key;
        const char* title;
        const char* text;
    } cases[] = {
        {true, "Block", "Block", "Ein Block."},
        {false, "Block", "Blocks", "A block."},
        {false, "bl\xD6" "cke", "Blocks", "A block."},  // found by its German key
        {false, "Nur deutsch", "Nur deutsch", "Kein Englisch."},
        {false, "Ohne Titel", "Ohne Titel", "English\n#ENGLISH twice stays text"},
        {true, "Ohne Titel", "Ohne Titel", "Deutsch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        app.settings.GermanUi = c.german;
        ShowHelp(app, c.key);
        EXPECT_EQ(host.helpTitle, c.title);
        EXPECT_EQ(host.helpText, c.text);
    }
    app.settings.GermanUi = false;
    ShowHelp(app, "cmd_SEARCH");
    // The list follows the same rule: the English title where there is one, otherwise the German.
    EXPECT_EQ(host.helpText, "All topics of the help file:\n\n  Blocks\n  Nur deutsch\n  Ohne Titel");
}

// Doesn't check that the file opened: a missing file gives no bytes and so an empty list, and the
// callers then stop at their first topic lookup.
std::vector<HelpTopic> ShippedTopics() {
    std::ifstream in(std::string(VRK_RESOURCE_DIR) + "/VRK.HLP", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ParseHelpFile(bytes);
}

// A caption as a topic names it: without the access mark, runs of blanks
// as one, without trailing dots.
std::string Plain(const std::string& caption) {
    // For example, "&Speichern  unter..." becomes "Speichern unter".
    std::string out;
    for (char c : caption) {
        if (c == '&') continue;
        // Compares with what has been kept so far, so blanks separated only by an access mark also
        // merge.
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out += c;
    }
    while (!out.empty() && out.back() == '.') out.pop_back();
    return out;
}

// Turns line ends into blanks and merges runs, so that a caption broken across two lines of the
// help text is still found: "Drag\n  and Drop" becomes "Drag and Drop".
std::string PlainText(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Tests for the line end before it is converted below, so a line end after a blank adds
        // nothing, and neither does the indentation of the next line.
        if ((c == ' ' || c == '\n') && !out.empty() && out.back() == ' ') continue;
        out += c == '\n' ? ' ' : c;
    }
    return out;
}

TEST(ShippedHelpFile, EveryKeyHasGermanAndEnglishText) {
    const std::vector<HelpTopic> topics = ShippedTopics();
    // The order matters: the loop at the end of this test takes entries 1 to 30 as the topics that
    // the contents must name. The message topics start at 31, so a topic added before them must
    // raise that bound.
    const char* const keys[] = {
        // the help menu and the contents
        "Inhaltsverzeichnis", "Tastaturfunktionen", "Mausfunktionen", "Block", "Benutzeroberfl\xE4" "che",
        "Fehlermeldungen", "Fragen und Antworten",
        // the dialogs' help buttons
        "Top-100", "Drag and Drop", "Block zum Clipbook hinzuf\xFCgen", "Drucken", "Suchen", "Suchen und Ersetzen",
        "Text konvertieren", "Einstellungen: Floskeln", "Einstellungen: Benutzer", "Einstellungen: Speziell",
        "Einstellungen: Pa\xDFwort", "Einstellungen: Syntax-Highlightning",
        "Einstellungen: Syntax-Highlightning-Farben",
        // the menus and the other dialogs
        "Men\xFC Datei", "Men\xFC Bearbeiten", "Men\xFC Block", "Men\xFC Compiler", "Men\xFC Floskeln",
        "Men\xFC Einstellungen", "Men\xFC Hilfe", "Kontextmen\xFC", "Statistik", "Gehe zu Zeile", "\xDC" "ber VRK",
        // the help keys of the messages
        "Fehler: Ausf\xFChren verweigert", "Fehler: Clipbook nicht verf\xFCgbar", "Fehler: Compilieren verweigert",
        "Fehler: Hilfe-Datei zur Vorlage", "Fehler: INI-Speichern fehlgeschlagen", "Fehler: Kein Zugriff auf Clipbook",
        "Fehler: Laden abgebrochen", "Fehler: Runform-Start verweigert", "Fehler: Sichern nicht m\xF6glich",
        "Fehler: Speicherplatz ersch\xF6pft", "Fehler: Teilweise Laden statt Laden",
        "Fehler: Textkonvertierung abgelehnt", "Fehler: Ung\xFCltiger Compilereintrag", "Fehler: Ung\xFCltiger Viewer",
        "Fehler: Viewer-Datei existiert nicht", "Fehler: Zeilenbreite angepa\xDFt", "Fehler: beim Block sichern",
        "Fehler: beim Clipboard einf\xFCgen", "Fehler: beim Einf\xFCgen", "Fehler: beim Laden eines Clipbooks",
        "Fehler: beim Speichern", "Meldung: Drag And Drop - Keine Textdatei", "Meldung: Keine Clipbooks vorhanden",
        "Meldung: Sicherheitsabfrage", "Meldung: Speicherplatz ersch\xF6pft",
        "Meldung: Top-100 laden - Text nicht gesichert", "Meldung: Zu lange Zeilen beim Laden",
        "Warnung: Datei bereits vorhanden", "Warnung: Drag and Drop - Text nicht gesichert", "Warnung: Programmende",
        "Warnung: Datei von au\xDF" "en ge\xE4ndert", "Meldung: Datei von au\xDF" "en ge\xE4ndert",
    };
    for (const char* key : keys) {
        const HelpTopic* topic = FindHelpTopic(topics, key);
        ASSERT_NE(topic, nullptr) << key;
        EXPECT_FALSE(topic->text.empty()) << key;
        EXPECT_TRUE(topic->hasEnglish) << key;
        EXPECT_FALSE(topic->englishText.empty()) << key;
    }
    // The contents lead to every menu and dialog topic.
    const HelpTopic* contents = FindHelpTopic(topics, "Inhaltsverzeichnis");
    ASSERT_NE(contents, nullptr);
    // Starts at 1 because entry 0 is the contents topic itself.
    for (int i = 1; i < 31; ++i) {
        EXPECT_NE(PlainText(contents->text).find(keys[i]), std::string::npos) << keys[i];
        // The English contents must hold the same German topic names, since those are the keys
        // being searched for.
        EXPECT_NE(PlainText(contents->englishText).find(keys[i]), std::string::npos) << keys[i];
    }
}

// Each menu's topic names every item of that menu by its caption, in
// German and in English.
TEST(ShippedHelpFile, MenuTopicsNameEveryItem) {
    const std::vector<HelpTopic> topics = ShippedTopics();
    struct Menu {
        int popup;
        const char* topic;
    } menus[] = {{PopupFile, "Men\xFC Datei"},       {PopupEdit, "Men\xFC Bearbeiten"},
                 {PopupBlock, "Men\xFC Block"},      {PopupCompiler, "Men\xFC Compiler"},
                 {PopupPhrases, "Men\xFC Floskeln"}, {PopupOptions, "Men\xFC Einstellungen"},
                 {PopupHelp, "Men\xFC Hilfe"}};
    // Other rows, such as the end of a menu, are passed over. The caption is searched as plain
    // text anywhere in the topic, in both languages.
    auto check = [](const HelpTopic& topic, const MenuTableRow& row) {
        if (row.row != MenuRow::Item && row.row != MenuRow::Popup) return;
        EXPECT_NE(PlainText(topic.text).find(Plain(row.de)), std::string::npos) << topic.title << ": " << row.de;
        EXPECT_NE(PlainText(topic.englishText).find(Plain(row.en)), std::string::npos)
            << topic.title << ": " << row.en;
    };
    const auto bar = MenuBarTable();
    for (const Menu& m : menus) {
        const HelpTopic* topic = FindHelpTopic(topics, m.topic);
        ASSERT_NE(topic, nullptr) << m.topic;
        std::size_t i = 0;
        while (i < bar.size() && !(bar[i].row == MenuRow::Popup && bar[i].id == m.popup)) ++i;
        // Reached with i at the end if the table has no such popup; stopping here keeps the loop
        // below from checking nothing and passing.
        ASSERT_LT(i, bar.size());
        // Counts the submenus open inside this menu; the popup row just found isn't counted.
        int depth = 0;
        // The first ++i steps over the menu's own popup row, whose caption its topic need not
        // name.
        for (++i; i < bar.size(); ++i) {
            // The count is compared before it is lowered, and only on End rows. With one submenu
            // open, its End sees 1, lowers it to 0 and the loop goes on; the next End sees 0 and
            // closes the menu.
            if (bar[i].row == MenuRow::End && depth-- == 0) break;
            if (bar[i].row == MenuRow::Popup) ++depth;
            // Submenu captions and their items are looked up in the topic of the menu that
            // contains them.
            check(*topic, bar[i]);
        }
    }
    const HelpTopic* context = FindHelpTopic(topics, "Kontextmen\xFC");
    ASSERT_NE(context, nullptr);
    // This table is checked from first to last row, as it has no enclosing popup to find.
    for (const MenuTableRow& row : ContextMenuTable()) check(*context, row);
}

}  // namespace
}  // namespace vrk
