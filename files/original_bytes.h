// The bytes lines had in their file where loading changed them (their
// TABs expanded), kept beside the text store as its observer: they move
// with their lines as lines come and go above them, so that a save
// writes a line nobody touched back byte for byte and an edited one with
// the bytes of its unchanged beginning and end (files/line_bytes.h). A
// line that loaded as it stands has nothing kept. Lines that come into a
// loaded text later (typed, pasted, inserted) are noted as new: the file
// never held their indentation.
//
// Whoever takes lines out and puts them back later (the journal of a
// failing message, an undo history) keeps their originals with them:
//
//     LineOriginals kept = originals.Take(first, count);  // before they go
//     ...                                                  // the lines come back at `at`
//     originals.Put(at, std::move(kept));                  // once they are back
//
// Take must see the lines still there: this keeper forgets the originals
// of deleted lines when the store tells it of the deletion, so an
// observer that takes them in its own LinesDeleting is told before this
// one (App registers this keeper last). Lines put back through the store
// come in as new; Put then gives them what they had. A line whose text is
// only set back needs nothing: its original stayed with it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/text_store_state.h"

namespace vrk {

// What the keeper knows of one line; its bytes lie in the keeper's (or
// the LineOriginals') store of bytes.
struct OriginalLine {
    int line = 0;              // in the text; in a LineOriginals, 0-based within its lines
    std::uint32_t offset = 0;  // where its bytes begin in the store of bytes
    std::uint32_t size = 0;
    bool isNew = false;        // came into a loaded text after the load: no original
    bool touched = false;      // its text changed since the load (it may be as loaded again)
};

// The originals of a run of lines, taken out of the keeper and put back
// as they were. Only the keeper looks inside.
class LineOriginals {
public:
    LineOriginals() = default;
    // How many lines it was taken from.
    int Count() const { return count_; }
    // For a load: line `line` (0-based, in increasing order) held these
    // bytes in its file; the run is `count` lines long.
    void Keep(int line, std::string_view bytes);
    void SetCount(int count) { count_ = count; }
    // The memory the kept bytes take.
    std::size_t Bytes() const { return sizeof(*this) + lines_.size() * sizeof(OriginalLine) + bytes_.size(); }

private:
    friend class OriginalBytes;
    friend class OriginalsKeeper;
    int count_ = 0;
    std::vector<OriginalLine> lines_;  // by line, 0-based
    std::string bytes_;                // what their offsets point into
};

class OriginalBytes final : public TextObserver {
public:
    // A text that was not loaded (a new one, a failed load): nothing is
    // kept and every line counts as new.
    void StartNewText();
    // The text was just loaded with that tab size: `changed` holds the
    // lines loading changed (its lines 0.. are the text's 1..), with the
    // bytes their file held; every other line loaded as it stands.
    void StartLoadedText(int tabSize, LineOriginals changed);

    // The originals of lines first..first + count - 1 (a copy: the keeper
    // still has them). May throw std::bad_alloc; nothing changes then.
    LineOriginals Take(int first, int count) const;
    // Lines at..at + kept.Count() - 1 are again the lines kept was taken
    // from: they get back what they had. Short of memory they keep what
    // they have (new lines stay new) and nothing is thrown.
    void Put(int at, LineOriginals kept);
    // Lines taken as `kept` were each broken into pieces[k] lines (1 for
    // a line left whole): the originals for the lines that replaced them.
    // A broken line's pieces have no original; those of a new line are new.
    static LineOriginals Spread(LineOriginals kept, const std::vector<int>& pieces);

    // The text was loaded (StartLoadedText), not started new.
    bool Loaded() const { return loaded_; }
    // The tab size the text was loaded with: its originals' TABs were
    // expanded with it.
    int TabSize() const { return tabSize_; }
    // What is kept, in line order (lines without an entry loaded as they
    // stand, or, in a text that was not loaded, are new). It closes the
    // keeper's gap first, a walk over the entries after it: ask once for
    // a pass over the whole text. Valid until the text changes.
    const std::vector<OriginalLine>& Lines() const;
    // The bytes of a line's original.
    std::string_view BytesOf(const OriginalLine& o) const { return std::string_view(bytes_).substr(o.offset, o.size); }

    void LineChanging(const TextStore& t, int n, LineChange how) override;
    void LinesDeleting(const TextStore& t, int first, int count, LineChange how) override;
    void LinesInserted(const TextStore& t, int at, int count, LineChange how) override;

private:
    // How many entries there are.
    std::size_t Count() const { return lines_.size() - gapSize_; }
    // Where entry i (0..Count - 1, in line order) lies in lines_, and its
    // line in the text.
    std::size_t Place(std::size_t i) const { return i < gap_ ? i : i + gapSize_; }
    int LineOf(std::size_t i) const { return i < gap_ ? lines_[i].line : lines_[i + gapSize_].line + shift_; }
    // The first entry (0..Count) at or after line n.
    std::size_t From(int n) const;
    // The gap moves to lie after entry `to` (0..Count): the entries
    // between move across it, taking their shift along or leaving it.
    void MoveGap(std::size_t to) const noexcept;
    // A gap of `more` places at least, so that inserting entries needs no
    // memory. False, and nothing changes, when memory is short.
    bool Room(std::size_t more) noexcept;
    // The bytes of lines that went are dropped from the store of bytes.
    void Compact();

    // The entries in line order, with a gap of gapSize_ free places after
    // the first gap_ of them, where entries last came or went: the entries
    // after it hold their line less shift_, so that lines coming and going
    // above them renumber none of them. Lines() closes the gap.
    mutable std::vector<OriginalLine> lines_;
    mutable std::size_t gap_ = 0;
    mutable std::size_t gapSize_ = 0;
    mutable int shift_ = 0;
    std::string bytes_;  // the originals' bytes, one after the other; those of lines gone stay until Compact
    std::size_t live_ = 0;  // the bytes of the entries there are
    bool loaded_ = false;
    int tabSize_ = 8;
};

}  // namespace vrk
