// The clipbooks in the real program: the shipped ones offered on a first
// start, every entry inserting what its lines show, a block added through
// the context menu and its dialog coming back unchanged, and the active
// clipbook kept across a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "clip/clipbook_format.h"
#include "platform/charset.h"
#include "tests/script_runner.h"

namespace vrk::test {
namespace {

struct Entry {
    std::string name;   // cp1252
    std::string typed;  // what inserting types, "\n" for a line break
};

// The entries of a shipped clipbook and what each one types.
std::vector<Entry> ShippedEntries(const std::string& file) {
    std::ifstream in(std::string(VRK_RESOURCE_DIR) + "/CLIPBOOK/" + file, std::ios::binary);
    std::vector<Entry> entries;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (IsHeaderLine(line)) {
            entries.push_back({EntryNameOf(line), ""});
            continue;
        }
        const EntryLine e = ReadEntryLine(line);
        if (entries.empty() || e.kind != EntryLineKind::Typed) continue;
        entries.back().typed += e.text + (e.lineBreak ? "\n" : "");
    }
    return entries;
}

// The text lines (UTF-8, as the dump shows them) of typed text in an
// empty text.
std::vector<std::string> TextLines(const std::string& typed) {
    std::vector<std::string> lines{""};
    for (char c : typed) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    for (std::string& l : lines) l = AnsiToUtf8(l);
    return lines;
}

const JsonValue& List(const JsonValue& dump, int id) {
    for (const JsonValue& c : dump["toolbar"].items)
        if (c["id"].Int() == id) return c;
    static const JsonValue none;
    return none;
}

TEST(Clipbooks, AFirstStartOffersTheShippedClipbooks) {
    ScriptOptions options;
    options.withResources = true;
    ScriptRun run = RunScript({"dump", "select 817 C", "dump", "mouse down 560 10", "screenshot entries.png",
                               "key Escape", "mouse up 560 10"},
                              options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u) << run.out;
    const JsonValue& first = run.dumps[0];
    EXPECT_EQ(List(first, 817)["items"].Strings(), (std::vector<std::string>{"BRIEFE", "C", "HTML"}));
    EXPECT_EQ(List(first, 817)["selection"].Int(), 0);
    EXPECT_EQ(first["ActiveClipbookFile"].Str(), run.programDir + "/CLIPBOOK/BRIEFE.CBK");
    std::vector<std::string> names;
    for (const Entry& e : ShippedEntries("BRIEFE.CBK")) names.push_back(AnsiToUtf8(e.name));
    std::sort(names.begin(), names.end());
    std::vector<std::string> listed = List(first, 818)["items"].Strings();
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, names);
    EXPECT_EQ(List(first, 818)["selection"].Int(), -1);
    const JsonValue& c = run.dumps[1];
    EXPECT_EQ(c["ActiveClipbookFile"].Str(), run.programDir + "/CLIPBOOK/C.CBK");
    EXPECT_EQ(c["settings"]["AktivesClipbbook"].Str(), run.programDir + "/CLIPBOOK/C.CBK");
    EXPECT_EQ(List(c, 817)["selection"].Int(), 1);
    EXPECT_FALSE(run.WorkFile("entries.png").empty());
}

TEST(Clipbooks, EveryShippedEntryInsertsWhatItShows) {
    for (const char* book : {"C", "HTML", "BRIEFE"}) {
        SCOPED_TRACE(book);
        const std::vector<Entry> entries = ShippedEntries(std::string(book) + ".CBK");
        ASSERT_GE(entries.size(), 6u);
        std::vector<std::string> script{std::string("select 817 ") + book};
        for (const Entry& e : entries) {
            script.push_back("select 818 " + AnsiToUtf8(e.name));
            script.push_back("dump");
        }
        // The same entry once more: the selected item inserts again.
        script.push_back("select 818 " + AnsiToUtf8(entries.back().name));
        script.push_back("dump");
        ScriptOptions options;
        options.withResources = true;
        ScriptRun run = RunScript(script, options);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_EQ(run.dumps.size(), entries.size() + 1) << run.out;
        std::string typed;
        for (std::size_t i = 0; i <= entries.size(); ++i) {
            const Entry& e = i < entries.size() ? entries[i] : entries.back();
            SCOPED_TRACE(e.name);
            typed += e.typed;
            EXPECT_EQ(run.dumps[i]["lines"].Strings(), TextLines(typed));
            EXPECT_TRUE(run.dumps[i]["messages"].items.empty());
        }
    }
}

TEST(Clipbooks, ABlockAddedThroughTheContextMenuComesBackUnchanged) {
    ScriptOptions options;
    options.withResources = true;
    // Typed without automatic indentation, so the text holds what is typed.
    options.windowsFiles["VRK.INI"] = "[Textverarbeitung]\r\nEinr\xFC" "cken=0\r\n";
    // Lines a clipbook would lose if they were written as they stand.
    const std::string text = "class A {\\rpublic:\\r:X:\\r;x\\rweiter__\\r  Betreff:";
    // The right button opens the context menu; its access letter z picks
    // "&zum Clipbook zufügen".
    ScriptRun run = RunScript({"type " + text, "cmd 205", "mouse rdown 100 60", "type z", "dump",
                               "screenshot add.png", "select 1501 HTML", "set 1511 Klasse", "click 1",
                               "dump", "select 817 HTML", "key Ctrl+End", "key End", "key Enter",
                               "select 818 Klasse", "dump"},
                              options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 3u) << run.out;
    // The context menu, not the message that there are no clipbooks.
    EXPECT_TRUE(run.dumps[0]["messages"].items.empty());
    const JsonValue& dialog = run.dumps[0]["dialog"];
    ASSERT_FALSE(dialog.IsNull());
    EXPECT_EQ(dialog["title"].Str(), "Block zu einem Clipbook zufügen");
    EXPECT_FALSE(run.WorkFile("add.png").empty());

    const JsonValue& added = run.dumps[1];
    EXPECT_TRUE(added["dialog"].IsNull());
    EXPECT_TRUE(added["messages"].items.empty());
    // The active clipbook stays BRIEFE; the block went into HTML.
    EXPECT_EQ(added["ActiveClipbookFile"].Str(), run.programDir + "/CLIPBOOK/BRIEFE.CBK");
    const std::string html = run.ProgramFile("CLIPBOOK/HTML.CBK");
    const std::string tail = ":Klasse:\r\nclass A {\r\npublic:__\r\n\r\n;:X:\r\n;;x\r\nweiter____\r\n\r\n"
                             "  Betreff:__\r\n\r\n";
    ASSERT_GE(html.size(), tail.size());
    EXPECT_EQ(html.substr(html.size() - tail.size()), tail);

    const std::vector<std::string> lines = {"class A {", "public:", ":X:", ";x", "weiter__", "  Betreff:"};
    std::vector<std::string> twice = lines;
    twice.insert(twice.end(), lines.begin(), lines.end());
    twice.push_back("");
    EXPECT_EQ(run.dumps[2]["lines"].Strings(), twice);
}

TEST(Clipbooks, TheActiveClipbookIsKeptAcrossARestart) {
    ScriptOptions options;
    options.withResources = true;
    ScriptRun first = RunScript({"select 817 HTML", "close", "click \"&Ja\""}, options);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const std::string ini = first.WindowsFile("VRK.INI");
    EXPECT_NE(ini.find("AktivesClipbbook=" + first.programDir + "/CLIPBOOK/HTML.CBK"), std::string::npos) << ini;

    // A settings file from a program directory that moved: the clipbook is
    // found again by its title.
    options.windowsFiles["VRK.INI"] = "[Benutzer]\r\nAktivesClipbbook=C:\\VRK\\CLIPBOOK\\html.cbk\r\n";
    ScriptRun second = RunScript({"dump"}, options);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    ASSERT_EQ(second.dumps.size(), 1u);
    EXPECT_EQ(second.dumps[0]["ActiveClipbookFile"].Str(), second.programDir + "/CLIPBOOK/HTML.CBK");
    EXPECT_EQ(List(second.dumps[0], 817)["selection"].Int(), 2);
}

}  // namespace
}  // namespace vrk::test
