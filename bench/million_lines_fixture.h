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

// A German text of as many lines of 80 characters with umlauts, as a
// UTF-8 file (about 91 MB); line n is MillionLine(n) with the words
// after its number written in them.
inline std::string MillionUmlautLine(int n) {
    std::string line = MillionLine(n);
    const std::string words = "Gr\xFC\xDF" "e aus K\xF6ln, \xC4rger \xFC" "ber \xD6l und mehr \xE4\xF6\xFC \xDF ";
    for (std::size_t at = 15; at < line.size(); ++at) line[at] = words[(at - 15) % words.size()];
    return line;
}
inline std::string MillionUmlautLinesUtf8File() {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(MillionLines) * 92);
    for (int n = 1; n <= MillionLines; ++n) {
        for (const char c : MillionUmlautLine(n)) {
            const unsigned char u = static_cast<unsigned char>(c);
            if (u < 0x80) {
                bytes += c;
            } else {
                bytes += static_cast<char>(0xC0 | (u >> 6));
                bytes += static_cast<char>(0x80 | (u & 0x3F));
            }
        }
        bytes += '\n';
    }
    return bytes;
}

}  // namespace vrk::bench
