/*
 * Tests the help system in two parts. The first feeds small help files to the parser and the
 * viewer commands and checks what the fake host shows: topics, links, search results and the
 * reports for a missing file. The second reads the shipped help file and holds it against the
 * program, so that menu captions, help keys and contents links have topics in German and English.
 * Helper functions flatten captions and topic text so that both can be compared despite access
 * marks and line breaks.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/dispatch.h"
#include "app/help.h"
#include "app/menu_table.h"
#include "app/message_dialog.h"
#include "tests/fake_host.h"
#include "text/ansi_case.h"

namespace vrk {
namespace {

// The line ends are mixed on purpose, CR LF and bare LF, and the parser has to take both. "\xF6"
// stands apart from "cke" because a hex escape swallows every hex digit after it and c is one;
// before "pft" no split is needed.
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

// The size is tested first because the subtraction is unsigned: for a text shorter than the ending
// it would wrap around to a huge position.
bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// One file per test process: ctest runs the tests side by side.
std::string WriteFile(const std::string& name, const std::string& bytes) {
    std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

class HelpTest : public ::testing::Test {
protected:
    // The members are declared further down, but they are already built when this body runs, so
    // app can be used here.
    HelpTest() { app.env.HelpFile = WriteFile("vrk_help_test.hlp", SmallHelpFile); }
    FakeHost host;
    App app{host};
};

TEST_F(HelpTest, KeysOpenTheirTopics) {
    // An empty key and cmd_CONTENTS both lead to the contents. Other keys match a title or a #KEY
    // line regardless of case, umlauts included: \xD6 finds the key written with \xF6. An unknown
    // key still opens a page, titled with that key and listing the topics in file order.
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
        // Viewer and pointer are set to the opposite of what is expected, so each case has to open
        // the viewer and bring the arrow back by itself.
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
    // The viewer is opened first, as otherwise the closed state below would hold even if quitting
    // did nothing.
    ShowHelp(app, "Block");
    ShowHelp(app, "cmd_HELPQUIT");
    EXPECT_FALSE(host.helpOpen);
}

TEST_F(HelpTest, MissingHelpFileIsReportedInTheStatusLine) {
    app.env.HelpFile = ::testing::TempDir() + "no_such_help_file.hlp";
    for (const std::string key : {"", "cmd_CONTENTS", "cmd_SEARCH", "Block"}) {
        SCOPED_TRACE(key);
        // Both are reset for each key, so that every request has to give its own ten beeps and its
        // own message.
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
    // The s suffix keeps the length of the literal. Built from a plain literal, the string would
    // end at the \0 in the second line and the broken topics after it would never reach the
    // parser.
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
    // Of four #TOPIC lines two count. The one without a title and the one with blanks only start
    // no topic, and the text below them is dropped instead of being added to "Erstes". "#TOPICS"
    // is another word, so that line stays ordinary text.
    ASSERT_EQ(topics.size(), 2u);
    EXPECT_EQ(topics[0].title, "Erstes");
    EXPECT_EQ(topics[0].text, "Text mit   Steuerzeichen und   Null\n#TOPICS sind keine Themen");
    EXPECT_EQ(topics[1].title, "Zweites");
    EXPECT_TRUE(topics[1].keys.empty());  // #KEY only right after #TOPIC
    EXPECT_EQ(topics[1].text, "Zeile\n#KEY zu sp\xE4t");
    // Text before the first topic belongs to none, so a file without topics gives an empty list
    // and not an error.
    EXPECT_TRUE(ParseHelpFile("").empty());
    EXPECT_TRUE(ParseHelpFile("nur Text\nohne Thema\n").empty());
}

// Every key the program asks for has a topic in the shipped help file.
TEST(ShippedHelpFile, HasATopicForEveryKeyTheProgramUses) {
    std::ifstream in(std::string(VRK_RESOURCE_DIR) + "/VRK.HLP", std::ios::binary);
    // Stops here if the file cannot be read; otherwise each key would be reported as having no
    // topic, hiding the real cause.
    ASSERT_TRUE(in.good());
    // The extra parentheses around the first iterator keep this from being read as the declaration
    // of a function named bytes.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<HelpTopic> topics = ParseHelpFile(bytes);
    for (const char* key : {"Inhaltsverzeichnis", "Tastaturfunktionen", "Mausfunktionen", "Block",
                            "Benutzeroberfl\xE4" "che", "Fehlermeldungen", "Fragen und Antworten",
                            "Warnung: Programmende", "Fehler: Speicherplatz ersch\xF6pft",
                            "Meldung: Speicherplatz ersch\xF6pft", "Meldung: Sicherheitsabfrage",
                            "Meldung: Datei nicht vollst\xE4ndig geladen",
                            "Warnung: Datei nicht vollst\xE4ndig geladen"}) {
        const HelpTopic* topic = FindHelpTopic(topics, key);
        // The loop body must not go on with a null topic, since the next line dereferences it.
        ASSERT_NE(topic, nullptr) << key;
        EXPECT_FALSE(topic->text.empty()) << key;
    }
}

TEST_F(HelpTest, TheViewerShowsTheInterfaceLanguage) {
    // Covers the ways a topic can carry its English part: with a title, not at all, and with an
    // empty title, which keeps the German one. Only the first #ENGLISH of a topic divides it; a
    // second stays in the text. Blank lines around either part are not shown.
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
    // The list uses the English title where there is one, so Block appears as "Blocks", while the
    // other two keep their German titles.
    EXPECT_TRUE(EndsWith(host.helpText, "All topics of the help file:\n\n  Blocks\n  Nur deutsch\n  Ohne Titel"))
        << host.helpText;
}

// The texts of a page's links, each with its target.
std::vector<std::pair<std::string, std::string>> Links(const HelpPage& page) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const HelpLink& l : page.links)
        out.emplace_back(page.text.substr(static_cast<std::size_t>(l.start), static_cast<std::size_t>(l.length)),
                         l.target);
    return out;
}

using LinkList = std::vector<std::pair<std::string, std::string>>;

TEST_F(HelpTest, ATopicLinksTheOtherTopicsItNames) {
    // In "Block zum Clipbook: ein Block" the first words go to the longer title, so the link to
    // Block comes from "ein Block". In the English part the word "Block" gets no link, because
    // that topic is called "Blocks" there.
    const std::vector<HelpTopic> topics = ParseHelpFile(
        "#TOPIC Block\nBl\xF6" "cke.\n#ENGLISH Blocks\nBlocks.\n"
        "#TOPIC Block zum Clipbook\nZum Clipbook.\n#ENGLISH Add block\nAdding.\n"
        "#TOPIC Suchen\nSuchen findet.\n#ENGLISH Search\nSearch finds.\n"
        "#TOPIC Suchen und Ersetzen\nErsetzt.\n"
        "#TOPIC \xDC" "bersicht\n"
        "Block zum Clipbook: ein Block. Blockade, Zeilenblock und Block_1 nicht;\n"
        "(Block) noch einmal; Suchen und Ersetzen, dann Suchen,\n"
        "\xDC" "bersicht nicht, SUCHEN nicht, Suchen\n"
        "#ENGLISH Overview\n"
        "Blocks, Block, Add block, Search; Suchen und Ersetzen stays German.\n");
    // A reference into the list, which must stay alive and unchanged while it is used. The
    // overview has to remain the last topic of the file above.
    const HelpTopic& overview = topics.back();
    struct Case {
        bool german;
        LinkList links;
    } cases[] = {
        // The longest title first, each topic once, as words of their own,
        // never the topic shown.
        {true, {{"Block zum Clipbook", "Block zum Clipbook"}, {"Block", "Block"},
                {"Suchen und Ersetzen", "Suchen und Ersetzen"}, {"Suchen", "Suchen"}}},
        // English titles, leading to the topics' keys; a topic without an
        // English part keeps its German title.
        {false, {{"Blocks", "Block"}, {"Add block", "Block zum Clipbook"}, {"Search", "Suchen"},
                 {"Suchen und Ersetzen", "Suchen und Ersetzen"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.german);
        app.settings.GermanUi = c.german;
        // The whole list is passed along with the topic, since the links are found by looking for
        // the other topics' titles in its text.
        const HelpPage page = TopicPage(app, topics, overview);
        EXPECT_EQ(page.title, c.german ? "\xDC" "bersicht" : "Overview");
        EXPECT_EQ(Links(page), c.links);
    }
}

TEST_F(HelpTest, TheViewerFollowsLinksAndGoesToTheContents) {
    app.env.HelpFile = WriteFile("vrk_help_links.hlp",
                                 "#TOPIC Inhaltsverzeichnis\nThemen: Block, Suchen\n#ENGLISH Contents\nTopics: Block\n"
                                 "#TOPIC Block\nSiehe Suchen.\n"
                                 "#TOPIC Suchen\nText finden.\n");
    ShowHelp(app, "cmd_CONTENTS");
    // The parentheses around the list keep the commas inside its braces from being taken as
    // separate macro arguments.
    EXPECT_EQ(Links(host.helpPage), (LinkList{{"Block", "Block"}, {"Suchen", "Suchen"}}));
    ASSERT_TRUE(host.FollowHelpLink("Block"));
    EXPECT_EQ(host.helpTitle, "Block");
    ASSERT_TRUE(host.FollowHelpLink("Suchen"));
    EXPECT_EQ(host.helpTitle, "Suchen");
    EXPECT_EQ(host.helpText, "Text finden.");
    app.settings.GermanUi = false;
    // A change of language shows with the next page that is built, in its title as well as in the
    // viewer's buttons.
    host.HelpContents();
    EXPECT_EQ(host.helpTitle, "Contents");
    EXPECT_EQ(host.helpPage.texts.back, "&Back");
    EXPECT_EQ(host.helpPage.texts.contents, "&Contents");
    // The file gone meanwhile: the status line says so, the page stays.
    app.env.HelpFile = ::testing::TempDir() + "no_such_help_file.hlp";
    // True here does not mean that a new page came up. The link is on the page and was followed,
    // but the jump goes back to the help file, fails there, and leaves the old page in place.
    EXPECT_TRUE(host.FollowHelpLink("Block"));
    EXPECT_EQ(host.helpTitle, "Contents");
    EXPECT_EQ(app.status.MessageText, "*** Die Hilfedatei ist nicht vorhanden! ***");
}

TEST_F(HelpTest, TheSearchListsTheTopicsHoldingEveryWord) {
    app.env.HelpFile = WriteFile("vrk_help_search.hlp",
                                 "#TOPIC Block\nEin markierter Text.\n#ENGLISH Blocks\nA marked text.\n"
                                 "#TOPIC Suchen\nFindet TEXT im Block.\n#ENGLISH Search\nFinds text.\n"
                                 "#TOPIC Drucken\nDruckt.\n");
    // Opened without words, the search page offers every topic as a link and puts the focus on the
    // search field. Result pages, checked in the loop, must not ask for that focus.
    ShowHelp(app, "cmd_SEARCH");
    EXPECT_EQ(host.helpTitle, "Hilfe durchsuchen");
    EXPECT_TRUE(host.helpPage.focusSearch);
    EXPECT_EQ(Links(host.helpPage), (LinkList{{"Block", "Block"}, {"Suchen", "Suchen"}, {"Drucken", "Drucken"}}));
    // Blanks and tabs separate the words, and those at the ends are cut off while the tab in
    // between stays in the heading. "BLOCK\ttext" finds Suchen because its text holds both words.
    // In English "block" finds only Blocks, since the English text of Search lacks the word, and
    // the link of a result still leads to the German title.
    struct Case {
        bool german;
        std::string words, title, text;
        LinkList links;
    } cases[] = {
        // Every word, in the title or the text, upper and lower case alike.
        {true, "text", "Suchergebnis", "2 Themen enthalten \"text\":\n\n  Block\n  Suchen",
         {{"Block", "Block"}, {"Suchen", "Suchen"}}},
        {true, "  BLOCK\ttext ", "Suchergebnis", "2 Themen enthalten \"BLOCK\ttext\":\n\n  Block\n  Suchen",
         {{"Block", "Block"}, {"Suchen", "Suchen"}}},
        {true, "markierter text", "Suchergebnis", "1 Thema enth\xE4lt \"markierter text\":\n\n  Block",
         {{"Block", "Block"}}},
        {true, "Tinte", "Suchergebnis",
         "Kein Thema enth\xE4lt \"Tinte\".\n\nVersuchen Sie andere oder weniger W\xF6rter.", {}},
        // The English text is searched in English.
        {false, "finds", "Search result", "1 topic holds \"finds\":\n\n  Search", {{"Search", "Suchen"}}},
        {false, "block", "Search result", "1 topic holds \"block\":\n\n  Blocks", {{"Blocks", "Block"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        app.settings.GermanUi = c.german;
        host.SearchHelp(c.words);
        EXPECT_EQ(host.helpTitle, c.title);
        EXPECT_EQ(host.helpText, c.text);
        EXPECT_EQ(Links(host.helpPage), c.links);
        EXPECT_FALSE(host.helpPage.focusSearch);
    }
    // No words: the search page again; a result leads to its topic.
    host.SearchHelp("  ");
    // The last case left the interface in English, hence this title. Drucken has no English part,
    // so the search for "druckt" finds it by its German text.
    EXPECT_EQ(host.helpTitle, "Search the help");
    host.SearchHelp("druckt");
    ASSERT_TRUE(host.FollowHelpLink("Drucken"));
    EXPECT_EQ(host.helpText, "Druckt.");
}

// ASSERT macros work only in functions returning void, so an unreadable file is not reported here.
// It gives an empty list, and the tests notice it when FindHelpTopic returns null.
std::vector<HelpTopic> ShippedTopics() {
    std::ifstream in(std::string(VRK_RESOURCE_DIR) + "/VRK.HLP", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ParseHelpFile(bytes);
}

// A caption as a topic names it: without the access mark, runs of blanks
// as one, without trailing dots.
std::string Plain(const std::string& caption) {
    std::string out;
    for (char c : caption) {
        if (c == '&') continue;
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out += c;
    }
    while (!out.empty() && out.back() == '.') out.pop_back();
    return out;
}

// Makes a caption findable even where the topic's text wraps in the middle of it: "Block \n
// laden" becomes "Block laden". Dots and access marks are left alone here.
std::string PlainText(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Comparing with a blank is enough, as line breaks are stored as blanks too.
        if ((c == ' ' || c == '\n') && !out.empty() && out.back() == ' ') continue;
        out += c == '\n' ? ' ' : c;
    }
    return out;
}

TEST(ShippedHelpFile, EveryKeyHasGermanAndEnglishText) {
    const std::vector<HelpTopic> topics = ShippedTopics();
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
        // Checked apart from the text below, since a topic can have an #ENGLISH line with nothing
        // under it.
        EXPECT_TRUE(topic->hasEnglish) << key;
        EXPECT_FALSE(topic->englishText.empty()) << key;
    }
    // Two topics of one title: the second could never be found.
    for (std::size_t i = 0; i < topics.size(); ++i)
        for (std::size_t j = i + 1; j < topics.size(); ++j) {
            // Keys are found regardless of case, so titles that differ only in case clash as well:
            // "Block" and "BLOCK" would be one key. The inner loop starts behind i, so each pair
            // is compared once and no topic with itself.
            EXPECT_NE(LowerCaseAnsi(topics[i].title), LowerCaseAnsi(topics[j].title)) << topics[i].title;
            EXPECT_NE(topics[i].englishTitle, topics[j].englishTitle) << topics[i].title;
        }
}

// The contents lead to every first-steps, menu, key and dialog topic, in
// each language by that language's title.
TEST(ShippedHelpFile, TheContentsLinkEveryTopicByItsTitle) {
    const std::vector<HelpTopic> topics = ShippedTopics();
    const HelpTopic* contents = FindHelpTopic(topics, "Inhaltsverzeichnis");
    ASSERT_NE(contents, nullptr);
    FakeHost host;
    App app{host};
    for (bool german : {true, false}) {
        app.settings.GermanUi = german;
        const HelpPage page = TopicPage(app, topics, *contents);
        EXPECT_EQ(page.title, german ? "Inhaltsverzeichnis" : "Contents");
        for (const HelpTopic& t : topics) {
            // The messages' topics are reached from the error messages' topic.
            const std::string& title = t.title;
            // The contents topic is recognized by its address, which works because the pointer
            // leads into this same list. rfind with position 0 can match only at the start, so it
            // tests for a prefix.
            if (&t == contents || title.rfind("Fehler:", 0) == 0 || title.rfind("Meldung:", 0) == 0 ||
                title.rfind("Warnung:", 0) == 0)
                continue;
            // The title in the current language, which is what the link has to show, while its
            // target stays the German title.
            const std::string shown = TopicTitle(app, t);
            bool linked = false;
            for (const HelpLink& l : page.links)
                linked = linked || (l.target == title && page.text.compare(static_cast<std::size_t>(l.start),
                                                                           static_cast<std::size_t>(l.length), shown) == 0);
            EXPECT_TRUE(linked) << german << ": " << shown;
        }
    }
}

// The English help menu's items show the topics under their own words.
TEST(ShippedHelpFile, TheEnglishHelpMenuOpensTopicsOfItsTitles) {
    FakeHost host;
    App app{host};
    app.env.HelpFile = std::string(VRK_RESOURCE_DIR) + "/VRK.HLP";
    app.settings.GermanUi = false;
    const auto bar = MenuBarTable();
    for (int id : {400, 403, 404, 405, 406, 407, 408}) {
        // The caption is taken from the menu table itself, so renaming an item without renaming
        // its topic makes this test fail.
        auto row = std::find_if(bar.begin(), bar.end(), [id](const MenuTableRow& r) { return r.id == id; });
        // Has to come before the command, because row is dereferenced afterwards for the caption.
        ASSERT_NE(row, bar.end()) << id;
        DispatchCommand(app, id);
        // The caption is flattened first, as the topic's title carries neither an access mark nor
        // trailing dots.
        EXPECT_EQ(host.helpTitle, Plain(row->en)) << id;
    }
}

// The keys and mouse buttons the keyboard and mouse topics only name have
// a topic of their own in both languages.
TEST(ShippedHelpFile, KeysAndTheMouseHaveTopicsInBothLanguages) {
    const std::vector<HelpTopic> topics = ShippedTopics();
    // The words are looked up in the raw text, so case and blanks count: "Alt+Q   @" needs its
    // three blanks, and the wheel's topic must say "Block" in German but "block" in English.
    struct Case {
        const char* topic;
        std::vector<std::string> german, english;  // what each text names
    } cases[] = {
        {"Zeilenpuffer", {"Strg+O", "Strg+P", "Strg+I"}, {"Ctrl+O", "Ctrl+P", "Ctrl+I"}},
        {"Auskommentieren", {"Strg+K"}, {"Ctrl+K"}},
        {"Trennungen zusammenf\xFCgen", {"Strg+B"}, {"Ctrl+B"}},
        {"Schl\xFCsselwortliste", {"Strg+Tab"}, {"Ctrl+Tab"}},
        {"Textmarke", {"F11", "F12"}, {"F11", "F12"}},
        {"Pause-Taste", {"Pause"}, {"Pause"}},
        {"AltGr-Zeichen", {"AltGr", "Alt+Q   @", "Alt+7   {"}, {"AltGr", "Alt+Q   @", "Alt+7   {"}},
        {"Mausrad", {"Umschalt", "8", "Block"}, {"Shift", "8", "block"}},
        {"Mittlere Maustaste", {"Prim\xE4rauswahl", "/C"}, {"primary selection", "/C"}},
        {"Umstieg von anderen Linux-Editoren", {"Strg+S", "F2", "Spaltenblock", "UTF-8", "Startbild=0", "[Linux]"},
         {"Ctrl+S", "F2", "column block", "UTF-8", "Startbild=0", "[Linux]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic);
        const HelpTopic* t = FindHelpTopic(topics, c.topic);
        ASSERT_NE(t, nullptr);
        // Without an English part there is nothing to search, so the case ends here instead of
        // failing once for each English word.
        ASSERT_TRUE(t->hasEnglish);
        for (const std::string& word : c.german) EXPECT_NE(t->text.find(word), std::string::npos) << word;
        for (const std::string& word : c.english) EXPECT_NE(t->englishText.find(word), std::string::npos) << word;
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
    // Rows of other kinds, such as End, are passed over, so callers can hand in each row they
    // meet. A submenu's own caption must be named too. Captions and text are both flattened before
    // the comparison, and a miss is only noted, so one run lists all missing captions.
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
        // If the popup were not in the table, i would have reached the end and the walk below
        // would check nothing and pass.
        ASSERT_LT(i, bar.size());
        // Counts the submenus open inside this menu, whose own Popup row has already been stepped
        // over.
        int depth = 0;
        for (++i; i < bar.size(); ++i) {
            // The table is flat, and each Popup row is closed by an End row. For Item, Popup,
            // Item, End, Item, End the depth goes 0, 1, 1, 0, 0, and the last End, met at 0, ends
            // the menu. The decrement happens only on End rows because && skips it for the others.
            if (bar[i].row == MenuRow::End && depth-- == 0) break;
            if (bar[i].row == MenuRow::Popup) ++depth;
            check(*topic, bar[i]);
        }
    }
    const HelpTopic* context = FindHelpTopic(topics, "Kontextmen\xFC");
    ASSERT_NE(context, nullptr);
    // This table holds just the one menu, so every row is checked without looking for a start or
    // an end.
    for (const MenuTableRow& row : ContextMenuTable()) check(*context, row);
}

}  // namespace
}  // namespace vrk
