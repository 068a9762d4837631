/*
 * Carries out edits on the cursor line and keeps removed text in two separate buffers in app.keys,
 * so cutting part of a line leaves the last deleted line alone. Each command notes whether the
 * text was already edited before it changes anything, syncs the cursor, makes its change and
 * passes the note to TextChanged. A command that returns early changes no buffer and never gets
 * that far.
 */
#include "text/line_commands.h"

#include <algorithm>

#include "app/app.h"
#include "app/menu_state.h"
#include "syntax/line_marks.h"
#include "text/caret.h"
#include "text/cursor_moves.h"
#include "text/editor_view.h"
#include "text/string_helpers.h"
#include "text/text_store.h"
#include "text/undo.h"

namespace vrk {

namespace {

// The cursor's column as a cut position inside the line (a cursor past
// the line's end cuts at the end).
std::size_t CutPosition(const TextStore& t) {
    // CursorCol counts from 1, string positions from 0. In "abc" column 2 cuts at 1, while column
    // 10 gives min(3, 9) = 3, which keeps substr and insert within the string.
    return std::min(t.TextLines(t.CursorLine).size(), static_cast<std::size_t>(t.CursorCol - 1));
}

bool Edited(const TextStore& t) { return t.TextModified || t.EditCount != 0; }

// After a line command: the text counts as edited; the first edit refreshes
// the command states and the title.
void TextChanged(App& app, bool wasEdited) {
    // Setting this makes Edited true from now on, so wasEdited has to be taken before the edit.
    app.text.TextModified = true;
    if (!wasEdited) RefreshMenuState(app);
}

}  // namespace

void InsertLineCutBuffer(App& app) {
    TextStore& t = app.text;
    const bool wasEdited = Edited(t);
    SyncCursor(t);
    const std::string& cut = app.keys.LineCutBuffer;
    std::string line = t.TextLines(t.CursorLine);
    // A result of exactly LineWidth characters still fits.
    if (Len(line) + Len(cut) > t.LineWidth) {
        app.host.Beep();
        return;
    }
    if (cut.empty()) return;
    line.insert(CutPosition(t), cut);
    EditLine(app, t.CursorLine, std::move(line));
    MarkLine(app, t.CursorLine);
    RepaintRow(app, t.CursorRow);
    TextChanged(app, wasEdited);
}

void CutToLineStart(App& app) {
    TextStore& t = app.text;
    const bool wasEdited = Edited(t);
    SyncCursor(t);
    if (t.CursorCol <= 1) return;
    const std::string& line = t.TextLines(t.CursorLine);
    const std::size_t cut = CutPosition(t);
    // With "abcdef" and the cursor in column 4 the cut is 3: the buffer gets "abc" and the line
    // keeps "def".
    app.keys.LineCutBuffer = line.substr(0, cut);
    EditLine(app, t.CursorLine, line.substr(cut));
    MarkLine(app, t.CursorLine);
    t.CursorScreenCol = 1;
    // A view scrolled sideways shifts every row when it returns to column 1; otherwise only the
    // cursor's row looks different.
    if (t.FirstCol > 1) {
        t.FirstCol = 1;
        SyncCursor(t);
        RepaintAll(app);
    } else {
        SyncCursor(t);
        RepaintRow(app, t.CursorRow);
    }
    UpdateCaret(app);
    TextChanged(app, wasEdited);
}

void CutToLineEnd(App& app) {
    TextStore& t = app.text;
    const bool wasEdited = Edited(t);
    SyncCursor(t);
    const std::string& line = t.TextLines(t.CursorLine);
    // Past this test the cut lies before the line's end, so the buffer is never overwritten with
    // an empty string.
    if (t.CursorCol > Len(line)) return;
    const std::size_t cut = CutPosition(t);
    app.keys.LineCutBuffer = line.substr(cut);
    EditLine(app, t.CursorLine, line.substr(0, cut));
    MarkLine(app, t.CursorLine);
    RepaintAll(app);
    TextChanged(app, wasEdited);
}

void DeleteCursorLine(App& app) {
    TextStore& t = app.text;
    const bool wasEdited = Edited(t);
    SyncCursor(t);
    MarkLine(app, t.CursorLine);
    app.keys.DeletedLine = t.TextLines(t.CursorLine);
    t.CursorScreenCol = 1;
    t.FirstCol = 1;
    SyncCursor(t);
    if (t.CursorLine < t.LineCount()) {
        DeleteLine(app, t.CursorLine);
    } else {
        SetLine(t, t.CursorLine, "");
        UpdateCaret(app);
    }
    RepaintAll(app);
    TextChanged(app, wasEdited);
}

void InsertDeletedLine(App& app) {
    TextStore& t = app.text;
    const bool wasEdited = Edited(t);
    SyncCursor(t);
    MarkLine(app, t.CursorLine);
    if (!HasRoomForLine(t)) return;
    InsertLines(t, t.CursorLine, {app.keys.DeletedLine});
    // The same number now names the inserted line; the former cursor line has moved down by one.
    MarkLine(app, t.CursorLine);
    SetScrollRanges(app);
    RepaintAll(app);
    ClampColumn(app);
    TextChanged(app, wasEdited);
}

}  // namespace vrk
