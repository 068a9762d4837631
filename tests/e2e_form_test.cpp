// Files keep their form through the real program: a UTF-8 file edited
// and saved changes only by the edit, the Edit menu's two items show and
// change the form, NeueTexte gives new texts theirs, and the five bytes
// cp1252 leaves undefined survive the dump, a save and the clipboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/script_runner.h"

namespace vrk::test {
namespace {

using Lines = std::vector<std::string>;

// Finds the menu item by its command id in the dump and returns its check mark. A missing item is
// recorded as a failure naming the id and gives false, so a caller that expects an unchecked item
// cannot pass just because the item is gone, and the null pointer is not followed.
bool Checked(const JsonValue& dump, int id) {
    const JsonValue* item = MenuItemOf(dump, id);
    EXPECT_NE(item, nullptr) << id;
    return item && (*item)["checked"].Bool();
}

TEST(FormEndToEnd, AUtf8FileWithUmlautsIsEditedAndSavedWithOnlyTheEditChanged) {
    // The literals are split after some escapes because a hex escape takes every hex digit that
    // follows: "\x9F" directly before "e" would be read as one longer escape, and so would "\x9C"
    // before "b".
    const std::string original =
        "Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln\n"
        "zweite Zeile mit \xE2\x82\xAC\n"
        "letzte \xC3\x9C" "berschrift\n";
    ScriptOptions options;
    options.workFiles["notiz.txt"] = original;
    options.args = {"notiz.txt"};
    // Down and End put the cursor behind the euro sign of the second line. The first blank after
    // "type" ends the command word and the second one is typed, which is why the saved line reads
    // "\xE2\x82\xAC und".
    const ScriptRun run =
        RunScript({"dump", "key Down", "key End", "type  und \xC3\xA4\xC3\xB6\xC3\xBC", "cmd 105", "dump"}, options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u);
    const JsonValue& loaded = run.dumps[0];
    // Readable: the umlauts are characters of the text, not their bytes.
    EXPECT_EQ(loaded["lines"].Strings(), (Lines{"Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln", "zweite Zeile mit \xE2\x82\xAC",
                                                "letzte \xC3\x9C" "berschrift"}));
    // "lines" gives the text as UTF-8, "linesHex" the bytes of the line in cp1252: fc, df and f6
    // are one byte each for the characters that take two in the file.
    EXPECT_EQ(loaded["linesHex"][0].Str(), "4772fcdf6520617573204bf66c6e");
    EXPECT_TRUE(loaded["messages"].items.empty());
    // No command has touched the form yet, so both marks come from loading the file: valid UTF-8
    // and bare LF line ends.
    EXPECT_TRUE(Checked(loaded, 215));
    EXPECT_TRUE(Checked(loaded, 216));
    EXPECT_FALSE(run.LastDump()["TextModified"].Bool());
    // The whole file is compared, so a converted umlaut or line end in the two untouched lines
    // fails as well.
    EXPECT_EQ(run.WorkFile("notiz.txt"),
              "Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln\n"
              "zweite Zeile mit \xE2\x82\xAC und \xC3\xA4\xC3\xB6\xC3\xBC\n"
              "letzte \xC3\x9C" "berschrift\n");
}

TEST(FormEndToEnd, TheEditMenusItemsShowAndChangeTheForm) {
    ScriptOptions options;
    options.workFiles["alt.txt"] = "K\xE4se\r\nBrot\r\n";
    // Dump 0 is the new text, dump 1 the same with UTF-8 off. That change counts as a
    // modification, so opening a file first asks about it, and "&Nein" drops the text. Dump 2 is
    // alt.txt as loaded, dump 3 after both items were switched but before the save, dump 4 after
    // saving and changing to English.
    const ScriptRun run = RunScript({"dump", "cmd 215", "dump", "cmd 102", "click \"&Nein\"", "set 1152 alt.txt",
                                     "click 1", "dump", "cmd 216", "cmd 215", "dump", "cmd 105", "cmd 357", "dump"},
                                    options);
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    ASSERT_EQ(run.dumps.size(), 5u) << run.out;

    // Right after "Text konvertieren...", before its separator.
    const auto& items = run.dumps[0]["menus"].items;
    // If id 208 is missing the search stops at items.size(), and the assertion after it ends the
    // test before an index runs past the list; at + 4 is the highest one used.
    std::size_t at = 0;
    while (at < items.size() && items[at]["id"].Int() != 208) ++at;
    ASSERT_LT(at + 4, items.size());
    EXPECT_EQ(items[at + 1]["id"].Int(), 215);
    EXPECT_EQ(items[at + 1]["caption"].Str(), "Sichern als &UTF-8");
    EXPECT_EQ(items[at + 2]["id"].Int(), 216);
    EXPECT_EQ(items[at + 2]["caption"].Str(), "Sichern mit &LF");
    EXPECT_EQ(items[at + 3]["id"].Int(), 217);
    EXPECT_EQ(items[at + 3]["caption"].Str(), "Sichern mit Ta&bs");
    EXPECT_EQ(items[at + 4]["caption"].Str(), "-");
    EXPECT_EQ(items[at + 1]["popup"].Str(), "&Bearbeiten");

    // A new text is UTF-8 with LF; turning UTF-8 off modifies the text.
    EXPECT_TRUE(Checked(run.dumps[0], 215));
    EXPECT_TRUE(Checked(run.dumps[0], 216));
    EXPECT_FALSE(run.dumps[0]["TextModified"].Bool());
    EXPECT_FALSE(Checked(run.dumps[1], 215));
    EXPECT_TRUE(Checked(run.dumps[1], 216));
    EXPECT_TRUE(run.dumps[1]["TextModified"].Bool());
    EXPECT_EQ(run.dumps[1]["title"].Str(), "-A- VRK [(bearbeitet) ]");  // as after typing
    const JsonValue* save = MenuItemOf(run.dumps[1], 105);
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE((*save)["enabled"].Bool());

    // A loaded cp1252 CR LF file shows its own form.
    EXPECT_EQ(run.dumps[2]["lines"].Strings(), (Lines{"K\xC3\xA4se", "Brot"}));
    EXPECT_FALSE(Checked(run.dumps[2], 215));
    EXPECT_FALSE(Checked(run.dumps[2], 216));
    // Both items were off for this file, so one command each turns them on. The file itself
    // changes only with the save that follows this dump: E4 becomes C3 A4 and CR LF becomes LF.
    EXPECT_TRUE(Checked(run.dumps[3], 215));
    EXPECT_TRUE(Checked(run.dumps[3], 216));
    EXPECT_TRUE(run.dumps[3]["TextModified"].Bool());
    // Saved in the changed form; the English captions after the switch.
    EXPECT_EQ(run.WorkFile("alt.txt"), "K\xC3\xA4se\nBrot\n");
    EXPECT_FALSE(run.dumps[4]["TextModified"].Bool());
    const JsonValue* utf8 = MenuItemOf(run.dumps[4], 215);
    const JsonValue* lf = MenuItemOf(run.dumps[4], 216);
    ASSERT_TRUE(utf8 && lf);
    EXPECT_EQ((*utf8)["caption"].Str(), "Save as &UTF-8");
    EXPECT_EQ((*lf)["caption"].Str(), "Save with &LF");
    ASSERT_NE(MenuItemOf(run.dumps[4], 217), nullptr);
    EXPECT_EQ((*MenuItemOf(run.dumps[4], 217))["caption"].Str(), "Save with ta&bs");
    EXPECT_TRUE((*utf8)["checked"].Bool());
}

TEST(FormEndToEnd, NeueTexteGivesNewTextsTheirFormAndIsWrittenInItsSection) {
    struct Case {
        // value goes into VRK.INI before the start; read is what the program reports for it and
        // writes back at the end; saved is what neu.txt must hold after typing one line.
        const char* value;
        const char* read;
        bool utf8, lf;
        std::string saved;
    };
    // The second row shows that case does not matter on reading and is put right on writing. The
    // third has a value that is not one of the four forms and falls back to UTF-8 LF.
    const Case cases[] = {
        {"ANSI CRLF", "ANSI CRLF", false, false, "K\xE4se\r\n"},
        {"utf-8 crlf", "UTF-8 CRLF", true, false, "K\xC3\xA4se\r\n"},
        {"UTF-16", "UTF-8 LF", true, true, "K\xC3\xA4se\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        ScriptOptions options;
        options.windowsFiles["VRK.INI"] = std::string("[Linux]\r\nNeueTexte=") + c.value + "\r\n";
        // The first dump shows the text the program starts with, the second the one made by cmd
        // 101 after the save. The settings file is compared after the run, once the program has
        // closed.
        const ScriptRun run = RunScript({"dump", "type K\xC3\xA4se", "cmd 106", "set 1152 neu.txt", "click 1",
                                         "cmd 101", "dump", "close", "click \"&Ja\""},
                                        options);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_EQ(run.dumps.size(), 2u) << run.out;
        EXPECT_EQ(run.dumps[0]["settings"]["NeueTexte"].Str(), c.read);
        // Both texts are new, so the setting has to hold for the later one too and not just for
        // the first.
        for (const JsonValue& d : run.dumps) {
            EXPECT_EQ(Checked(d, 215), c.utf8);
            EXPECT_EQ(Checked(d, 216), c.lf);
        }
        EXPECT_EQ(run.WorkFile("neu.txt"), c.saved);
        // The section comes after the last one, before the six empty lines.
        const std::string ini = run.WindowsFile("VRK.INI");
        // The INI given to the program held only NeueTexte; the comments and the other two keys
        // are added on writing. The last CR LF pairs after MaxZeilen are the six empty lines.
        const std::string tail = std::string("Cmp_Wort3=\r\n\r\n; Einstellungen f\xFCr Linux\r\n[Linux]\r\n") +
                                 "; Form neuer Texte: UTF-8 LF, UTF-8 CRLF, ANSI CRLF oder ANSI LF\r\n" +
                                 "NeueTexte=" + c.read + "\r\n; 0: ohne das Startbild\r\nStartbild=1\r\n" +
                                 "; h\xF6" "chstens so viele Zeilen je Text (16300 bis 4000000), gilt ab dem n\xE4" "chsten Start\r\n" +
                                 "MaxZeilen=1000000\r\n" +
                                 "\r\n\r\n\r\n\r\n\r\n\r\n";
        // Without this check a shorter file would make the unsigned subtraction wrap, and substr
        // would throw instead of giving a readable failure.
        ASSERT_GE(ini.size(), tail.size());
        EXPECT_EQ(ini.substr(ini.size() - tail.size()), tail);
    }
}

TEST(FormEndToEnd, TheFiveUndefinedBytesSurviveTheDumpASaveAndTheClipboard) {
    const std::string five = "\x81\x8D\x8F\x90\x9D";
    // Each byte stands for the code point of the same number, so 81 becomes C2 81 in UTF-8, and so
    // on.
    const std::string fiveUtf8 = "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D";
    ScriptOptions options;
    options.workFiles["roh.txt"] = "a" + five + "\r\n";
    options.args = {"roh.txt", "/U2"};
    // The line has six characters, "a" and the five bytes, so six Shift+Left select all of it, and
    // pasting at its end doubles it. The save comes before Enter and the second paste; therefore
    // roh.txt holds one line while the last dump shows two.
    const ScriptRun run = RunScript({"dump", "key End", "key Shift+Left", "key Shift+Left", "key Shift+Left",
                                     "key Shift+Left", "key Shift+Left", "key Shift+Left", "key Ctrl+C", "key End",
                                     "key Ctrl+V", "cmd 105", "key End", "key Enter", "clip " + fiveUtf8 + "z",
                                     "key Ctrl+V", "dump"},
                                    options);
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    ASSERT_EQ(run.dumps.size(), 2u) << run.out;
    EXPECT_EQ(run.dumps[0]["lines"].Strings(), (Lines{"a" + fiveUtf8}));
    EXPECT_EQ(run.dumps[0]["linesHex"].Strings(), (Lines{"61818d8f909d"}));
    // Copied out to the system clipboard and pasted back, then saved.
    EXPECT_EQ(run.WorkFile("roh.txt"), "a" + five + "a" + five + "\r\n");
    // From another program.
    const JsonValue& last = run.dumps[1];
    EXPECT_EQ(last["lines"].Strings(), (Lines{"a" + fiveUtf8 + "a" + fiveUtf8, fiveUtf8 + "z"}));
    EXPECT_EQ(last["linesHex"].Strings(), (Lines{"61818d8f909d61818d8f909d", "818d8f909d7a"}));
    EXPECT_TRUE(last["messages"].items.empty());
}

}  // namespace
}  // namespace vrk::test
