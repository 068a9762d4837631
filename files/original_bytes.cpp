#include "files/original_bytes.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

namespace vrk {

namespace {

bool Before(const OriginalLine& o, int n) { return o.line < n; }

constexpr std::size_t MaxBytes = std::numeric_limits<std::uint32_t>::max();

}  // namespace

void LineOriginals::Keep(int line, std::string_view bytes) {
    lines_.push_back({line, static_cast<std::uint32_t>(bytes_.size()), static_cast<std::uint32_t>(bytes.size()), false,
                      false});
    bytes_.append(bytes);
}

std::size_t OriginalBytes::From(int n) const {
    const auto begin = lines_.begin();
    if (gap_ > 0 && lines_[gap_ - 1].line >= n)
        return static_cast<std::size_t>(std::lower_bound(begin, begin + static_cast<std::ptrdiff_t>(gap_), n, Before) -
                                        begin);
    const auto after = begin + static_cast<std::ptrdiff_t>(gap_ + gapSize_);
    return gap_ + static_cast<std::size_t>(std::lower_bound(after, lines_.end(), n - shift_, Before) - after);
}

void OriginalBytes::MoveGap(std::size_t to) const noexcept {
    // No entry after the gap: no shift to keep.
    if (gap_ == Count()) shift_ = 0;
    OriginalLine* const p = lines_.data();
    if (to < gap_) {
        for (std::size_t i = gap_; i-- > to;) {
            p[i + gapSize_] = p[i];
            p[i + gapSize_].line -= shift_;
        }
    } else {
        for (std::size_t i = gap_; i < to; ++i) {
            p[i] = p[i + gapSize_];
            p[i].line += shift_;
        }
    }
    gap_ = to;
    if (gap_ == Count()) shift_ = 0;
}

bool OriginalBytes::Room(std::size_t more) noexcept {
    if (gapSize_ >= more) return true;
    // The gap grows by an eighth of the entries besides, so that entries
    // coming one by one move the entries after it seldom.
    const std::size_t places = lines_.size();
    const std::size_t wider = more - gapSize_ + Count() / 8 + 16;
    if (places + wider > lines_.capacity()) {
        try {
            lines_.reserve(std::max(places + wider, 2 * lines_.capacity()));
        } catch (const std::bad_alloc&) {
            return false;
        } catch (const std::length_error&) {
            return false;
        }
    }
    lines_.resize(places + wider);
    const auto after = lines_.begin() + static_cast<std::ptrdiff_t>(gap_ + gapSize_);
    std::copy_backward(after, lines_.begin() + static_cast<std::ptrdiff_t>(places), lines_.end());
    gapSize_ += wider;
    return true;
}

const std::vector<OriginalLine>& OriginalBytes::Lines() const {
    MoveGap(Count());
    lines_.resize(gap_);
    gapSize_ = 0;
    return lines_;
}

void OriginalBytes::StartNewText() {
    std::vector<OriginalLine>().swap(lines_);
    gap_ = gapSize_ = 0;
    shift_ = 0;
    std::string().swap(bytes_);
    live_ = 0;
    loaded_ = false;
}

void OriginalBytes::StartLoadedText(int tabSize, LineOriginals changed) {
    lines_ = std::move(changed.lines_);
    gap_ = lines_.size();
    gapSize_ = 0;
    shift_ = 0;
    bytes_ = std::move(changed.bytes_);
    for (OriginalLine& o : lines_) ++o.line;
    live_ = bytes_.size();
    loaded_ = true;
    tabSize_ = tabSize;
}

LineOriginals OriginalBytes::Take(int first, int count) const {
    LineOriginals kept;
    kept.count_ = std::max(count, 0);
    const std::size_t begin = From(first);
    const std::size_t end = From(first + count);
    kept.lines_.reserve(end - begin);
    for (std::size_t i = begin; i < end; ++i) {
        const OriginalLine& o = lines_[Place(i)];
        OriginalLine c = o;
        c.line = LineOf(i) - first;
        c.offset = static_cast<std::uint32_t>(kept.bytes_.size());
        kept.bytes_.append(BytesOf(o));
        kept.lines_.push_back(c);
    }
    return kept;
}

void OriginalBytes::Compact() {
    std::string bytes;
    bytes.reserve(live_);
    for (std::size_t i = 0; i < Count(); ++i) {
        OriginalLine& o = lines_[Place(i)];
        const std::uint32_t at = static_cast<std::uint32_t>(bytes.size());
        bytes.append(BytesOf(o));
        o.offset = at;
    }
    bytes_.swap(bytes);
}

void OriginalBytes::Put(int at, LineOriginals kept) {
    // In a text that was not loaded nothing is new: an entry saying so
    // would mean nothing.
    if (!loaded_)
        kept.lines_.erase(std::remove_if(kept.lines_.begin(), kept.lines_.end(),
                                         [](const OriginalLine& o) { return o.isNew; }),
                          kept.lines_.end());
    if (!Room(kept.lines_.size())) return;
    try {
        // The bytes of lines gone make room before the store grows.
        if (bytes_.size() - live_ > live_ || bytes_.size() + kept.bytes_.size() > MaxBytes) Compact();
        if (bytes_.size() + kept.bytes_.size() > MaxBytes) return;
        bytes_.reserve(bytes_.size() + kept.bytes_.size());
    } catch (const std::bad_alloc&) {
        return;
    }
    // Nothing below needs memory.
    const std::uint32_t base = static_cast<std::uint32_t>(bytes_.size());
    bytes_.append(kept.bytes_);
    for (OriginalLine& o : kept.lines_) {
        o.line += at;
        o.offset += base;
        live_ += o.size;
    }
    const std::size_t begin = From(at);
    const std::size_t end = From(at + kept.count_);
    for (std::size_t i = begin; i < end; ++i) live_ -= lines_[Place(i)].size;
    const std::size_t k = kept.lines_.size();
    // As many entries as the lines hold now (an undo putting back lines it
    // rewrote, one by one): in their places, without moving the rest.
    if (end - begin == k) {
        for (std::size_t j = 0; j < k; ++j) {
            OriginalLine& o = lines_[Place(begin + j)];
            o = kept.lines_[j];
            if (begin + j >= gap_) o.line -= shift_;
        }
        return;
    }
    // Else the gap takes the entries there and gives the places to those put.
    MoveGap(std::clamp(gap_, begin, end));
    gapSize_ += end - begin;
    gap_ = begin;
    std::copy(kept.lines_.begin(), kept.lines_.end(), lines_.begin() + static_cast<std::ptrdiff_t>(gap_));
    gap_ += k;
    gapSize_ -= k;
}

LineOriginals OriginalBytes::Spread(LineOriginals kept, const std::vector<int>& pieces) {
    LineOriginals spread;
    std::vector<int> start(pieces.size() + 1, 0);
    for (std::size_t k = 0; k < pieces.size(); ++k) start[k + 1] = start[k] + pieces[k];
    spread.count_ = start.back();
    spread.bytes_ = std::move(kept.bytes_);
    for (const OriginalLine& o : kept.lines_) {
        const std::size_t k = static_cast<std::size_t>(o.line);
        if (k >= pieces.size()) break;
        if (pieces[k] == 1) {
            spread.lines_.push_back(o);
            spread.lines_.back().line = start[k];
        } else if (o.isNew) {
            for (int p = 0; p < pieces[k]; ++p) spread.lines_.push_back({start[k] + p, 0, 0, true, false});
        }
    }
    return spread;
}

void OriginalBytes::LineChanging(const TextStore&, int n, LineChange) {
    const std::size_t i = From(n);
    if (i < Count() && LineOf(i) == n) lines_[Place(i)].touched = true;
}

void OriginalBytes::LinesDeleting(const TextStore&, int first, int count, LineChange) {
    const std::size_t begin = From(first);
    const std::size_t end = From(first + count);
    for (std::size_t i = begin; i < end; ++i) live_ -= lines_[Place(i)].size;
    // The gap takes the entries of the lines that go; those after it move
    // up by count.
    MoveGap(std::clamp(gap_, begin, end));
    gapSize_ += end - begin;
    gap_ = begin;
    shift_ -= count;
    if (Count() == 0) {
        // Nothing kept refers to the bytes any more.
        lines_.clear();
        gap_ = gapSize_ = 0;
        shift_ = 0;
        bytes_.clear();
        live_ = 0;
    }
}

void OriginalBytes::LinesInserted(const TextStore&, int at, int count, LineChange) {
    // The entries at and after line `at` lie after the gap and move down by count.
    MoveGap(From(at));
    shift_ += count;
    if (!loaded_) return;
    // Short of memory the lines count as loaded: written as they stand,
    // which loses nothing of them.
    if (!Room(static_cast<std::size_t>(count))) return;
    for (int i = 0; i < count; ++i) lines_[gap_ + static_cast<std::size_t>(i)] = OriginalLine{at + i, 0, 0, true, false};
    gap_ += static_cast<std::size_t>(count);
    gapSize_ -= static_cast<std::size_t>(count);
}

}  // namespace vrk
