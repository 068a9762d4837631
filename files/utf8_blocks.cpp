#include "files/utf8_blocks.h"

#include <array>
#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VRK_UTF8_BLOCKS 1
#endif

namespace vrk {

#ifdef VRK_UTF8_BLOCKS

namespace {

// For each set of lead bytes among eight (a bit per byte), the positions
// of the other bytes in order, and how many there are.
struct KeepTable {
    std::array<std::array<std::uint8_t, 16>, 256> order{};
    std::array<std::uint8_t, 256> count{};
    KeepTable() {
        for (int mask = 0; mask < 256; ++mask) {
            int n = 0;
            order[mask].fill(0x80);
            for (int b = 0; b < 8; ++b)
                if (!(mask & (1 << b))) order[mask][n++] = static_cast<std::uint8_t>(b);
            count[mask] = static_cast<std::uint8_t>(n);
        }
    }
};

const KeepTable& Keep() {
    static const KeepTable table;
    return table;
}

}  // namespace

bool CanDecodeUtf8Blocks() {
    static const bool can = __builtin_cpu_supports("ssse3");
    return can;
}

namespace {

struct Block {
    int read = 16;     // 15 when the block ends with a lead byte: its sequence starts the next
    int written = -1;  // -1: not a block of the common characters
    bool multi = false;
};

__attribute__((target("ssse3"))) inline Block DecodeBlock(const unsigned char* p, char* out, const KeepTable& keep) {
    Block r;
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    if (_mm_movemask_epi8(v) == 0) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), v);
        r.written = 16;
        return r;
    }
    const __m128i isC3 = _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(0xC3)));
    const __m128i isC2 = _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(0xC2)));
    const __m128i isLead = _mm_or_si128(isC3, isC2);
    const __m128i isCont = _mm_cmpeq_epi8(_mm_and_si128(v, _mm_set1_epi8(static_cast<char>(0xC0))),
                                          _mm_set1_epi8(static_cast<char>(0x80)));
    // The byte before each one (the block starts at a character boundary).
    const __m128i afterLead = _mm_slli_si128(isLead, 1);
    const __m128i afterC3 = _mm_slli_si128(isC3, 1);
    const __m128i afterC2 = _mm_slli_si128(isC2, 1);
    const __m128i high = _mm_cmplt_epi8(v, _mm_setzero_si128());
    // Another byte beyond ASCII, a continuation without its lead or a lead
    // without its continuation (but for the last byte, whose continuation
    // comes in the next block), and U+0080..U+009F (the careful path).
    __m128i bad = _mm_andnot_si128(_mm_or_si128(isLead, isCont), high);
    bad = _mm_or_si128(bad, _mm_xor_si128(isCont, afterLead));
    const __m128i below0xA0 = _mm_cmpeq_epi8(_mm_and_si128(v, _mm_set1_epi8(0x20)), _mm_setzero_si128());
    bad = _mm_or_si128(bad, _mm_and_si128(afterC2, below0xA0));
    const int leads = _mm_movemask_epi8(isLead);
    if (_mm_movemask_epi8(bad) != 0) return r;
    // A lead byte at the end starts the next block (it writes nothing here).
    if (leads & 0x8000) r.read = 15;
    // After 0xC3 the character is the continuation byte with its second bit set.
    const __m128i chars = _mm_or_si128(v, _mm_and_si128(afterC3, _mm_set1_epi8(0x40)));
    const int low = leads & 0xFF;
    const int upper = leads >> 8;
    const __m128i lowOrder = _mm_loadu_si128(reinterpret_cast<const __m128i*>(keep.order[low].data()));
    const __m128i upperOrder = _mm_add_epi8(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(keep.order[upper].data())), _mm_set1_epi8(8));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(chars, lowOrder));
    const int first = keep.count[low];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + first), _mm_shuffle_epi8(chars, upperOrder));
    r.written = first + keep.count[upper];
    r.multi = leads != 0;
    return r;
}

}  // namespace

__attribute__((target("ssse3"))) Utf8Blocks DecodeUtf8Blocks(const unsigned char* p, std::size_t n, char* out) {
    Utf8Blocks r;
    const KeepTable& keep = Keep();
    while (r.read + 32 <= n) {
        const Block b = DecodeBlock(p + r.read, out + r.written, keep);
        if (b.written < 0) break;
        r.read += static_cast<std::size_t>(b.read);
        r.written += static_cast<std::size_t>(b.written);
        r.multi = r.multi || b.multi;
    }
    return r;
}

#else

bool CanDecodeUtf8Blocks() { return false; }

Utf8Blocks DecodeUtf8Blocks(const unsigned char*, std::size_t, char*) { return {}; }

#endif

}  // namespace vrk
