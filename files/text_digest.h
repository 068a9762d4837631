// A fingerprint of the whole text, to tell whether a text marked as
// modified still holds exactly what was last loaded or saved.
#pragma once

#include <cstdint>

namespace vrk {

struct TextStore;

struct TextDigest {
    std::uint64_t a = 0, b = 0;  // two independent 64-bit hashes
    bool known = false;          // false: nothing was noted yet
    bool operator==(const TextDigest&) const = default;
};

// The fingerprint of lines 1..LineCount, their lengths included.
TextDigest DigestOf(const TextStore& t);

}  // namespace vrk
