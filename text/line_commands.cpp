/*
 * Edits the cursor line through two buffers in app.keys, one for parts of a line and one for a
 * whole line. SyncCursor comes first in every command, since CursorLine and CursorCol are derived
 * from the view fields. Edits inside a line call NoteLineChange before the text is touched;
 * deleting or inserting a whole line calls ForgetUndo instead. TextChanged comes last.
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
    // Turns the 1-based column into a 0-based offset: in "abc" column 3 cuts at 2 and column 9 at
    // 3.
    return std::min(t.TextLines[t.CursorLine].size(), static_cast<std::size_t>(t.CursorCol - 1));
}

void TextChanged(App& app) {
    TextStore& t = app.text;
    // Read before the flag is set, so the menus are refreshed only by the first change to unedited
    // text.
    const bool wasEdited = t.TextModified || t.EditCount != 0;
    t.TextModified = true;
    if (!wasEdited) RefreshMenuState(app);
}

}  // namespace

void InsertLineCutBuffer(App& app) {
    TextStore& t = app.text;
    SyncCursor(t);
    const std::string& cut = app.keys.LineCutBuffer;
    std::string& line = t.TextLines[t.CursorLine];
    if (Len(line) + Len(cut) > t.LineWidth) {
        app.host.Beep();
        return;
    }
    if (cut.empty()) return;
    NoteLineChange(app, t.CursorLine);
    line.insert(CutPosition(t), cut);
    t.LongestLine = std::max(t.LongestLine, Len(line));
    MarkLine(app, t.CursorLine);
    RepaintRow(app, t.CursorRow);
    TextChanged(app);
}

void CutToLineStart(App& app) {
    TextStore& t = app.text;
    SyncCursor(t);
    if (t.CursorCol <= 1) return;
    NoteLineChange(app, t.CursorLine);
    std::string& line = t.TextLines[t.CursorLine];
    const std::size_t cut = CutPosition(t);
    app.keys.LineCutBuffer = line.substr(0, cut);
    line.erase(0, cut);
    MarkLine(app, t.CursorLine);
    // CursorCol follows from FirstCol and CursorScreenCol, so SyncCursor waits until both are set.
    // Scrolling back shifts every row, hence the full repaint.
    t.CursorScreenCol = 1;
    if (t.FirstCol > 1) {
        t.FirstCol = 1;
        SyncCursor(t);
        RepaintAll(app);
    } else {
        SyncCursor(t);
        RepaintRow(app, t.CursorRow);
    }
    UpdateCaret(app);
    TextChanged(app);
}

void CutToLineEnd(App& app) {
    TextStore& t = app.text;
    SyncCursor(t);
    std::string& line = t.TextLines[t.CursorLine];
    // Returning here leaves the buffer with its previous text.
    if (t.CursorCol > Len(line)) return;
    NoteLineChange(app, t.CursorLine);
    const std::size_t cut = CutPosition(t);
    app.keys.LineCutBuffer = line.substr(cut);
    line.resize(cut);
    MarkLine(app, t.CursorLine);
    RepaintAll(app);
    TextChanged(app);
}

void DeleteCursorLine(App& app) {
    TextStore& t = app.text;
    SyncCursor(t);
    MarkLine(app, t.CursorLine);
    ForgetUndo(app);
    app.keys.DeletedLine = t.TextLines[t.CursorLine];
    // Resetting the columns does not move CursorLine, so the line just copied is the one deleted.
    t.CursorScreenCol = 1;
    t.FirstCol = 1;
    SyncCursor(t);
    // Removing the last line would leave the cursor below the text.
    if (t.CursorLine < t.LineCount) {
        DeleteLine(app, t.CursorLine);
    } else {
        t.TextLines[t.CursorLine].clear();
        t.LineMarks[t.CursorLine].clear();
        UpdateCaret(app);
    }
    RepaintAll(app);
    TextChanged(app);
}

void InsertDeletedLine(App& app) {
    TextStore& t = app.text;
    SyncCursor(t);
    MarkLine(app, t.CursorLine);
    if (!HasRoomForLine(t)) return;
    ForgetUndo(app);
    InsertEmptyLine(app, t.CursorLine);
    // The old cursor line has moved down by one; CursorLine now names the new empty line.
    t.TextLines[t.CursorLine] = app.keys.DeletedLine;
    t.LongestLine = std::max(t.LongestLine, Len(t.TextLines[t.CursorLine]));
    MarkLine(app, t.CursorLine);
    SetScrollRanges(app);
    RepaintAll(app);
    ClampColumn(app);
    TextChanged(app);
}

}  // namespace vrk
