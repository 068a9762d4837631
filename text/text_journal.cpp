#include "text/text_journal.h"

#include <new>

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
    if (marks_.empty()) {
        entries_.clear();
        entries_.shrink_to_fit();
        complete_ = true;
    }
}

void TextJournal::GiveUp() noexcept {
    complete_ = false;
    entries_.clear();
    entries_.shrink_to_fit();
}

void TextJournal::LineChanging(const TextStore& t, int n, LineChange) {
    if (!Recording()) return;
    // The line's text from before the message is already kept.
    if (!entries_.empty() && entries_.size() > marks_.back().entries) {
        const Entry& last = entries_.back();
        if (last.kind == Entry::Kind::Changed && last.line == n) return;
    }
    try {
        entries_.push_back({Entry::Kind::Changed, n, 1, {t.TextLines(n)}, {KeptMarks(t, n)}, {}});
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
        Entry e{Entry::Kind::Deleted, first, count, {}, {}, {}};
        e.texts.reserve(static_cast<std::size_t>(count));
        e.marks.reserve(static_cast<std::size_t>(count));
        for (int i = first; i < first + count; ++i) {
            e.texts.push_back(t.TextLines(i));
            e.marks.push_back(KeptMarks(t, i));
        }
        if (originals_) e.originals = originals_->Take(first, count);
        entries_.push_back(std::move(e));
    } catch (const std::bad_alloc&) {
        GiveUp();
    }
}

void TextJournal::LinesInserted(const TextStore&, int at, int count, LineChange) {
    if (!Recording()) return;
    try {
        entries_.push_back({Entry::Kind::Inserted, at, count, {}, {}, {}});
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
    // A text never has fewer than one line: taking back the lines that
    // make up the whole text leaves one empty line standing in for them,
    // which the lines deleted before take the place of.
    bool standIn = false;
    for (std::size_t i = entries_.size(); i-- > marks_[mark].entries;) {
        Entry& e = entries_[i];
        switch (e.kind) {
        case Entry::Kind::Changed:
            SetLine(t, e.line, std::move(e.texts[0]), LineChange::Load);
            SetMarks(t, e.line, std::move(e.marks[0]));
            break;
        case Entry::Kind::Inserted:
            standIn = e.count >= t.LineCount();
            DeleteLines(t, e.line, e.count, LineChange::Load);
            break;
        case Entry::Kind::Deleted:
            ReplaceLines(t, e.line, standIn ? 1 : 0, std::move(e.texts), std::move(e.marks), LineChange::Load);
            if (originals_) originals_->Put(e.line, std::move(e.originals));
            standIn = false;
            break;
        }
    }
    entries_.resize(marks_[mark].entries);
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
