// What the messages being handled changed in the text, so that a message
// that fails part-way (an exception the main window procedure catches)
// can put the text back as it was before it. An observer of the store,
// idle while no message is being handled. It never stops a change: when
// memory runs out for what it keeps, it keeps nothing more and a roll
// back is refused until the outermost message ends.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "files/original_bytes.h"
#include "text/text_store_state.h"

namespace vrk {

class TextJournal final : public TextObserver {
public:
    static constexpr std::size_t NoMark = static_cast<std::size_t>(-1);

    // A message begins (also one handled inside another one's modal
    // loop); the mark to roll back to or to end.
    std::size_t Begin(const TextStore& t);
    // The message ended: once the outermost one ends, nothing is kept.
    void End(std::size_t mark);
    // The text, its marks and the store's cursor, view, block, modified
    // state and file names as they were at the mark, put back through the
    // store's own operations; the mark ends. False, with nothing put back,
    // when not all of it was kept.
    bool RollBack(TextStore& t, std::size_t mark);

    // Lines taken back get back the bytes their file held (the keeper
    // is told of changes after the journal).
    void KeepOriginalsWith(OriginalBytes& originals) { originals_ = &originals; }

    void LineChanging(const TextStore& t, int n, LineChange how) override;
    void LinesDeleting(const TextStore& t, int first, int count, LineChange how) override;
    void LinesInserted(const TextStore& t, int at, int count, LineChange how) override;

private:
    struct Entry {
        enum class Kind { Changed, Deleted, Inserted } kind;
        int line;
        int count;
        std::vector<std::string> texts, marks;  // Changed, Deleted: what the lines held
        LineOriginals originals;                // Deleted: the bytes their file held
    };
    // The store's fields besides its lines, as a message found them.
    struct Facts {
        std::size_t entries;
        int CursorLine, CursorCol, TopLine, FirstCol, CursorRow, CursorScreenCol;
        bool InsertMode;
        int BlockStartLine, BlockEndLine, BlockStartCol, BlockEndCol;
        bool BlockActive;
        bool TextModified;
        int EditCount;
        int LineWidth, TabSize;
        std::string CurrentFileName, DatabaseModeFile;
    };
    bool Recording() const { return !marks_.empty() && !replaying_ && complete_; }
    // Memory ran out for an entry: what is kept is given up.
    void GiveUp() noexcept;

    std::vector<Entry> entries_;
    std::vector<Facts> marks_;  // one per message being handled, the outermost first
    bool replaying_ = false;
    bool complete_ = true;  // everything the messages changed is kept
    OriginalBytes* originals_ = nullptr;
};

}  // namespace vrk
