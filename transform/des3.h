// Two-key triple DES (EDE) in ECB mode over nettle's des3: the three
// calls the encryption commands make, and the known-answer test that
// decides at start-up whether DES is offered at all.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include <nettle/des.h>

namespace vrk {

inline constexpr std::size_t DesBlockSize = 8;
inline constexpr std::size_t DesKeySize = 16;  // K1 (bytes 1-8) and K2 (bytes 9-16)

using DesKey = std::array<std::uint8_t, DesKeySize>;

// The key schedule of one line. Its memory is wiped when it goes.
struct Des3Context {
    Des3Context() = default;
    Des3Context(const Des3Context&) = delete;
    Des3Context& operator=(const Des3Context&) = delete;
    ~Des3Context();

    des3_ctx ctx{};
};

// Sets up the context for the key K1, K2, used as K1, K2, K1. Parity bits
// are ignored and weak keys accepted.
void Des3Init(Des3Context& c, const DesKey& key);
// The same with three independent 8-byte keys K1, K2, K3 (24 bytes).
void Des3InitThreeKeys(Des3Context& c, const std::uint8_t* key24);
// Encrypts / decrypts one 8-byte block; in and out may be the same.
void ecb3Encode(const Des3Context& c, const std::uint8_t* in, std::uint8_t* out);
void ecb3Decode(const Des3Context& c, const std::uint8_t* in, std::uint8_t* out);

// True when the cipher gives the published answers of a known key and
// text, both ways.
bool DesSelfTest();

// Overwrites n bytes so that the compiler cannot drop the writes.
void WipeBytes(void* p, std::size_t n);

}  // namespace vrk
