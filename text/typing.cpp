#include "text/typing.h"

#include <algorithm>

#include "app/app.h"
#include "text/caret.h"
#include "text/cursor_moves.h"
#include "text/editor_view.h"
#include "text/string_helpers.h"
#include "text/text_store.h"

namespace vrk {

namespace {

constexpr int CodeDelete = 1;
constexpr int CodeBackspace = 8;
constexpr int CodeTab = 9;
constexpr int CodeEnter = 13;
constexpr int CodeEscape = 27;

std::string& Line(TextStore& t, int n) { return t.TextLines[n]; }

// The changed line counts as plain text until it is marked for syntax
// colours again.
void Remark(TextStore& t, int n) {
    t.LineMarks[n].assign(t.TextLines[n].size(), '0');
    t.LongestLine = std::max(t.LongestLine, Len(t.TextLines[n]));
}

void Delete(App& app) {
    TextStore& t = app.text;
    std::string& line = Line(t, t.CursorLine);
    if (line.empty()) {
        if (t.CursorLine < t.LineCount) {
            DeleteLine(app, t.CursorLine);
            Remark(t, t.CursorLine);
            RepaintAllErase(app);
        }
    } else if (Len(line) < t.CursorCol) {
        if (t.CursorLine >= t.LineCount) return;
        const std::string next = TrimBlanks(Line(t, t.CursorLine + 1));
        if (Len(line) + Len(next) + 1 > t.LineWidth) {
            app.host.Beep();
            return;
        }
        const std::string joined = line.back() == ' ' ? line + next : line + " " + next;
        DeleteLineQuiet(t, t.CursorLine + 1);
        Line(t, t.CursorLine) = joined;
        Remark(t, t.CursorLine);
        SetScrollRanges(app);
        RepaintAllErase(app);
    } else {
        line.erase(static_cast<size_t>(t.CursorCol - 1), 1);
        Remark(t, t.CursorLine);
        RepaintRow(app, t.CursorRow);
    }
}

void Backspace(App& app) {
    TextStore& t = app.text;
    if (t.CursorCol == 1) {
        app.host.Beep();
        return;
    }
    std::string& line = Line(t, t.CursorLine);
    if (t.CursorCol - 1 <= Len(line)) line.erase(static_cast<size_t>(t.CursorCol - 2), 1);
    CursorLeft(app);
    Remark(t, t.CursorLine);
    RepaintRow(app, t.CursorRow);
}

void Enter(App& app) {
    TextStore& t = app.text;
    if (app.keys.ShiftDown || !t.InsertMode) {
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
        ReportNoRoom(app, 1);
        return;
    }
    const int n = t.CursorLine;
    InsertEmptyLine(app, n + 1);
    std::string& line = Line(t, n);
    const size_t cut = std::min(line.size(), static_cast<size_t>(t.CursorCol - 1));
    Line(t, n + 1) = line.substr(cut);
    line.resize(cut);
    Remark(t, n);
    Remark(t, n + 1);
    t.FirstCol = 1;
    t.CursorScreenCol = 1;
    SyncCursor(t);
    CursorDown(app);
    SetScrollRanges(app);
    RepaintAll(app);
}

// Inserts the text before the cursor when the line stays within the line
// width; a cursor after the end of the line first pads it with blanks.
bool InsertAtCursor(App& app, const std::string& text) {
    TextStore& t = app.text;
    std::string& line = Line(t, t.CursorLine);
    const int before = std::max(Len(line), t.CursorCol - 1);
    if (before + Len(text) > t.LineWidth) {
        app.host.Beep();
        return false;
    }
    if (Len(line) < t.CursorCol - 1) line.resize(static_cast<size_t>(t.CursorCol - 1), ' ');
    line.insert(static_cast<size_t>(t.CursorCol - 1), text);
    for (size_t i = 0; i < text.size(); ++i) StepRight(app);
    Remark(t, t.CursorLine);
    RepaintRow(app, t.CursorRow);
    return true;
}

void Tab(App& app) {
    TextStore& t = app.text;
    const int size = std::max(1, t.TabSize);
    const int target = (t.CursorCol / size + 1) * size;
    if (!t.InsertMode) {
        while (t.CursorCol < target) StepRight(app);
        while (t.CursorCol > Len(Line(t, t.CursorLine)) && t.CursorCol > 1) CursorLeft(app);
        return;
    }
    InsertAtCursor(app, std::string(static_cast<size_t>(target - t.CursorCol), ' '));
}

void Printable(App& app, int code) {
    TextStore& t = app.text;
    std::string& line = Line(t, t.CursorLine);
    const char c = static_cast<char>(code);
    if (!t.InsertMode) {
        if (Len(line) < t.CursorCol) {
            t.InsertMode = true;
            DestroyCaret(app);
            CreateCaret(app);
            InsertAtCursor(app, std::string(1, c));
            return;
        }
        line[static_cast<size_t>(t.CursorCol - 1)] = c;
        StepRight(app);
        Remark(t, t.CursorLine);
        RepaintRow(app, t.CursorRow);
        return;
    }
    InsertAtCursor(app, std::string(1, c));
}

}  // namespace

void HandleChar(App& app, int code) {
    TextStore& t = app.text;
    SyncCursor(t);
    if (code == 127) code = CodeDelete;
    switch (code) {
    case CodeDelete: Delete(app); break;
    case CodeBackspace: Backspace(app); break;
    case CodeTab: Tab(app); break;
    case CodeEnter: Enter(app); break;
    case CodeEscape: app.mainWindow.CompletionListShown = false; break;
    default:
        if (code >= 32 && code <= 255) Printable(app, code);
        break;
    }
    t.TextModified = true;
    app.keys.KeyHandled = true;
}

}  // namespace vrk
