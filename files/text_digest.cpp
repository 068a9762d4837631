#include "files/text_digest.h"

#include <cstring>
#include <string>

#include "text/text_store.h"

namespace vrk {

namespace {

constexpr std::uint64_t MultiplierA = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t MultiplierB = 0xC2B2AE3D27D4EB4Full;

std::uint64_t RotateLeft(std::uint64_t v, int n) { return (v << n) | (v >> (64 - n)); }

struct Mixer {
    std::uint64_t a = 0x243F6A8885A308D3ull;
    std::uint64_t b = 0x13198A2E03707344ull;
    void Add(std::uint64_t w) {
        a = RotateLeft((a ^ w) * MultiplierA, 29);
        b = RotateLeft(b + w * MultiplierB, 31) * MultiplierA;
    }
};

}  // namespace

TextDigest DigestOf(const TextStore& t) {
    Mixer m;
    m.Add(static_cast<std::uint64_t>(t.LineCount));
    for (int i = 1; i <= t.LineCount; ++i) {
        const std::string& line = t.TextLines[i];
        m.Add(line.size());
        std::size_t at = 0;
        for (; at + 8 <= line.size(); at += 8) {
            std::uint64_t w;
            std::memcpy(&w, line.data() + at, 8);
            m.Add(w);
        }
        if (at < line.size()) {
            std::uint64_t w = 0;
            std::memcpy(&w, line.data() + at, line.size() - at);
            m.Add(w);
        }
    }
    TextDigest d;
    d.a = m.a;
    d.b = m.b;
    d.known = true;
    return d;
}

}  // namespace vrk
