#include "transform/des3.h"

#include <cstring>

namespace vrk {

Des3Context::~Des3Context() { WipeBytes(&ctx, sizeof ctx); }

void WipeBytes(void* p, std::size_t n) {
    volatile unsigned char* b = static_cast<volatile unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) b[i] = 0;
}

void Des3InitThreeKeys(Des3Context& c, const std::uint8_t* key24) {
    // The result only tells weak keys apart; the schedule is made for
    // every key, and every key is used.
    (void)des3_set_key(&c.ctx, key24);
}

void Des3Init(Des3Context& c, const DesKey& key) {
    std::uint8_t k[DES3_KEY_SIZE];
    std::memcpy(k, key.data(), DesKeySize);
    std::memcpy(k + DesKeySize, key.data(), DesBlockSize);  // K3 = K1
    Des3InitThreeKeys(c, k);
    WipeBytes(k, sizeof k);
}

void ecb3Encode(const Des3Context& c, const std::uint8_t* in, std::uint8_t* out) {
    des3_encrypt(&c.ctx, DesBlockSize, out, in);
}

void ecb3Decode(const Des3Context& c, const std::uint8_t* in, std::uint8_t* out) {
    des3_decrypt(&c.ctx, DesBlockSize, out, in);
}

bool DesSelfTest() {
    // One key used three times is single DES: the ECB example of the DES
    // modes of operation, "Now is the time for all ".
    DesKey key{};
    const std::uint8_t k1[DesBlockSize] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    std::memcpy(key.data(), k1, DesBlockSize);
    std::memcpy(key.data() + DesBlockSize, k1, DesBlockSize);
    const char* plain = "Now is the time for all ";
    const std::uint8_t expected[24] = {0x3F, 0xA4, 0x0E, 0x8A, 0x98, 0x4D, 0x48, 0x15,
                                       0x6A, 0x27, 0x17, 0x87, 0xAB, 0x88, 0x83, 0xF9,
                                       0x89, 0x3D, 0x51, 0xEC, 0x4B, 0x56, 0x3B, 0x53};
    Des3Context c;
    Des3Init(c, key);
    std::uint8_t block[24];
    std::memcpy(block, plain, sizeof block);
    for (std::size_t i = 0; i < sizeof block; i += DesBlockSize) ecb3Encode(c, block + i, block + i);
    if (std::memcmp(block, expected, sizeof block) != 0) return false;
    for (std::size_t i = 0; i < sizeof block; i += DesBlockSize) ecb3Decode(c, block + i, block + i);
    return std::memcmp(block, plain, sizeof block) == 0;
}

}  // namespace vrk
