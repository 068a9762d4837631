// The lines' original bytes as the undo history keeps them with its steps:
// an undo or redo that puts lines back gives them back what their file
// held, so that a save after it writes them as they came. The keeper the
// history asks (text/undo_history.h, LineKeeper) for OriginalBytes.
#pragma once

#include <memory>

#include "files/original_bytes.h"
#include "text/undo_history.h"

namespace vrk {

class OriginalsForUndo final : public LineKeeper {
public:
    explicit OriginalsForUndo(OriginalBytes& originals) : originals_(originals) {}

    std::unique_ptr<KeptForLines> Take(const TextStore& t, int first, int count) override;
    void PutBack(TextStore& t, int first, int count, std::unique_ptr<KeptForLines> kept) override;

private:
    OriginalBytes& originals_;
};

}  // namespace vrk
