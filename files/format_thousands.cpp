/*
 * Cuts the decimal digits into groups of three, the shorter group first.
 */
#include "files/format_thousands.h"

namespace vrk {

std::string FormatThousands(long long n) {
    const bool negative = n < 0;
    std::string digits = std::to_string(n);
    if (negative) digits.erase(0, 1);
    std::string out;
    // Seven digits give 1, so 1234567 starts with "1".
    const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out = digits.substr(0, lead);
    for (std::size_t i = lead; i < digits.size(); i += 3) out += "." + digits.substr(i, 3);
    return negative ? "-" + out : out;
}

}  // namespace vrk
