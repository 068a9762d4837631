/*
 * Saves what a line change is about to overwrite and later reverses it through the store's own
 * operations. Changed and deleted lines are read while the store still holds them, their
 * characters going to the caller's pool and only views staying in the record; an insertion needs
 * just its place and count.
 */
#include "text/line_record.h"

#include <string>
#include <utility>

#include "text/heap_bytes.h"
#include "text/text_store.h"

namespace vrk {

LineRecord LineRecord::Changed(const TextStore& t, int n, LinePool& pool) {
    LineRecord r;
    r.kind = Kind::Changed;
    r.line = n;
    r.count = 1;
    const std::string& text = t.TextLines(n);
    // Text and marks are kept as one stretch and split at the text's length: "abc" with marks
    // "011" is cut after 3 characters.
    const std::string_view both = pool.Keep(text, t.HasMarks(n) ? t.LineMarks(n) : std::string_view());
    r.text = both.substr(0, text.size());
    r.mark = both.substr(text.size());
    return r;
}

LineRecord LineRecord::Deleted(const TextStore& t, int first, int count, LinePool& pool) {
    LineRecord r;
    r.kind = Kind::Deleted;
    r.line = first;
    r.count = count;
    r.lines = std::make_unique<Lines>();
    const std::size_t n = static_cast<std::size_t>(count);
    r.lines->texts.reserve(n);
    bool marked = false;
    for (int i = first; i < first + count; ++i) {
        r.lines->texts.push_back(pool.Keep(t.TextLines(i)));
        marked = marked || t.HasMarks(i);
    }
    // Once one line has marks, every line gets an entry, so that marks and texts share their
    // indexes.
    if (marked) {
        r.lines->marks.reserve(n);
        for (int i = first; i < first + count; ++i)
            r.lines->marks.push_back(t.HasMarks(i) ? pool.Keep(t.LineMarks(i)) : std::string_view());
    }
    return r;
}

LineRecord LineRecord::Inserted(int at, int count) {
    LineRecord r;
    r.kind = Kind::Inserted;
    r.line = at;
    r.count = count;
    return r;
}

std::size_t LineRecord::HeldBytes() const {
    if (!lines) return 0;
    return HeapBlock(sizeof(Lines)) + HeapBytes(lines->texts) + HeapBytes(lines->marks);
}

const char* LineRecord::FirstKept() const {
    if (!text.empty()) return text.data();
    if (lines)
        for (std::string_view v : lines->texts)
            if (!v.empty()) return v.data();
    return nullptr;
}

namespace {

std::vector<std::string> Strings(const std::vector<std::string_view>& views) {
    std::vector<std::string> strings;
    strings.reserve(views.size());
    for (std::string_view v : views) strings.emplace_back(v);
    return strings;
}

}  // namespace

void TakeBack(TextStore& t, const LineRecord& r, LineChange how, bool& standIn) {
    switch (r.kind) {
    case LineRecord::Kind::Changed:
        // The text goes first, because SetMarks fits the marks to the length the line has then.
        SetLine(t, r.line, std::string(r.text), how);
        SetMarks(t, r.line, std::string(r.mark));
        break;
    case LineRecord::Kind::Inserted:
        // Read before the deletion, which leaves one empty line: taking back 3 of 3 lines sets
        // standIn, and the next Deleted record replaces 1 line instead of 0.
        standIn = r.count >= t.LineCount();
        DeleteLines(t, r.line, r.count, how);
        break;
    case LineRecord::Kind::Deleted:
        if (r.lines)
            ReplaceLines(t, r.line, standIn ? 1 : 0, Strings(r.lines->texts), Strings(r.lines->marks), how);
        standIn = false;
        break;
    }
}

}  // namespace vrk
