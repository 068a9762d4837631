// The undo history: the text store's first observer. Every change of the
// lines is kept in the step of the user action that made it, as the
// store's primitives with what they replaced (the lines' text, marks and
// whatever else keepers hold for them), together with the cursor, view and
// block from before the action. Undo puts a step's lines back through the
// store and keeps what it replaced as a step of the redo list; redo does
// the same the other way.
//
// What makes one step: the changes of one outermost message of the main
// window (a key command, a menu, toolbar or context-menu command, a paste,
// a drop, a whole replace run with its questions), except that a run of
// typing on one line goes on over the messages while the cursor stays on
// the line and no other command runs (EndRun). Outside any message (the
// operations called on their own) a change starts a new step when it is of
// the other sort than the step open: a run's edit after a command's
// changes, or a command's change after a run.
//
// Bounds: at most MaxSteps steps and MaxBytes bytes of memory in both
// lists together, counted as the allocator hands it out (text/heap_bytes.h):
// the steps, their entries and the lines, marks and keepers' values they
// hold; the oldest steps go first. A step that alone is larger empties the
// history and is not kept (TakeTooLarge tells so once). A load, or
// anything else the history cannot take back, empties it.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "text/chunk_list.h"
#include "text/line_record.h"
#include "text/text_store_state.h"

namespace vrk {

// What a keeper holds for a range of lines, as the history keeps it: an
// opaque value that only its keeper reads.
struct KeptForLines {
    virtual ~KeptForLines() = default;
    // The memory it takes, itself included, counted against the history's
    // bound as text/heap_bytes.h counts it.
    virtual std::size_t Bytes() const = 0;
};

// Something else that belongs to lines besides their text and marks (the
// bytes they were loaded from, say), kept by its own store observer. A
// step takes its value for the lines it replaces and, when an undo or
// redo puts those lines back, hands the value back to it.
//
// The history asks before the keeper itself hears of the change: add the
// keeper to the store after the history (App adds the history first) and
// to the history with AddKeeper. An undo or redo is told to the keeper as
// an ordinary change (LineChange::Edit) first, then PutBack follows.
class LineKeeper {
public:
    // What belongs to lines first..first + count - 1 as they stand now;
    // null when nothing does. Asked before they go (going), or before line
    // first (count 1) gets another text and stays.
    virtual std::unique_ptr<KeptForLines> Take(const TextStore& t, int first, int count, bool going) = 0;
    // Lines first..first + count - 1 hold again what they held when Take
    // gave `kept` (never null here).
    virtual void PutBack(TextStore& t, int first, int count, std::unique_ptr<KeptForLines> kept) = 0;

protected:
    ~LineKeeper() = default;
};

// The store's fields besides its lines, as a step found them.
struct UndoFacts {
    int CursorLine = 1, CursorCol = 1, TopLine = 1, FirstCol = 1, CursorRow = 1, CursorScreenCol = 1;
    int BlockStartLine = -1, BlockEndLine = -1, BlockStartCol = -1, BlockEndCol = -1;
    bool BlockActive = false;
    bool TextModified = false;
    int EditCount = 0;
};
UndoFacts FactsOf(const TextStore& t);

// What an undo or redo did, for the window to follow.
struct UndoOutcome {
    bool done = false;         // lines were put back
    bool tooManyLines = false;  // refused: the text would need more lines than the store has
    bool run = false;          // the step was a run of edits on one line (line)
    int line = 0;
    int firstLine = 0, lastLine = 0;  // the lines it changed, as they stand now
    bool remark = false;       // the marking changed since: the lines need marking anew
};

class UndoHistory final : public TextObserver {
public:
    static constexpr std::size_t MaxSteps = 10000;
    // Beside a text of a million lines of 80 characters (about 160 MB with
    // the program) and what the journal of a message keeps, this keeps the
    // program within twice the text's size and 40 MB.
    static constexpr std::size_t MaxBytes = std::size_t{24} << 20;

    UndoHistory() = default;
    UndoHistory(const UndoHistory&) = delete;
    UndoHistory& operator=(const UndoHistory&) = delete;

    // Other bounds than MaxSteps and MaxBytes (tests).
    void SetLimits(std::size_t steps, std::size_t bytes);
    // The keeper's values are kept with every line a step replaces from
    // now on.
    void AddKeeper(LineKeeper& keeper) { keepers_.push_back(&keeper); }
    // How lines are marked now (template, text mark); a step remembers it,
    // and its undo asks for marking anew when it has changed since.
    void SetMarking(const std::string& key) {
        if (marking_ != key) marking_ = key;
    }

    // A message begins and ends; messages handled inside another one (in
    // a modal loop) belong to the outer one's action. The changes of an
    // action are one step; at its end the step closes, unless it is a run
    // of typing that may go on.
    void BeginAction(const TextStore& t);
    // True when the outermost action ended. A text left unmodified by it
    // (loaded, saved) is where undo and redo count it as unchanged.
    bool EndAction(const TextStore& t);
    // The action is typing (a character, Delete, an AltGr key): it may go
    // on with the run of edits on the cursor line.
    void NoteTyping() { typing_ = true; }
    // The run of edits ends: no later action goes on with the step open.
    void EndRun();
    // The same when the cursor stands on another line than the run's.
    void EndRunIfLeft(int cursorLine);
    // Empties both lists: nothing of the text before may come back.
    void Clear();
    // Something besides the lines changed what a save would write (the
    // file's form): no undo gives back the text as last loaded or saved.
    void ForgetSavedState() { savedAt_ = -1; }

    int Steps() const { return static_cast<int>(undo_.size()); }
    int RedoSteps() const { return static_cast<int>(redo_.size()); }
    // The first line the next undo / redo changes; 0 when there is none.
    int UndoLine() const { return undo_.empty() ? 0 : undo_.back().firstLine; }
    int RedoLine() const { return redo_.empty() ? 0 : redo_.back().firstLine; }
    // Counts every change of what Steps, RedoSteps, UndoLine and RedoLine
    // answer.
    std::uint64_t Version() const { return version_; }
    // The bytes both lists keep.
    std::size_t Bytes() const { return total_; }
    // True once after a step was too large to keep (or memory ran out for
    // it): the history was emptied.
    bool TakeTooLarge() {
        const bool was = tooLargeSeen_;
        tooLargeSeen_ = false;
        return was;
    }

    // The last step undone: its lines back, the store's cursor, view and
    // block as before it (for a run only the block: the window puts the
    // cursor onto its line), TextModified false and EditCount 0 when the
    // text is back where it was last loaded or saved, true otherwise.
    UndoOutcome Undo(TextStore& t);
    // The last step undone done again, cursor, view and block as when it
    // was undone.
    UndoOutcome Redo(TextStore& t);

    // For a message that fails part-way: the history as the message found
    // it, once the journal has put the text back. What cannot be given
    // back exactly is emptied.
    struct Mark {
        std::uint64_t removals = 0;
        std::size_t steps = 0, entries = 0;
        bool open = false, run = false, live = false;
        std::uint64_t action = 0;
        long long savedAt = -1;
        int depth = 0;
    };
    Mark Snapshot() const;
    void RollBack(const Mark& mark);
    // The message failed and its text could not be put back: the history
    // no longer matches it and is emptied.
    void Abandon(const Mark& mark);
    // While one lives, the history keeps nothing of what the store is told
    // (the journal putting a failed message's text back).
    class Paused {
    public:
        explicit Paused(UndoHistory& h) : h_(h), was_(h.paused_) { h.paused_ = true; }
        ~Paused() { h_.paused_ = was_; }
        Paused(const Paused&) = delete;
        Paused& operator=(const Paused&) = delete;

    private:
        UndoHistory& h_;
        bool was_;
    };

    void LineChanging(const TextStore& t, int n, LineChange how) override;
    void LinesDeleting(const TextStore& t, int first, int count, LineChange how) override;
    void LinesInserted(const TextStore& t, int at, int count, LineChange how) override;

private:
    using KeptList = std::vector<std::unique_ptr<KeptForLines>>;
    struct Entry : LineRecord {
        std::unique_ptr<KeptList> kept;  // one per keeper (may be null); null when no keeper kept anything
    };
    struct Step {
        ChunkList<Entry> entries;    // in the order the store made them
        LinePool pool;               // the characters of the lines they hold
        UndoFacts before;
        std::string marking;
        bool run = false;   // only edits of a run on runLine
        int runLine = 0;
        bool live = false;  // a later action may go on with it
        std::uint64_t action = 0;  // the action that made it or went on with it last; 0 outside one
        int firstLine = INT_MAX;
        std::size_t held = 0;               // what the entries hold besides their own size and the pool
        std::size_t bytes = sizeof(Step);   // all of it: Weigh
    };

    // The step the change goes to; null when it is not kept.
    Step* StepFor(const TextStore& t, LineChange how, int line);
    void Open(const TextStore& t, bool run, int line);
    void Close();
    void Add(Step& s, Entry&& e);
    void TakeKept(const TextStore& t, int first, int count, bool going, Entry& e);
    // Memory ran out or the step grew too large: nothing is kept, and
    // nothing more of the action in progress.
    void GiveUp() noexcept;
    void DropOldest();
    void Trim();
    bool SameAction(const Step& s) const { return depth_ > 0 && s.action == action_; }
    long long Position() const { return static_cast<long long>(undo_.size()); }
    // Puts the step's lines back, keeping what it replaces as reverse_;
    // what the step kept goes as it comes back.
    UndoOutcome Replay(TextStore& t, Step& s);
    // The last step of one list put back, its reverse onto the other.
    UndoOutcome Take(TextStore& t, bool redo);
    void ForgetRedo();
    static std::size_t EntryBytes(const Entry& e);
    // The memory the step takes with its list of entries taking listBytes.
    static std::size_t Weigh(const Step& s, std::size_t listBytes);
    static void Reweigh(Step& s);
    static bool Fits(const TextStore& t, const Step& s, bool& tooManyLines);

    std::deque<Step> undo_, redo_;
    bool open_ = false;  // undo_.back() takes the changes of the action in progress
    Step reverse_;       // what an undo or redo replaces, while it runs
    bool replaying_ = false;
    bool reverseLost_ = false;
    bool paused_ = false;
    bool tooLarge_ = false;      // the action in progress gave up its step
    bool tooLargeSeen_ = false;  // for TakeTooLarge
    int depth_ = 0;
    std::uint64_t action_ = 0;
    UndoFacts actionFacts_;
    bool typing_ = false;
    long long savedAt_ = -1;  // Steps() where the text is as last loaded or saved; -1 unknown
    std::size_t total_ = 0;
    std::size_t maxSteps_ = MaxSteps, maxBytes_ = MaxBytes;
    std::uint64_t removals_ = 0;  // counts every step or entry taken away
    std::uint64_t version_ = 0;
    std::string marking_;
    std::vector<LineKeeper*> keepers_;
};

}  // namespace vrk
