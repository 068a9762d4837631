// Encryption and text format conversion in the real program: a block
// encrypted, saved, opened again and decrypted; the password in the dump;
// a conversion from its menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/script_runner.h"

namespace vrk::test {
namespace {

// The text of a control of the dump's dialog, by id.
std::string ControlText(const JsonValue& dump, int id) {
    for (const JsonValue& c : dump["dialog"]["controls"].items)
        if (c["id"].Int() == id) return c["text"].Str();
    // A missing control gives this marker and not an empty string, so a field that is absent
    // cannot pass for one that is blank.
    return "<none>";
}

// The password is set twice to encrypt and once to decrypt. The four dumps show, in order, the
// filled password dialog, the encrypted text, the text loaded again and the decrypted text.
TEST(CryptEndToEnd, EncryptSaveReopenDecrypt) {
    ScriptOptions options;
    options.workFiles = {{"brief.txt", "Geheime Zeile\nzweite\n"}};
    options.args = {"brief.txt"};
    const ScriptRun run = RunScript(
        {
            "cmd 205",
            "cmd 280",
            "set 4003 Sesam",
            "dump",
            "click \"&OK\"",
            "set 4003 Sesam",
            "click \"&OK\"",
            "dump",
            "cmd 105",
            "cmd 102",
            "set 1152 brief.txt",
            "click 1",
            "dump",
            "cmd 205",
            "cmd 284",
            "set 4003 Sesam",
            "click \"&OK\"",
            "dump",
        },
        options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 4u);
    // The password shows as stars only.
    EXPECT_EQ(ControlText(run.dumps[0], 4003), "*****");
    // This searches the output of the whole run, so the password may not turn up in a later dump
    // either.
    EXPECT_EQ(run.out.find("Sesam"), std::string::npos);

    const JsonValue& encrypted = run.dumps[1];
    EXPECT_TRUE(encrypted["dialog"].IsNull());
    EXPECT_TRUE(encrypted["messages"].items.empty());
    // Encrypted bytes need not be printable, so the lines are compared as hex, two digits for each
    // byte.
    const std::vector<std::string> hex = encrypted["linesHex"].Strings();
    ASSERT_EQ(hex.size(), 2u);
    EXPECT_EQ(hex[0].size(), 32u);  // 13 characters padded to 16 bytes
    // "zweite" has 6 characters and is padded to 8 bytes, which gives 16 digits.
    EXPECT_EQ(hex[1].size(), 16u);
    EXPECT_TRUE(encrypted["BlockActive"].Bool());

    // What was saved is what is loaded.
    EXPECT_EQ(run.dumps[2]["linesHex"].Strings(), hex);
    EXPECT_FALSE(run.dumps[2]["TextModified"].Bool());

    // Decrypting does not take the padding off: 13 characters come back with 3 blanks and 6 with
    // 2.
    EXPECT_EQ(run.dumps[3]["lines"].Strings(), (std::vector<std::string>{"Geheime Zeile   ", "zweite  "}));
    EXPECT_TRUE(run.dumps[3]["messages"].items.empty());
}

// Typing x first makes an undo step that holds plain text. Encrypting has to drop it, or Ctrl+Z
// would bring the readable line back.
TEST(CryptEndToEnd, CtrlZAfterEncryptingPutsNoPlainLineBack) {
    ScriptOptions options;
    options.workFiles = {{"brief.txt", "Geheime Zeile\nzweite\n"}};
    options.args = {"brief.txt"};
    const ScriptRun run = RunScript(
        {
            "type x",  // a step that could give "Geheime Zeile" back
            "key Ctrl+A",
            "cmd 280",
            "set 4003 Sesam",
            "click \"&OK\"",
            "set 4003 Sesam",
            "click \"&OK\"",
            "dump",
            "key Ctrl+Z",
            "dump",
        },
        options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u);
    const std::vector<std::string> encrypted = run.dumps[0]["linesHex"].Strings();
    ASSERT_EQ(encrypted.size(), 2u);
    // With the typed x the line has 14 characters, still padded to 16 bytes.
    EXPECT_EQ(encrypted[0].size(), 32u);
    EXPECT_EQ(run.dumps[1]["linesHex"].Strings(), encrypted);
    int items = 0;
    for (const JsonValue& item : run.dumps[0]["menus"].items) {
        if (item["id"].IsNull() || (item["id"].Int() != 200 && item["id"].Int() != 218)) continue;
        ++items;
        EXPECT_FALSE(item["enabled"].Bool()) << item["caption"].Str();
    }
    // Without this count the loop would also pass if neither menu item were found.
    EXPECT_EQ(items, 2);
    // Taken from the dump before Ctrl+Z: the steps are already gone once the encryption is done.
    EXPECT_EQ(run.dumps[0]["undo"]["steps"].Int(), 0);
}

TEST(CryptEndToEnd, AClearPasswordStillDumpsAsStarsAndAWrongOneLosesNothing) {
    ScriptOptions options;
    options.windowsFiles = {{"VRK.INI", "[Benutzer]\r\nSternchen=-1\r\n"}};
    const ScriptRun run = RunScript(
        {
            "type abc",
            "cmd 205",
            "cmd 283",
            "set 4003 A",
            "click \"&OK\"",
            "set 4003 A",
            "click \"&OK\"",
            "cmd 287",
            "set 4003 !",
            "dump",
            "click \"&OK\"",
            "click \"&Nein\"",
            "dump",
        },
        options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u);
    EXPECT_EQ(ControlText(run.dumps[0], 4003), "*");
    // Each byte is combined with the password's only character by exclusive or: 61 62 63 with 41
    // gives 20 23 22. The refused attempt with "!" leaves these bytes as they were.
    EXPECT_EQ(run.dumps[1]["linesHex"].Strings(), (std::vector<std::string>{"202322"}));
    ASSERT_EQ(run.dumps[1]["messages"].items.size(), 1u);
    EXPECT_EQ(run.dumps[1]["messages"][0]["answer"].Int(), 2);
}

TEST(CryptEndToEnd, TheMenusCommandsAndTheConversionDialog) {
    ScriptOptions options;
    // The file holds single-byte umlauts. The literal is split because the hex escape would
    // otherwise take the following e as another digit.
    options.workFiles = {{"brief.txt", "Gr\xF6\xDF" "e 1\n"}};
    options.args = {"brief.txt"};
    // Without a block the submenu is greyed: the command is refused.
    const ScriptRun refused = RunScript({"cmd 281"}, options);
    // The script itself fails at its first line, so a refused command cannot go unnoticed.
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("line 1"), std::string::npos) << refused.err;

    const ScriptRun ok = RunScript(
        {
            "cmd 205",
            "cmd 281",
            "dump",
            "cmd 285",
            "cmd 208",
            "select 514 HTML",
            "click \"&Starten\"",
            "dump",
        },
        options);
    ASSERT_EQ(ok.exitCode, 0) << ok.err;
    ASSERT_EQ(ok.dumps.size(), 2u);
    // Letters move 13 places and digits 5, so G becomes T and 1 becomes 6, while the umlaut and
    // the sharp s stay.
    EXPECT_EQ(ok.dumps[0]["lines"].Strings(), (std::vector<std::string>{"Te\xC3\xB6\xC3\x9Fr 6"}));
    // The plain letters show that command 285 undid the shift before the conversion to HTML ran.
    EXPECT_EQ(ok.dumps[1]["lines"].Strings(), (std::vector<std::string>{"Gr&ouml;&szlig;e 1"}));
    EXPECT_TRUE(ok.dumps[1]["TextModified"].Bool());
}

}  // namespace
}  // namespace vrk::test
