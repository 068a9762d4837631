// Decoding the common run of a German UTF-8 text sixteen bytes at a time:
// ASCII and the two-byte forms of U+00A0..U+00FF, which cp1252 holds as
// they are.
#pragma once

#include <cstddef>

namespace vrk {

struct Utf8Blocks {
    std::size_t read = 0;     // bytes decoded
    std::size_t written = 0;  // cp1252 characters written for them
    bool multi = false;       // they held a two-byte sequence
};

// Whether this machine can decode blocks at all.
bool CanDecodeUtf8Blocks();

// Decodes the n bytes at p, which start at a character boundary, into out
// sixteen at a time, as far as the blocks hold nothing else. out must have room for n bytes; the last 16 of
// the n are never decoded (a block's store may reach that far).
Utf8Blocks DecodeUtf8Blocks(const unsigned char* p, std::size_t n, char* out);

}  // namespace vrk
