// The undo history's keeper of the lines' original bytes: a step takes
// the originals of the lines it replaces, and an undo or redo that puts
// those lines back gives them their originals again, so a text undone to
// the state it was loaded in saves byte for byte as it came.
#pragma once

#include <cstddef>
#include <memory>

#include "files/original_bytes.h"
#include "text/undo_history.h"

namespace vrk {

class OriginalsKeeper final : public LineKeeper {
public:
    explicit OriginalsKeeper(OriginalBytes& originals) : originals_(originals) {}
    std::unique_ptr<KeptForLines> Take(const TextStore& t, int first, int count, bool going) override;
    void PutBack(TextStore& t, int first, int count, std::unique_ptr<KeptForLines> kept) override;

    // The memory taken originals hold besides their own size (counted as
    // text/heap_bytes.h counts it).
    static std::size_t HeldBytes(const LineOriginals& kept);

private:
    OriginalBytes& originals_;
};

}  // namespace vrk
