// One change of the text store's lines, kept as what it replaced: the
// text and marks a changed line held, the lines that went with theirs, or
// how many lines came in. The undo history and the journal of a failing
// message keep the changes they are told of this way, the characters in a
// pool of their own, and put them back through the store, the last one
// first.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "text/line_pool.h"
#include "text/text_store_state.h"

namespace vrk {

struct LineRecord {
    enum class Kind : unsigned char { Changed, Deleted, Inserted };
    struct Lines {
        std::vector<std::string_view> texts;
        std::vector<std::string_view> marks;  // one per line ("" for all "0"); none when no line had marks
    };

    Kind kind = Kind::Inserted;
    int line = 0;
    int count = 0;
    std::string_view text, mark;   // Changed: what line `line` held ("" for marks all "0")
    std::unique_ptr<Lines> lines;  // Deleted: what the count lines from `line` on held

    // Line n (1..LineCount) is about to get another text. The characters
    // go into the pool, which must outlive the record. May throw
    // std::bad_alloc.
    static LineRecord Changed(const TextStore& t, int n, LinePool& pool);
    // Lines first..first + count - 1 are about to go.
    static LineRecord Deleted(const TextStore& t, int first, int count, LinePool& pool);
    // count lines came in at line at.
    static LineRecord Inserted(int at, int count);

    // The memory it holds besides its own size and its pool's
    // (text/heap_bytes.h).
    std::size_t HeldBytes() const;
    // The first character it keeps in its pool (the records made before it
    // keep theirs before it); null when it keeps none.
    const char* FirstKept() const;
};

// Takes back the change the record holds, telling the store's observers
// `how`. A text never has fewer than one line: taking back the lines that
// make up the whole text leaves one empty line standing in for them,
// which the lines deleted before take the place of. standIn carries that
// from a record to the one made before it (false before the last record).
// May throw std::bad_alloc.
void TakeBack(TextStore& t, const LineRecord& r, LineChange how, bool& standIn);

}  // namespace vrk
