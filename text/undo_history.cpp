#include "text/undo_history.h"

#include <algorithm>
#include <new>
#include <utility>

#include "text/heap_bytes.h"
#include "text/text_store.h"

namespace vrk {

UndoFacts FactsOf(const TextStore& t) {
    UndoFacts f;
    f.CursorLine = t.CursorLine;
    f.CursorCol = t.CursorCol;
    f.TopLine = t.TopLine;
    f.FirstCol = t.FirstCol;
    f.CursorRow = t.CursorRow;
    f.CursorScreenCol = t.CursorScreenCol;
    f.BlockStartLine = t.BlockStartLine;
    f.BlockEndLine = t.BlockEndLine;
    f.BlockStartCol = t.BlockStartCol;
    f.BlockEndCol = t.BlockEndCol;
    f.BlockActive = t.BlockActive;
    f.TextModified = t.TextModified;
    f.EditCount = t.EditCount;
    return f;
}

namespace {

bool AtSavedState(const UndoFacts& f) { return !f.TextModified && f.EditCount == 0; }

void RestoreBlock(TextStore& t, const UndoFacts& f) {
    t.BlockStartLine = f.BlockStartLine;
    t.BlockEndLine = f.BlockEndLine;
    t.BlockStartCol = f.BlockStartCol;
    t.BlockEndCol = f.BlockEndCol;
    t.BlockActive = f.BlockActive;
}

// The cursor, view and block as the facts hold them, the cursor kept in
// the text area as it is now (the window may have another size since).
void RestoreFacts(TextStore& t, const UndoFacts& f) {
    const int line = std::clamp(f.CursorLine, 1, t.LineCount());
    const int col = std::max(1, f.CursorCol);
    const int rows = std::max(1, t.VisibleLines), cols = std::max(1, t.VisibleCols);
    int top = std::clamp(f.TopLine, 1, line);
    if (line - top + 1 > rows) top = line - rows + 1;
    int first = std::clamp(f.FirstCol, 1, col);
    if (col - first + 1 > cols) first = col - cols + 1;
    t.TopLine = top;
    t.FirstCol = first;
    t.CursorRow = line - top + 1;
    t.CursorScreenCol = col - first + 1;
    SyncCursor(t);
    RestoreBlock(t, f);
}

// The span of lines an undo changed, followed through the moves of the
// later changes.
struct Span {
    int lo = INT_MAX, hi = 0;
    void Changed(int first, int last) {
        lo = std::min(lo, first);
        hi = std::max(hi, last);
    }
    // count lines came in (delta > 0) or went (delta < 0) at line at.
    void Moved(int at, int delta) {
        if (hi >= at) hi = std::max(at, hi + delta);
        if (delta < 0 && lo > at) lo = std::max(at, lo + delta);
    }
};

}  // namespace

void UndoHistory::SetLimits(std::size_t steps, std::size_t bytes) {
    maxSteps_ = std::max<std::size_t>(1, steps);
    maxBytes_ = bytes;
    Trim();
}

std::size_t UndoHistory::EntryBytes(const Entry& e) {
    std::size_t n = e.HeldBytes();
    if (e.kept) {
        n += HeapBlock(sizeof(KeptList)) + HeapBytes(*e.kept);
        for (const auto& k : *e.kept)
            if (k) n += k->Bytes();
    }
    return n;
}

std::size_t UndoHistory::Weigh(const Step& s, std::size_t listBytes) {
    return sizeof(Step) + HeapBytes(s.marking) + listBytes + s.pool.Bytes() + s.held;
}

void UndoHistory::Reweigh(Step& s) { s.bytes = Weigh(s, s.entries.Bytes()); }

// ---- what makes a step ----

void UndoHistory::BeginAction(const TextStore& t) {
    if (depth_++ > 0) return;
    ++action_;
    actionFacts_ = FactsOf(t);
    typing_ = false;
    tooLarge_ = false;
    // A step left open by changes outside any message ends here.
    if (open_ && !(undo_.back().run && undo_.back().live)) Close();
}

bool UndoHistory::EndAction(const TextStore& t) {
    if (depth_ == 0 || --depth_ > 0) return false;
    tooLarge_ = false;
    if (open_ && !(undo_.back().run && undo_.back().live)) Close();
    if (!open_ && AtSavedState(FactsOf(t))) savedAt_ = Position();
    return true;
}

void UndoHistory::EndRun() {
    if (depth_ == 0) tooLarge_ = false;
    if (!open_) return;
    Step& s = undo_.back();
    s.live = false;
    // The action in progress keeps its own step until it ends.
    if (!SameAction(s)) Close();
}

void UndoHistory::EndRunIfLeft(int cursorLine) {
    if (open_ && undo_.back().run && undo_.back().live && undo_.back().runLine != cursorLine) EndRun();
}

void UndoHistory::Open(const TextStore& t, bool run, int line) {
    const UndoFacts before = depth_ > 0 ? actionFacts_ : FactsOf(t);
    ForgetRedo();
    if (AtSavedState(before)) savedAt_ = Position();
    Step s;
    s.before = before;
    s.marking = marking_;
    s.run = run;
    s.runLine = line;
    s.live = run;
    s.action = depth_ > 0 ? action_ : 0;
    Reweigh(s);
    total_ += s.bytes;
    undo_.push_back(std::move(s));
    open_ = true;
    ++version_;
    Trim();
}

void UndoHistory::Close() {
    if (!open_) return;
    open_ = false;
    Step& s = undo_.back();
    s.live = false;
    if (s.entries.empty()) {
        total_ -= s.bytes;
        undo_.pop_back();
    }
    ++version_;
}

UndoHistory::Step* UndoHistory::StepFor(const TextStore& t, LineChange how, int line) {
    if (paused_) return nullptr;
    if (replaying_) return reverseLost_ ? nullptr : &reverse_;
    if (how == LineChange::Load) {
        // A text read in (or put back by a load): nothing before it comes back.
        Clear();
        return nullptr;
    }
    // The keyword forms marking writes leave the text as unchanged as the
    // modified state says; an undo puts the whole line back anyway.
    if (how == LineChange::Autocorrection) return nullptr;
    if (tooLarge_) return nullptr;
    const bool run = how == LineChange::EditRun;
    if (open_) {
        Step& s = undo_.back();
        if (SameAction(s)) {
            if (!(run && s.run && s.runLine == line)) s.run = s.live = false;
            return &s;
        }
        if (run && s.run && s.live && s.runLine == line && (typing_ || depth_ == 0)) {
            if (depth_ > 0) s.action = action_;
            return &s;
        }
        // Outside any message a command's changes go on in one step.
        if (!run && !s.run && depth_ == 0) return &s;
        Close();
    }
    Open(t, run, line);
    return open_ ? &undo_.back() : nullptr;
}

// ---- recording ----

void UndoHistory::TakeKept(const TextStore& t, int first, int count, bool going, Entry& e) {
    for (std::size_t k = 0; k < keepers_.size(); ++k) {
        std::unique_ptr<KeptForLines> value = keepers_[k]->Take(t, first, count, going);
        if (!value) continue;
        if (!e.kept) e.kept = std::make_unique<KeptList>(keepers_.size());
        (*e.kept)[k] = std::move(value);
    }
}

void UndoHistory::Add(Step& s, Entry&& e) {
    const bool reverse = &s == &reverse_;
    const std::size_t before = s.bytes;
    // The room the list of entries needs is counted before it is taken.
    s.held += EntryBytes(e);
    if (Weigh(s, s.entries.BytesForOneMore()) > maxBytes_) {
        GiveUp();  // s is gone
        return;
    }
    const int first = s.firstLine;
    s.firstLine = std::min(s.firstLine, e.line);
    s.entries.push_back(std::move(e));
    Reweigh(s);
    if (reverse) return;
    total_ += s.bytes - before;
    if (s.firstLine != first) ++version_;
    Trim();
}

void UndoHistory::LineChanging(const TextStore& t, int n, LineChange how) {
    Step* s = StepFor(t, how, n);
    if (!s) return;
    if (!s->entries.empty()) {
        const Entry& last = s->entries.back();
        // The line's text from before the step is kept already, or the
        // line came in with the step: its undo takes it out again.
        if (last.kind == Entry::Kind::Changed && last.line == n) return;
        if (last.kind == Entry::Kind::Inserted && n >= last.line && n < last.line + last.count) return;
    }
    try {
        Entry e{LineRecord::Changed(t, n, s->pool), nullptr};
        TakeKept(t, n, 1, false, e);
        Add(*s, std::move(e));
    } catch (const std::bad_alloc&) {
        GiveUp();
    }
}

void UndoHistory::LinesDeleting(const TextStore& t, int first, int count, LineChange how) {
    Step* s = StepFor(t, how, first);
    if (!s) return;
    // Lines the step put in and now takes out again cost nothing to keep.
    if (!s->entries.empty()) {
        const Entry& last = s->entries.back();
        if (last.kind == Entry::Kind::Inserted && last.line == first && last.count == count) {
            const std::size_t before = s->bytes;
            s->held -= EntryBytes(last);
            s->entries.pop_back();
            Reweigh(*s);
            if (s != &reverse_) total_ -= before - s->bytes;
            ++removals_;
            return;
        }
    }
    try {
        Entry e{LineRecord::Deleted(t, first, count, s->pool), nullptr};
        TakeKept(t, first, count, true, e);
        Add(*s, std::move(e));
    } catch (const std::bad_alloc&) {
        GiveUp();
    }
}

void UndoHistory::LinesInserted(const TextStore& t, int at, int count, LineChange how) {
    Step* s = StepFor(t, how, at);
    if (!s) return;
    try {
        Add(*s, Entry{LineRecord::Inserted(at, count), nullptr});
    } catch (const std::bad_alloc&) {
        GiveUp();
    }
}

// ---- bounds ----

void UndoHistory::GiveUp() noexcept {
    tooLargeSeen_ = true;
    if (replaying_) {
        // What the undo or redo in progress replaces cannot be kept; the
        // steps beyond it go when it ends (Take).
        reverseLost_ = true;
        reverse_.entries.clear();
        reverse_.pool.Clear();
        reverse_.held = 0;
        Reweigh(reverse_);
        return;
    }
    tooLarge_ = true;
    Clear();
}

void UndoHistory::DropOldest() {
    Step& s = undo_.front();
    total_ -= s.bytes;
    undo_.pop_front();
    ++removals_;
    ++version_;
    if (savedAt_ >= 0) --savedAt_;
}

void UndoHistory::Trim() {
    const std::size_t openSteps = open_ ? 1 : 0;
    while (undo_.size() > maxSteps_ && undo_.size() > openSteps) DropOldest();
    while (total_ > maxBytes_) {
        if (undo_.size() > openSteps) {
            DropOldest();
        } else if (!redo_.empty()) {
            total_ -= redo_.front().bytes;
            redo_.pop_front();
            ++removals_;
            ++version_;
        } else {
            break;
        }
    }
}

void UndoHistory::ForgetRedo() {
    if (redo_.empty()) return;
    for (const Step& s : redo_) total_ -= s.bytes;
    redo_.clear();
    ++removals_;
    ++version_;
    // The text as saved is no longer one undo or redo away.
    if (savedAt_ > Position()) savedAt_ = -1;
}

void UndoHistory::Clear() {
    if (!undo_.empty() || !redo_.empty()) ++removals_;
    undo_.clear();
    redo_.clear();
    open_ = false;
    total_ = 0;
    savedAt_ = -1;
    ++version_;
}

// ---- undo and redo ----

bool UndoHistory::Fits(const TextStore& t, const Step& s, bool& tooManyLines) {
    // The line counts the replay goes through, as Replay takes the entries.
    int count = t.LineCount();
    bool standIn = false;
    for (std::size_t i = s.entries.size(); i-- > 0;) {
        const Entry* e = &s.entries[i];
        switch (e->kind) {
        case Entry::Kind::Changed:
            if (e->line < 1 || e->line > count) return false;
            break;
        case Entry::Kind::Inserted:
            if (e->line < 1 || e->count < 1 || e->line + e->count - 1 > count) return false;
            standIn = e->count >= count;
            count = std::max(1, count - e->count);
            break;
        case Entry::Kind::Deleted:
            if (e->line < 1 || e->line > count + (standIn ? 0 : 1)) return false;
            count += e->count - (standIn ? 1 : 0);
            standIn = false;
            if (count > t.MaxLines()) tooManyLines = true;
            break;
        }
    }
    return !tooManyLines;
}

UndoOutcome UndoHistory::Replay(TextStore& t, Step& s) {
    UndoOutcome out;
    out.run = s.run;
    out.line = s.runLine;
    out.remark = s.marking != marking_;
    reverse_ = Step{};
    reverse_.before = FactsOf(t);
    reverse_.marking = marking_;
    reverse_.run = s.run;
    reverse_.runLine = s.runLine;
    Reweigh(reverse_);
    reverseLost_ = false;
    replaying_ = true;
    Span span;
    bool standIn = false;
    try {
        // Each entry goes once it is back in the text, and with it its
        // share of the step's memory, while the reverse step takes its own.
        for (; !s.entries.empty(); s.entries.pop_back()) {
            Entry& e = s.entries.back();
            const int replaced = standIn ? 1 : 0;  // the line standing in for a whole text taken out
            const char* first = e.FirstKept();
            TakeBack(t, e, LineChange::Edit, standIn);
            if (first) s.pool.ReleaseAfter(first);
            switch (e.kind) {
            case Entry::Kind::Changed: span.Changed(e.line, e.line); break;
            case Entry::Kind::Inserted:
                span.Moved(e.line, standIn ? 1 - e.count : -e.count);
                span.Changed(e.line, e.line);
                break;
            case Entry::Kind::Deleted:
                span.Moved(e.line, e.count - replaced);
                span.Changed(e.line, e.line + e.count - 1);
                break;
            }
            if (!e.kept) continue;
            for (std::size_t k = 0; k < e.kept->size() && k < keepers_.size(); ++k)
                if ((*e.kept)[k]) keepers_[k]->PutBack(t, e.line, e.count, std::move((*e.kept)[k]));
        }
    } catch (...) {
        replaying_ = false;
        throw;
    }
    replaying_ = false;
    out.done = true;
    out.firstLine = std::min(span.lo, t.LineCount());
    out.lastLine = std::min(span.hi, t.LineCount());
    return out;
}

UndoOutcome UndoHistory::Take(TextStore& t, bool redo) {
    EndRun();
    Close();
    std::deque<Step>& from = redo ? redo_ : undo_;
    std::deque<Step>& to = redo ? undo_ : redo_;
    if (from.empty()) return {};
    if (AtSavedState(FactsOf(t))) savedAt_ = Position();
    bool tooMany = false;
    if (!Fits(t, from.back(), tooMany)) {
        UndoOutcome refused;
        refused.tooManyLines = tooMany;
        // Lines that do not match the text: nothing of them is safe to put back.
        if (!tooMany) Clear();
        return refused;
    }
    Step s = std::move(from.back());
    from.pop_back();
    total_ -= s.bytes;
    ++removals_;
    ++version_;
    // Where the text stands in the history afterwards.
    const long long position = Position() + (redo ? 1 : 0);
    UndoOutcome out = Replay(t, s);
    if (redo) out.run = false;
    // A run's undo leaves the cursor to the window, as the one-line undo
    // did, and gives back only the block.
    if (out.run)
        RestoreBlock(t, s.before);
    else
        RestoreFacts(t, s.before);
    const bool saved = position == savedAt_;
    if (reverseLost_) {
        // What would take this back again could not be kept: the steps
        // beyond it cannot be reached any more.
        for (const Step& x : to) total_ -= x.bytes;
        to.clear();
        ++removals_;
        if (redo) savedAt_ = saved ? 0 : -1;
        else if (savedAt_ > position) savedAt_ = -1;
    } else {
        if (reverse_.entries.empty()) reverse_.firstLine = s.firstLine;
        total_ += reverse_.bytes;
        to.push_back(std::move(reverse_));
        Trim();
    }
    reverse_ = Step{};
    reverseLost_ = false;
    t.TextModified = !saved;
    if (saved) t.EditCount = 0;
    return out;
}

UndoOutcome UndoHistory::Undo(TextStore& t) { return Take(t, false); }

UndoOutcome UndoHistory::Redo(TextStore& t) { return Take(t, true); }

// ---- a failed message ----

UndoHistory::Mark UndoHistory::Snapshot() const {
    Mark m;
    m.removals = removals_;
    m.steps = undo_.size();
    m.open = open_;
    if (!undo_.empty()) {
        const Step& s = undo_.back();
        m.entries = s.entries.size();
        m.run = s.run;
        m.live = s.live;
        m.action = s.action;
    }
    m.savedAt = savedAt_;
    m.depth = depth_;
    return m;
}

void UndoHistory::RollBack(const Mark& mark) {
    depth_ = mark.depth;
    replaying_ = false;
    tooLarge_ = false;
    reverse_ = Step{};
    if (removals_ != mark.removals || undo_.size() < mark.steps) {
        Clear();
        return;
    }
    // The steps the message began go; the step it went on with loses what
    // the message added.
    while (undo_.size() > mark.steps) {
        total_ -= undo_.back().bytes;
        undo_.pop_back();
    }
    open_ = mark.open && !undo_.empty();
    if (!undo_.empty()) {
        Step& s = undo_.back();
        if (s.entries.size() > mark.entries) {
            s.entries.resize_down(mark.entries);
            total_ -= s.bytes;
            s.held = 0;
            s.firstLine = INT_MAX;
            for (std::size_t i = 0; i < s.entries.size(); ++i) {
                const Entry& e = s.entries[i];
                s.held += EntryBytes(e);
                s.firstLine = std::min(s.firstLine, e.line);
            }
            Reweigh(s);
            total_ += s.bytes;
        }
        s.run = mark.run;
        s.live = mark.live;
        s.action = mark.action;
    }
    savedAt_ = mark.savedAt;
    ++version_;
}

void UndoHistory::Abandon(const Mark& mark) {
    depth_ = mark.depth;
    replaying_ = false;
    tooLarge_ = false;
    reverse_ = Step{};
    Clear();
}

}  // namespace vrk
