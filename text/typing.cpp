#include "text/typing.h"

#include <algorithm>

#include "app/app.h"
#include "app/menu_state.h"
#include "clip/clipboard.h"
#include "files/command_lines.h"
#include "syntax/line_marks.h"
#include "text/block.h"
#include "text/ansi_case.h"
#include "text/caret.h"
#include "text/cursor_moves.h"
#include "text/editor_view.h"
#include "text/string_helpers.h"
#include "text/text_store.h"
#include "text/undo.h"

namespace vrk {

namespace {

constexpr int CodeDelete = 1;
constexpr int CodeBackspace = 8;
constexpr int CodeTab = 9;
constexpr int CodeEnter = 13;
constexpr int CodeEscape = 27;

const std::string& CursorText(const TextStore& t) { return t.TextLines(t.CursorLine); }

bool IsWordChar(const TextStore& t, char c) { return t.WordChars.find(c) != std::string::npos; }

bool EndsWithSpace(const std::string& s) { return !s.empty() && s.back() == ' '; }

bool IsBlank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// The number of spaces the line starts with.
int Indentation(const std::string& s) {
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? Len(s) : static_cast<int>(first);
}

void Mark(App& app, int n) {
    if (n >= 1 && n <= app.text.LineCount()) MarkLine(app, n);
}

void MarkWhileTyping(App& app, int n) {
    if (app.settings.ParseOnTheFly) Mark(app, n);
}

// After a wrap: the line that lost its tail, the cursor line and the line
// after it.
void MarkAroundCursor(App& app) {
    TextStore& t = app.text;
    for (int n = t.CursorLine - 1; n <= t.CursorLine + 1; ++n) MarkWhileTyping(app, n);
}

// Repaints the rows from the one showing line n down to the last row: a
// wrap or a split changes nothing above its line.
void RepaintFromLine(App& app, int n) {
    const TextStore& t = app.text;
    for (int row = std::max(1, n - t.TopLine + 1); row <= t.VisibleLines; ++row) RepaintRow(app, row);
}

// The cursor to text column col of its line, scrolling the view only as
// far as needed to show it (the End key's rule); a scroll repaints all.
void CursorToColumn(App& app, int col) {
    TextStore& t = app.text;
    const int oldFirst = t.FirstCol;
    t.FirstCol = 1;
    t.CursorScreenCol = col;
    if (t.CursorScreenCol > t.VisibleCols) {
        t.FirstCol = t.CursorScreenCol - t.VisibleCols;
        t.CursorScreenCol -= t.FirstCol - 1;
    }
    SyncCursor(t);
    if (t.FirstCol != oldFirst) RepaintAll(app);
    UpdateCaret(app);
}

// The plain Home and End keys: the cursor to column 1 / after the last
// character of its line.
void HomeKey(App& app) { CursorToColumn(app, 1); }

void EndKey(App& app) { CursorToColumn(app, LineLength(app.text, app.text.CursorLine) + 1); }

// Going to the block start and deleting the block, when one is marked.
void DeleteMarkedBlock(App& app) {
    if (!app.text.BlockActive) return;
    GoToBlockStart(app);
    DeleteBlock(app);
}

// The break position of a full line, looking left from position p: the
// last character (1-based) of the run before the line's last run of word
// or non-word characters; 1 when the whole line is one run.
int BreakPosition(const TextStore& t, const std::string& line, int p) {
    if (p < 1) return 1;
    const bool word = IsWordChar(t, line[static_cast<std::size_t>(p - 1)]);
    while (p > 1 && IsWordChar(t, line[static_cast<std::size_t>(p - 1)]) == word) --p;
    return p;
}

// Each next tab stop is the first multiple of TabSize after the cursor's
// column: TabSize steps right, then back to the multiple.
void MoveToNextTabStop(App& app) {
    TextStore& t = app.text;
    const int size = std::max(1, t.TabSize);
    for (int i = 0; i < size; ++i) StepRight(app);
    bool scrolled = false;
    while (t.CursorCol % size != 0) {
        if (t.CursorScreenCol > 1) {
            --t.CursorScreenCol;
        } else {
            --t.FirstCol;
            scrolled = true;
        }
        SyncCursor(t);
    }
    if (scrolled) RepaintAll(app);
    UpdateCaret(app);
}

void Enter(App& app, bool split);
void Printable(App& app, int code, bool insert);
bool MakeRoomInside(App& app);

void Delete(App& app) {
    TextStore& t = app.text;
    if (t.BlockActive) {
        DeleteMarkedBlock(app);
        return;
    }
    // With Shift, Delete cuts a block (the one marked went above).
    if (app.keys.ShiftDown) {
        if (BlockExists(t) && !app.flags.NoClipboard) CutBlock(app);
        return;
    }
    const std::string& line = CursorText(t);
    if (line.empty()) {
        if (t.CursorLine < t.LineCount()) DeleteLine(app, t.CursorLine);
        Mark(app, t.CursorLine);
        RepaintAll(app);
    } else if (Len(line) < t.CursorCol) {
        if (t.CursorLine < t.LineCount()) JoinNextLine(app, t.CursorLine);
    } else {
        std::string edited = line;
        edited.erase(static_cast<std::size_t>(t.CursorCol - 1), 1);
        EditLine(app, t.CursorLine, std::move(edited));
        MarkWhileTyping(app, t.CursorLine);
        RepaintRow(app, t.CursorRow);
    }
}

void Backspace(App& app) {
    TextStore& t = app.text;
    // With a block, the block goes and then the character before it.
    DeleteMarkedBlock(app);
    if (t.CursorCol == 1) {
        app.host.Beep();
        return;
    }
    std::string line = CursorText(t);
    if (t.CursorCol - 1 <= Len(line)) line.erase(static_cast<std::size_t>(t.CursorCol - 2), 1);
    EditLine(app, t.CursorLine, std::move(line));
    CursorLeft(app);
    MarkWhileTyping(app, t.CursorLine);
    RepaintRow(app, t.CursorRow);
}

// Tab on an empty line indents it: like the line above when that is
// indented, under a list item's text, or to the first tab stop.
void IndentEmptyLine(App& app) {
    TextStore& t = app.text;
    const std::string above = t.CursorLine > 1 ? t.TextLines(t.CursorLine - 1) : std::string();
    const int n = t.CursorLine;
    const int p = ListMarker(above);
    if (!above.empty() && above[0] == ' ') {
        const int k = Indentation(above);
        EditLine(app, n, std::string(static_cast<std::size_t>(k), ' '));
        CursorToColumn(app, k + 1);
    } else if (app.settings.ListeEinruecken && p > 0) {
        EditLine(app, n, std::string(static_cast<std::size_t>(p + 1), ' '));
        EndKey(app);
    } else {
        EditLine(app, n, std::string(static_cast<std::size_t>(std::max(1, t.TabSize) - 1), ' '));
        EndKey(app);
    }
    RepaintRow(app, t.CursorRow);
}

void Tab(App& app) {
    TextStore& t = app.text;
    DeleteMarkedBlock(app);
    const int size = std::max(1, t.TabSize);
    const std::string& line = CursorText(t);
    if (t.InsertMode && line.empty()) {
        IndentEmptyLine(app);
    } else if (t.InsertMode) {
        const int stop = (Len(line) + 2 + size - 1) / size * size;
        if (stop > t.LineWidth) {
            Enter(app, !app.keys.ShiftDown);
            return;
        }
        const auto cut = std::min(line.size(), static_cast<std::size_t>(t.CursorCol - 1));
        std::string left = line.substr(0, cut);
        const std::string right = line.substr(cut);
        MoveToNextTabStop(app);
        left.resize(static_cast<std::size_t>(t.CursorCol - 1), ' ');
        EditLine(app, t.CursorLine, left + right);
        RepaintRow(app, t.CursorRow);
    } else {
        // Overwrite mode moves only, and not past the last character.
        MoveToNextTabStop(app);
        while (t.CursorCol > LineLength(t, t.CursorLine) && t.CursorCol > 1) CursorLeft(app);
    }
    MarkWhileTyping(app, t.CursorLine);
    UpdateCaret(app);
}

// Enter: split the line at the cursor (with the indentation of the line
// above), or without split only go to column 1 of the next line.
void Enter(App& app, bool split) {
    TextStore& t = app.text;
    const Settings& s = app.settings;
    DeleteMarkedBlock(app);
    MarkWhileTyping(app, t.CursorLine);
    if (!split) {
        EndEditRun(app);
        CursorDown(app);
        t.CursorScreenCol = 1;
        SyncCursor(t);
        if (t.FirstCol > 1) {
            t.FirstCol = 1;
            SyncCursor(t);
            RepaintAll(app);
        } else {
            UpdateCaret(app);
        }
        return;
    }
    if (!HasRoomForLine(t)) {
        ReportNoRoom(app, NoRoomVariant::AddLines);
        return;
    }
    const int n = t.CursorLine;
    const std::string& line = t.TextLines(n);
    const auto cut = std::min(line.size(), static_cast<std::size_t>(t.CursorCol - 1));
    std::string tail = line.substr(cut);
    SetLine(t, n, line.substr(0, cut));
    InsertEmptyLine(app, n + 1);
    SetLine(t, n + 1, std::move(tail));
    t.FirstCol = 1;
    t.CursorScreenCol = 1;
    SyncCursor(t);
    CursorDown(app);
    if (s.Einruecken) {
        const std::string& above = t.TextLines(n);
        int k = 0;
        if (!above.empty() && above[0] == ' ') {
            if (!IsBlank(above)) k = Indentation(above);
        } else if (s.ListeEinruecken) {
            const int p = ListMarker(above);
            if (p > 0) k = p + 1;
        }
        if (k > 0) {
            SetLine(t, n + 1, std::string(static_cast<std::size_t>(k), ' ') + t.TextLines(n + 1));
            CursorToColumn(app, k + 1);
        }
    }
    Mark(app, n);
    Mark(app, n + 1);
    RepaintFromLine(app, n);
    // A command line ("#DIR", "#FILES", "#CMD") puts its output before the
    // cursor line.
    if (s.CommandMode) RunCommandLine(app, UpperCaseAnsi(TrimBlanks(t.TextLines(n))));
}

// Inserts c before the cursor (or after the end, padding a cursor that
// stands beyond it) and steps right; the line stays within LineWidth.
void InsertInLine(App& app, char c) {
    TextStore& t = app.text;
    std::string line = CursorText(t);
    const auto at = static_cast<std::size_t>(t.CursorCol - 1);
    if (line.size() < at) line.resize(at, ' ');
    line.insert(at, 1, c);
    EditLine(app, t.CursorLine, std::move(line));
    StepRight(app);
    MarkWhileTyping(app, t.CursorLine);
    RepaintRow(app, t.CursorRow);
}

void Printable(App& app, int code, bool insert) {
    TextStore& t = app.text;
    DeleteMarkedBlock(app);
    const char c = static_cast<char>(code);
    if (!insert) {
        if (LineLength(t, t.CursorLine) < t.CursorCol) {
            // Overwriting after the end switches to insert mode.
            t.InsertMode = true;
            const bool caret = app.view.CaretExists;
            DestroyCaret(app);
            if (caret) CreateCaret(app);
            Printable(app, code, true);
            return;
        }
        std::string line = CursorText(t);
        line[static_cast<std::size_t>(t.CursorCol - 1)] = c;
        EditLine(app, t.CursorLine, std::move(line));
        StepRight(app);
        MarkWhileTyping(app, t.CursorLine);
        RepaintRow(app, t.CursorRow);
        return;
    }
    // Each wrap inside the line makes room for c, or reports that there is
    // none; a line longer than the width (as loading may leave one) takes
    // more than one.
    bool wrapped = false;
    for (;;) {
        const int len = LineLength(t, t.CursorLine);
        if (len < t.CursorCol && t.CursorCol > t.LineWidth) {
            WrapAtEnd(app, code);
            wrapped = true;
            break;
        }
        if (len < t.CursorCol || len + 1 <= t.LineWidth) {
            InsertInLine(app, c);
            break;
        }
        if (!MakeRoomInside(app)) break;
        wrapped = true;
    }
    if (wrapped) MarkAroundCursor(app);
}

// The wrap inside a full line: its last word (or its last run of
// non-word characters) goes to the front of the next line when that has
// room, else onto a new line; the cursor goes where the typed character
// belongs. False when there was no room for another line (reported).
bool MakeRoomInside(App& app) {
    TextStore& t = app.text;
    const int n = t.CursorLine;
    int p = BreakPosition(t, t.TextLines(n), LineLength(t, n));
    if (p == 1) {
        // One run without a break: what stands beyond LineWidth - 1 (the
        // last character of a full line) goes to a new line.
        if (!HasRoomForLine(t)) {
            ReportNoRoom(app, NoRoomVariant::WrapInside);
            return false;
        }
        const auto keep = static_cast<std::size_t>(t.LineWidth - 1);
        InsertLines(t, n + 1, {t.TextLines(n).substr(keep)});
        SetLine(t, n, t.TextLines(n).substr(0, keep));
        SetScrollRanges(app);
        RepaintFromLine(app, n);
        if (t.CursorCol > t.LineWidth) {
            const int col = t.CursorCol - t.LineWidth + 1;
            CursorDown(app);
            CursorToColumn(app, col);
        }
        return true;
    }
    ++p;
    const std::string tail = t.TextLines(n).substr(static_cast<std::size_t>(p - 1));
    if (n < t.LineCount() && LineLength(t, n + 1) + Len(tail) < t.LineWidth) {
        SetLine(t, n + 1, tail + t.TextLines(n + 1));
    } else {
        if (!HasRoomForLine(t)) {
            ReportNoRoom(app, NoRoomVariant::WrapInside);
            return false;
        }
        InsertLines(t, n + 1, {tail});
        SetScrollRanges(app);
    }
    SetLine(t, n, t.TextLines(n).substr(0, static_cast<std::size_t>(p - 1)));
    RepaintFromLine(app, n);
    if (t.CursorCol > p) {
        // The cursor stood in the tail: to its place in the moved tail.
        const int col = t.CursorCol - p + 1;
        CursorDown(app);
        CursorToColumn(app, col);
    }
    return true;
}

}  // namespace

int ListMarker(const std::string& line) {
    auto counting = [&line](const char* pair) {
        const std::size_t at = line.find(pair);
        const int p = at == std::string::npos ? 0 : static_cast<int>(at) + 1;
        return p == 2 || p == 3 ? p : 0;
    };
    if (const int p = counting(". ")) return p;
    if (const int p = counting(") ")) return p;
    return counting(": ");
}

namespace {

// The wrap at the end of a full line; true when it typed c onto the next
// line.
bool WrapAtLineEnd(App& app, int code) {
    TextStore& t = app.text;
    const char c = static_cast<char>(code);
    const int n = t.CursorLine;
    int p = BreakPosition(t, t.TextLines(n), std::min(t.CursorCol - 1, LineLength(t, n)));
    if (p == 1) {
        // One run without a break: a new line at the cursor takes c.
        if (!HasRoomForLine(t)) {
            ReportNoRoom(app, NoRoomVariant::AddLines);
            return false;
        }
        Enter(app, true);
        Printable(app, code, true);
        return true;
    }
    ++p;
    const std::string& line = t.TextLines(n);
    const std::string head = line.substr(0, static_cast<std::size_t>(p - 1));
    const std::string tail = line.substr(static_cast<std::size_t>(p - 1));
    if ((c == ' ' || tail == " ") && n == t.LineCount()) {
        // The line ends between two words: a new last line takes c, and the
        // line break stands for a typed space (joining the lines gives it
        // back). No space after the cursor: there is no text to keep apart.
        if (!HasRoomForLine(t)) {
            ReportNoRoom(app, NoRoomVariant::AddLines);
            return false;
        }
        InsertEmptyLine(app, n + 1);
        Enter(app, false);
        if (c != ' ') Printable(app, code, true);
        return true;
    }
    if (c == ' ' || tail == " ") {
        // The tail stays; the next line starts with the space (or with c
        // and a space), the cursor before that space.
        Enter(app, false);
        if (c != ' ') Printable(app, code, true);
        Printable(app, ' ', true);
        CursorLeft(app);
        return true;
    }
    if (n < t.LineCount() && LineLength(t, n + 1) + Len(tail) + 1 < t.LineWidth) {
        // The tail and c go in front of the next line's text.
        SetLine(t, n, head);
        SetLine(t, n + 1, tail + c + t.TextLines(n + 1));
        RepaintRow(app, t.CursorRow);
        RepaintRow(app, t.CursorRow + 1);
        CursorDown(app);
        HomeKey(app);
        for (int i = 0; i <= Len(tail); ++i) CursorRight(app);
        Printable(app, ' ', true);
        CursorLeft(app);
        return true;
    }
    if (!HasRoomForLine(t)) {
        ReportNoRoom(app, NoRoomVariant::AddLines);
        return false;
    }
    SetLine(t, n, head);
    InsertLines(t, n + 1, {tail + c});
    SetScrollRanges(app);
    CursorDown(app);
    EndKey(app);
    RepaintFromLine(app, n);
    return false;
}

}  // namespace

void WrapAtEnd(App& app, int code) {
    // What the wrap typed onto the next line belongs to the wrap's step and
    // starts no run of edits there: the next character starts one.
    if (WrapAtLineEnd(app, code)) EndEditRun(app);
}

void WrapInside(App& app, int code) {
    if (MakeRoomInside(app)) Printable(app, code, true);
}

void JoinNextLine(App& app, int n) {
    TextStore& t = app.text;
    if (n < 1 || n >= t.LineCount()) return;
    bool pulledUp = false;
    for (;;) {
        const std::string& line = t.TextLines(n);
        const std::string& below = t.TextLines(n + 1);
        const std::string next = TrimBlanks(below);
        if (Len(line) + Len(next) + 1 <= t.LineWidth) {
            SetLine(t, n, line + (EndsWithSpace(line) ? next : " " + next));
            DeleteLineQuiet(t, n + 1);
            Mark(app, n);
            break;
        }
        // The whole words of the next line that fit, with the space after
        // the last of them.
        const int free = t.LineWidth - Len(line) - 1;
        std::string part = free > 0 ? below.substr(0, static_cast<std::size_t>(free)) : "";
        const std::size_t space = part.rfind(' ');
        part = space == std::string::npos ? "" : part.substr(0, space + 1);
        if (part.empty()) {
            // Only when nothing moved at all: a reflow that ends at a long
            // word has done its work.
            if (!pulledUp) app.host.Beep();
            break;
        }
        std::string rest = below.substr(part.size() - 1);
        if (rest.size() >= 2 && rest[0] == ' ' && rest[1] != ' ') rest = TrimBlanks(rest);
        SetLine(t, n, line + (EndsWithSpace(line) ? part : " " + part));
        SetLine(t, n + 1, std::move(rest));
        Mark(app, n);
        Mark(app, n + 1);
        pulledUp = true;
        // The rest of the paragraph: up to a blank line or the last line.
        ++n;
        if (n >= t.LineCount() || IsBlank(t.TextLines(n)) || IsBlank(t.TextLines(n + 1))) break;
    }
    SetScrollRanges(app);
    RepaintAll(app);
}

void TypeString(App& app, const std::string& s) {
    TextStore& t = app.text;
    DeleteMarkedBlock(app);
    SyncCursor(t);
    for (const char ch : s) {
        const int code = static_cast<unsigned char>(ch);
        if (code < 32) continue;
        Printable(app, code, true);
        Mark(app, t.CursorLine - 1);
        Mark(app, t.CursorLine);
        RepaintRow(app, t.CursorRow);
        if (t.CursorRow > 1) RepaintRow(app, t.CursorRow - 1);
    }
    t.TextModified = true;
    RefreshMenuState(app);
}

void TypeCharacter(App& app, int code, bool insert) {
    SyncCursor(app.text);
    Printable(app, code & 0xFF, insert);
}

void HandleChar(App& app, int code) {
    TextStore& t = app.text;
    SyncCursor(t);
    if (code == 127) code = CodeDelete;
    switch (code) {
    case CodeDelete: Delete(app); break;
    case CodeBackspace: Backspace(app); break;
    case CodeTab: Tab(app); break;
    case CodeEnter: Enter(app, !app.keys.ShiftDown && t.InsertMode); break;
    case CodeEscape: app.mainWindow.CompletionListShown = false; break;
    default:
        if (code >= 32 && code <= 255) Printable(app, code, t.InsertMode);
        break;
    }
    t.TextModified = true;
    app.keys.KeyHandled = true;
}

}  // namespace vrk
