// What each encryption and encoding makes of one line, and back.
#include "transform/crypt_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace vrk {
namespace {

std::string AllBytes() {
    std::string s;
    for (int c = 0; c < 256; ++c) s += static_cast<char>(c);
    return s;
}

TEST(CryptLinesTest, SevenBitEncodingOfAbcAndBack) {
    // The line is filled with spaces to 7 bytes and its 56 bits, highest first, are cut into 8
    // groups of 7. 'a' is 01100001: its first 7 bits make 30 hex, and the leftover 1 starts the
    // next byte, 58. The expected string needs its length, 8, because it holds a zero byte.
    const std::string encoded = SevenBitEncode("abc");
    EXPECT_EQ(encoded, std::string("\x30\x58\x4C\x32\x01\x00\x40\x20", 8));
    ASSERT_TRUE(IsSevenBitEncoded(encoded));
    EXPECT_EQ(SevenBitDecode(encoded), "abc    ");
    EXPECT_EQ(SevenBitEncode(""), "");
}

TEST(CryptLinesTest, SevenBitEncodingIsSevenBitsWide) {
    const std::string encoded = SevenBitEncode(AllBytes());
    // 256 bytes need 3 spaces to reach 259, which is 37 groups of 7 and so 296 bytes.
    EXPECT_EQ(encoded.size(), (256 + 3) / 7 * 8);
    EXPECT_TRUE(IsSevenBitEncoded(encoded));
    EXPECT_EQ(SevenBitDecode(encoded), AllBytes() + "   ");
}

TEST(CryptLinesTest, OnlyLinesOfEightsBelow128AreSevenBitEncodings) {
    EXPECT_TRUE(IsSevenBitEncoded(""));
    EXPECT_TRUE(IsSevenBitEncoded(std::string(16, '\x7F')));
    EXPECT_FALSE(IsSevenBitEncoded("1234567"));
    EXPECT_FALSE(IsSevenBitEncoded("123456789"));
    EXPECT_FALSE(IsSevenBitEncoded("1234567\x80"));
}

TEST(CryptLinesTest, DesPadsToWholeBlocksAndKeepsThePaddingOnDecryption) {
    const DesKey key = DesKeyFromPassword("geheim");
    std::string line = "123456789";
    DesEncryptLine(line, key);
    EXPECT_EQ(line.size(), 16u);
    DesDecryptLine(line, key);
    // Nine characters take two blocks, with 7 spaces added. Decryption can't tell these from
    // spaces of the text, so it leaves them.
    EXPECT_EQ(line, "123456789       ");

    std::string empty;
    DesEncryptLine(empty, key);
    EXPECT_EQ(empty, "");
}

TEST(CryptLinesTest, DesDecryptionLeavesAnIncompleteLastBlock) {
    const DesKey key = DesKeyFromPassword("geheim");
    std::string line = "abcdefgh";
    DesEncryptLine(line, key);
    // Makes 11 bytes, one whole block and 3 over; the 3 pass through unchanged.
    line += "xyz";
    DesDecryptLine(line, key);
    EXPECT_EQ(line, "abcdefghxyz");
}

TEST(CryptLinesTest, EqualBlocksGiveEqualCipherBlocks) {
    // The weakness of the electronic code book, kept for the format's sake.
    std::string line = "gleich! gleich! ";
    DesEncryptLine(line, DesKeyFromPassword("x"));
    EXPECT_EQ(line.substr(0, 8), line.substr(8, 8));
}

TEST(CryptLinesTest, Rot18TurnsLettersAndDigitsOnly) {
    // Letters move by 13 and digits by 5, each within its own range, so 2024 becomes 7579 and a
    // second pass restores the text.
    EXPECT_EQ(Rot18("Hallo Welt 2024, \xE4\xDF!"), "Unyyb Jryg 7579, \xE4\xDF!");
    EXPECT_EQ(Rot18("AMNZamnz0459"), "NZAMnzam5904");
}

TEST(CryptLinesTest, XorWithACharacterOfTheTextGivesAZeroByte) {
    std::string line = "abc";
    XorLine(line, 'b');
    // 'b' XOR 'b' is 0. As a C string the result would end after one byte, so the length is given.
    EXPECT_EQ(line, std::string("\x03\x00\x01", 3));
}

TEST(CryptLinesTest, EveryEncodingComesBackOverAllByteValues) {
    const std::string all = AllBytes();
    const DesKey key = DesKeyFromPassword("Schl\xFC" "ssel");
    std::string des = all;
    DesEncryptLine(des, key);
    EXPECT_NE(des, all);
    DesDecryptLine(des, key);
    EXPECT_EQ(des, all);

    EXPECT_EQ(Rot18(Rot18(all)), all);

    std::string x = all;
    XorLine(x, 0x7F);
    EXPECT_NE(x, all);
    XorLine(x, 0x7F);
    EXPECT_EQ(x, all);
}

TEST(CryptLinesTest, ControlCharactersOtherThanTab) {
    // A0 and FF hex are negative where char is signed; they must not be taken for values below 20
    // hex.
    EXPECT_FALSE(HasControlChars("plain\ttext \xA0\xFF"));
    EXPECT_TRUE(HasControlChars(std::string("a\0b", 3)));
    EXPECT_TRUE(HasControlChars("a\x1F"));
    EXPECT_TRUE(HasControlChars("a\r"));
}

TEST(CryptLinesTest, WhatASaveAndALoadWouldChange) {
    struct Case {
        std::string line;
        int width;
        bool lost;
    };
    // A CR is lost at the end of a line but not inside it, and a line may be as long as the width:
    // 80 characters stay, 81 are lost.
    const Case cases[] = {
        {"plain text", 80, false},
        {"cr inside\rstays", 80, false},
        {"ends in cr\r", 80, true},
        {"line\nfeed", 80, true},
        {"a\ttab", 80, true},
        {std::string(80, 'x'), 80, false},
        {std::string(81, 'x'), 80, true},
        {"", 20, false},
    };
    for (const Case& c : cases) EXPECT_EQ(LostOnReload(c.line, c.width), c.lost) << c.line;
}

TEST(CryptLinesTest, AWipedSecretIsEmpty) {
    std::string secret = "geheim";
    WipeString(secret);
    EXPECT_EQ(secret, "");
}

}  // namespace
}  // namespace vrk
