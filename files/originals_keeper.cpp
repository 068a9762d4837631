#include "files/originals_keeper.h"

#include <new>
#include <utility>

namespace vrk {

namespace {

struct KeptOriginals final : KeptForLines {
    explicit KeptOriginals(LineOriginals v) : value(std::move(v)) {}
    std::size_t Bytes() const override { return value.Bytes(); }
    LineOriginals value;
};

}  // namespace

std::unique_ptr<KeptForLines> OriginalsKeeper::Take(const TextStore&, int first, int count) {
    // A text that was not loaded has no originals to keep.
    if (!originals_.Loaded() || count <= 0) return nullptr;
    try {
        return std::make_unique<KeptOriginals>(originals_.Take(first, count));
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
