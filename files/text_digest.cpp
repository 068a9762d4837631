/*
 * Hashes a text from its line count and from the length and bytes of each line. DigestOf feeds
 * 8-byte words into four lanes, and Finish mixes the lanes into the two halves of the result.
 * Lanes::Add chains on the lane's previous value, so the order of the words counts too.
 */
#include "files/text_digest.h"

#include <cstring>
#include <string>

#include "text/text_store.h"

namespace vrk {

namespace {

// All odd, so multiplying modulo 2^64 loses no bits of a lane; an even factor would.
constexpr std::uint64_t Multipliers[4] = {0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull,
                                          0xD6E8FEB86659FD93ull};

std::uint64_t RotateLeft(std::uint64_t v, int n) { return (v << n) | (v >> (64 - n)); }

// Four independent lanes, so that the multiplications of neighbouring
// words overlap instead of waiting for one another.
struct Lanes {
    std::uint64_t h[4] = {0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull,
                          0x082EFA98EC4E6C89ull};
    void Add(int lane, std::uint64_t w) { h[lane] = RotateLeft((h[lane] ^ w) * Multipliers[lane], 31); }
};

// Spreads every bit of v over all bits of the result.
std::uint64_t Finish(std::uint64_t v) {
    v ^= v >> 33;
    v *= 0xFF51AFD7ED558CCDull;
    v ^= v >> 33;
    v *= 0xC4CEB9FE1A85EC53ull;
    v ^= v >> 33;
    return v;
}

}  // namespace

TextDigest DigestOf(const TextStore& t) {
    Lanes lanes;
    lanes.Add(0, static_cast<std::uint64_t>(t.LineCount()));
    for (int i = 1; i <= t.LineCount(); ++i) {
        const std::string& line = t.TextLines(i);
        const char* p = line.data();
        const std::size_t size = line.size();
        // Marks where a line ends: without it the lines "ab", "c" and "a", "bc" could feed the
        // same bytes.
        lanes.Add(1, size);
        std::size_t at = 0;
        for (; at + 32 <= size; at += 32) {
            std::uint64_t w[4];
            std::memcpy(w, p + at, 32);
            for (int k = 0; k < 4; ++k) lanes.Add(k, w[k]);
        }
        // The last bytes, fewer than 32, start again at lane 0: a 45-byte line leaves words at 32
        // and 40, the second holding 5 bytes and three zeros.
        for (int k = 0; at < size; at += 8, k = (k + 1) & 3) {
            std::uint64_t w = 0;
            std::memcpy(&w, p + at, size - at < 8 ? size - at : 8);
            lanes.Add(k, w);
        }
    }
    TextDigest d;
    d.a = Finish(lanes.h[0] ^ RotateLeft(lanes.h[1], 17));
    d.b = Finish(lanes.h[2] ^ RotateLeft(lanes.h[3], 17) ^ lanes.h[0]);
    d.known = true;
    return d;
}

}  // namespace vrk
