// The text store's fields: the lines and their marks, the cursor and
// view, the block and the modified state. Operations: text/text_store.h.
//
// The lines, their marks, the line count and the longest line are the
// store's own: every other Part reads them and changes the text only
// through the store's few operations (set a line, insert lines, delete
// lines), which keep the marks parallel, LongestLine right and
// TextModified set, count the revision and tell the observers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/precondition.h"

namespace vrk {

struct TextStore;

// What a change of the text is, for the modified flag and the observers.
enum class LineChange {
    Edit,            // a command changed the text: TextModified is set
    EditRun,         // the undo slot's run of edits changed the slot's own line: TextModified is set
    Autocorrection,  // the keyword forms written while a line is marked: TextModified stays
    Load,            // a text read in, or put back as it was: TextModified stays
};

// Told of every change of the lines, with the kind of change. A change an
// observer is told of before it happens may still be stopped by a failure
// (out of memory); the store then holds its old lines.
class TextObserver {
public:
    // Line n (1..LineCount) gets other text; the store still holds the old
    // text and marks. Not told when the new text equals the old.
    virtual void LineChanging(const TextStore& t, int n, LineChange how) = 0;
    // Lines first..first + count - 1 go; the store still holds them, and
    // the lines after them move up by count.
    virtual void LinesDeleting(const TextStore& t, int first, int count, LineChange how) = 0;
    // count lines came in as lines at..at + count - 1; the lines that
    // stood there moved down by count.
    virtual void LinesInserted(const TextStore& t, int at, int count, LineChange how) = 0;

protected:
    ~TextObserver() = default;
};

struct TextStore {
    // How many lines the store can hold: setting MaxZeilen, read at start-up.
    static constexpr int DefaultMaxLines = 1000000;
    static constexpr int LeastMaxLines = 16300;
    static constexpr int MostMaxLines = 4000000;
    static constexpr int MinLineWidth = 20;
    static constexpr int MaxLineWidth = 32000;

    TextStore();
    TextStore(const TextStore&) = delete;
    TextStore& operator=(const TextStore&) = delete;

    // Line n (0..MaxLines): line 0 is never text; every line above
    // LineCount is "".
    const std::string& TextLines(int n) const {
        return VRK_EXPECTS(n >= 0 && n <= maxLines_) && n >= 1 && n <= lineCount_ ? lines_[At(n)] : none_;
    }
    // Its marks: one mark digit per character of the line ("0" for a line
    // not marked yet). Valid until the store changes.
    std::string_view LineMarks(int n) const {
        if (!VRK_EXPECTS(n >= 0 && n <= maxLines_) || n < 1 || n > lineCount_) return {};
        const std::size_t i = At(n);
        if (i < marks_.size() && !marks_[i].empty()) return marks_[i];
        return std::string_view(zeros_).substr(0, lines_[i].size());
    }
    // Whether line n (1..LineCount) has marks other than "0".
    bool HasMarks(int n) const {
        return n >= 1 && n <= lineCount_ && At(n) < marks_.size() && !marks_[At(n)].empty();
    }
    int MaxLines() const { return maxLines_; }
    int LineCount() const { return lineCount_; }      // never below 1
    int LongestLine() const { return longest_; }      // the length of the longest line
    // Counts every change of the text (not of the marks).
    std::uint64_t revision() const { return revision_; }
    // The observer is told of every change from now on; it outlives the store.
    void AddObserver(TextObserver& o) { observers_.push_back(&o); }

    int LineWidth = MaxLineWidth;        // MinLineWidth..MaxLineWidth; setting ZeilenBreite
    int TabSize = 8;                     // tab stop distance 1..16; setting TabSize
    std::string WordChars;               // characters that form words

    // Cursor and view; CursorLine = TopLine + CursorRow - 1 and
    // CursorCol = FirstCol + CursorScreenCol - 1 (SyncCursor).
    int CursorLine = 1;
    int CursorCol = 1;
    int TopLine = 1;
    int FirstCol = 1;
    int CursorRow = 1;
    int CursorScreenCol = 1;
    int VisibleLines = 1;
    int VisibleCols = 1;
    bool InsertMode = true;

    // The marked block; all four -1 when there is none.
    int BlockStartLine = -1;
    int BlockEndLine = -1;
    int BlockStartCol = -1;
    int BlockEndCol = -1;
    bool BlockActive = false;

    bool TextModified = false;
    int EditCount = 0;                 // character messages since load/save/new
    std::string CurrentFileName;       // "" for a text without a file
    std::string DatabaseModeFile;      // command file while in database mode

    // The private slots of SaveView/RestoreView and SaveBlock/RestoreBlock.
    struct {
        int CursorScreenCol = 1, CursorRow = 1, FirstCol = 1, TopLine = 1;
    } savedView;
    struct {
        int StartLine = -1, EndLine = -1, StartCol = -1, EndCol = -1;
    } savedBlock;

private:
    friend struct StoreWork;  // the operations of text/text_store.cpp

    // Where line n (1..LineCount) lies in lines_ and marks_: before the
    // gap as it is, after it the gap's places further on.
    std::size_t At(int n) const {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        return i < gap_ ? i : i + gapSize_;
    }

    // Lines 1..LineCount with a gap of free places ("", holding no memory)
    // after line gap_, where the last lines came or went: lines come and
    // go there without moving the rest, and the gap moves only across the
    // lines between the last place and the next. Their marks, where any
    // line has marks: as many elements with the same gap, "" for a line
    // whose marks are all "0"; no element at all while no line has marks.
    std::vector<std::string> lines_;
    std::vector<std::string> marks_;
    std::size_t gap_ = 1;
    std::size_t gapSize_ = 0;
    // At least as many "0"s as the longest line ever held: the marks of
    // lines without marks of their own.
    std::string zeros_;
    int maxLines_ = DefaultMaxLines;
    int lineCount_ = 1;
    int longest_ = 0;
    // How many of lines 1..LineCount have each length, so that LongestLine
    // follows every change without a walk over the text.
    std::vector<int> lengths_;
    std::uint64_t revision_ = 0;
    std::vector<TextObserver*> observers_;
    static inline const std::string none_;
};

}  // namespace vrk
