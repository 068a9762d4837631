// Cut, copy, paste and dragging blocks in the real program: the own
// clipboard, the system clipboard that other programs share, the locks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/script_runner.h"

namespace vrk::test {
namespace {

bool Enabled(const JsonValue& dump, int id) {
    for (const JsonValue& m : dump["menus"].items)
        if (m["id"].Int() == id) return m["enabled"].Bool();
    ADD_FAILURE() << "no item " << id;
    return false;
}

bool ButtonShown(const JsonValue& dump, int id) {
    for (const JsonValue& b : dump["toolbar"].items)
        if (b["id"].Int() == id) return b["visible"].Bool();
    ADD_FAILURE() << "no button " << id;
    return false;
}

// The client point in the middle of a cell of font 1 (8 x 16 cells from
// x 16, below the 26-pixel toolbar).
std::string At(int row, int col) {
    return std::to_string(16 + (col - 1) * 8 + 3) + " " + std::to_string(26 + (row - 1) * 16 + 5);
}

TEST(ClipboardEndToEnd, OwnClipboardCutAndPasteWithKeysMenusAndButtons) {
    ScriptRun run = RunScript({
        "dump",
        "type erste Zeile",
        "key Enter",
        "type zweite Zeile",
        "key Ctrl+A",
        "key Ctrl+X",
        "dump",
        "cmd 203",
        "cmd 807",
        "dump",
    });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 3u);
    // At the start nothing has been cut or copied: Paste is greyed.
    EXPECT_FALSE(Enabled(run.dumps[0], 203));
    EXPECT_FALSE(ButtonShown(run.dumps[0], 807));
    EXPECT_EQ(run.dumps[1]["lines"].Strings(), (std::vector<std::string>{""}));
    EXPECT_TRUE(Enabled(run.dumps[1], 203));
    EXPECT_TRUE(Enabled(run.dumps[1], 272));
    EXPECT_TRUE(ButtonShown(run.dumps[1], 807));
    EXPECT_EQ(run.dumps[2]["lines"].Strings(),
              (std::vector<std::string>{"erste Zeile", "zweite Zeile", "erste Zeile", "zweite Zeile", ""}));
}

TEST(ClipboardEndToEnd, TextFromAnotherProgramAndBack) {
    ScriptOptions options;
    options.args = {"/U2"};
    ScriptRun run = RunScript({
        "dump",
        "clip Gr\xC3\xBC\xC3\x9F" "e\\nan alle",
        "dump",
        "cmd 203",
        "key Down",
        "clip a\xE2\x86\x92" "b",
        "key Ctrl+V",
        "click \"&OK\"",
        "key Shift+Left", "key Shift+Left", "key Shift+Left",
        "key Ctrl+C",
        "key End",
        "key Enter",
        "key Shift+Insert",
        "dump",
    }, options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 3u);
    // The paste item follows the system clipboard as it changes.
    EXPECT_FALSE(Enabled(run.dumps[0], 203));
    EXPECT_TRUE(Enabled(run.dumps[1], 203));
    const JsonValue& last = run.dumps[2];
    EXPECT_EQ(last["lines"].Strings(), (std::vector<std::string>{"Gr\xC3\xBC\xC3\x9F" "e", "a?ban alle", "a?b", ""}));
    // The arrow cp1252 lacks was reported, not dropped silently.
    ASSERT_EQ(last["messages"].items.size(), 1u);
    EXPECT_EQ(last["messages"][0]["lines"][0].Str(),
              "Das Clipboard enth\xC3\xA4lt 1 Zeichen, die der Zeichensatz von VRK");
}

TEST(ClipboardEndToEnd, CopyReachesOtherProgramsAndPasteKeepsTheOwnBlocksShape) {
    // The default clipboard mode.
    ScriptRun paste = RunScript({
        "type eins", "key Enter", "type zwei", "key Enter", "type drei",
        "mouse down " + At(1, 1), "mouse up " + At(1, 1),
        "mouse down " + At(1, 1), "mouse move " + At(1, 1), "mouse move " + At(1, 1), "mouse move " + At(2, 2),
        "mouse up " + At(2, 2),
        "key Ctrl+C",
        "dump",
        "key Ctrl+End",
        "key Ctrl+V",
        "dump",
        "clip fremd\\nzwei Zeilen",
        "key Ctrl+V",
        "dump",
    });
    ASSERT_EQ(paste.exitCode, 0) << paste.err;
    ASSERT_EQ(paste.dumps.size(), 3u);
    // Other programs read the block as lines.
    EXPECT_EQ(paste.dumps[0]["clipboard"].Str(), "ei\nzw\n");
    // Paste takes the own block while the system clipboard holds it: two
    // lines, no empty one after them.
    EXPECT_EQ(paste.dumps[1]["lines"].Strings(), (std::vector<std::string>{"eins", "zwei", "ei", "zw", "drei"}));
    // Another program's text takes its place.
    EXPECT_EQ(paste.dumps[2]["lines"].Strings(),
              (std::vector<std::string>{"eins", "zwei", "fremd", "zwei Zeilen", "ei", "zw", "drei"}));
}

TEST(ClipboardEndToEnd, OnlyOwnFormatIgnoresTheSystemClipboard) {
    ScriptOptions options;
    options.args = {"/U0"};
    ScriptRun run = RunScript({
        "type Hallo",
        "key Shift+Left", "key Shift+Left", "key Shift+Left", "key Shift+Left", "key Shift+Left",
        "dump",
        "key Ctrl+C",
        "key End",
        "clip fremd",
        "dump",
        "cmd 203",
        "dump",
    }, options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 3u);
    EXPECT_FALSE(Enabled(run.dumps[0], 203));
    // Own clipboard written: enabled, and the other program's text does
    // not take its place, nor does Paste take that text.
    EXPECT_TRUE(Enabled(run.dumps[1], 203));
    EXPECT_EQ(run.dumps[2]["lines"].Strings(), (std::vector<std::string>{"Hallo"}));
}

TEST(ClipboardEndToEnd, SlashCLocksCutCopyAndPaste) {
    ScriptOptions options;
    options.args = {"/C", "/U2"};
    ScriptRun run = RunScript({
        "type Hallo",
        "key Shift+Left", "key Shift+Left",
        "key Ctrl+X",
        "key Shift+Delete",
        "clip fremd",
        "key Ctrl+V",
        "dump",
    }, options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 1u);
    const JsonValue& d = run.dumps[0];
    EXPECT_EQ(d["lines"].Strings(), (std::vector<std::string>{"Hallo"}));
    for (int id : {201, 202, 203, 270, 271, 272}) EXPECT_FALSE(Enabled(d, id)) << id;
    for (int id : {805, 806, 807}) EXPECT_FALSE(ButtonShown(d, id)) << id;
    // A greyed item cannot be chosen.
    options.args = {"/C"};
    ScriptRun refused = RunScript({"type Hallo", "key Shift+Left", "cmd 201"}, options);
    EXPECT_EQ(refused.exitCode, 2);
}

TEST(ClipboardEndToEnd, DraggingABlockWithinItsLineAndToAnotherLine) {
    ScriptRun run = RunScript({
        "type eins zwei drei",
        "key Enter",
        "type vier",
        // The click that makes the window the active one moves nothing.
        "mouse down " + At(2, 1),
        "mouse up " + At(2, 1),
        "key Up",
        "key Home",
        "key Right", "key Right", "key Right", "key Right", "key Right",
        "key Shift+Right", "key Shift+Right", "key Shift+Right", "key Shift+Right",
        "mouse move " + At(1, 7),
        "mouse down " + At(1, 7),
        "mouse move " + At(1, 7),
        "mouse move " + At(1, 1),
        "mouse up " + At(1, 1),
        "dump",
        "key Home",
        "key Shift+Right", "key Shift+Right", "key Shift+Right", "key Shift+Right",
        "mouse move " + At(1, 2),
        "mouse down " + At(1, 2),
        "mouse move " + At(1, 2),
        "mouse move " + At(2, 5),
        "mouse up " + At(2, 5),
        "dump",
    });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u);
    EXPECT_EQ(run.dumps[0]["lines"].Strings(), (std::vector<std::string>{"zweieins  drei", "vier"}));
    EXPECT_FALSE(run.dumps[0]["BlockActive"].Bool());
    EXPECT_EQ(run.dumps[1]["lines"].Strings(), (std::vector<std::string>{"eins  drei", "vierzwei"}));
}

}  // namespace
}  // namespace vrk::test
