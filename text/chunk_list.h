// A list that grows at its end in chunks that never move: taking on an
// element never copies those before it (there is no moment with the list
// twice in memory), and elements taken off its end give back their chunk
// as it empties. The undo history's steps and the journal of a failing
// message keep their entries so, within bounds on what they take.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "text/heap_bytes.h"

namespace vrk {

template <typename T>
class ChunkList {
public:
    // The elements a chunk holds; the first one grows up to it as a
    // vector does, so that a list of a few stays small.
    static constexpr std::size_t ChunkSize = 1024;

    ChunkList() = default;
    ChunkList(ChunkList&& o) noexcept : chunks_(std::move(o.chunks_)), size_(std::exchange(o.size_, 0)) {
        o.chunks_.clear();
    }
    ChunkList& operator=(ChunkList&& o) noexcept {
        if (this != &o) {
            chunks_ = std::move(o.chunks_);
            o.chunks_.clear();
            size_ = std::exchange(o.size_, 0);
        }
        return *this;
    }
    ChunkList(const ChunkList&) = delete;
    ChunkList& operator=(const ChunkList&) = delete;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](std::size_t i) { return chunks_[i / ChunkSize][i % ChunkSize]; }
    const T& operator[](std::size_t i) const { return chunks_[i / ChunkSize][i % ChunkSize]; }
    T& back() { return chunks_.back().back(); }
    const T& back() const { return chunks_.back().back(); }

    // May throw std::bad_alloc; the list stays as it was then.
    void push_back(T&& v) {
        if (chunks_.empty() || chunks_.back().size() == ChunkSize) {
            if (chunks_.size() == chunks_.capacity()) chunks_.reserve(std::max<std::size_t>(4, 2 * chunks_.capacity()));
            std::vector<T> chunk;
            chunk.reserve(chunks_.empty() ? 1 : ChunkSize);
            chunks_.push_back(std::move(chunk));
        } else if (chunks_.back().size() == chunks_.back().capacity()) {
            chunks_.back().reserve(std::min(2 * chunks_.back().capacity(), ChunkSize));
        }
        chunks_.back().push_back(std::move(v));
        ++size_;
    }
    void pop_back() noexcept {
        chunks_.back().pop_back();
        if (chunks_.back().empty()) chunks_.pop_back();
        --size_;
    }
    // The last elements go until n are left.
    void resize_down(std::size_t n) noexcept {
        while (size_ > n) pop_back();
    }
    void clear() noexcept {
        std::vector<std::vector<T>>().swap(chunks_);
        size_ = 0;
    }

    // The memory the list takes, its elements' own size included
    // (text/heap_bytes.h).
    std::size_t Bytes() const {
        std::size_t n = HeapBytes(chunks_);
        for (const std::vector<T>& c : chunks_) n += HeapBytes(c);
        return n;
    }
    // The most it takes while it takes on one more element: a new chunk,
    // or the first one growing (while it moves, in both places).
    std::size_t BytesForOneMore() const {
        const std::size_t now = Bytes();
        if (chunks_.empty() || chunks_.back().size() == ChunkSize) {
            const std::size_t list = chunks_.size() == chunks_.capacity()
                                         ? HeapBlock(std::max<std::size_t>(4, 2 * chunks_.capacity()) *
                                                     sizeof(std::vector<T>))
                                         : 0;
            return now + list + HeapBlock((chunks_.empty() ? 1 : ChunkSize) * sizeof(T));
        }
        const std::vector<T>& last = chunks_.back();
        if (last.size() < last.capacity()) return now;
        return now + HeapBlock(std::min(2 * last.capacity(), ChunkSize) * sizeof(T));
    }

private:
    std::vector<std::vector<T>> chunks_;
    std::size_t size_ = 0;
};

}  // namespace vrk
