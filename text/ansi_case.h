// Upper- and lower-casing the way the program does it everywhere names
// and command words are compared: flip bit 0x20 of a..z and the accented
// letters 0xE0..0xFE (upper-casing), of A..Z and 0xC0..0xDE (lower-casing).
#pragma once

#include <string>

namespace vrk {

std::string UpperCaseAnsi(std::string s);
std::string LowerCaseAnsi(std::string s);

}  // namespace vrk
