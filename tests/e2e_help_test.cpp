// The help window through the real program: links by the mouse and by Tab
// and Enter, Back, the search from Shift+F1, Escape, its size, and the
// English contents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/script_runner.h"

namespace vrk::test {
namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Keeps the order of the dump, so an index into the result is also the index into help["links"].
std::vector<std::string> LinkTexts(const JsonValue& help) {
    std::vector<std::string> out;
    for (const JsonValue& l : help["links"].items) out.push_back(l["text"].Str());
    return out;
}

// Compares the whole link text, unlike Has, which is content with a part of it. A longer title
// that merely contains the text does not count.
bool Links(const JsonValue& help, const std::string& text) {
    for (const std::string& t : LinkTexts(help))
        if (t == text) return true;
    return false;
}

ScriptOptions WithHelpFile() {
    ScriptOptions options;
    options.withResources = true;
    return options;
}

TEST(HelpE2e, LinksLeadOnBackReturnsAndEscapeCloses) {
    // The numbers at the right are the indexes into run.dumps. The way goes from the contents to
    // "Tastaturfunktionen" by keys and on to "Zeilenpuffer" by a click, then back over the same
    // two steps, one by the button and one by Alt+Left.
    const ScriptRun run = RunScript({"key F1", "dump",                             // 0
                                     "key Tab", "key Tab", "dump",                  // 1
                                     "key Enter", "dump",                           // 2
                                     "click \"Zeilenpuffer\"", "dump",              // 3
                                     "click \"&Zur\xC3\xBC" "ck\"", "dump",         // 4
                                     "key Alt+Left", "dump",                        // 5
                                     "key Escape", "type x", "dump"},               // 6
                                    WithHelpFile());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 7u);
    const JsonValue& contents = run.dumps[0]["help"];
    EXPECT_EQ(contents["title"].Str(), "Inhaltsverzeichnis");
    EXPECT_TRUE(contents["active"].Bool());
    EXPECT_EQ(contents["focus"].Str(), "text");
    EXPECT_FALSE(contents["back"].Bool());
    // Nothing is selected until Tab is pressed. The index counts from 0, so the two Tabs in the
    // script end at 1, the link whose text and target are checked below.
    EXPECT_TRUE(contents["selected"].IsNull());
    EXPECT_GE(contents["columns"].Int(), 80);
    const std::vector<std::string> links = LinkTexts(contents);
    ASSERT_GE(links.size(), 2u);
    EXPECT_EQ(links[1], "Tastaturfunktionen");
    EXPECT_EQ(contents["links"][1]["target"].Str(), "Tastaturfunktionen");

    // Tab selects the links one by one; Enter follows the selected one.
    EXPECT_EQ(run.dumps[1]["help"]["selected"].Int(), 1);
    EXPECT_EQ(run.dumps[2]["help"]["title"].Str(), "Tastaturfunktionen");
    EXPECT_TRUE(run.dumps[2]["help"]["back"].Bool());
    EXPECT_TRUE(Links(run.dumps[2]["help"], "Zeilenpuffer"));
    // A click on a link.
    EXPECT_EQ(run.dumps[3]["help"]["title"].Str(), "Zeilenpuffer");
    EXPECT_TRUE(Has(run.dumps[3]["help"]["text"].Str(), "Strg+O")) << run.dumps[3]["help"]["text"].Str();
    // Back, by the button and by Alt+Left, to the first page.
    EXPECT_EQ(run.dumps[4]["help"]["title"].Str(), "Tastaturfunktionen");
    EXPECT_EQ(run.dumps[5]["help"]["title"].Str(), "Inhaltsverzeichnis");
    // Back is off again on the first page, as it was before any link was followed: the two returns
    // have used up the whole way.
    EXPECT_FALSE(run.dumps[5]["help"]["back"].Bool());
    // Escape closes the window; the keys reach the text again.
    EXPECT_TRUE(run.dumps[6]["help"].IsNull());
    EXPECT_EQ(run.dumps[6]["lines"].Strings(), (std::vector<std::string>{"x"}));
}

TEST(HelpE2e, ShiftF1SearchesTheHelpInEitherLanguage) {
    // Shift+F1 puts the focus into the search field, so the words can be typed without a click.
    // The first search is started with Enter, the second with the button, after cmd 357 has
    // changed the language. That second search begins on a topic page, and its field holds only
    // "wheel", without the earlier words.
    const ScriptRun run = RunScript({"key Shift+F1", "dump",                                   // 0
                                     "type Prim\xC3\xA4rauswahl mittlere", "key Enter", "dump",  // 1
                                     "click \"Mittlere Maustaste\"", "dump",                   // 2
                                     "cmd 357", "key Shift+F1", "type wheel", "click \"&Search\"", "dump",  // 3
                                     "type x", "dump"},                                        // 4
                                    WithHelpFile());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 5u);
    const JsonValue& page = run.dumps[0]["help"];
    EXPECT_EQ(page["title"].Str(), "Hilfe durchsuchen");
    EXPECT_EQ(page["focus"].Str(), "search");
    EXPECT_TRUE(Links(page, "Fragen und Antworten"));

    const JsonValue& found = run.dumps[1]["help"];
    EXPECT_EQ(found["title"].Str(), "Suchergebnis");
    EXPECT_EQ(found["search"].Str(), "Prim\xC3\xA4rauswahl mittlere");
    EXPECT_TRUE(Links(found, "Mittlere Maustaste")) << found["text"].Str();
    // A topic that does not match must be absent; otherwise a result listing every topic would
    // pass the check above.
    EXPECT_FALSE(Links(found, "Block"));
    EXPECT_TRUE(Has(run.dumps[2]["help"]["text"].Str(), "Prim\xC3\xA4rauswahl"));

    const JsonValue& english = run.dumps[3]["help"];
    EXPECT_EQ(english["title"].Str(), "Search result");
    EXPECT_TRUE(Links(english, "Mouse wheel")) << english["text"].Str();
    // While the help window is in use the keys go there, not into the text.
    EXPECT_EQ(run.dumps[4]["help"]["search"].Str(), "wheel");
    EXPECT_EQ(run.dumps[4]["lines"].Strings(), (std::vector<std::string>{""}));
}

TEST(HelpE2e, TheWindowKeepsTheUsersSizeAndLooksRight) {
    // TempDir ends with a path separator, so the file names are simply appended. The checks below
    // do not read the pictures.
    const std::string shots = ::testing::TempDir();
    // The size is set while a topic is shown, and "close" then shuts only the help window, since
    // the program goes on to take commands. cmd 400 opens the help again after the change to
    // English, so the size has to outlast both the closing and the new language.
    const ScriptRun run = RunScript({"key F1", "screenshot " + shots + "vrk_help_contents.png", "dump",
                                     "click \"Umstieg von anderen Linux-Editoren\"",
                                     "screenshot " + shots + "vrk_help_topic.png",
                                     "resize 640 420", "close", "dump",
                                     "cmd 357", "cmd 400", "screenshot " + shots + "vrk_help_english.png", "dump"},
                                    WithHelpFile());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 3u);
    const JsonValue& first = run.dumps[0]["help"];
    // This is the width before any resize: at least 80 columns of text must fit.
    EXPECT_GE(first["columns"].Int(), 80);
    EXPECT_TRUE(run.dumps[1]["help"].IsNull());
    // Opened again, in English, at the size the user gave it.
    const JsonValue& english = run.dumps[2]["help"];
    EXPECT_EQ(english["width"].Int(), 640);
    EXPECT_EQ(english["height"].Int(), 420);
    EXPECT_EQ(english["title"].Str(), "Contents");
    // These links are looked for on the English contents page by their exact text; the trace names
    // the title that is missing.
    for (const char* title : {"Keyboard", "Mouse", "Workspace", "Error-messages", "FAQs for VRK", "Menu File",
                              "Statistics", "Coming from other Linux editors"}) {
        SCOPED_TRACE(title);
        EXPECT_TRUE(Links(english, title));
    }
}

}  // namespace
}  // namespace vrk::test
