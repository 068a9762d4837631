// The clipbook line format: what inserting does with each kind of line,
// header names, titles, and the writing of block lines so that inserting
// them types exactly the block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clip/clipbook_format.h"

namespace vrk {
namespace {

// What inserting the entry lines types: "\n" for every line break, up to
// the next header.
std::string Typed(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        // Each line is judged alone, without looking at its neighbours. Skipped lines add neither
        // text nor a break, and an End line stops the loop, so whatever follows the next header is
        // not part of the result.
        const EntryLine e = ReadEntryLine(line);
        if (e.kind == EntryLineKind::End) break;
        if (e.kind == EntryLineKind::Typed) out += e.text + (e.lineBreak ? "\n" : "");
    }
    return out;
}

TEST(ClipbookFormat, EachLineIsTypedSkippedOrEndsTheEntry) {
    struct Case {
        const char* line;
        EntryLineKind kind;
        const char* text;
        bool lineBreak;
    };
    // A line with ":" at either end is a note and is skipped; with ":" at both ends it is a header
    // and ends the entry. A leading ";" makes a comment unless ";" follows, or ":" follows and the
    // line also ends in ":"; then the first ";" is dropped and the rest is typed. So ";:X:" types
    // ":X:", but ";:X" is skipped. A final "__" is removed and holds back the line break, and it
    // also hides a colon before it: "a:__" types "a:".
    const Case cases[] = {
        {"Hauptstrasse 1", EntryLineKind::Typed, "Hauptstrasse 1", true},
        {"", EntryLineKind::Typed, "", true},
        {"  einger\xFC" "ckt", EntryLineKind::Typed, "  einger\xFC" "ckt", true},
        {";Kommentar", EntryLineKind::Skipped, "", false},
        {"Hinweis:", EntryLineKind::Skipped, "", false},
        {":Hinweis", EntryLineKind::Skipped, "", false},
        {":", EntryLineKind::Skipped, "", false},
        {";;Hinweis:", EntryLineKind::Typed, ";Hinweis:", true},
        {";:X:", EntryLineKind::Typed, ":X:", true},
        {";:X", EntryLineKind::Skipped, "", false},
        {";:", EntryLineKind::Typed, ":", true},
        {":Ende:", EntryLineKind::End, "", false},
        {"::", EntryLineKind::End, "", false},
        {"   :Einger\xFC" "ckt:  ", EntryLineKind::End, "", false},
        {"weiter__", EntryLineKind::Typed, "weiter", false},
        {"__", EntryLineKind::Typed, "", false},
        {";;x__", EntryLineKind::Typed, ";x", false},
        {"a:__", EntryLineKind::Typed, "a:", false},
        {"a_", EntryLineKind::Typed, "a_", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const EntryLine e = ReadEntryLine(c.line);
        EXPECT_EQ(e.kind, c.kind);
        // The text and the break flag mean something only for typed lines, so the values in the
        // other rows are not compared.
        if (c.kind != EntryLineKind::Typed) continue;
        EXPECT_EQ(e.text, c.text);
        EXPECT_EQ(e.lineBreak, c.lineBreak);
    }
}

TEST(ClipbookFormat, HeadersAreJudgedWithoutTheBlanksAroundThem) {
    EXPECT_TRUE(IsHeaderLine(":Adresse:"));
    EXPECT_TRUE(IsHeaderLine("  :Adresse:  "));
    EXPECT_TRUE(IsHeaderLine("::"));
    // One colon cannot serve as both the opening and the closing one, so a header needs at least
    // two characters after trimming.
    EXPECT_FALSE(IsHeaderLine(":"));
    EXPECT_FALSE(IsHeaderLine(" : "));
    EXPECT_FALSE(IsHeaderLine(";:Adresse:"));
    EXPECT_FALSE(IsHeaderLine("\t:Adresse:"));  // only blanks are trimmed
    EXPECT_EQ(EntryNameOf("  :Anrede f\xF6rmlich:  "), "Anrede f\xF6rmlich");
    // Only the outer pair of colons is taken off; those inside belong to the name.
    EXPECT_EQ(EntryNameOf(":a:b:"), "a:b");
    EXPECT_EQ(EntryNameOf("::"), "");
}

TEST(ClipbookFormat, TypedNamesBecomeHeaders) {
    // Blanks around the name go, and a colon is added only where one is missing, so a name typed
    // as a finished header does not get a second pair. Nothing typed, or a lone ":", gives the
    // empty header "::".
    const std::pair<const char*, const char*> cases[] = {
        {"Gruss", ":Gruss:"}, {":Gruss:", ":Gruss:"}, {"  Gruss  ", ":Gruss:"}, {":Gruss", ":Gruss:"},
        {"Gruss:", ":Gruss:"}, {"", "::"},          {":", "::"},             {"a b", ":a b:"},
    };
    for (const auto& [typed, header] : cases) EXPECT_EQ(HeaderForName(typed), header) << typed;
}

TEST(ClipbookFormat, TitlesLoseOnlyTheFinalExtension) {
    // Both kinds of slash end the folder part whatever the system, since a stored path may come
    // from elsewhere. The extension is matched without regard to case, and a dot inside the name
    // stays: "html.tags.cbk" gives "html.tags".
    const std::pair<const char*, const char*> cases[] = {
        {"briefe.cbk", "briefe"},
        {"/opt/vrk/CLIPBOOK/html.tags.cbk", "html.tags"},
        {"C:\\VRK\\CLIPBOOK\\BRIEFE.CBK", "BRIEFE"},
        {"/a.b/C.Cbk", "C"},
        {"ohne", "ohne"},
        {"", ""},
    };
    for (const auto& [file, title] : cases) EXPECT_EQ(ClipbookTitleOf(file), title) << file;
}

TEST(ClipbookFormat, BlockLinesComeBackOrAreRefused) {
    struct Case {
        std::vector<std::string> block;
        bool noLineBreak;
        bool stored;
        int badLine;
    };
    // badLine counts from 0, and -1 means that none was bad. A line like ":X:" can be stored with
    // line breaks but not without them, and ":X" in neither way.
    const Case cases[] = {
        {{"plain", "text"}, false, true, -1},
        {{":X:"}, false, true, -1},
        {{";x"}, false, true, -1},
        {{"a:"}, false, true, -1},
        {{"public:", "case 1:", "Betreff:"}, false, true, -1},
        {{"a__"}, false, true, -1},
        {{""}, false, true, -1},
        {{"  :X:  ", ";;", ":"}, false, true, -1},
        {{"ok", ":X"}, false, false, 1},
        {{"plain", "text"}, true, true, -1},
        {{";x", "a:", "a__", ""}, true, true, -1},
        {{"ok", ":X:"}, true, false, 1},
        {{":X"}, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.block) + (c.noLineBreak ? " without line breaks" : ""));
        std::vector<std::string> written;
        // Starts at a value the encoder is not expected to give, so that the -1 for a stored block
        // has to be set by the call.
        int bad = -2;
        ASSERT_EQ(EncodeEntryLines(c.block, c.noLineBreak, written, bad), c.stored);
        EXPECT_EQ(bad, c.badLine);
        if (!c.stored) {
            // A refusal must leave no partly encoded lines behind that a caller could write.
            EXPECT_TRUE(written.empty());
            continue;
        }
        std::string expected;
        for (const std::string& line : c.block) expected += line + (c.noLineBreak ? "" : "\n");
        // What is compared is the typed result, not the stored lines. The encoder is free to
        // choose its escapes and even the number of lines it writes.
        EXPECT_EQ(Typed(written), expected) << testing::PrintToString(written);
    }
}

// Every line of up to five characters made of the characters that mean
// something to the format: stored so that it comes back, or refused
// exactly when it starts with ":" and cannot be escaped.
TEST(ClipbookFormat, EveryShortLineComesBackOrIsRefused) {
    const std::string alphabet = ":;_a ";
    std::vector<std::string> lines{""};
    // Each round extends just the lines of the round before, and "to" is fixed beforehand because
    // the vector grows inside the loop. With five characters that makes 1 + 5 + 25 + 125 + 625 +
    // 3125 = 3906 lines, the empty one included.
    for (std::size_t from = 0, length = 1; length <= 5; ++length) {
        const std::size_t to = lines.size();
        for (std::size_t i = from; i < to; ++i)
            for (char c : alphabet) lines.push_back(lines[i] + c);
        from = to;
    }
    for (const bool noLineBreak : {false, true}) {
        for (const std::string& line : lines) {
            SCOPED_TRACE("\"" + line + "\"" + (noLineBreak ? " without line breaks" : ""));
            std::vector<std::string> written;
            int bad = -1;
            // The ";" escape works for a leading colon only if the line also ends in one. Without
            // line breaks even ":a:" is refused. The test for an empty line comes first because
            // line[0] and back() need a character.
            const bool refusable = !line.empty() && line[0] == ':' && (noLineBreak || line.back() != ':');
            // Between two other lines, so that an early end shows.
            const bool stored = EncodeEntryLines({"vor", line, "nach"}, noLineBreak, written, bad);
            ASSERT_EQ(stored, !refusable);
            if (!stored) {
                // The index of the middle line: "vor" before it is index 0.
                EXPECT_EQ(bad, 1);
                continue;
            }
            const std::string br = noLineBreak ? "" : "\n";
            ASSERT_EQ(Typed(written), "vor" + br + line + br + "nach" + br) << testing::PrintToString(written);
            // A stored line that reads as a header would split the entry in two and add a false
            // name to the entry list.
            for (const std::string& w : written) ASSERT_FALSE(IsHeaderLine(w)) << w;
        }
    }
}

}  // namespace
}  // namespace vrk
