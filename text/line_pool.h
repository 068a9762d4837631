// The characters of lines kept aside (by the undo history, the journal of
// a failing message), one after the other in blocks that never move: a
// view of them stays valid while the pool lives, and when it goes, what
// it held goes back to the system in whole blocks instead of leaving
// holes between the text's own lines.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace vrk {

class LinePool {
public:
    LinePool() = default;
    LinePool(LinePool&& o) noexcept;
    LinePool& operator=(LinePool&& o) noexcept;
    LinePool(const LinePool&) = delete;
    LinePool& operator=(const LinePool&) = delete;

    // A copy of s in the pool ("" takes nothing). May throw std::bad_alloc;
    // the pool stays as it was then.
    std::string_view Keep(std::string_view s) { return Keep(s, {}); }
    // The same for a and b, b right after a in the pool: the copy of both.
    std::string_view Keep(std::string_view a, std::string_view b);
    // The blocks begun after the one that holds c (a character the pool
    // keeps) go: what was kept after that block is no longer valid, and
    // nothing more is kept in the pool. For one who reads what it keeps
    // from the last to the first and gives back what it has read.
    void ReleaseAfter(const char* c) noexcept;
    // The memory its blocks take (text/heap_bytes.h).
    std::size_t Bytes() const { return bytes_; }
    // Every block goes; views of them are no longer valid.
    void Clear() noexcept;

private:
    // Blocks grow from the first size to the largest, twice as large each
    // time, so that a pool of one line stays small and a large one takes
    // few blocks.
    static constexpr std::size_t FirstBlock = 128;
    static constexpr std::size_t LargestBlock = std::size_t{1} << 20;

    struct Block {
        std::unique_ptr<char[]> data;
        std::size_t size = 0;
    };
    std::vector<Block> blocks_;
    std::size_t used_ = 0;  // of the last block
    std::size_t bytes_ = 0;
};

}  // namespace vrk
