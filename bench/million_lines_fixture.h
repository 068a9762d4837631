// What the benchmarks of whole files at the store's default capacity
// share: a text of 1 000 000 lines of 80 characters, about 81 MB as a
// file with LF line ends.
#pragma once

#include <cstdio>
#include <string>

#include "text/text_store.h"

namespace vrk::bench {

inline constexpr int MillionLines = TextStore::DefaultMaxLines;

// Line n (1-based) of the text: its number, then words up to 80 characters.
inline std::string MillionLine(int n) {
    static const std::string words =
        "lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor "
        "lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor ";
    char number[24];
    std::snprintf(number, sizeof number, "Zeile %07d: ", n);
    std::string line = number + words;
    line.resize(80);
    return line;
}

// The text as its file holds it: every line followed by LF.
inline std::string MillionLinesFile() {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(MillionLines) * 81);
    for (int n = 1; n <= MillionLines; ++n) {
        bytes += MillionLine(n);
        bytes += '\n';
    }
    return bytes;
}

}  // namespace vrk::bench
