/*
 * Trims text by locating the first and last character to keep, and reads numbers in two steps:
 * LeadingDecimal parses a double, which TruncateToInt can then bring into int range. The functions
 * keep no state, and trimmed results are new strings, independent of the view passed in.
 */
#include "text/string_helpers.h"

#include <cmath>
#include <limits>

namespace vrk {

std::string TrimBlanks(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    // Text of blanks only has no character to keep, and substr would throw on npos.
    if (first == std::string_view::npos) return "";
    const std::size_t last = s.find_last_not_of(' ');
    return std::string(s.substr(first, last - first + 1));
}

std::string TrimTrailingBlanks(std::string_view s) {
    const std::size_t last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? "" : std::string(s.substr(0, last + 1));
}

std::string TrimLeadingBlanks(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string_view::npos ? "" : std::string(s.substr(first));
}

bool IsBlankOnly(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

std::string TrimSpace(std::string_view s) {
    const std::size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return "";
    const std::size_t last = s.find_last_not_of(" \t\r");
    return std::string(s.substr(first, last - first + 1));
}

double LeadingDecimal(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    auto digit = [&](std::size_t k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
    double value = 0;
    bool any = false;
    // The index moves on even when value stops growing, so a later '.' is still found. For "-" or
    // "." no digit sets any, and the result is 0.
    for (; digit(i); ++i, any = true) {
        // Far beyond every 32-bit value the digits no longer matter.
        if (value < 1e18) value = value * 10 + (s[i] - '0');
    }
    if (i < s.size() && s[i] == '.') {
        double place = 0.1;
        for (++i; digit(i); ++i, any = true) {
            // For ".25" this adds 2 * 0.1, then 5 * 0.01.
            value += (s[i] - '0') * place;
            place /= 10;
        }
    }
    if (!any) return 0;
    return negative ? -value : value;
}

int TruncateToInt(double v) {
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    // NaN fails both comparisons below and would reach the cast, which is undefined for it as for
    // values outside the int range.
    if (std::isnan(v)) return 0;
    if (v <= low) return std::numeric_limits<int>::min();
    if (v >= high) return std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(v));
}

}  // namespace vrk
