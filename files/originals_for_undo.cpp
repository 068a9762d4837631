/*
 * Copies a run's originals out of the keeper into an object the caller owns, and later moves them
 * back in.
 */
#include "files/originals_for_undo.h"

#include <utility>

namespace vrk {

namespace {

struct KeptOriginals final : KeptForLines {
    explicit KeptOriginals(LineOriginals l) : lines(std::move(l)) {}
    std::size_t Bytes() const override { return lines.Bytes(); }
    LineOriginals lines;
};

}  // namespace

std::unique_ptr<KeptForLines> OriginalsForUndo::Take(const TextStore&, int first, int count) {
    return std::make_unique<KeptOriginals>(originals_.Take(first, count));
}

void OriginalsForUndo::PutBack(TextStore&, int first, int, std::unique_ptr<KeptForLines> kept) {
    // The cast is unchecked, so kept must be non-null and made by Take above; this empties it.
    originals_.Put(first, std::move(static_cast<KeptOriginals&>(*kept).lines));
}

}  // namespace vrk
