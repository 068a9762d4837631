// The shortcut texts, the statistics, the options dialogs, the about box
// and the English help through the real program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/script_runner.h"

namespace vrk::test {
namespace {

// F5 and F6 type the phrases stored under 01 and 02: the first comes from the prepared INI file,
// the second starts empty and is filled in through the dialog.
TEST(ToolsE2e, PhrasesFromTheSettingsAndTheDialogAreTypedByTheKeys) {
    ScriptOptions options;
    options.windowsFiles["VRK.INI"] = "[Floskel]\r\n01=Hallo\x08\x08^\r\n02=\r\n";
    // The fixed clock makes the inserted date and weekday predictable: 5 March 2027 is a Friday.
    // In the dialog #1 picks the second entry, so the new text lands in phrase 02. Its literal is
    // split before the e because \x9F would otherwise take that letter in as another hex digit.
    const ScriptRun run = RunScript({"now 2027-03-05 07:08:09",
                                     "key F5",
                                     "cmd 325",
                                     "cmd 327",
                                     "dump",
                                     "cmd 356",
                                     "select 301 #1",
                                     "set 304 Gr\xC3\xBC\xC3\x9F" "e",
                                     "close",
                                     "key F6",
                                     "dump"},
                                    options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u);
    // The backspaces of the hand-edited phrase are not typed.
    EXPECT_EQ(run.dumps[0]["lines"].Strings(), (std::vector<std::string>{"Hallo", "05.03.2027 Freitag "}));
    // The stored phrase keeps its backspaces and the ^, which came out as the line break after
    // Hallo when typed.
    EXPECT_EQ(run.dumps[0]["settings"]["01"].text, "Hallo\x08\x08^");
    EXPECT_EQ(run.dumps[1]["settings"]["02"].text, "Gr\xC3\xBC\xC3\x9F" "e");
    // F6 goes on at the cursor, behind the space that follows the weekday.
    EXPECT_EQ(run.dumps[1]["lines"].Strings(), (std::vector<std::string>{"Hallo", "05.03.2027 Freitag Gr\xC3\xBC\xC3\x9F" "e"}));
}

TEST(ToolsE2e, DialogsShowInBothLanguagesAndLookRight) {
    const std::string shots = ::testing::TempDir();
    ScriptOptions options;
    options.withResources = true;
    // Each dialog is dumped or photographed while it is open, then ended before the next one is
    // asked for. The images are only written to the temporary directory; no expectation reads
    // them.
    const ScriptRun run = RunScript({"type Hallo Welt",
                                     "cmd 114",
                                     "dump",
                                     "screenshot " + shots + "vrk_statistics.png",
                                     "click 1",
                                     "cmd 355",
                                     "screenshot " + shots + "vrk_special.png",
                                     "set 113 20",
                                     "click 1",
                                     "cmd 354",
                                     "select 405 helles Rot",
                                     "screenshot " + shots + "vrk_user.png",
                                     "click 1",
                                     "cmd 357",
                                     "cmd 9298",
                                     "dump",
                                     "screenshot " + shots + "vrk_about.png",
                                     "click 1",
                                     "cmd 356",
                                     "screenshot " + shots + "vrk_phrases.png",
                                     "close",
                                     "cmd 404",
                                     "dump"},
                                    options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 3u);
    const JsonValue& stats = run.dumps[0]["dialog"];
    // The pointer is dereferenced next, so a missing control has to end the test here.
    ASSERT_NE(DialogControl(stats, 913), nullptr);
    EXPECT_EQ((*DialogControl(stats, 913))["text"].text, "circa 2 St\xC3\xBC" "ck");
    const JsonValue& about = run.dumps[1]["dialog"];
    EXPECT_EQ(about["title"].text, "Info");
    ASSERT_NE(DialogControl(about, 110), nullptr);
    EXPECT_EQ((*DialogControl(about, 110))["text"].text, "VRK 0.9724");
    // This dump comes after both option dialogs were confirmed. The 20 entered in control 113 does
    // not appear as TabSize, which reads 8.
    EXPECT_EQ(run.dumps[1]["settings"]["TabSize"].number, 8);
    EXPECT_EQ(run.dumps[1]["settings"]["Farbe_7"].number, 10);
    // The English help viewer.
    EXPECT_EQ(run.dumps[2]["help"]["title"].text, "Mouse");
    // Only a fragment is searched for, so the rest of the page may be reworded.
    EXPECT_NE(run.dumps[2]["help"]["text"].text.find("double click"), std::string::npos);
}

}  // namespace
}  // namespace vrk::test
