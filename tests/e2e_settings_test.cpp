// The settings file through the real program: odd hand-edited values are
// read by their rules, shown by the dump, written back when the user
// quits, and the written file reads back to the same settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/charset.h"
#include "tests/script_runner.h"

namespace vrk::test {
namespace {

// Two JSON values are equal in kind and content.
bool Same(const JsonValue& a, const JsonValue& b) {
    // The kind is checked first, so a number and a string that look alike differ, and the cases
    // below may read the field that belongs to the kind.
    if (a.kind != b.kind) return false;
    switch (a.kind) {
    case JsonValue::Kind::Null: return true;
    case JsonValue::Kind::Bool: return a.boolean == b.boolean;
    case JsonValue::Kind::Number: return a.number == b.number;
    case JsonValue::Kind::String: return a.text == b.text;
    case JsonValue::Kind::Array:
        if (a.items.size() != b.items.size()) return false;
        for (std::size_t i = 0; i < a.items.size(); ++i)
            if (!Same(a.items[i], b.items[i])) return false;
        return true;
    case JsonValue::Kind::Object:
        // Members are compared by position: the same keys in another order count as different, so
        // the order of the settings is part of what is checked.
        if (a.members.size() != b.members.size()) return false;
        for (std::size_t i = 0; i < a.members.size(); ++i)
            if (a.members[i].first != b.members[i].first ||
                !Same(a.members[i].second, b.members[i].second))
                return false;
        return true;
    }
    return false;
}

// The CR LF on both sides makes this match a whole line: "TabSize=8" is not found in "TabSize=80".
// A line at the very start of the file, or one without a line break after it, is not found either.
bool HasLine(const std::string& file, const std::string& line) {
    return file.find("\r\n" + line + "\r\n") != std::string::npos;
}

TEST(SettingsFile, OddValuesAreReadShownWrittenAndReadBackAlike) {
    // 24 bytes are added per turn until 5000 is reached, which gives 209 turns and 5016 bytes. The
    // value holds "=", brackets and a blank at its end, and must come through uncut.
    std::string phrase;
    while (phrase.size() < 5000) phrase += "lange Floskel \xE4\xF6\xFC = [x] ";
    // These are cp1252 bytes. The literal is split after \xFC because the "c" that follows is a
    // hex digit and would be taken into the escape.
    const std::string ini =
        "; von Hand bearbeitet\r\n"
        "[Desktop]\r\n"
        "FenX=50\r\nFenY=60\r\nFenB=650\r\nFenH=460\r\n"
        "  zeilenbreite = 5\r\n"
        "TabSize=20\r\n"
        "Farbe_3=7.9\r\n"
        "Farbe_5=16\r\n"
        "TOP_005=  Brief.TXT  \r\n"
        "TOP_007=\r\n"
        "ListeEinr\xFC" "cken=2\r\n"
        "TextMarke=ab\r\n"
        "SuchenNach= zwei W\xF6rter \r\n"
        "01=" + phrase + "\r\n"
        "FILE01=/home/anna/Brief.txt\n"
        "AutoSaveMinuten=0x1F\r\n"
        "ClipFormat=3\r\n"
        "Unbekannt=1\r\n";
    ScriptOptions options;
    options.windowsFiles["VRK.INI"] = ini;
    // The dump has to come before the quit, since the click on "&Ja" ends the program.
    ScriptRun first = RunScript({"dump", "close", "click \"&Ja\""}, options);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_EQ(first.dumps.size(), 1u) << first.out;

    const JsonValue& s = first.dumps[0]["settings"];
    EXPECT_EQ(s["FenX"].Int(), 50);
    EXPECT_EQ(s["FenY"].Int(), 60);
    // FenB and FenH in the file count from the same origin as FenX and FenY: 650 - 50 = 600 and
    // 460 - 60 = 400. Writing adds the position again, so the file below holds 650 and 460 once
    // more.
    EXPECT_EQ(s["FenB"].Int(), 600);
    EXPECT_EQ(s["FenH"].Int(), 400);
    // The key is found despite its lower case and the blanks around it, and its 5 is raised to 20.
    EXPECT_EQ(s["ZeilenBreite"].Int(), 20);
    EXPECT_EQ(first.dumps[0]["LineWidth"].Int(), 20);
    EXPECT_EQ(s["TabSize"].Int(), 8);
    // The fraction is cut off, not rounded: 7.9 gives 7.
    EXPECT_EQ(s["Farbe_3"].Int(), 7);
    EXPECT_EQ(s["Farbe_5"].Int(), 3);
    // A TOP_ entry is trimmed and put in lower case, while SuchenNach keeps its blanks and FILE01
    // its capitals.
    EXPECT_EQ(s["TOP_005"].Str(), "brief.txt");
    // A key that is there with an empty value differs from a missing one: TOP_007 shows as free,
    // TOP_006 as "".
    EXPECT_EQ(s["TOP_007"].Str(), " - frei - ");
    EXPECT_EQ(s["TOP_006"].Str(), "");
    // Any number but 0 should count as true here; the 2 is written back as -1.
    EXPECT_TRUE(s["ListeEinr\xC3\xBC" "cken"].Bool());
    EXPECT_EQ(s["TextMarke"].Str(), "[VRKMARKE]");
    EXPECT_EQ(s["SuchenNach"].Str(), " zwei W\xC3\xB6rter ");
    EXPECT_EQ(s["01"].Str(), AnsiToUtf8(phrase));
    EXPECT_EQ(s["FILE01"].Str(), "/home/anna/Brief.txt");
    // Hexadecimal is not understood: "0x1F" gives 0, not 31.
    EXPECT_EQ(s["AutoSaveMinuten"].Int(), 0);
    EXPECT_EQ(s["ClipFormat"].Int(), 3);
    EXPECT_TRUE(s["Sprache"].Bool());
    EXPECT_FALSE(s.Has("Unbekannt"));

    // Quitting wrote the whole file anew, in cp1252 with CR LF.
    const std::string written = first.WindowsFile("VRK.INI");
    ASSERT_FALSE(written.empty());
    // rfind with position 0 tests for a prefix. The file starts with an empty line.
    EXPECT_EQ(written.rfind("\r\n; ****", 0), 0u);
    for (const char* line :
         {"FenX=50", "FenB=650", "FenH=460", "ZeilenBreite=20", "TabSize=8", "Farbe_3=7",
          "TOP_005=brief.txt", "ListeEinr\xFC" "cken=-1", "TextMarke=[VRKMARKE]",
          "SuchenNach= zwei W\xF6rter "})
        EXPECT_TRUE(HasLine(written, line)) << line;
    EXPECT_TRUE(HasLine(written, "01=" + phrase));

    // The written file starts the next run with the same settings. A free
    // Top-100 entry stays free: "" reads back as " - frei - ", and that,
    // trimmed, as "- frei -".
    ScriptOptions again;
    again.windowsFiles["VRK.INI"] = written;
    ScriptRun second = RunScript({"dump"}, again);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    ASSERT_EQ(second.dumps.size(), 1u) << second.out;
    const JsonValue& back = second.dumps[0]["settings"];
    // The loop below indexes both lists with one i, so unequal sizes must stop the test here.
    ASSERT_EQ(back.size(), s.size());
    auto free = [](const JsonValue& v) {
        return v.Str() == "" || v.Str() == " - frei - " || v.Str() == "- frei -";
    };
    for (std::size_t i = 0; i < s.members.size(); ++i) {
        const auto& [key, value] = s.members[i];
        const JsonValue& got = back.members[i].second;
        EXPECT_EQ(back.members[i].first, key);
        if (key.rfind("TOP_", 0) == 0 && free(value))
            EXPECT_TRUE(free(got)) << key << ": " << got.Str();
        else
            EXPECT_TRUE(Same(got, value)) << key;
    }
}

// A file edited by hand often ends without a line break: its last line is
// read like any other, and the whole file counts as read, so the language
// it names reaches the menus as well as the title.
TEST(SettingsFile, ALastLineWithoutALineBreakIsRead) {
    ScriptOptions options;
    // No CR LF follows the 80, and Sprache=0 asks for English.
    options.windowsFiles["VRK.INI"] = "[Benutzer]\r\nTabSize=4\r\nSprache=0\r\nZeilenBreite=80";
    const ScriptRun run = RunScript({"dump"}, options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 1u) << run.out;
    const JsonValue& dump = run.LastDump();
    EXPECT_EQ(dump["settings"]["TabSize"].Int(), 4);
    EXPECT_FALSE(dump["settings"]["Sprache"].Bool());
    EXPECT_EQ(dump["settings"]["ZeilenBreite"].Int(), 80);
    EXPECT_EQ(dump["LineWidth"].Int(), 80);
    const JsonValue* item = MenuItemOf(dump, 101);
    ASSERT_NE(item, nullptr);
    // Only the start of the caption is compared, so text after "&New" does not matter.
    EXPECT_EQ((*item)["caption"].Str().rfind("&New", 0), 0u) << (*item)["caption"].Str();
}

TEST(SettingsFile, QuittingWritesTheHeaderWithTheClockInTheInterfaceLanguage) {
    // The clock is set before the quit because the header takes its time from it.
    ScriptRun run = RunScript({"now 2026-03-07 09:05:00", "close", "click \"&Ja\""});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string ini = run.WindowsFile("VRK.INI");
    EXPECT_EQ(ini.rfind("\r\n; " + std::string(61, '*') + "\r\n; Ini-Datei f\xFCr VRK\r\n"
                        "; Erstellt am 07.03.26 um 09:05 Uhr\r\n; Bitte nicht manuell ver\xE4ndern...\r\n", 0),
              0u)
        << ini.substr(0, 200);
    EXPECT_NE(ini.find("\r\nSprache=-1\r\n"), std::string::npos);

    // Command 357 switches the interface to English, so the quit question is answered with "&Yes"
    // and Sprache is written as 0 instead of -1.
    ScriptRun english = RunScript({"cmd 357", "now 2026-03-07 21:45:00", "close", "click \"&Yes\""});
    ASSERT_EQ(english.exitCode, 0) << english.err;
    const std::string en = english.WindowsFile("VRK.INI");
    EXPECT_NE(en.find("; Ini-File for VRK\r\n; Created on 07.03.26 at 21:45\r\n; Don't change manually...\r\n"),
              std::string::npos)
        << en.substr(0, 200);
    EXPECT_NE(en.find("\r\nSprache=0\r\n"), std::string::npos);
}

}  // namespace
}  // namespace vrk::test
