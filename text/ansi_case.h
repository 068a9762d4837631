// Upper- and lower-casing the way the program does it everywhere names
// and command words are compared: flip bit 0x20 of a..z and the accented
// letters 0xE0..0xFE (upper-casing), of A..Z and 0xC0..0xDE (lower-casing).
#pragma once

#include <string>

namespace vrk {

std::string UpperCaseAnsi(std::string s);
std::string LowerCaseAnsi(std::string s);

// The order of sorted list and combo boxes: the strings compared byte by
// byte (as unsigned values) after upper-casing a..z and the cp1252 letters
// 0xE0..0xFE except the division sign 0xF7 onto 0xC0..0xDE; a string that
// is the start of the other sorts first. Negative, 0 or positive.
int CompareAnsiUpperCase(const std::string& a, const std::string& b);

}  // namespace vrk
