#include "text/text_journal.h"

#include <new>
#include <utility>

#include "files/originals_keeper.h"
#include "platform/free_memory.h"
#include "text/heap_bytes.h"
#include "text/text_store.h"

namespace vrk {

std::size_t TextJournal::Begin(const TextStore& t) {
    marks_.push_back({entries_.size(), t.CursorLine, t.CursorCol, t.TopLine, t.FirstCol, t.CursorRow,
                      t.CursorScreenCol, t.InsertMode, t.BlockStartLine, t.BlockEndLine, t.BlockStartCol,
                      t.BlockEndCol, t.BlockActive, t.TextModified, t.EditCount, t.LineWidth, t.TabSize,
                      t.CurrentFileName, t.DatabaseModeFile});
    return marks_.size() - 1;
}

void TextJournal::End(std::size_t mark) {
    if (mark >= marks_.size()) return;
    marks_.resize(mark);
    if (!marks_.empty()) return;
    entries_.clear();
    pool_.Clear();
    held_ = 0;
    // A message that changed more than the journal keeps (a replace over a
    // large text) may have left much memory free: the history it dropped,
    // the lines it rewrote.
    if (!complete_) GiveFreeMemoryBack();
    complete_ = true;
}

void TextJournal::GiveUp() noexcept {
    complete_ = false;
    entries_.clear();
    pool_.Clear();
    held_ = 0;
}

std::size_t TextJournal::EntryBytes(const Entry& e) {
    std::size_t n = e.HeldBytes();
    if (e.originals) n += HeapBlock(sizeof(LineOriginals)) + OriginalsKeeper::HeldBytes(*e.originals);
    return n;
}

std::size_t TextJournal::Bytes() const { return entries_.Bytes() + pool_.Bytes() + held_; }

void TextJournal::Add(Entry&& e) {
    const std::size_t held = held_ + EntryBytes(e);
    if (entries_.BytesForOneMore() + pool_.Bytes() + held > MaxBytes) {
        GiveUp();
        return;
    }
    entries_.push_back(std::move(e));
    held_ = held;
}

void TextJournal::LineChanging(const TextStore& t, int n, LineChange) {
    if (!Recording()) return;
    // The line's text from before the message is already kept.
    if (!entries_.empty() && entries_.size() > marks_.back().entries) {
        const Entry& last = entries_.back();
        if (last.kind == Entry::Kind::Changed && last.line == n) return;
    }
    try {
        Add(Entry{LineRecord::Changed(t, n, pool_), nullptr});
    } catch (const std::bad_alloc&) {
        GiveUp();
    }
}

void TextJournal::LinesDeleting(const TextStore& t, int first, int count, LineChange how) {
    if (!Recording()) return;
    // The old text a load (or a new text) gives up is not kept: it would
    // double the memory the load needs. Such a message, should it fail,
    // leaves the text as the failure left it.
    if (how == LineChange::Load) {
        GiveUp();
        return;
    }
    // Lines this message put in and now takes out again: nothing to keep
    // (a change taken back for want of memory needs none here).
    if (!entries_.empty() && entries_.size() > marks_.back().entries) {
        const Entry& last = entries_.back();
        if (last.kind == Entry::Kind::Inserted && last.line == first && last.count == count) {
            entries_.pop_back();
            return;
        }
    }
    try {
        Entry e{LineRecord::Deleted(t, first, count, pool_), nullptr};
        // A text that was not loaded has no originals to keep.
        if (originals_ && originals_->Loaded())
            e.originals = std::make_unique<LineOriginals>(originals_->Take(first, count));
        Add(std::move(e));
    } catch (const std::bad_alloc&) {
        GiveUp();
    }
}

void TextJournal::LinesInserted(const TextStore&, int at, int count, LineChange) {
    if (!Recording()) return;
    try {
        Add(Entry{LineRecord::Inserted(at, count), nullptr});
    } catch (const std::bad_alloc&) {
        GiveUp();
    }
}

bool TextJournal::RollBack(TextStore& t, std::size_t mark) {
    if (mark >= marks_.size()) return false;
    if (!complete_) {
        End(mark);
        return false;
    }
    replaying_ = true;
    bool standIn = false;
    for (std::size_t i = entries_.size(); i-- > marks_[mark].entries;) {
        Entry& e = entries_[i];
        TakeBack(t, e, LineChange::Load, standIn);
        if (originals_ && e.originals) originals_->Put(e.line, std::move(*e.originals));
    }
    entries_.resize_down(marks_[mark].entries);
    held_ = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) held_ += EntryBytes(entries_[i]);
    const Facts& f = marks_[mark];
    t.CursorLine = f.CursorLine;
    t.CursorCol = f.CursorCol;
    t.TopLine = f.TopLine;
    t.FirstCol = f.FirstCol;
    t.CursorRow = f.CursorRow;
    t.CursorScreenCol = f.CursorScreenCol;
    t.InsertMode = f.InsertMode;
    t.BlockStartLine = f.BlockStartLine;
    t.BlockEndLine = f.BlockEndLine;
    t.BlockStartCol = f.BlockStartCol;
    t.BlockEndCol = f.BlockEndCol;
    t.BlockActive = f.BlockActive;
    t.TextModified = f.TextModified;
    t.EditCount = f.EditCount;
    t.LineWidth = f.LineWidth;
    t.TabSize = f.TabSize;
    t.CurrentFileName = f.CurrentFileName;
    t.DatabaseModeFile = f.DatabaseModeFile;
    replaying_ = false;
    End(mark);
    return true;
}

}  // namespace vrk
