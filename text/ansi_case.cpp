/*
 * Changes and compares letter case on single cp1252 bytes, without the C locale, by flipping bit
 * 0x20.
 */
#include "text/ansi_case.h"

#include <algorithm>

namespace vrk {

namespace {

// The byte a sorted list compares in place of c.
unsigned char ListUpper(unsigned char c) {
    // 0xE4 becomes 0xC4. 0xF7 is left out, or the division sign would compare equal to the
    // multiplication sign 0xD7.
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return static_cast<unsigned char>(c ^ 0x20);
    return c;
}

}  // namespace

std::string UpperCaseAnsi(std::string s) {
    for (char& ch : s) {
        auto c = static_cast<unsigned char>(ch);
        // Unlike ListUpper, this range includes 0xF7, which turns into 0xD7.
        if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE)) ch = static_cast<char>(c ^ 0x20);
    }
    return s;
}

std::string LowerCaseAnsi(std::string s) {
    for (char& ch : s) {
        auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE)) ch = static_cast<char>(c ^ 0x20);
    }
    return s;
}

int CompareAnsiUpperCase(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int x = ListUpper(static_cast<unsigned char>(a[i]));
        const int y = ListUpper(static_cast<unsigned char>(b[i]));
        if (x != y) return x - y;
    }
    // Reached when the common part is equal: "ab" sorts before "abc".
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

}  // namespace vrk
