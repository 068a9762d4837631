// Numbers as the file lists and the statistics show them.
#pragma once

#include <string>

namespace vrk {

// The decimal digits of n with "." between groups of three: 999, 1.234,
// 1.234.567 (a minus sign stays in front).
std::string FormatThousands(long long n);

}  // namespace vrk
