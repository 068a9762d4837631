#include "clip/clipboard.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/menu_state.h"
#include "app/message_dialog.h"
#include "clip/clip_text.h"
#include "files/insert_block.h"
#include "files/long_lines.h"
#include "platform/file_reader.h"
#include "platform/files.h"
#include "syntax/line_marks.h"
#include "text/block.h"
#include "text/caret.h"
#include "text/editor_view.h"
#include "text/text_store.h"
#include "text/typing.h"
#include "text/undo.h"

namespace vrk {

namespace {

// A text from the system clipboard this big or bigger (with its ending
// NUL) is passed on as lines whatever it holds.
constexpr std::size_t LargeClipboardText = 32760;

// The hourglass while a clipboard command runs.
class Hourglass {
public:
    explicit Hourglass(App& app) : app_(app) { app_.host.SetPointer(PointerShape::Hourglass); }
    ~Hourglass() { app_.host.SetPointer(PointerShape::Arrow); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    App& app_;
};

// The own clipboard file; made now when the start-up could not make it.
std::string ClipboardFileName(App& app) {
    std::string& name = app.startup.ClipboardFile;
    if (name.empty()) {
        name = MakeTempFile("TMP");
        if (!name.empty()) app.startup.TempFiles.push_back(name);
    }
    return name;
}

// Writes the ordered block into the own clipboard file. With ClipFormat 2
// the system clipboard gets the block too, for other programs; otherwise
// it is emptied, so that no other program's text stands before the block.
// False when the file could not be written.
bool WriteOwnClipboard(App& app) {
    const std::string file = ClipboardFileName(app);
    if (file.empty() || !WriteWholeFile(file, OwnClipboardText(app.text))) return false;
    app.clip.OwnClipboardWritten = true;
    app.clip.SystemHoldsOwnBlock = app.settings.ClipFormat == 2;
    if (app.clip.SystemHoldsOwnBlock)
        app.host.SetClipboardText(SystemClipboardText(app.text));
    else if (SystemClipboardHasText(app))
        app.host.ClearClipboard();
    return true;
}

// A cut within one line: the line (the cursor stands on it, at the block
// start) loses the marked characters; undo can give them back.
void RemoveMarkedCharacters(App& app) {
    TextStore& t = app.text;
    const int n = t.BlockStartLine;
    const auto from = static_cast<std::size_t>(t.BlockStartCol - 1);
    const auto count = static_cast<std::size_t>(t.BlockEndCol - t.BlockStartCol + 1);
    std::string line = t.TextLines(n);
    if (from < line.size()) line.erase(from, count);
    EditLine(app, n, std::move(line));
    ClearBlock(app);
    MarkLine(app, n);
    RepaintRow(app, t.CursorRow);
}

// A cut over several lines: a line block takes its lines away, a column
// block its columns from each line; the cursor goes to column 1.
void RemoveBlockLines(App& app) {
    TextStore& t = app.text;
    DeleteBlock(app);
    t.CursorScreenCol = 1;
    t.FirstCol = 1;
    SyncCursor(t);
    RecomputeLongestLine(app);
    UpdateCaret(app);
}

void ToClipboardFile(App& app, bool cut) {
    TextStore& t = app.text;
    if (!BlockExists(t)) return;
    Hourglass busy(app);
    OrderBlock(t);
    const bool oneLine = BlockInOneLine(t);
    if (oneLine) GoToBlockStart(app);
    if (!WriteOwnClipboard(app)) {
        // The block could not be kept: a cut takes nothing away.
        app.host.Beep();
        return;
    }
    if (!cut) {
        ClearBlock(app);
        SetScrollRanges(app);
        RepaintAll(app);
        return;
    }
    if (oneLine) {
        RemoveMarkedCharacters(app);
    } else {
        RemoveBlockLines(app);
        RepaintAll(app);
    }
    t.TextModified = true;
    RefreshMenuState(app);
}

void ToWindows(App& app, bool cut) {
    TextStore& t = app.text;
    if (!BlockExists(t)) return;
    Hourglass busy(app);
    GoToBlockStart(app);
    app.host.SetClipboardText(SystemClipboardText(t));
    app.clip.SystemHoldsOwnBlock = false;
    if (BlockInOneLine(t)) {
        // A copy keeps the block marked.
        if (cut) {
            RemoveMarkedCharacters(app);
            t.TextModified = true;
        }
        RefreshMenuState(app);
        return;
    }
    if (cut) {
        RemoveBlockLines(app);
    } else {
        t.CursorScreenCol = 1;
        t.FirstCol = 1;
        SyncCursor(t);
        ClearBlock(app);
        RecomputeLongestLine(app);
        UpdateCaret(app);
    }
    RepaintAll(app);
    if (cut) t.TextModified = true;
    RefreshMenuState(app);
}

// The first `count` lines of the file (without their CR LF), read no
// further than they go; fewer when it has fewer, none when it cannot be
// read.
std::vector<std::string> FirstLines(const std::string& file, int count) {
    std::vector<std::string> lines;
    FileReader reader;
    if (!reader.Open(file)) return lines;
    std::string line, piece;
    while (static_cast<int>(lines.size()) < count) {
        LineEnd end = LineEnd::Piece;
        for (line.clear(); end == LineEnd::Piece; line += piece)
            end = reader.NextLine(piece, TextStore::MaxLineWidth);
        if (end != LineEnd::Lf && end != LineEnd::Last) break;
        lines.push_back(line);
    }
    return lines;
}

// A block a paste deleted, kept until the paste brought its text in: a
// paste that brings nothing in puts it back.
struct DeletedBlock {
    bool kept = false;
    int first = 0, last = 0;  // the lines it took, as the deletion counts them
    bool lineBlock = false;
    int lineCount = 0;        // LineCount before
    bool modified = false;    // TextModified before
    int startLine = -1, endLine = -1, startCol = -1, endCol = -1;
    int topLine = 1, cursorRow = 1, firstCol = 1, cursorScreenCol = 1;
    std::vector<std::string> lines, marks;
    LineOriginals originals;  // a line block's lines: the bytes their file held
};

// Copies what the deletion of the marked block will change. Throws when
// memory is short, before anything changed.
void KeepBlock(App& app, DeletedBlock& kept) {
    TextStore& t = app.text;
    OrderBlock(t);
    kept.first = std::min(t.BlockStartLine, t.LineCount());
    kept.last = std::min(t.BlockEndLine, t.LineCount());
    kept.lineBlock = IsLineBlock(t);
    kept.lineCount = t.LineCount();
    kept.modified = t.TextModified;
    kept.startLine = t.BlockStartLine;
    kept.endLine = t.BlockEndLine;
    kept.startCol = t.BlockStartCol;
    kept.endCol = t.BlockEndCol;
    kept.topLine = t.TopLine;
    kept.cursorRow = t.CursorRow;
    kept.firstCol = t.FirstCol;
    kept.cursorScreenCol = t.CursorScreenCol;
    for (int n = kept.first; n <= kept.last; ++n) {
        kept.lines.push_back(t.TextLines(n));
        kept.marks.push_back(KeptMarks(t, n));
    }
    if (kept.lineBlock) kept.originals = app.originals.Take(kept.first, kept.last - kept.first + 1);
    kept.kept = true;
}

// Puts the deleted block back where it was, marked as it was; needs no
// memory of the store (the undo history keeps it as part of the paste's
// step, or gives up when it finds no memory for it).
void PutBlockBack(App& app, DeletedBlock& kept) {
    TextStore& t = app.text;
    if (!kept.kept) return;
    const int k = kept.last - kept.first + 1;
    if (kept.lineBlock) {
        // The lines come in again before the ones after the block; a block
        // that was the whole text takes the place of the empty line left.
        const int standIn = kept.lineCount > k ? 0 : t.LineCount();
        ReplaceLines(t, kept.first, standIn, std::move(kept.lines), std::move(kept.marks), LineChange::Edit);
        app.originals.Put(kept.first, std::move(kept.originals));
    } else {
        for (int j = 0; j < k; ++j) {
            SetLine(t, kept.first + j, std::move(kept.lines[static_cast<std::size_t>(j)]), LineChange::Edit);
            SetMarks(t, kept.first + j, std::move(kept.marks[static_cast<std::size_t>(j)]));
        }
    }
    t.TextModified = kept.modified;
    t.BlockStartLine = kept.startLine;
    t.BlockEndLine = kept.endLine;
    t.BlockStartCol = kept.startCol;
    t.BlockEndCol = kept.endCol;
    t.BlockActive = true;
    t.TopLine = kept.topLine;
    t.CursorRow = kept.cursorRow;
    t.FirstCol = kept.firstCol;
    t.CursorScreenCol = kept.cursorScreenCol;
    SyncCursor(t);
    kept.kept = false;
    RecomputeLongestLine(app);
    UpdateCaret(app);
    RefreshMenuState(app);
    RepaintAll(app);
}

// A piece of one line typed at the cursor as the keyboard types it
// (insert or overwrite mode, word wrap at the line width); its bytes stay
// characters, none works as a key.
void TypePiece(App& app, const std::string& piece) {
    TextStore& t = app.text;
    app.keys.ShiftDown = false;
    app.keys.CtrlDown = false;
    for (const char c : piece) TypeCharacter(app, static_cast<unsigned char>(c), t.InsertMode);
    MarkLine(app, t.CursorLine);
    t.TextModified = true;
    t.EditCount = 0;
    RecomputeLongestLine(app);
    RefreshMenuState(app);
    RepaintAll(app);
}

}  // namespace

void ReportNothingPasted(App& app) {
    ReportOutOfMemory(app, "Es wurde nichts eingef\xFCgt, der Text ist unver\xE4ndert.",
                      "Nothing was inserted; the text is unchanged.");
}

void ReportPasteStopped(App& app) {
    ReportOutOfMemory(app, "Das Einf\xFCgen wurde abgebrochen.", "Pasting was stopped.");
}

void ReportUnmappable(App& app, int count) {
    const std::string n = std::to_string(count);
    ShowMessage(app, MessageKind::Warning, "Meldung",
                app.Tr("Das Clipboard enth\xE4lt " + n + " Zeichen, die der Zeichensatz von VRK|"
                       "nicht darstellen kann. Sie werden als \"?\" eingef\xFCgt!",
                       "The clipboard contains " + n + " characters which the character set|"
                       "of VRK cannot hold. They are inserted as \"?\"!"),
                "&Hilfe|Fehler: beim Clipboard einf\xFCgen", "&OK");
}

void CutToClipboardFile(App& app) { ToClipboardFile(app, true); }
void CopyToClipboardFile(App& app) { ToClipboardFile(app, false); }
void CutToWindows(App& app) { ToWindows(app, true); }
void CopyToWindows(App& app) { ToWindows(app, false); }

bool SystemClipboardHoldsOwnBlock(App& app) {
    return app.clip.SystemHoldsOwnBlock && app.host.ClipboardHoldsOwnText();
}

void PasteFromClipboardFile(App& app) {
    if (SystemClipboardHasText(app) && !SystemClipboardHoldsOwnBlock(app)) {
        if (app.settings.ClipFormat == 2) PasteFromWindows(app);
        return;
    }
    if (!OwnClipboardFilled(app)) return;
    const std::string& file = app.startup.ClipboardFile;
    PasteOwnForm(app, file);
}

void PasteOwnForm(App& app, const std::string& file) {
    // The marker line, and the piece of a one-line block after it: the
    // lines of a large block are read by the insert alone.
    std::vector<std::string> head = FirstLines(file, 2);
    const std::string marker = head.empty() ? "" : head[0];
    if (marker == OneLineMarker) {
        TypePiece(app, head.size() > 1 ? head[1] : "");
        return;
    }
    // Lines after the marker line; a file a multi-line paste from the
    // system clipboard wrote has no marker, and its first line is text.
    // A file that cannot be read is reported by the insert.
    InsertFileAsBlock(app, file, marker == LinesMarker);
}

void PasteFromWindows(App& app) {
    TextStore& t = app.text;
    // The paste replaces the selection; a paste that memory is too short
    // for, or that brings no line in, puts it back.
    DeletedBlock deleted;
    if (BlockExists(t)) {
        try {
            KeepBlock(app, deleted);
        } catch (const std::bad_alloc&) {
            ReportNothingPasted(app);
            return;
        }
        GoToBlockStart(app);
        DeleteBlock(app);
    }
    std::string text;
    try {
        int unmappable = 0;
        if (!app.host.GetClipboardText(text, &unmappable)) return;
        if (unmappable > 0) ReportUnmappable(app, unmappable);
    } catch (const std::bad_alloc&) {
        std::string().swap(text);
        PutBlockBack(app, deleted);
        ReportNothingPasted(app);
        return;
    }
    const OtherTextPasted pasted = PasteOtherText(app, text, ClipboardFileName(app));
    // Lines go through the own clipboard file, which then no longer holds
    // the block of the last own Cut or Copy.
    if (pasted != OtherTextPasted::Typed) app.clip.SystemHoldsOwnBlock = false;
    if (pasted == OtherTextPasted::NotInserted || pasted == OtherTextPasted::OutOfMemory) PutBlockBack(app, deleted);
    if (pasted == OtherTextPasted::OutOfMemory) ReportNothingPasted(app);
}

OtherTextPasted PasteOtherText(App& app, std::string& text, const std::string& file) {
    bool oneLine = false;  // a piece of one line, to be typed
    std::string piece;
    try {
        bool written = false;
        if (text.size() + 1 < LargeClipboardText) {
            // The text ends at its first NUL, as the old clipboard's did.
            const std::string s = text.substr(0, text.find('\0'));
            oneLine = s.find("\r\n") == std::string::npos;
            if (oneLine) {
                // A TAB in it becomes spaces, as in lines that are pasted.
                piece = ExpandTabs(s, app.text.TabSize);
            } else {
                written = !file.empty() && WriteWholeFile(file, s + "\r\n");
            }
        } else {
            written = !file.empty() && WriteWholeFile(file, text);
        }
        std::string().swap(text);
        // A file that could not be written would paste its old lines.
        if (!oneLine && !written) {
            ReportPasteError(app, 4);
            return OtherTextPasted::NotWritten;
        }
        if (!oneLine) return InsertFileAsBlock(app, file, false) ? OtherTextPasted::Inserted : OtherTextPasted::NotInserted;
    } catch (const std::bad_alloc&) {
        std::string().swap(text);
        return OtherTextPasted::OutOfMemory;
    }
    TypeString(app, piece);
    return OtherTextPasted::Typed;
}

void CutBlock(App& app) {
    if (app.flags.NoClipboard) return;
    switch (app.settings.ClipFormat) {
    case 1:
    case 2: CutToClipboardFile(app); break;
    case 3: CutToWindows(app); break;
    default: break;
    }
}

void CopyBlock(App& app) {
    if (app.flags.NoClipboard) return;
    switch (app.settings.ClipFormat) {
    case 1:
    case 2: CopyToClipboardFile(app); break;
    case 3: CopyToWindows(app); break;
    default: break;
    }
}

void PasteBlock(App& app) {
    if (app.flags.NoClipboard) return;
    Hourglass busy(app);
    try {
        switch (app.settings.ClipFormat) {
        case 1:
        case 2: PasteFromClipboardFile(app); break;
        case 3: PasteFromWindows(app); break;
        default: break;
        }
    } catch (const std::bad_alloc&) {
        // Only typing a piece of one line gets here, as far as it came.
        ReportPasteStopped(app);
    }
}

void ReportPasteError(App& app, int error) {
    std::string german;
    switch (error) {
    case 2:
        german = "Der Zugriff auf das Clipboard wird nicht gestattet!|"
                 "Das Clipboard enth\xE4lt derzeit keine Textdaten, die|"
                 "in Ihren Text eingef\xFCgt werden k\xF6nnen!";
        break;
    case 4:
        german = "Allgemeiner Windows-Speicherfehler!|"
                 "M\xF6glicherweise ist Ihr Windows-System nicht mehr stabil!|"
                 "Beenden Sie nach M\xF6glichkeit alle laufenden Anwendungen"
                 "und starten Sie Ihren Computer erneut!";
        break;
    default:
        german = "Der Zugriff auf das Clipboard wurde nicht gestattet!|"
                 "M\xF6glicherweise wird das Clipboard von einer anderen|"
                 "Anwendung blockiert!";
        break;
    }
    ShowMessage(app, MessageKind::Information, "Fehler", app.Tr(german, "Access to clipboard denied by system."),
                "&Hilfe|Fehler: beim Clipboard einf\xFCgen", "&Abbruch");
}

}  // namespace vrk
