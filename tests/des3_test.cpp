// The triple-DES wrapper against published known answers, and the key
// the commands make from a password.
#include "transform/des3.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "transform/crypt_lines.h"

namespace vrk {
namespace {

// Takes two digits at a time, so "0123" gives 0x01, 0x23. The test i + 1 < size() drops an odd
// last digit and also holds for an empty string, where size() - 1 would wrap around. std::stoi
// throws if a pair does not begin with a hex digit.
std::vector<std::uint8_t> FromHex(const std::string& hex) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

std::string ToHex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    // The loop variable must be unsigned: as a signed char, 0x8C would be negative and c >> 4
    // would index before the digits. Here it gives 8 and 12, so "8C".
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Works in place on its own copy, so the caller's text stays as it was. The length must be a
// multiple of DesBlockSize, or the last step would run past the end of the string.
std::string EncryptBlocks(const Des3Context& c, std::string text) {
    auto* b = reinterpret_cast<std::uint8_t*>(text.data());
    for (std::size_t i = 0; i < text.size(); i += DesBlockSize) ecb3Encode(c, b + i, b + i);
    return text;
}

std::string DecryptBlocks(const Des3Context& c, std::string text) {
    auto* b = reinterpret_cast<std::uint8_t*>(text.data());
    for (std::size_t i = 0; i < text.size(); i += DesBlockSize) ecb3Decode(c, b + i, b + i);
    return text;
}

// Triple DES encrypts, decrypts and encrypts again. With equal keys the first two passes cancel
// out and one single DES pass is left. The 24 characters make three blocks, hence three groups of
// 16 hex digits.
TEST(Des3Test, OneKeyTwiceIsSingleDesOfTheEcbExample) {
    DesKey key{};
    const auto k = FromHex("0123456789ABCDEF0123456789ABCDEF");
    std::copy(k.begin(), k.end(), key.begin());
    Des3Context c;
    Des3Init(c, key);
    const std::string cipher = EncryptBlocks(c, "Now is the time for all ");
    EXPECT_EQ(ToHex(cipher), "3FA40E8A984D4815" "6A271787AB8883F9" "893D51EC4B563B53");
    EXPECT_EQ(DecryptBlocks(c, cipher), "Now is the time for all ");
}

TEST(Des3Test, ThreeKeysGiveTheTripleDesExample) {
    // Three keys of 8 bytes each. Only a pointer is passed on below, so the 24 bytes have to be
    // there.
    const auto key = FromHex("0123456789ABCDEF" "23456789ABCDEF01" "456789ABCDEF0123");
    Des3Context c;
    Des3InitThreeKeys(c, key.data());
    const std::string cipher = EncryptBlocks(c, "The qufck brown fox jump");
    EXPECT_EQ(ToHex(cipher), "A826FD8CE53B855F" "CCE21C8112256FE6" "68D5C05DD9B6B900");
    EXPECT_EQ(DecryptBlocks(c, cipher), "The qufck brown fox jump");
}

TEST(Des3Test, TwoKeysAreUsedAsFirstSecondFirst) {
    // K1, K2 through our call equals K1, K2, K1 given as three keys.
    const auto three = FromHex("0123456789ABCDEF" "23456789ABCDEF01" "0123456789ABCDEF");
    DesKey key{};
    std::copy(three.begin(), three.begin() + 16, key.begin());
    Des3Context two, full;
    Des3Init(two, key);
    Des3InitThreeKeys(full, three.data());
    EXPECT_EQ(EncryptBlocks(two, "8 bytes!"), EncryptBlocks(full, "8 bytes!"));
    // Texts that differ in one character must differ in cipher; otherwise a constant result would
    // satisfy the comparison above.
    EXPECT_NE(EncryptBlocks(two, "8 bytes!"), EncryptBlocks(two, "8 bytes?"));
}

TEST(Des3Test, TheKeyOfAPasswordEncryptsTheKnownLine) {
    std::string line = "geheim!!";
    // The line is encrypted in place; its eight characters are exactly one block.
    DesEncryptLine(line, DesKeyFromPassword("abc"));
    EXPECT_EQ(ToHex(line), "D5F2EAC8065D48B8");
}

TEST(Des3Test, WeakKeysAreAcceptedAndParityIsIgnored) {
    // Sixteen characters 0x80 shift to a key of zero bytes, a weak key;
    // 0x01 bytes differ from it only in the parity bits.
    std::string zeros(8, '\0');
    DesEncryptLine(zeros, DesKeyFromPassword(std::string(16, '\x80')));
    EXPECT_EQ(ToHex(zeros), "8CA64DE9C1B123A7");
    DesKey ones{};
    ones.fill(0x01);
    Des3Context c;
    Des3Init(c, ones);
    EXPECT_EQ(ToHex(EncryptBlocks(c, std::string(8, '\0'))), "8CA64DE9C1B123A7");
}

TEST(Des3Test, TheSelfTestPasses) { EXPECT_TRUE(DesSelfTest()); }

// A byte is the character doubled and cut to eight bits: 0x61 gives 0xC2, and 0xC1 gives 0x182, of
// which 0x82 remains, just as for 0x41.
TEST(Des3Test, ThePasswordIsPaddedOrCutToSixteenAndShifted) {
    const DesKey shortKey = DesKeyFromPassword("ab");
    EXPECT_EQ(shortKey[0], 0xC2);   // 'a' * 2
    EXPECT_EQ(shortKey[1], 0xC4);   // 'b' * 2
    EXPECT_EQ(shortKey[2], 0x40);   // blank * 2
    EXPECT_EQ(shortKey[15], 0x40);
    // The top bit is lost: 0xC1 and 0x41 give the same byte.
    EXPECT_EQ(DesKeyFromPassword("\xC1")[0], DesKeyFromPassword("A")[0]);
    // Characters after the sixteenth have no effect, so both passwords make one key.
    EXPECT_EQ(DesKeyFromPassword("0123456789abcdefXYZ"), DesKeyFromPassword("0123456789abcdef"));
}

}  // namespace
}  // namespace vrk
