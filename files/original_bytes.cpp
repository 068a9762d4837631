#include "files/original_bytes.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

namespace vrk {

namespace {

bool Before(const OriginalLine& o, int n) { return o.line < n; }

}  // namespace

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
    loaded_ = false;
}

void OriginalBytes::StartLoadedText(int tabSize, std::vector<OriginalLine> changed) {
    lines_ = std::move(changed);
    loaded_ = true;
    tabSize_ = tabSize;
}

LineOriginals OriginalBytes::Take(int first, int count) const {
    LineOriginals kept;
    kept.count_ = std::max(count, 0);
    for (auto o = From(first); o != lines_.end() && o->line < first + count; ++o) {
        kept.lines_.push_back(*o);
        kept.lines_.back().line -= first;
    }
    return kept;
}

void OriginalBytes::Put(int at, LineOriginals kept) {
    for (OriginalLine& o : kept.lines_) o.line += at;
    // In a text that was not loaded nothing is new: an entry saying so
    // would mean nothing.
    if (!loaded_)
        kept.lines_.erase(std::remove_if(kept.lines_.begin(), kept.lines_.end(),
                                         [](const OriginalLine& o) { return o.isNew; }),
                          kept.lines_.end());
    // As many entries as the lines hold now (an undo putting back lines it
    // rewrote, one by one): in their places, without moving the rest.
    const auto first = From(at);
    const auto last = From(at + kept.count_);
    if (static_cast<std::size_t>(last - first) == kept.lines_.size()) {
        std::move(kept.lines_.begin(), kept.lines_.end(), first);
        return;
    }
    if (!Room(kept.lines_.size())) return;
    const auto gone = lines_.erase(From(at), From(at + kept.count_));
    lines_.insert(gone, std::make_move_iterator(kept.lines_.begin()), std::make_move_iterator(kept.lines_.end()));
}

LineOriginals OriginalBytes::Spread(LineOriginals kept, const std::vector<int>& pieces) {
    LineOriginals spread;
    std::vector<int> start(pieces.size() + 1, 0);
    for (std::size_t k = 0; k < pieces.size(); ++k) start[k + 1] = start[k] + pieces[k];
    spread.count_ = start.back();
    for (OriginalLine& o : kept.lines_) {
        const std::size_t k = static_cast<std::size_t>(o.line);
        if (k >= pieces.size()) break;
        if (pieces[k] == 1) {
            o.line = start[k];
            spread.lines_.push_back(std::move(o));
        } else if (o.isNew) {
            for (int p = 0; p < pieces[k]; ++p) spread.lines_.push_back({start[k] + p, true, false, {}});
        }
    }
    return spread;
}

void OriginalBytes::LineChanging(const TextStore&, int n, LineChange) {
    const auto o = From(n);
    if (o != lines_.end() && o->line == n) o->touched = true;
}

void OriginalBytes::LinesDeleting(const TextStore&, int first, int count, LineChange) {
    const auto gone = lines_.erase(From(first), From(first + count));
    for (auto o = gone; o != lines_.end(); ++o) o->line -= count;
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
                                     static_cast<std::size_t>(count), OriginalLine{0, true, false, {}});
    for (int i = 0; i < count; ++i) fresh[i].line = at + i;
}

}  // namespace vrk
