/*
 * Packs copied characters into a list of heap blocks, filling only the last one; used_ is its fill
 * level. A request that does not fit opens a new block and leaves the old one's rest unused, so
 * views stay valid. Moving a pool hands over the blocks themselves, and views into them survive
 * that too.
 */
#include "text/line_pool.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

#include "text/heap_bytes.h"

namespace vrk {

LinePool::LinePool(LinePool&& o) noexcept
    : blocks_(std::move(o.blocks_)), used_(std::exchange(o.used_, 0)), bytes_(std::exchange(o.bytes_, 0)) {
    o.blocks_.clear();
}

LinePool& LinePool::operator=(LinePool&& o) noexcept {
    if (this != &o) {
        blocks_ = std::move(o.blocks_);
        o.blocks_.clear();
        used_ = std::exchange(o.used_, 0);
        bytes_ = std::exchange(o.bytes_, 0);
    }
    return *this;
}

std::string_view LinePool::Keep(std::string_view a, std::string_view b) {
    const std::size_t need = a.size() + b.size();
    if (need == 0) return {};
    if (blocks_.empty() || blocks_.back().size - used_ < need) {
        // Sizes double up to LargestBlock, but a larger request gets a block of its own size: 200
        // characters first make a block of 200, and the next has at least 400.
        const std::size_t size =
            std::max(need, blocks_.empty() ? FirstBlock : std::min(2 * blocks_.back().size, LargestBlock));
        if (blocks_.size() == blocks_.capacity()) blocks_.reserve(std::max<std::size_t>(4, 2 * blocks_.capacity()));
        const std::size_t listBefore = HeapBytes(blocks_);
        blocks_.push_back({std::make_unique_for_overwrite<char[]>(size), size});
        bytes_ += HeapBlock(size) + HeapBytes(blocks_) - listBefore;
        used_ = 0;
    }
    char* at = blocks_.back().data.get() + used_;
    if (!a.empty()) std::memcpy(at, a.data(), a.size());
    if (!b.empty()) std::memcpy(at + a.size(), b.data(), b.size());
    used_ += need;
    return {at, need};
}

void LinePool::ReleaseAfter(const char* c) noexcept {
    // The blocks are separate arrays, and std::less orders such pointers reliably where a plain <
    // need not.
    const std::less<const char*> before;
    std::size_t keep = blocks_.size();
    while (keep > 0) {
        const char* begin = blocks_[keep - 1].data.get();
        if (!before(c, begin) && before(c, begin + blocks_[keep - 1].size)) break;
        --keep;
    }
    if (keep == 0) return;  // not a character of this pool
    while (blocks_.size() > keep) {
        bytes_ -= HeapBlock(blocks_.back().size);
        blocks_.pop_back();
    }
    // Counting the block as full keeps a later Keep from overwriting views in it.
    used_ = blocks_.back().size;
}

void LinePool::Clear() noexcept {
    // The swap also frees the list's own memory, which clear() would retain.
    std::vector<Block>().swap(blocks_);
    used_ = bytes_ = 0;
}

}  // namespace vrk
