#include "text/ansi_case.h"

namespace vrk {

std::string UpperCaseAnsi(std::string s) {
    for (char& ch : s) {
        auto c = static_cast<unsigned char>(ch);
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

}  // namespace vrk
