// Small text helpers shared by every feature: trimming blanks and reading
// the number a value begins with.
#pragma once

#include <string>
#include <string_view>

namespace vrk {

// s without its leading and trailing blanks (' ').
std::string TrimBlanks(std::string_view s);

// The decimal number s begins with: blanks before it are skipped, then an
// optional sign, digits and an optional fraction ("-12", "+7.9", ".5").
// Only plain decimal counts: "0x1F" gives 0, "1e3" gives 1, "&H10" 0.
// 0 when s does not begin with a number.
double LeadingDecimal(std::string_view s);

// v truncated towards zero, held in the 32-bit range (beyond it the
// nearest end).
int TruncateToInt(double v);

}  // namespace vrk
