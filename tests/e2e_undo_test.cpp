// Undo and redo in the real program: a replace-all, a block sort, a
// deleted block, a paste and a wrong decryption taken back step by step to
// the loaded text and done again; the saved state after an undo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/script_runner.h"

namespace vrk::test {
namespace {

const JsonValue* Item(const JsonValue& dump, int id) {
    for (const JsonValue& item : dump["menus"].items)
        if (!item["id"].IsNull() && item["id"].Int() == id) return &item;
    return nullptr;
}

// "steps/redo caption | redoCaption" from the dump's undo field.
std::string Undo(const JsonValue& dump) {
    const JsonValue& u = dump["undo"];
    return std::to_string(u["steps"].Int()) + "/" + std::to_string(u["redo"].Int()) + " " + u["caption"].Str() +
           " | " + u["redoCaption"].Str();
}

TEST(UndoEndToEnd, FiveStepsBackToTheLoadedTextAndForwardAgain) {
    ScriptOptions options;
    options.workFiles = {{"brief.txt", "alt eins\nalt zwei\nc drei\nb vier\na achtel\nletzte Zeile\n"}};
    options.windowsFiles = {{"VRK.INI", "[SuchenUndErsetzen]\r\nSofortErsetzen=0\r\nGanzWort=0\r\n"}};
    options.args = {"brief.txt"};
    const ScriptRun run = RunScript(
        {
            "dump",
            // 1: every "alt" replaced without a question
            "cmd 212",
            "set 602 alt",
            "set 604 neu",
            "click \"&OK\"",
            "click \"&OK\"",
            "dump",
            // 2: lines 3 to 5 sorted
            "key Ctrl+Home",
            "key Down",
            "key Down",
            "key Shift+Down",
            "key Shift+Down",
            "key Shift+Down",
            "cmd 256",
            "dump",
            // 3: lines 1 and 2 deleted as a block
            "key Ctrl+Home",
            "key Shift+Down",
            "key Shift+Down",
            "key Delete",
            "dump",
            // 4: a piece pasted at the end of the last line
            "clip Stueck",
            "key Ctrl+End",
            "key End",
            "key Ctrl+V",
            "dump",
            // 5: line 1 "decrypted" with a password it was never encrypted with
            "key Ctrl+Home",
            "key Shift+Down",
            "cmd 284",
            "set 4003 Falsch",
            "click \"&OK\"",
            "click \"&Ja\"",
            "dump",
            "key Ctrl+Z",
            "dump",
            "key Ctrl+Z",
            "key Ctrl+Z",
            "key Ctrl+Z",
            "key Ctrl+Z",
            "dump",
            "key Ctrl+R",
            "key Ctrl+R",
            "cmd 218",
            "key Ctrl+R",
            "key Ctrl+R",
            "dump",
        },
        options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 9u) << run.dumpError;
    const std::vector<std::string> loaded = run.dumps[0]["lines"].Strings();
    EXPECT_EQ(Undo(run.dumps[0]), "0/0 R\xC3\xBC" "ckg\xC3\xA4ngig | Wie&derholen");
    EXPECT_EQ(run.dumps[1]["lines"].Strings(),
              (std::vector<std::string>{"neu eins", "neu zwei", "c drei", "b vier", "a achtel", "letzte Zeile"}));
    EXPECT_EQ(run.dumps[2]["lines"].Strings(),
              (std::vector<std::string>{"neu eins", "neu zwei", "a achtel", "b vier", "c drei", "letzte Zeile"}));
    EXPECT_EQ(Undo(run.dumps[2]), "2/0 R\xC3\xBC" "ckg\xC3\xA4ngig: Zeile 3 | Wie&derholen");
    EXPECT_EQ(run.dumps[3]["lines"].Strings(), (std::vector<std::string>{"a achtel", "b vier", "c drei", "letzte Zeile"}));
    EXPECT_EQ(run.dumps[4]["lines"].Strings(),
              (std::vector<std::string>{"a achtel", "b vier", "c drei", "letzte ZeileStueck"}));
    const JsonValue& wrong = run.dumps[5];
    ASSERT_EQ(wrong["messages"].items.size(), 1u);  // the question about the control characters
    EXPECT_NE(wrong["lines"].Strings()[0], "a achtel");
    EXPECT_EQ(Undo(wrong), "5/0 R\xC3\xBC" "ckg\xC3\xA4ngig: Zeile 1 | Wie&derholen");

    // One step back: the line as it was, the block over it again.
    const JsonValue& back = run.dumps[6];
    EXPECT_EQ(back["lines"].Strings(), run.dumps[4]["lines"].Strings());
    EXPECT_TRUE(back["BlockActive"].Bool());
    EXPECT_EQ(back["BlockStartLine"].Int(), 1);
    EXPECT_EQ(Undo(back), "4/1 R\xC3\xBC" "ckg\xC3\xA4ngig: Zeile 4 | Wie&derholen: Zeile 1");
    const JsonValue* redo = Item(back, 218);
    ASSERT_NE(redo, nullptr);
    EXPECT_EQ((*redo)["caption"].Str(), "Wie&derholen: Zeile 1\tStrg-R");
    EXPECT_TRUE((*redo)["enabled"].Bool());

    // All the way back: the loaded text, unchanged.
    const JsonValue& start = run.dumps[7];
    EXPECT_EQ(start["lines"].Strings(), loaded);
    EXPECT_FALSE(start["TextModified"].Bool());
    EXPECT_EQ(start["title"].Str(), "-A- VRK [" + run.workDir + "/brief.txt]");
    EXPECT_EQ(Undo(start), "0/5 R\xC3\xBC" "ckg\xC3\xA4ngig | Wie&derholen: Zeile 1");
    const JsonValue* undo = Item(start, 200);
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ((*undo)["caption"].Str(), "R\xC3\xBC" "ckg\xC3\xA4ngig\tStrg-Z");
    EXPECT_FALSE((*undo)["enabled"].Bool());

    // And forward again to the wrong decryption, byte for byte.
    const JsonValue& end = run.dumps[8];
    EXPECT_EQ(end["linesHex"].Strings(), wrong["linesHex"].Strings());
    EXPECT_TRUE(end["TextModified"].Bool());
    EXPECT_EQ(Undo(end), "5/0 R\xC3\xBC" "ckg\xC3\xA4ngig: Zeile 1 | Wie&derholen");
}

// Saving keeps the history; undoing to what was loaded and saving again
// writes the file as it was. The autosave keeps it too.
TEST(UndoEndToEnd, UndoingAfterASaveAndSavingWritesTheFileAsItWas) {
    ScriptOptions options;
    options.workFiles = {{"brief.txt", "alt\n"}};
    options.windowsFiles = {{"VRK.INI", "[Benutzer]\r\nAutoSaveMinuten=1\r\n"}};
    options.args = {"brief.txt"};
    const ScriptRun run = RunScript(
        {
            "type X",
            "cmd 105",
            "type Y",
            "tick 6",
            "dump",
            "key Ctrl+Z",
            "key Ctrl+Z",
            "dump",
            "cmd 105",
            "dump",
        },
        options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 3u) << run.dumpError;
    EXPECT_EQ(run.dumps[0]["status"]["message"].Str(), "AUTOSAVE OK");
    EXPECT_EQ(run.dumps[0]["undo"]["steps"].Int(), 2);
    EXPECT_EQ(run.dumps[1]["lines"].Strings(), std::vector<std::string>{"alt"});
    EXPECT_TRUE(run.dumps[1]["TextModified"].Bool());  // the file holds "XYalt" now
    EXPECT_EQ(run.WorkFile("brief.txt"), "alt\n");
    EXPECT_FALSE(run.dumps[2]["TextModified"].Bool());
}

// A line deleted and put back by undo, or rewritten and put back, is
// saved with the bytes its file held (a TAB inside it), as one never
// touched.
TEST(UndoEndToEnd, ALinePutBackIsSavedAsItsFileHeldIt) {
    ScriptOptions options;
    options.workFiles = {{"brief.txt", "erste\na\tb mitten\nc\td\nletzte\n"}};
    options.windowsFiles = {{"VRK.INI", "[SuchenUndErsetzen]\r\nSofortErsetzen=0\r\nGanzWort=0\r\n"}};
    options.args = {"brief.txt"};
    const ScriptRun run = RunScript(
        {
            "type X",
            "key Down",
            "key Ctrl+Y",
            "key Ctrl+Z",
            "cmd 212",
            "set 602 d",
            "set 604 D",
            "click \"&OK\"",
            "click \"&OK\"",
            "key Ctrl+Z",
            "cmd 105",
            "dump",
        },
        options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.WorkFile("brief.txt"), "Xerste\na\tb mitten\nc\td\nletzte\n");
}

}  // namespace
}  // namespace vrk::test
