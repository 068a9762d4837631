#include "clip/clipboard.h"

#include <string>

#include "app/app.h"
#include "app/menu_state.h"
#include "app/message_dialog.h"
#include "clip/clip_text.h"
#include "files/insert_block.h"
#include "files/long_lines.h"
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
    NoteLineChange(app, n);
    std::string& line = t.TextLines[n];
    if (from < line.size()) line.erase(from, count);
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
    RepaintAllErase(app);
    if (cut) t.TextModified = true;
    RefreshMenuState(app);
}

// Line `index` (0-based) of the bytes, without its CR LF.
std::string LineOf(const std::string& bytes, int index) {
    std::size_t from = 0;
    for (int i = 0; i < index; ++i) {
        const std::size_t lf = bytes.find('\n', from);
        if (lf == std::string::npos) return "";
        from = lf + 1;
    }
    const std::size_t lf = bytes.find('\n', from);
    std::string line = bytes.substr(from, lf == std::string::npos ? std::string::npos : lf - from);
    if (lf != std::string::npos && !line.empty() && line.back() == '\r') line.pop_back();
    return line;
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

// Inserts a file's lines before the cursor line; the undo slot's line
// number no longer holds once lines came in.
void InsertLines(App& app, const std::string& file, bool skipFirstLine) {
    const int lines = app.text.LineCount;
    InsertFileAsBlock(app, file, skipFirstLine);
    if (app.text.LineCount != lines) ForgetUndo(app);
}

}  // namespace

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
    std::string bytes;
    // A file that cannot be read is reported by the insert.
    if (!ReadWholeFile(file, bytes)) bytes.clear();
    PasteOwnForm(app, bytes, file);
}

void PasteOwnForm(App& app, const std::string& bytes, const std::string& file) {
    const std::string marker = LineOf(bytes, 0);
    if (marker == OneLineMarker) {
        TypePiece(app, LineOf(bytes, 1));
        return;
    }
    // Lines after the marker line; a file a multi-line paste from the
    // system clipboard wrote has no marker, and its first line is text.
    InsertLines(app, file, marker == LinesMarker);
}

void PasteFromWindows(App& app) {
    TextStore& t = app.text;
    // The paste replaces the selection.
    if (BlockExists(t)) {
        GoToBlockStart(app);
        DeleteBlock(app);
    }
    std::string text;
    int unmappable = 0;
    if (!app.host.GetClipboardText(text, &unmappable)) return;
    if (unmappable > 0) ReportUnmappable(app, unmappable);
    // Lines go through the own clipboard file, which then no longer holds
    // the block of the last own Cut or Copy.
    if (PasteOtherText(app, text, ClipboardFileName(app))) app.clip.SystemHoldsOwnBlock = false;
}

bool PasteOtherText(App& app, const std::string& text, const std::string& file) {
    bool written = false;
    if (text.size() + 1 < LargeClipboardText) {
        // The text ends at its first NUL, as the old clipboard's did.
        const std::string s = text.substr(0, text.find('\0'));
        if (s.find("\r\n") == std::string::npos) {
            // A piece of one line is typed; a TAB in it becomes spaces, as
            // in lines that are pasted.
            TypeString(app, ExpandTabs(s, app.text.TabSize));
            return false;
        }
        written = !file.empty() && WriteWholeFile(file, s + "\r\n");
    } else {
        written = !file.empty() && WriteWholeFile(file, text);
    }
    // A file that could not be written would paste its old lines.
    if (!written) {
        ReportPasteError(app, 4);
        return false;
    }
    InsertLines(app, file, false);
    return true;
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
    switch (app.settings.ClipFormat) {
    case 1:
    case 2: PasteFromClipboardFile(app); break;
    case 3: PasteFromWindows(app); break;
    default: break;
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
