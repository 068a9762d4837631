// The single undo slot: one saved line, and the store's observer that
// keeps it on that line.
#pragma once

#include <string>

#include "text/text_store_state.h"

namespace vrk {

struct App;

struct UndoState {
    std::string UndoText;  // the saved line
    int UndoLine = 0;      // the line UndoText belongs to; 0 when empty
    // The slot holds a line (an empty line can be undone too, so the text
    // alone cannot tell).
    bool Filled = false;
    bool InRun = false;    // the current run of edits filled it
};

// The text store's first observer: the slot follows its line when lines
// come or go above it, and empties when its line goes or is rewritten by
// anything but the run of edits that filled it (autocorrection only
// writes keyword forms over the same words, so it keeps the slot).
class UndoFollower final : public TextObserver {
public:
    explicit UndoFollower(App& app) : app_(app) {}
    void LineChanging(const TextStore& t, int n, LineChange how) override;
    void LinesDeleting(const TextStore& t, int first, int count, LineChange how) override;
    void LinesInserted(const TextStore& t, int at, int count, LineChange how) override;

private:
    App& app_;
};

}  // namespace vrk
