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

std::vector<OriginalLine>::iterator OriginalBytes::From(int n) {
    return std::lower_bound(lines_.begin(), lines_.end(), n, Before);
}

std::vector<OriginalLine>::const_iterator OriginalBytes::From(int n) const {
    return std::lower_bound(lines_.begin(), lines_.end(), n, Before);
}

bool OriginalBytes::Room(std::size_t more) noexcept {
    const std::size_t needed = lines_.size() + more;
    if (needed <= lines_.capacity()) return true;
    try {
        lines_.reserve(std::max(needed, 2 * lines_.capacity()));
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
}

void OriginalBytes::StartNewText() {
    std::vector<OriginalLine>().swap(lines_);
    std::string().swap(bytes_);
    live_ = 0;
    loaded_ = false;
}

void OriginalBytes::StartLoadedText(int tabSize, LineOriginals changed) {
    lines_ = std::move(changed.lines_);
    bytes_ = std::move(changed.bytes_);
    for (OriginalLine& o : lines_) ++o.line;
    live_ = bytes_.size();
    loaded_ = true;
    tabSize_ = tabSize;
}

LineOriginals OriginalBytes::Take(int first, int count) const {
    LineOriginals kept;
    kept.count_ = std::max(count, 0);
    const auto begin = From(first);
    const auto end = From(first + count);
    kept.lines_.reserve(static_cast<std::size_t>(end - begin));
    for (auto o = begin; o != end; ++o) {
        OriginalLine c = *o;
        c.line -= first;
        c.offset = static_cast<std::uint32_t>(kept.bytes_.size());
        kept.bytes_.append(BytesOf(*o));
        kept.lines_.push_back(c);
    }
    return kept;
}

void OriginalBytes::Compact() {
    std::string bytes;
    bytes.reserve(live_);
    for (OriginalLine& o : lines_) {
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
    const auto begin = From(at);
    const auto end = From(at + kept.count_);
    for (auto o = begin; o != end; ++o) live_ -= o->size;
    // As many entries as the lines hold now (an undo putting back lines it
    // rewrote, one by one): in their places, without moving the rest.
    if (static_cast<std::size_t>(end - begin) == kept.lines_.size()) {
        std::copy(kept.lines_.begin(), kept.lines_.end(), begin);
        return;
    }
    const auto gone = lines_.erase(begin, end);
    lines_.insert(gone, kept.lines_.begin(), kept.lines_.end());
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
    const auto o = From(n);
    if (o != lines_.end() && o->line == n) o->touched = true;
}

void OriginalBytes::LinesDeleting(const TextStore&, int first, int count, LineChange) {
    const auto begin = From(first);
    const auto end = From(first + count);
    for (auto o = begin; o != end; ++o) live_ -= o->size;
    const auto gone = lines_.erase(begin, end);
    for (auto o = gone; o != lines_.end(); ++o) o->line -= count;
    if (lines_.empty()) {
        // Nothing kept refers to the bytes any more.
        bytes_.clear();
        live_ = 0;
    }
}

void OriginalBytes::LinesInserted(const TextStore&, int at, int count, LineChange) {
    const auto after = From(at);
    for (auto o = after; o != lines_.end(); ++o) o->line += count;
    if (!loaded_) return;
    // Short of memory the lines count as loaded: written as they stand,
    // which loses nothing of them.
    const std::size_t pos = static_cast<std::size_t>(after - lines_.begin());
    if (!Room(static_cast<std::size_t>(count))) return;
    const auto fresh = lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(pos),
                                     static_cast<std::size_t>(count), OriginalLine{0, 0, 0, true, false});
    for (int i = 0; i < count; ++i) fresh[i].line = at + i;
}

}  // namespace vrk
