#include "text/ansi_case.h"

#include <gtest/gtest.h>

namespace vrk {
namespace {

int Sign(int n) { return (n > 0) - (n < 0); }

TEST(AnsiCase, ListOrderComparesUpperCasedBytes) {
    struct Case {
        std::string a, b;
        int sign;
    } cases[] = {
        {"abc", "ABC", 0},
        {"\xE4rger", "\xC4RGER", 0},  // accented letters fold onto their capitals
        {"\xFE", "\xDE", 0},
        {"a", "B", -1},
        {"Zebra", "\xE4pfel", -1},     // 0x5A before 0xC4
        {"_", "a", 1},                 // 0x5F after the capital A
        {"\xF7", "\xD7", 1},           // the division sign is no letter
        {"\xFF", "\x9F", 1},           // nor is y with diaeresis folded
        {"\xDF", "SS", 1},             // sharp s stays what it is
        {"ab", "abc", -1},
        {"", "", 0},
        {"", "a", -1},
        {"\x80", "\x7F", 1},           // bytes compare unsigned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + " / " + c.b);
        EXPECT_EQ(Sign(CompareAnsiUpperCase(c.a, c.b)), c.sign);
        EXPECT_EQ(Sign(CompareAnsiUpperCase(c.b, c.a)), -c.sign);
    }
}

}  // namespace
}  // namespace vrk
