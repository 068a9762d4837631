#include "text/text_store.h"

#include <algorithm>
#include <utility>

#include "app/app.h"
#include "app/message_dialog.h"
#include "app/title.h"
#include "platform/charset.h"
#include "text/block.h"
#include "text/caret.h"
#include "text/editor_view.h"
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

TextStore::TextStore()
    : TextLines(MaxLines + 1), LineMarks(MaxLines + 1), WordChars(DefaultWordChars()) {}

void SyncCursor(TextStore& t) {
    t.CursorCol = t.FirstCol + t.CursorScreenCol - 1;
    t.CursorLine = t.TopLine + t.CursorRow - 1;
}

bool HasRoomForLine(const TextStore& t) { return t.LineCount + 1 <= TextStore::MaxLines; }

void InsertEmptyLineQuiet(TextStore& t, int n) {
    // Callers ask HasRoomForLine first; a full store is left alone rather
    // than dropping its last line.
    if (n < 1 || n > t.LineCount + 1 || t.LineCount >= TextStore::MaxLines) return;
    // Everything above LineCount is "", so moving the used lines is enough.
    auto lines = t.TextLines.begin();
    auto marks = t.LineMarks.begin();
    std::move_backward(lines + n, lines + t.LineCount + 1, lines + t.LineCount + 2);
    std::move_backward(marks + n, marks + t.LineCount + 1, marks + t.LineCount + 2);
    t.TextLines[n].clear();
    t.LineMarks[n].clear();
    ++t.LineCount;
}

void DeleteLineQuiet(TextStore& t, int n) {
    if (t.LineCount <= 1) {
        t.LineCount = 1;
        t.TextLines[1].clear();
        t.LineMarks[1].clear();
        return;
    }
    // A line that does not exist is not removed: the count would lose the
    // real last line.
    if (n < 1 || n > t.LineCount) return;
    auto lines = t.TextLines.begin();
    auto marks = t.LineMarks.begin();
    std::move(lines + n + 1, lines + t.LineCount + 1, lines + n);
    std::move(marks + n + 1, marks + t.LineCount + 1, marks + n);
    t.TextLines[t.LineCount].clear();
    t.LineMarks[t.LineCount].clear();
    --t.LineCount;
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

void RecomputeLongestLine(App& app) {
    TextStore& t = app.text;
    std::size_t longest = 0;
    for (int i = 1; i <= t.LineCount; ++i) longest = std::max(longest, t.TextLines[i].size());
    t.LongestLine = static_cast<int>(longest);
    SetScrollRanges(app);
}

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
    for (int i = 1; i <= t.LineCount && i <= TextStore::MaxLines; ++i) {
        t.TextLines[i].clear();
        t.LineMarks[i].clear();
    }
    t.LineCount = 1;
    t.TopLine = 1;
    t.CursorRow = 1;
    t.FirstCol = 1;
    t.CursorScreenCol = 1;
    SyncCursor(t);
    t.LongestLine = 0;
    t.InsertMode = true;
    ClearBlockQuiet(t);
    ForgetUndo(app);  // the slot's line belongs to the old text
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
