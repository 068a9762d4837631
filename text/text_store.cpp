#include "text/text_store.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "app/app.h"
#include "app/message_dialog.h"
#include "app/title.h"
#include "platform/charset.h"
#include "text/block.h"
#include "text/caret.h"
#include "text/editor_view.h"
#include "text/precondition.h"
#include "text/undo.h"

namespace vrk {

namespace {

// The letters that form words, and the seven umlauts once more in their
// DOS form so that words in text converted to the DOS character set are
// still words.
std::string DefaultWordChars() {
    const std::string umlauts = "\xC4\xD6\xDC\xE4\xF6\xFC\xDF";
    return "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz1234567890_-'\xB4`" + umlauts +
           AnsiToOem(umlauts);
}

}  // namespace

TextStore::TextStore() : WordChars(DefaultWordChars()), lines_(1), lengths_(1, 1) {}

// The operations' access to the store's own fields.
struct StoreWork {
    static bool SetsModified(LineChange how) { return how == LineChange::Edit || how == LineChange::EditRun; }

    // Room in the length counts (and in the "0"s of unmarked lines) for a
    // line of len characters, before anything changes (it may need memory).
    static void RoomForLength(TextStore& t, std::size_t len) {
        if (t.lengths_.size() <= len) t.lengths_.resize(len + 1, 0);
        if (t.zeros_.size() < len) t.zeros_.resize(std::max(len, 2 * t.zeros_.size()), '0');
    }
    static void CountIn(TextStore& t, std::size_t len) noexcept {
        ++t.lengths_[len];
        if (static_cast<int>(len) > t.longest_) t.longest_ = static_cast<int>(len);
    }
    static void CountOut(TextStore& t, std::size_t len) noexcept {
        if (--t.lengths_[len] == 0 && static_cast<int>(len) == t.longest_)
            while (t.longest_ > 0 && t.lengths_[static_cast<std::size_t>(t.longest_)] == 0) --t.longest_;
    }

    // Marks that are all "0" take no memory: they are kept as "".
    // Eight digits at a time: every line of a text loaded without
    // highlighting comes here with its "0"s.
    static bool AllZero(const std::string& marks) {
        constexpr std::uint64_t zeros = 0x3030303030303030ull;
        const char* const p = marks.data();
        std::size_t i = 0;
        for (std::uint64_t word; i + 8 <= marks.size(); i += 8) {
            std::memcpy(&word, p + i, 8);
            if (word != zeros) return false;
        }
        for (; i < marks.size(); ++i)
            if (p[i] != '0') return false;
        return true;
    }

    // A place that joins the gap gives back what its line held.
    static void Free(std::string& place) noexcept { std::string().swap(place); }
    static void FreePlace(TextStore& t, std::size_t i) noexcept {
        Free(t.lines_[i]);
        if (!t.marks_.empty()) Free(t.marks_[i]);
    }

    // The gap of `size` places after element `from` moves to lie after
    // element `to`: the elements between move across it. One loop each
    // way on its own, so that it stays as tight as a plain move of the
    // elements. A moved element leaves its place empty, as the gap's
    // place it took was.
    [[gnu::noinline]] static void MoveGap(std::vector<std::string>& v, std::size_t from, std::size_t to,
                                          std::size_t size) noexcept {
        std::string* const p = v.data();
        if (to < from) {
            for (std::size_t i = from; i-- > to;) p[i + size] = std::move(p[i]);
        } else {
            for (std::size_t i = from; i < to; ++i) p[i] = std::move(p[i + size]);
        }
    }

    // The gap moves to lie after line `to` (0..LineCount), in the lines
    // and in their marks.
    static void MoveGap(TextStore& t, std::size_t to) noexcept {
        if (to != t.gap_ && t.gapSize_ > 0) {
            MoveGap(t.lines_, t.gap_, to, t.gapSize_);
            if (!t.marks_.empty()) MoveGap(t.marks_, t.gap_, to, t.gapSize_);
        }
        t.gap_ = to;
    }

    // An array of `want` places where v has no room for them (larger by
    // half again at least), else none.
    static std::vector<std::string> LargerArray(const std::vector<std::string>& v, std::size_t want) {
        std::vector<std::string> larger;
        if (want > v.capacity()) {
            larger.reserve(std::max(want, v.capacity() + v.capacity() / 2));
            larger.resize(want);
        }
        return larger;
    }

    // v (the lines, or their marks: none yet when they are made now) gets
    // `want` places, the new ones in the gap: in its own room, or in
    // `larger`, which then holds v's old array.
    static void Widen(const TextStore& t, std::vector<std::string>& v, std::vector<std::string>& larger,
                      std::size_t want) noexcept {
        const std::size_t places = v.size();
        if (places == want) return;
        const std::size_t more = want - places;
        const std::size_t after = t.gap_ + t.gapSize_;  // the first place after the gap
        if (larger.empty()) {
            v.resize(want);
            std::string* const p = v.data();
            if (places > 0)
                for (std::size_t i = places; i-- > after;) p[i + more] = std::move(p[i]);
            return;
        }
        if (places > 0) {
            std::string* const from = v.data();
            std::string* const to = larger.data();
            for (std::size_t i = 0; i < t.gap_; ++i) to[i] = std::move(from[i]);
            for (std::size_t i = after; i < places; ++i) to[i + more] = std::move(from[i]);
        }
        v.swap(larger);
    }

    // Room for `size` lines, and for their marks too when withMarks or
    // when any line has marks: a gap that takes the lines that come. The
    // gap grows by an eighth of the places at least, in the array's own
    // room where it has it; else the lines move to an array larger by half
    // again, so that a text growing line by line moves its lines seldom.
    // All the memory is taken before anything moves.
    static void RoomForLines(TextStore& t, std::size_t size, bool withMarks) {
        const std::size_t places = t.lines_.size();
        const bool marks = withMarks || !t.marks_.empty();
        if (size <= places && (!marks || t.marks_.size() == places)) return;
        std::size_t want = places;
        if (size > places) {
            want = std::max(size, places + places / 8 + 16);
            if (size <= t.lines_.capacity()) want = std::min(want, t.lines_.capacity());
        }
        std::vector<std::string> lines = LargerArray(t.lines_, want);
        std::vector<std::string> marksArray = marks ? LargerArray(t.marks_, want) : std::vector<std::string>();

        // Nothing below needs memory.
        Widen(t, t.lines_, lines, want);
        if (marks) Widen(t, t.marks_, marksArray, want);
        t.gapSize_ += want - places;
    }

    static void Set(TextStore& t, int n, std::string& text, LineChange how) {
        if (!VRK_EXPECTS(n >= 1 && n <= t.lineCount_)) return;
        const std::size_t i = t.At(n);
        std::string& line = t.lines_[i];
        if (line == text) return;
        RoomForLength(t, text.size());
        std::string* marks = i < t.marks_.size() && !t.marks_[i].empty() ? &t.marks_[i] : nullptr;
        if (marks) marks->reserve(text.size());
        for (TextObserver* o : t.observers_) o->LineChanging(t, n, how);
        if (marks) marks->resize(text.size(), '0');
        CountOut(t, line.size());
        CountIn(t, text.size());
        line.swap(text);
        ++t.revision_;
        if (SetsModified(how)) t.TextModified = true;
    }

    static void SetMarks(TextStore& t, int n, std::string& marks) {
        if (!VRK_EXPECTS(n >= 1 && n <= t.lineCount_)) return;
        const std::size_t i = t.At(n);
        const std::size_t len = t.lines_[i].size();
        if (!marks.empty() && !VRK_EXPECTS(marks.size() == len)) marks.resize(len, '0');
        if (AllZero(marks)) {
            if (i < t.marks_.size()) std::string().swap(t.marks_[i]);
            return;
        }
        if (t.marks_.empty()) t.marks_.resize(t.lines_.size());
        t.marks_[i].swap(marks);
    }

    // A text left without lines is one empty line again; a text without
    // marks gives their memory back.
    static void Settle(TextStore& t, LineChange how) {
        if (!t.marks_.empty() && (t.lineCount_ == 0 || (t.lineCount_ == 1 && t.marks_[t.At(1)].empty())))
            std::vector<std::string>().swap(t.marks_);
        if (t.lineCount_ > 0) return;
        // Every place is the gap's; the first takes the line.
        if (t.lines_.empty()) t.lines_.resize(1);
        t.lines_[0].clear();
        t.lineCount_ = 1;
        t.gap_ = 1;
        t.gapSize_ = t.lines_.size() - 1;
        CountIn(t, 0);
        for (TextObserver* o : t.observers_) o->LinesInserted(t, 1, 1, how);
    }

    // Lines first..first + count - 1 give way to the k given lines (and
    // their marks, or none when marks is null).
    static bool Splice(TextStore& t, int first, int count, std::string* lines, std::string* marks, int k,
                       LineChange how) {
        const int n = t.lineCount_;
        if (!VRK_EXPECTS(first >= 1 && count >= 0 && k >= 0 && first + count <= n + 1)) return false;
        if (!VRK_EXPECTS(n - count + k <= t.maxLines_)) return false;
        std::size_t widest = 0;
        bool marked = false;
        for (int i = 0; i < k; ++i) {
            widest = std::max(widest, lines[i].size());
            if (!marks || marks[i].empty()) continue;
            if (!VRK_EXPECTS(marks[i].size() == lines[i].size())) marks[i].resize(lines[i].size(), '0');
            if (AllZero(marks[i]))
                std::string().swap(marks[i]);
            else
                marked = true;
        }
        RoomForLength(t, widest);
        const bool withMarks = marked || !t.marks_.empty();
        RoomForLines(t, static_cast<std::size_t>(n - count + k), withMarks);
        if (count > 0)
            for (TextObserver* o : t.observers_) o->LinesDeleting(t, first, count, how);

        // Nothing below needs memory.
        for (int i = first; i < first + count; ++i) CountOut(t, t.lines_[t.At(i)].size());
        for (int i = 0; i < k; ++i) CountIn(t, lines[i].size());
        // The gap moves to the lines that go, no further than it must, and
        // takes them in; the lines that come fill it from its beginning.
        const std::size_t from = static_cast<std::size_t>(first - 1);
        const std::size_t to = from + static_cast<std::size_t>(count);
        MoveGap(t, std::clamp(t.gap_, from, to));
        for (std::size_t i = from; i < t.gap_; ++i) FreePlace(t, i);
        for (std::size_t i = t.gap_ + t.gapSize_; i < to + t.gapSize_; ++i) FreePlace(t, i);
        t.gap_ = from;
        t.gapSize_ += static_cast<std::size_t>(count);
        for (int i = 0; i < k; ++i) {
            const std::size_t at = from + static_cast<std::size_t>(i);
            t.lines_[at] = std::move(lines[i]);
            if (withMarks) {
                if (marks)
                    t.marks_[at] = std::move(marks[i]);
                else
                    Free(t.marks_[at]);
            }
        }
        t.gap_ += static_cast<std::size_t>(k);
        t.gapSize_ -= static_cast<std::size_t>(k);
        t.lineCount_ = n - count + k;
        ++t.revision_;
        if (SetsModified(how)) t.TextModified = true;
        if (k > 0)
            for (TextObserver* o : t.observers_) o->LinesInserted(t, first, k, how);
        Settle(t, how);
        return true;
    }

    // Every line gives way to `lines`, whose array becomes the store's;
    // told as the splice of all lines tells it.
    static bool Load(TextStore& t, std::vector<std::string>& lines) {
        const int n = t.lineCount_;
        if (!VRK_EXPECTS(lines.size() <= static_cast<std::size_t>(t.maxLines_))) return false;
        const int k = static_cast<int>(lines.size());
        std::size_t widest = 0;
        for (const std::string& l : lines) widest = std::max(widest, l.size());
        RoomForLength(t, widest);
        // Room for the empty line that no lines at all leave.
        lines.reserve(1);
        for (TextObserver* o : t.observers_) o->LinesDeleting(t, 1, n, LineChange::Load);

        // Nothing below needs memory.
        std::fill(t.lengths_.begin(), t.lengths_.end(), 0);
        t.longest_ = 0;
        for (const std::string& l : lines) CountIn(t, l.size());
        t.lines_.swap(lines);
        std::vector<std::string>().swap(t.marks_);
        t.lineCount_ = k;
        // The gap lies after the last line, empty until lines come.
        t.gap_ = static_cast<std::size_t>(k);
        t.gapSize_ = 0;
        ++t.revision_;
        if (k > 0)
            for (TextObserver* o : t.observers_) o->LinesInserted(t, 1, k, LineChange::Load);
        Settle(t, LineChange::Load);
        return true;
    }

    static void DeleteWhere(TextStore& t, int first, const std::vector<char>& gone, LineChange how) {
        const int count = static_cast<int>(gone.size());
        const int last = first + count - 1;
        const int n = t.lineCount_;
        if (count == 0 || !VRK_EXPECTS(first >= 1 && last <= n)) return;
        // Told from the last run up, so that each run's numbers still hold
        // when it is told.
        bool any = false;
        for (int i = count - 1; i >= 0;) {
            if (!gone[static_cast<std::size_t>(i)]) {
                --i;
                continue;
            }
            const int end = i;
            while (i >= 0 && gone[static_cast<std::size_t>(i)]) --i;
            for (TextObserver* o : t.observers_) o->LinesDeleting(t, first + i + 1, end - i, how);
            any = true;
        }
        if (!any) return;
        // The gap moves to follow the last of the lines; the lines kept
        // close up before it, and the places they leave join it.
        const bool withMarks = !t.marks_.empty();
        const std::size_t begin = static_cast<std::size_t>(first - 1);
        const std::size_t end = static_cast<std::size_t>(last);
        MoveGap(t, end);
        std::size_t kept = begin;
        for (std::size_t i = begin; i < end; ++i) {
            if (gone[i - begin]) {
                CountOut(t, t.lines_[i].size());
                continue;
            }
            if (kept != i) {
                t.lines_[kept] = std::move(t.lines_[i]);
                if (withMarks) t.marks_[kept] = std::move(t.marks_[i]);
            }
            ++kept;
        }
        for (std::size_t i = kept; i < end; ++i) FreePlace(t, i);
        t.gap_ = kept;
        t.gapSize_ += end - kept;
        t.lineCount_ = n - static_cast<int>(end - kept);
        ++t.revision_;
        if (SetsModified(how)) t.TextModified = true;
        Settle(t, how);
    }

    // A text emptied whole gives back the room its lines took.
    static void GiveBackRoom(TextStore& t) {
        MoveGap(t, static_cast<std::size_t>(t.lineCount_));
        t.lines_.resize(static_cast<std::size_t>(t.lineCount_));
        if (!t.marks_.empty()) t.marks_.resize(static_cast<std::size_t>(t.lineCount_));
        t.gapSize_ = 0;
        t.lines_.shrink_to_fit();
        if (t.marks_.empty()) t.marks_.shrink_to_fit();
    }

    static bool SetMaxLines(TextStore& t, int lines) {
        lines = std::clamp(lines, TextStore::LeastMaxLines, TextStore::MostMaxLines);
        if (t.lineCount_ > lines) return false;
        t.maxLines_ = lines;
        return true;
    }
};

void SyncCursor(TextStore& t) {
    t.CursorCol = t.FirstCol + t.CursorScreenCol - 1;
    t.CursorLine = t.TopLine + t.CursorRow - 1;
}

bool HasRoomForLine(const TextStore& t) { return t.LineCount() + 1 <= t.MaxLines(); }

bool SetMaxLines(TextStore& t, int lines) { return StoreWork::SetMaxLines(t, lines); }

void SetLine(TextStore& t, int n, std::string text, LineChange how) { StoreWork::Set(t, n, text, how); }

void SetMarks(TextStore& t, int n, std::string marks) { StoreWork::SetMarks(t, n, marks); }

std::string KeptMarks(const TextStore& t, int n) { return t.HasMarks(n) ? std::string(t.LineMarks(n)) : std::string(); }

bool ReplaceLines(TextStore& t, int first, int count, std::vector<std::string> lines,
                  std::vector<std::string> marks, LineChange how) {
    const int k = static_cast<int>(lines.size());
    if (!marks.empty() && !VRK_EXPECTS(marks.size() == lines.size())) marks.clear();
    return StoreWork::Splice(t, first, count, lines.data(), marks.empty() ? nullptr : marks.data(), k, how);
}

bool LoadLines(TextStore& t, std::vector<std::string> lines) {
    if (!StoreWork::Load(t, lines)) return false;
    // The lines of the text before go here, once the store no longer
    // holds them.
    std::vector<std::string>().swap(lines);
    return true;
}

bool InsertLines(TextStore& t, int at, std::vector<std::string> lines, LineChange how) {
    return ReplaceLines(t, at, 0, std::move(lines), {}, how);
}

void DeleteLines(TextStore& t, int first, int count, LineChange how) {
    StoreWork::Splice(t, first, count, nullptr, nullptr, 0, how);
}

void DeleteLinesWhere(TextStore& t, int first, const std::vector<char>& gone, LineChange how) {
    StoreWork::DeleteWhere(t, first, gone, how);
}

bool InsertEmptyLineQuiet(TextStore& t, int n) {
    // Callers ask HasRoomForLine first; a full store is left alone rather
    // than dropping its last line.
    std::string line, marks;
    return StoreWork::Splice(t, n, 0, &line, &marks, 1, LineChange::Edit);
}

void DeleteLineQuiet(TextStore& t, int n) {
    if (t.LineCount() <= 1)
        SetLine(t, 1, "");
    else
        DeleteLines(t, n, 1);
}

void ClearLines(TextStore& t) {
    DeleteLines(t, 1, t.LineCount(), LineChange::Load);
    StoreWork::GiveBackRoom(t);
}

std::vector<std::string> AllLines(const TextStore& t) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(t.LineCount()));
    for (int i = 1; i <= t.LineCount(); ++i) lines.push_back(t.TextLines(i));
    return lines;
}

void SaveView(TextStore& t) {
    t.savedView.CursorScreenCol = t.CursorScreenCol;
    t.savedView.CursorRow = t.CursorRow;
    t.savedView.FirstCol = t.FirstCol;
    t.savedView.TopLine = t.TopLine;
}

void RestoreView(TextStore& t) {
    t.CursorScreenCol = t.savedView.CursorScreenCol;
    t.CursorRow = t.savedView.CursorRow;
    t.FirstCol = t.savedView.FirstCol;
    t.TopLine = t.savedView.TopLine;
    SyncCursor(t);
}

void SaveBlock(TextStore& t) {
    t.savedBlock.StartLine = t.BlockStartLine;
    t.savedBlock.EndLine = t.BlockEndLine;
    t.savedBlock.StartCol = t.BlockStartCol;
    t.savedBlock.EndCol = t.BlockEndCol;
}

void RestoreBlock(TextStore& t) {
    t.BlockStartLine = t.savedBlock.StartLine;
    t.BlockEndLine = t.savedBlock.EndLine;
    t.BlockStartCol = t.savedBlock.StartCol;
    t.BlockEndCol = t.savedBlock.EndCol;
    // A slot that held no block restores no block.
    t.BlockActive = !NoBlock(t);
}

int ClampLineWidth(int width) {
    return std::clamp(width, TextStore::MinLineWidth, TextStore::MaxLineWidth);
}

void InsertEmptyLine(App& app, int n) {
    InsertEmptyLineQuiet(app.text, n);
    UpdateCaret(app);
    SetScrollRanges(app);
}

void DeleteLine(App& app, int n) {
    DeleteLineQuiet(app.text, n);
    UpdateCaret(app);
    SetScrollRanges(app);
}

void RecomputeLongestLine(App& app) { SetScrollRanges(app); }

void ReportNoRoom(App& app, NoRoomVariant variant) {
    std::string text;
    if (variant == NoRoomVariant::WrapInside)
        text = app.Tr("Der Speicherplatz ist ersch\xF6pft!|Es k\xF6nnen keine weiteren Zeilen "
                      "hinzugef\xFCgt werden!",
                      "Space is out of memory.|New lines cannot be added!");
    else
        text = app.Tr("Der Speicherplatz ist ersch\xF6pft!|Sie k\xF6nnen keine weiteren Zeilen "
                      "hinzuf\xFCgen!",
                      "Space is out of memory.|You cannot add more lines!");
    ShowMessage(app, MessageKind::Warning, "Fehler", text, "&Hilfe|Fehler: Speicherplatz ersch\xF6pft", "&OK");
}

void ReportOutOfMemory(App& app, const std::string& german, const std::string& english) {
    app.host.SetPointer(PointerShape::Arrow);
    ShowMessage(app, MessageKind::Warning, "Fehler",
                app.Tr("Der Arbeitsspeicher ist ersch\xF6pft!|" + german, "Out of memory.|" + english),
                "&Hilfe|Fehler: Speicherplatz ersch\xF6pft", "&OK");
}

void ResetText(App& app, bool forgetName) {
    TextStore& t = app.text;
    app.host.SetPointer(PointerShape::Hourglass);
    t.TextModified = false;
    t.EditCount = 0;
    app.mainWindow.AutosaveMinutes = 0;
    if (forgetName) t.CurrentFileName.clear();
    RefreshTitle(app);
    ClearLines(t);
    ForgetUndo(app);  // nothing of the text before comes back
    t.TopLine = 1;
    t.CursorRow = 1;
    t.FirstCol = 1;
    t.CursorScreenCol = 1;
    SyncCursor(t);
    t.InsertMode = true;
    ClearBlockQuiet(t);
    app.host.SetPointer(PointerShape::Arrow);
    // The caret takes its insert shape again.
    if (app.view.CaretExists) {
        DestroyCaret(app);
        CreateCaret(app);
    } else {
        UpdateCaret(app);
    }
    SetScrollRanges(app);
}

}  // namespace vrk
