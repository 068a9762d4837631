// Small text helpers shared by every feature: trimming blanks and reading
// the number a value begins with.
#pragma once

#include <string>
#include <string_view>

namespace vrk {

// The length of a string in characters (bytes of cp1252), as the 1-based
// column arithmetic wants it.
inline int Len(std::string_view s) { return static_cast<int>(s.size()); }

// s without its leading and trailing blanks (' ').
std::string TrimBlanks(std::string_view s);
// s without its trailing / leading blanks only.
std::string TrimTrailingBlanks(std::string_view s);
std::string TrimLeadingBlanks(std::string_view s);
// True when s is empty or holds blanks (' ') only.
bool IsBlankOnly(std::string_view s);
// s without leading and trailing blanks, tabs and carriage returns: for
// lines of files people edit by hand (profiles, the help file).
std::string TrimSpace(std::string_view s);

// The decimal number s begins with: blanks before it are skipped, then an
// optional sign, digits and an optional fraction ("-12", "+7.9", ".5").
// Only plain decimal counts: "0x1F" gives 0, "1e3" gives 1, "&H10" 0.
// 0 when s does not begin with a number.
double LeadingDecimal(std::string_view s);

// v truncated towards zero, held in the 32-bit range (beyond it the
// nearest end).
int TruncateToInt(double v);

}  // namespace vrk
