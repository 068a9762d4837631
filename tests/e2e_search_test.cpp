// Search and replace in the real program: the dialog from the menus and
// the toolbar, the question answered each way, and the summaries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/script_runner.h"

namespace vrk::test {
namespace {

// Each message of a dump as "answer: line|line".
std::vector<std::string> Messages(const JsonValue& dump) {
    std::vector<std::string> out;
    for (const JsonValue& m : dump["messages"].items) {
        std::string s = std::to_string(m["answer"].Int()) + ": ";
        // The "|" goes before every line but the first, so a message of two lines answered 2
        // becomes "2: a|b", and one without lines is just "2: ".
        for (std::size_t i = 0; i < m["lines"].items.size(); ++i) s += (i ? "|" : "") + m["lines"].items[i].Str();
        out.push_back(s);
    }
    return out;
}

// The literal is split after "\xB6" because a hex escape takes in every hex digit that follows,
// and the "c" of "chten" is one. With the separators of Messages() the string stands for a
// question of five lines.
const std::string Question = "M\xC3\xB6""chten Sie dieses Vorkommen von|<alt>|durch|<neu>|ersetzen?";

// The script types four occurrences in two lines and stops each dump at a different point: with
// the first question open, with the third open after a yes and a no, and after the cancel. A dump
// lists only messages answered since the dump before it, which is why the answers 1 and 2 appear
// in the second and the answer 3 alone in the last.
TEST(SearchEndToEnd, ReplaceAnsweringYesNoAndCancel) {
    ScriptRun run = RunScript({
        "type alt und alt und alt",
        "key Enter",
        "type noch alt",
        "cmd 212",
        "set 602 alt",
        "set 604 neu",
        "click \"&OK\"",
        "dump",
        "click \"&Ja\"",
        "click \"&Nein\"",
        "dump",
        "click \"&Abbruch\"",
        "dump",
    });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 3u);
    const JsonValue& asking = run.dumps[0];
    EXPECT_EQ(asking["dialog"]["title"].Str(), "VRK 0.9724: Suchen und Ersetzen");
    // Columns count from 1 and the end is inclusive, so "alt" at the start of the first line is 1
    // to 3. The search began there although typing had left the cursor at the end of the second
    // line.
    EXPECT_EQ(asking["BlockStartCol"].Int(), 1);
    EXPECT_EQ(asking["BlockEndCol"].Int(), 3);
    EXPECT_EQ(asking["settings"]["SuchenNach"].Str(), "alt");
    EXPECT_EQ(asking["settings"]["ErsetzenMit"].Str(), "neu");

    // "&Ja" replaced the first, "&Nein" left the second; the third is asked.
    const JsonValue& third = run.dumps[1];
    EXPECT_EQ(third["lines"].Strings(), (std::vector<std::string>{"neu und alt und alt", "noch alt"}));
    EXPECT_EQ(Messages(third), (std::vector<std::string>{"1: " + Question, "2: " + Question}));
    // In "neu und alt und alt" the last "alt" starts at column 17: two words of three letters, two
    // "und" and four blanks come before it.
    EXPECT_EQ(third["BlockStartCol"].Int(), 17);
    EXPECT_EQ(third["CursorCol"].Int(), 17);

    // "&Abbruch" ends the run at once: nothing more replaced, no summary.
    const JsonValue& after = run.dumps[2];
    EXPECT_TRUE(after["dialog"].IsNull());
    EXPECT_EQ(after["lines"].Strings(), (std::vector<std::string>{"neu und alt und alt", "noch alt"}));
    EXPECT_EQ(Messages(after), std::vector<std::string>{"3: " + Question});
    EXPECT_TRUE(after["TextModified"].Bool());
}

// Refusing the first hit and accepting the second makes the two counts in the summary differ, so
// swapped numbers would show up.
TEST(SearchEndToEnd, ReplaceToTheEndShowsTheSummaryAndReplaceNextRepeatsIt) {
    ScriptRun run = RunScript({
        "type alt und alt",
        "cmd 810",
        "set 602 alt",
        "set 604 neu",
        "click \"&OK\"",
        "click \"&Nein\"",
        "click \"&Ja\"",
        "dump",
        "click \"&OK\"",
        "cmd 811",
        "dump",
        "click \"&OK\"",
        "dump",
    });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 3u);
    EXPECT_EQ(run.dumps[0]["lines"].Strings(), std::vector<std::string>{"alt und neu"});
    EXPECT_EQ(run.dumps[0]["dialog"]["title"].Str(), "VRK 0.9724: Meldung");
    const std::string summary = "Der Text <alt>|wurde insgesamt 2 mal gefunden!|Davon wurden 1 Fundstellen durch|<neu> ersetzt.";
    // This dump is taken while the repeated summary is still open, so it lists the first one,
    // closed just before command 811. The repeated one is listed only in the next dump, after its
    // own click. Its counts are still 2 and 1 and the remaining "alt" is untouched, so 811 shows
    // the old result without replacing again.
    EXPECT_EQ(Messages(run.dumps[1]), std::vector<std::string>{"1: " + summary});
    EXPECT_EQ(Messages(run.dumps[2]), std::vector<std::string>{"1: " + summary});
    EXPECT_EQ(run.dumps[2]["lines"].Strings(), std::vector<std::string>{"alt und neu"});
}

// The three spellings show that case is ignored when searching. The dialog open right after the
// click on OK is already the summary, with no question before it.
TEST(SearchEndToEnd, ReplaceImmediatelyWithoutAQuestion) {
    ScriptRun run = RunScript({
        "type Alt alt ALT",
        "cmd 212",
        "set 602 alt",
        "set 604 neu",
        "click \"&sofort Ersetzen\"",
        "click \"&OK\"",
        "dump",
        "click \"&OK\"",
        "dump",
    });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u);
    EXPECT_EQ(run.dumps[0]["dialog"]["title"].Str(), "VRK 0.9724: Meldung");
    EXPECT_EQ(run.dumps[1]["lines"].Strings(), std::vector<std::string>{"neu neu neu"});
    EXPECT_EQ(Messages(run.dumps[1]),
              std::vector<std::string>{
                  "1: Der Text <alt>|wurde insgesamt 3 mal gefunden!|Davon wurden 3 Fundstellen durch|<neu> ersetzt."});
    // The choice of immediate replacement holds for one run and is off again in the settings
    // afterwards.
    EXPECT_FALSE(run.dumps[1]["settings"]["SofortErsetzen"].Bool());
}

TEST(SearchEndToEnd, SearchAndSearchNextInEnglish) {
    ScriptOptions options;
    // Sprache=0 gives the English titles checked below, and SuchenNach fills the dialog with an
    // old term for the typing to overwrite.
    options.windowsFiles["VRK.INI"] = "[Benutzer]\r\nSprache=0\r\n[SuchenUndErsetzen]\r\nSuchenNach=alt\r\n";
    ScriptRun run = RunScript({
        "type ein Wort, noch ein Wort",
        "cmd 211",  // nothing set up yet: nothing happens
        "dump",
        "cmd 210",
        "dump",
        "type Wort",  // the old term is selected, so typing replaces it
        "click \"&OK\"",
        "dump",
        "cmd 809",
        "dump",
        "cmd 211",
        "dump",
        "click \"&OK\"",
    }, options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 5u);
    // A term from the settings file alone does not let command 211 search: it shows no message and
    // selects nothing until a search has been made through the dialog.
    EXPECT_TRUE(run.dumps[0]["messages"].items.empty());
    EXPECT_EQ(run.dumps[0]["BlockActive"].Bool(), false);
    const JsonValue& dialog = run.dumps[1]["dialog"];
    EXPECT_EQ(dialog["title"].Str(), "Search");
    EXPECT_EQ(run.dumps[2]["settings"]["SuchenNach"].Str(), "Wort");
    EXPECT_EQ(run.dumps[2]["BlockStartCol"].Int(), 5);
    // The hits in "ein Wort, noch ein Wort" start at columns 5 and 20. The next search finds no
    // third one, so it reports that in a message and clears the selection.
    EXPECT_EQ(run.dumps[3]["BlockStartCol"].Int(), 20);
    EXPECT_EQ(run.dumps[4]["dialog"]["title"].Str(), "VRK 0.9724: Message");
    EXPECT_EQ(run.dumps[4]["BlockActive"].Bool(), false);
}

}  // namespace
}  // namespace vrk::test
