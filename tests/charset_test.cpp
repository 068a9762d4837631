#include "platform/charset.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vrk {
namespace {

// The cp1252 bytes that have no character of their own.
const std::set<int> UndefinedAnsi = {0x81, 0x8D, 0x8F, 0x90, 0x9D};

// cp1252 bytes whose character cp850 also has: ASCII, Latin-1 and the
// florin sign.
bool AnsiInOem(int c) { return c < 0x80 || c >= 0xA0 || c == 0x83; }

// cp850 bytes whose character cp1252 lacks: box drawing, shades, the
// dotless i and the double low line.
const std::set<int> OemOnly = {0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB9, 0xBA, 0xBB, 0xBC, 0xBF, 0xC0,
                               0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD,
                               0xCE, 0xD5, 0xD9, 0xDA, 0xDB, 0xDC, 0xDF, 0xF2, 0xFE};

std::string AllBytes() {
    std::string s;
    for (int c = 0; c < 256; ++c) s += static_cast<char>(c);
    return s;
}

TEST(CharsetTest, AnsiOemRoundTripWhereBothHaveTheCharacter) {
    for (int c = 0; c < 256; ++c) {
        const auto b = static_cast<unsigned char>(c);
        if (AnsiInOem(c)) {
            EXPECT_EQ(OemToAnsiChar(AnsiToOemChar(b)), b) << "ansi " << c;
        }
        if (!OemOnly.count(c)) {
            EXPECT_EQ(AnsiToOemChar(OemToAnsiChar(b)), b) << "oem " << c;
        }
    }
    EXPECT_EQ(AnsiToOem(AllBytes()).size(), 256u);
    EXPECT_EQ(OemToAnsi(AllBytes()).size(), 256u);
}

TEST(CharsetTest, Umlauts) {
    const std::string ansi = "\xC4\xD6\xDC\xE4\xF6\xFC\xDF";
    const std::string oem = "\x8E\x99\x9A\x84\x94\x81\xE1";
    EXPECT_EQ(AnsiToOem(ansi), oem);
    EXPECT_EQ(OemToAnsi(oem), ansi);
    EXPECT_EQ(AnsiToOem("Gr\xFC\xDF" "e"), "Gr\x81\xE1" "e");
}

TEST(CharsetTest, MissingCharactersBecomeLookAlikes) {
    const std::pair<unsigned char, unsigned char> ansiToOem[] = {
        {0x80, 'E'}, {0x84, '"'}, {0x93, '"'}, {0x96, '-'}, {0x8A, 'S'}, {0x83, 0x9F},
    };
    for (auto [in, out] : ansiToOem) EXPECT_EQ(AnsiToOemChar(in), out) << int(in);
    const std::pair<unsigned char, unsigned char> oemToAnsi[] = {
        {0xB3, '|'}, {0xC4, '-'}, {0xC5, '+'}, {0xCD, '='}, {0xB0, '#'}, {0xD5, 'i'},
    };
    for (auto [in, out] : oemToAnsi) EXPECT_EQ(OemToAnsiChar(in), out) << int(in);
}

TEST(CharsetTest, Utf8OfTheEuroSignAndOfAnUndefinedByte) {
    EXPECT_EQ(AnsiToUtf8("\x80"), "\xE2\x82\xAC");
    EXPECT_EQ(AnsiToUtf8("\x81"), "\xC2\x81");
    EXPECT_EQ(AnsiToUtf8("K\xE4se"), "K\xC3\xA4se");
    EXPECT_EQ(AnsiToUnicode(0x80), U'\u20AC');
    EXPECT_EQ(UnicodeToAnsi(U'\u20AC'), 0x80);
    EXPECT_EQ(UnicodeToAnsi(0x81), 0x81);
    // U+0080 has no byte: 0x80 is the euro sign.
    EXPECT_EQ(UnicodeToAnsi(0x80), -1);
    EXPECT_EQ(UnicodeToAnsi(U'\u65E5'), -1);
}

TEST(CharsetTest, Utf8RoundTripOfAllBytes) {
    std::string back;
    EXPECT_TRUE(Utf8ToAnsi(AnsiToUtf8(AllBytes()), back));
    EXPECT_EQ(back, AllBytes());
    for (int c : UndefinedAnsi)
        EXPECT_EQ(AnsiToUnicode(static_cast<unsigned char>(c)), static_cast<char32_t>(c));
}

TEST(CharsetTest, Utf8ThatCp1252CannotHoldIsReported) {
    const std::pair<std::string, std::string> cases[] = {
        {"a\xE6\x97\xA5" "b", "a?b"},  // a CJK character
        {"\xC3", "?"},                 // cut off
        {"\xC0\xAF", "?"},             // overlong
        {"\xED\xA0\x80", "?"},         // a surrogate
        {"\xC3" "A", "?A"},           // a lead byte without its follower
        {"\xC2\x80", "?"},             // U+0080
        {"\xFF", "?"},
    };
    for (const auto& [in, out] : cases) {
        std::string ansi;
        EXPECT_FALSE(Utf8ToAnsi(in, ansi)) << in;
        EXPECT_EQ(ansi, out) << in;
    }
}

TEST(CharsetTest, WellFormedUtf8IsToldFromBrokenUtf8) {
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"abc", true},
        {"a\xE6\x97\xA5" "b", true},        // a CJK character: well-formed, though cp1252 lacks it
        {"\xF0\x9F\x98\x80", true},         // beyond the first plane
        {"\xE2\x82\xAC", true},             // the euro sign
        {"\xC3", false},                    // cut off
        {"x\xC3" "A", false},               // a lead byte without its follower
        {"\xC0\xAF", false},                // overlong
        {"\xED\xA0\x80", false},            // a surrogate
        {"\xF4\x90\x80\x80", false},        // beyond U+10FFFF
        {"\xFF", false},
        {"ok\x80", false},                  // a follower without a lead byte
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(IsValidUtf8(text), valid) << text;
}

}  // namespace
}  // namespace vrk
