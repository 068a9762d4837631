#include "clip/move_block.h"

#include <string>
#include <vector>

#include "app/app.h"
#include "app/menu_state.h"
#include "clip/clip_text.h"
#include "syntax/line_marks.h"
#include "text/block.h"
#include "text/caret.h"
#include "text/cursor_moves.h"
#include "text/editor_view.h"
#include "text/mouse.h"
#include "text/string_helpers.h"
#include "text/text_store.h"
#include "text/typing.h"
#include "text/undo.h"

namespace vrk {

namespace {

struct Rectangle {
    int startLine, endLine, startCol, endCol;
};

void MarkAs(TextStore& t, const Rectangle& r) {
    t.BlockStartLine = r.startLine;
    t.BlockEndLine = r.endLine;
    t.BlockStartCol = r.startCol;
    t.BlockEndCol = r.endCol;
    t.BlockActive = true;
}

// Takes the block at r away (its lines for a line block, else its
// columns), the view and the cursor staying where they are.
void RemoveFrom(App& app, const Rectangle& r) {
    TextStore& t = app.text;
    SaveView(t);
    MarkAs(t, r);
    DeleteBlock(app);
    RestoreView(t);
    if (t.CursorLine > t.LineCount()) CursorToLine(app, t.LineCount());
}

// Types the piece at the cursor, inserting whatever InsertMode is: a move
// never overwrites the text it lands in.
void TypeIn(App& app, const std::string& piece) {
    app.keys.ShiftDown = false;
    app.keys.CtrlDown = false;
    for (const char c : piece) TypeCharacter(app, static_cast<unsigned char>(c), true);
    MarkLine(app, app.text.CursorLine);
}

// Nothing moves: the block stays marked and the cursor goes to its start.
void KeepBlock(App& app, const Rectangle& r) {
    MarkAs(app.text, r);
    GoToBlockStart(app);
}

// A piece of one line within its own line: out and in again. The line
// keeps its length, so nothing wraps; the cursor ends after the piece.
void MoveWithinLine(App& app, const Rectangle& r, const std::string& piece, int dropCol) {
    TextStore& t = app.text;
    std::string line = t.TextLines(r.startLine);
    const int w = Len(piece);
    if (w > 0) line.erase(static_cast<std::size_t>(r.startCol - 1), static_cast<std::size_t>(w));
    const bool before = dropCol <= r.startCol;
    const auto at = static_cast<std::size_t>((before ? dropCol : dropCol - w) - 1);
    if (line.size() < at) line.resize(at, ' ');
    line.insert(at, piece);
    SetLine(t, r.startLine, std::move(line));
    ClearBlock(app);
    if (before)
        for (int i = 0; i < w; ++i) StepRight(app);
    MarkLine(app, r.startLine);
}

}  // namespace

void MoveBlockTo(App& app, int x, int y) {
    TextStore& t = app.text;
    if (!BlockExists(t)) return;
    OrderBlock(t);
    const Rectangle r{t.BlockStartLine, t.BlockEndLine, t.BlockStartCol, t.BlockEndCol};
    const bool oneLine = BlockInOneLine(t);
    const bool lineBlock = IsLineBlock(t);
    const std::vector<std::string> pieces = MarkedLines(t);
    GoToBlockStart(app);
    ClickToCursor(app, x, y);
    SyncCursor(t);
    const int dropLine = t.CursorLine;
    const int dropCol = t.CursorCol;
    const bool onBlock = r.startLine <= dropLine && dropLine <= r.endLine && r.startCol <= dropCol &&
                         dropCol <= r.endCol;
    if (onBlock) {
        KeepBlock(app, r);
        return;
    }
    ClearBlock(app);
    if (oneLine) {
        const std::string& piece = pieces.front();
        const int w = Len(piece);
        // Wrapping the piece into a full line may need lines the store
        // lacks: then nothing moves rather than part of it.
        if (LineLength(t, dropLine) + w > t.LineWidth && t.LineCount() + w > t.MaxLines()) {
            ReportNoRoom(app, NoRoomVariant::AddLines);
            KeepBlock(app, r);
            return;
        }
        if (dropLine == r.startLine && !lineBlock) {
            MoveWithinLine(app, r, piece, dropCol);
        } else if (dropLine < r.startLine) {
            // Typing may wrap lines after the drop point, the block's among
            // them: the block goes first.
            RemoveFrom(app, r);
            TypeIn(app, piece);
        } else {
            TypeIn(app, piece);
            RemoveFrom(app, r);
        }
    } else {
        const int count = r.endLine - r.startLine + 1;
        // A column block dropped onto its own lines would have its pieces
        // arrive between the lines it is then taken from.
        if (!lineBlock && dropLine >= r.startLine && dropLine <= r.endLine) {
            KeepBlock(app, r);
            return;
        }
        // Lines that did not fit would be lost once the block is taken away.
        if (t.LineCount() + count > t.MaxLines()) {
            ReportNoRoom(app, NoRoomVariant::AddLines);
            KeepBlock(app, r);
            return;
        }
        InsertLines(t, dropLine, pieces);
        for (int at = dropLine; at < dropLine + count; ++at) MarkLine(app, at);
        Rectangle from = r;
        if (dropLine < r.startLine) {
            from.startLine += count;
            from.endLine += count;
        }
        RemoveFrom(app, from);
    }
    ClearBlock(app);
    // The piece typed in at the drop is part of the move's step: no typing
    // goes on with it.
    EndEditRun(app);
    t.EditCount = 0;
    t.TextModified = true;
    RecomputeLongestLine(app);
    UpdateCaret(app);
    RepaintAll(app);
    RefreshMenuState(app);
}

}  // namespace vrk
