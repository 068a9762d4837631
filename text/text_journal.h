// What the messages being handled changed in the text, so that a message
// that fails part-way (an exception the main window procedure catches)
// can put the text back as it was before it. An observer of the store,
// idle while no message is being handled. It never stops a change: when
// memory runs out for what it keeps, or what it keeps would take more
// than its bound, it keeps nothing more and a roll back is refused until
// the outermost message ends.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "files/original_bytes.h"
#include "text/chunk_list.h"
#include "text/line_record.h"
#include "text/text_store_state.h"

namespace vrk {

class TextJournal final : public TextObserver {
public:
    static constexpr std::size_t NoMark = static_cast<std::size_t>(-1);
    // The most memory what the messages changed may take (counted as
    // text/heap_bytes.h counts it): a message that changes more (a replace
    // over a large text) cannot be rolled back.
    static constexpr std::size_t MaxBytes = std::size_t{4} << 20;

    // The memory what is kept takes.
    std::size_t Bytes() const;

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
    struct Entry : LineRecord {
        std::unique_ptr<LineOriginals> originals;  // Deleted: the bytes their file held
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
    // The entry kept, or everything given up when it would take more than
    // the bound. May throw std::bad_alloc.
    void Add(Entry&& e);
    // Memory ran out for an entry: what is kept is given up.
    void GiveUp() noexcept;
    static std::size_t EntryBytes(const Entry& e);

    ChunkList<Entry> entries_;
    LinePool pool_;         // the characters of the lines the entries hold
    std::size_t held_ = 0;  // what the entries hold besides their own size and the pool
    std::vector<Facts> marks_;  // one per message being handled, the outermost first
    bool replaying_ = false;
    bool complete_ = true;  // everything the messages changed is kept
    OriginalBytes* originals_ = nullptr;
};

}  // namespace vrk
