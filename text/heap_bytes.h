// What values take of the program's memory, counted as the C library's
// allocator hands out blocks: an allocation of n bytes takes n and a
// header word, rounded up to 16 bytes, and never less than 32. The bounds
// of what the undo history and the journal keep count this way, so that
// what they hold is what the process really needs for it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace vrk {

// The block an allocation of n bytes takes (0 for none).
inline std::size_t HeapBlock(std::size_t n) {
    if (n == 0) return 0;
    return std::max<std::size_t>(32, (n + 8 + 15) & ~std::size_t{15});
}

// The block a string keeps its characters in; 0 for a short one, kept
// inside the string itself.
inline std::size_t HeapBytes(const std::string& s) {
    const char* data = s.data();
    const char* self = reinterpret_cast<const char*>(&s);
    if (data >= self && data < self + sizeof s) return 0;
    return HeapBlock(s.capacity() + 1);
}

// The block a vector keeps its elements in (what they hold besides not counted).
template <typename T>
std::size_t HeapBytes(const std::vector<T>& v) {
    return HeapBlock(v.capacity() * sizeof(T));
}

}  // namespace vrk
