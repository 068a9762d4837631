#include "files/originals_keeper.h"

#include <new>
#include <utility>

#include "text/heap_bytes.h"

namespace vrk {

namespace {

struct KeptOriginals final : KeptForLines {
    explicit KeptOriginals(LineOriginals v) : value(std::move(v)) {}
    std::size_t Bytes() const override { return HeapBlock(sizeof(*this)) + OriginalsKeeper::HeldBytes(value); }
    LineOriginals value;
};

}  // namespace

std::size_t OriginalsKeeper::HeldBytes(const LineOriginals& kept) {
    return HeapBytes(kept.lines_) + HeapBytes(kept.bytes_);
}

std::unique_ptr<KeptForLines> OriginalsKeeper::Take(const TextStore&, int first, int count, bool going) {
    // A text that was not loaded has no originals to keep.
    if (!originals_.Loaded() || count <= 0) return nullptr;
    try {
        LineOriginals kept = originals_.Take(first, count);
        // A line that only gets another text keeps its original where it
        // is: one that has none needs nothing to come back as it was.
        if (!going && kept.lines_.empty()) return nullptr;
        return std::make_unique<KeptOriginals>(std::move(kept));
    } catch (const std::bad_alloc&) {
        // Short of memory the step keeps the lines alone: undone, they
        // count as edited and are written as they stand.
        return nullptr;
    }
}

void OriginalsKeeper::PutBack(TextStore&, int first, int, std::unique_ptr<KeptForLines> kept) {
    auto* mine = dynamic_cast<KeptOriginals*>(kept.get());
    if (mine) originals_.Put(first, std::move(mine->value));
}

}  // namespace vrk
