// The keyboard in the real program: typed characters after Ctrl keys, the
// German layout's characters, the AltGr keys, the line buffers, go to
// line and undo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/script_runner.h"

namespace vrk::test {
namespace {

// The item with that id among the dump's menus.

TEST(E2eKeys, TypingAfterACtrlKeyIsNotLost) {
    const ScriptRun run = RunScript({
        "type abc",
        "key Ctrl+Home",
        "type X",
        "dump",
        // The German keyboard's characters without a key code of their
        // own, then one with (ä), and the AltGr ones as the host gives
        // them (the character with the modifiers already released).
        "key End",
        "type \xC3\xA9\xC2\xA7\xC2\xB0\xC3\xA4@\xE2\x82\xAC",  // é§°ä@€
        "key Ctrl+Home",
        "type \xC2\xB5|",  // µ|
        "dump",
    });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u) << run.dumpError;
    EXPECT_EQ(run.dumps[0]["lines"].Strings(), std::vector<std::string>{"Xabc"});
    EXPECT_EQ(run.dumps[0]["CursorCol"].Int(), 2);
    EXPECT_EQ(run.dumps[1]["lines"].Strings(),
              std::vector<std::string>{"\xC2\xB5|Xabc\xC3\xA9\xC2\xA7\xC2\xB0\xC3\xA4@\xE2\x82\xAC"});
}

TEST(E2eKeys, AltGrKeysTypeTheirCharacters) {
    const ScriptRun run = RunScript({
        "key Alt+Q",
        "key Ctrl+Alt+Q",  // AltGr as Ctrl and Alt
        "key Alt+226",     // the "<" key
        "key Alt+187",     // the "+" key
        "key Alt+219",     // the "ß" key
        "key Alt+7",
        "key Alt+0",
        "key Alt+2",
        "dump",
    });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 1u) << run.dumpError;
    EXPECT_EQ(run.dumps[0]["lines"].Strings(), std::vector<std::string>{"@@|~\\{}\xC2\xB2"});
    EXPECT_TRUE(run.dumps[0]["TextModified"].Bool());
}

TEST(E2eKeys, DeleteKeyDeletesOneCharacter) {
    const ScriptRun run = RunScript({"type abcd", "key Home", "key Delete", "key Right", "key Delete", "dump"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 1u) << run.dumpError;
    EXPECT_EQ(run.dumps[0]["lines"].Strings(), std::vector<std::string>{"bd"});
}

TEST(E2eKeys, ShiftKeysMarkABlock) {
    const ScriptRun run = RunScript({
        "type abc\\rdef\\rghi",
        "key Ctrl+Home",
        "key Shift+Right",
        "key Shift+Right",
        "dump",
        "key Shift+Down",  // whole lines from here on
        "key Shift+Down",
        "dump",
        "key Ctrl+Shift+End",
        "dump",
    });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 3u) << run.dumpError;
    const JsonValue& cells = run.dumps[0];
    EXPECT_TRUE(cells["BlockActive"].Bool());
    EXPECT_EQ(cells["BlockStartLine"].Int(), 1);
    EXPECT_EQ(cells["BlockEndLine"].Int(), 1);
    EXPECT_EQ(cells["BlockStartCol"].Int(), 1);
    EXPECT_EQ(cells["BlockEndCol"].Int(), 2);
    const JsonValue& lines = run.dumps[1];
    EXPECT_EQ(lines["BlockStartLine"].Int(), 1);
    EXPECT_EQ(lines["BlockEndLine"].Int(), 3);
    EXPECT_EQ(lines["BlockStartCol"].Int(), 1);
    EXPECT_EQ(lines["BlockEndCol"].Int(), 32000);
    EXPECT_EQ(lines["CursorLine"].Int(), 3);
    const JsonValue& toEnd = run.dumps[2];
    EXPECT_EQ(toEnd["BlockStartLine"].Int(), 3);
    EXPECT_EQ(toEnd["BlockEndLine"].Int(), 3);
}

TEST(E2eKeys, LineBuffersCarryTextBetweenLines) {
    const ScriptRun run = RunScript({
        "type eins zwei\\rdrei",
        "key Up",
        "key Home",
        "key Ctrl+Right",  // after "eins"
        "key Ctrl+P",      // " zwei" into the cut buffer
        "key Down",
        "key End",
        "key Ctrl+I",      // "drei zwei"
        "dump",
        "key Ctrl+Y",      // the last line is emptied
        "key Up",
        "key Ctrl+U",      // and comes back above line 1
        "dump",
    });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u) << run.dumpError;
    EXPECT_EQ(run.dumps[0]["lines"].Strings(), (std::vector<std::string>{"eins", "drei zwei"}));
    EXPECT_EQ(run.dumps[1]["lines"].Strings(), (std::vector<std::string>{"drei zwei", "eins", ""}));
    EXPECT_EQ(run.dumps[1]["CursorLine"].Int(), 1);
}

TEST(E2eKeys, GoToLine) {
    std::string text;
    for (int i = 1; i <= 60; ++i) text += (i > 1 ? "\\r" : "") + std::to_string(i);
    const ScriptRun run = RunScript({
        "type " + text,
        "key Ctrl+G",
        "dump",
        "key A",   // letters never reach the field
        "key 97",  // nor the keypad's 1
        "type x",
        "key 4",   // the selected line number is replaced
        "key 0",
        "dump",
        "key Enter",
        "dump",
        "key Ctrl+G",
        "key 9",
        "key Escape",  // cancelled: nothing moves
        "dump",
        "key Ctrl+G",
        "key 7",
        "key 7",
        "key Enter",  // beyond the text: a beep
        "dump",
    });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 5u) << run.dumpError;
    const JsonValue& open = run.dumps[0]["dialog"];
    ASSERT_EQ(open.kind, JsonValue::Kind::Object);
    EXPECT_EQ(open["title"].Str(), "Gehe zu");
    EXPECT_EQ(open["controls"][0]["text"].Str(), "Zeile:");
    EXPECT_EQ(open["controls"][1]["text"].Str(), "60");
    EXPECT_EQ(run.dumps[1]["dialog"]["controls"][1]["text"].Str(), "40");

    const JsonValue& there = run.dumps[2];
    EXPECT_EQ(there["dialog"].kind, JsonValue::Kind::Null);
    EXPECT_EQ(there["CursorLine"].Int(), 40);
    EXPECT_EQ(there["CursorCol"].Int(), 1);
    const int visible = there["VisibleLines"].Int();
    EXPECT_EQ(there["TopLine"].Int(), std::min(40, std::max(1, 60 - visible + 1)));
    EXPECT_EQ(there["beeps"].Int(), 0);

    EXPECT_EQ(run.dumps[3]["CursorLine"].Int(), 40);
    EXPECT_EQ(run.dumps[3]["beeps"].Int(), 0);
    EXPECT_EQ(run.dumps[4]["CursorLine"].Int(), 40);
    EXPECT_EQ(run.dumps[4]["beeps"].Int(), 1);
}

// The slot keeps the last line as it was before "X" was typed; the sort
// rewrites that line, so Ctrl+Z has nothing left to put back and every
// line stays.
TEST(E2eKeys, UndoAfterASortGivesTheLinesBackInTheirOrder) {
    const ScriptRun run = RunScript({
        "type c\\rb\\ra",
        "type X",
        "dump",
        "key Ctrl+A",
        "cmd 256",  // G: sort ascending
        "dump",
        "key Ctrl+Z",
        "dump",
        "key Ctrl+R",
        "dump",
    });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 4u) << run.dumpError;
    EXPECT_EQ(run.dumps[0]["lines"].Strings(), (std::vector<std::string>{"c", "b", "aX"}));
    const JsonValue* typed = MenuItemOf(run.dumps[0], 200);
    ASSERT_NE(typed, nullptr);
    EXPECT_TRUE((*typed)["enabled"].Bool());
    EXPECT_EQ(run.dumps[1]["lines"].Strings(), (std::vector<std::string>{"aX", "b", "c"}));
    const JsonValue* sorted = MenuItemOf(run.dumps[1], 200);
    ASSERT_NE(sorted, nullptr);
    EXPECT_TRUE((*sorted)["enabled"].Bool());
    EXPECT_EQ((*sorted)["caption"].Str(), "R\xC3\xBC""ckg\xC3\xA4ngig: Zeile 1\tStrg-Z");
    EXPECT_EQ(run.dumps[2]["lines"].Strings(), (std::vector<std::string>{"c", "b", "aX"}));
    EXPECT_EQ(run.dumps[3]["lines"].Strings(), (std::vector<std::string>{"aX", "b", "c"}));
}

TEST(E2eKeys, UndoPutsTheLineBack) {
    const ScriptRun run = RunScript({
        "type abc def",
        "key Home",
        "key Ctrl+Right",
        "key Ctrl+P",
        "key Enter",  // the split: a step of its own
        "type neu",   // typing on the new line: a run of its own
        "dump",
        "key Ctrl+Z",
        "dump",
        "key Up",
        "key End",
        "key Ctrl+O",
        "key Ctrl+End",
        "dump",
        "key Ctrl+Z",
        "dump",
        "key End",
        "key Ctrl+O",
        "cmd 200",
        "dump",
    });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 5u) << run.dumpError;
    EXPECT_EQ(run.dumps[0]["lines"].Strings(), (std::vector<std::string>{"abc", "neu"}));
    const JsonValue* typed = MenuItemOf(run.dumps[0], 200);
    ASSERT_NE(typed, nullptr);
    EXPECT_TRUE((*typed)["enabled"].Bool());
    EXPECT_EQ((*typed)["caption"].Str(), "R\xC3\xBC""ckg\xC3\xA4ngig: Zeile 2\tStrg-Z");

    // An empty line comes back too; the split before it is the next step.
    EXPECT_EQ(run.dumps[1]["lines"].Strings(), (std::vector<std::string>{"abc", ""}));
    EXPECT_EQ((*MenuItemOf(run.dumps[1], 200))["caption"].Str(), "R\xC3\xBC""ckg\xC3\xA4ngig: Zeile 2\tStrg-Z");

    EXPECT_EQ(run.dumps[2]["lines"].Strings(), (std::vector<std::string>{"", ""}));
    const JsonValue* filled = MenuItemOf(run.dumps[2], 200);
    ASSERT_NE(filled, nullptr);
    EXPECT_TRUE((*filled)["enabled"].Bool());
    EXPECT_EQ((*filled)["caption"].Str(), "R\xC3\xBC""ckg\xC3\xA4ngig: Zeile 1\tStrg-Z");

    EXPECT_EQ(run.dumps[3]["lines"].Strings(), (std::vector<std::string>{"abc", ""}));
    EXPECT_EQ(run.dumps[3]["CursorLine"].Int(), 1);
    EXPECT_TRUE((*MenuItemOf(run.dumps[3], 200))["enabled"].Bool());
    // The menu command undoes the same way.
    EXPECT_EQ(run.dumps[4]["lines"].Strings(), (std::vector<std::string>{"abc", ""}));
}

}  // namespace
}  // namespace vrk::test

namespace vrk::test {
namespace {

// F3 and the toolbar's open button ask before a modified text is lost, as
// the menu's Open does: "&Ja" stops so that the text can be saved first,
// "&Nein" goes on to the open dialog; an unmodified text is not asked about.
TEST(E2eKeys, F3AndTheOpenButtonAskBeforeEditsAreLost) {
    struct Case {
        const char* what;
        std::string open, answer;
        bool dialog;
    };
    const Case cases[] = {
        {"F3, Ja", "key F3", "click \"&Ja\"", false},
        {"F3, Nein", "key F3", "click \"&Nein\"", true},
        {"the open button, Ja", "cmd 802", "click \"&Ja\"", false},
        {"the open button, Nein", "cmd 802", "click \"&Nein\"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScriptRun run = RunScript({"key F3", "dump", "click 2", "type x", c.open, "dump", c.answer, "dump"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_EQ(run.dumps.size(), 3u) << run.out;
        // Unmodified: the open dialog at once.
        EXPECT_EQ(run.dumps[0]["dialog"]["title"].Str(), "Datei laden...");
        const JsonValue& asked = run.dumps[1]["dialog"];
        ASSERT_FALSE(asked.IsNull());
        EXPECT_EQ(asked["title"].Str(), "VRK 0.9724: Meldung");
        const JsonValue& after = run.dumps[2];
        EXPECT_EQ(after["dialog"].IsNull(), !c.dialog);
        if (c.dialog) {
            EXPECT_EQ(after["dialog"]["title"].Str(), "Datei laden...");
        }
        EXPECT_EQ(after["lines"].Strings(), std::vector<std::string>{"x"});
        const auto& shown = after["messages"].items;
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]["lines"][0].Str(), "Sie m\xC3\xB6" "chten einen neuen Text \xC3\xB6" "ffnen.");
    }
}

}  // namespace
}  // namespace vrk::test
