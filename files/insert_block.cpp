#include "files/insert_block.h"

#include <algorithm>
#include <cerrno>
#include <new>

#include "app/app.h"
#include "app/menu_state.h"
#include "app/message_dialog.h"
#include "files/file_form.h"
#include "files/long_lines.h"
#include "platform/file_reader.h"
#include "platform/files.h"
#include "syntax/line_marks.h"
#include "text/caret.h"
#include "text/editor_view.h"
#include "text/text_store.h"

namespace vrk {

namespace {

// The scratch file the converted lines go through; made now when the
// start-up could not make it.
std::string BlockTempFileName(App& app) {
    std::string& name = app.startup.BlockTempFile;
    if (name.empty()) {
        name = MakeTempFile("TMP");
        if (!name.empty()) app.startup.TempFiles.push_back(name);
    }
    return name;
}

// The long-line question; 0 cancel, 1 wrap, 2 fit the width, 3 cut, 4
// closed without an answer.
int AskLongLines(App& app) {
    const int answer = ShowMessage(
        app, MessageKind::Question, app.Tr("Meldung", "Message"),
        app.Tr("Der einzuf\xFCgende Block/das Clipboard enth\xE4lt Zeilen, die l\xE4nger als|"
               "die eingestellte Zeilenbreite sind.|Was soll VRK nun machen?",
               "The block / the clipboard contains lines which are longer than|"
               "the current line-width.|What now?"),
        app.Tr("&Hilfe|Meldung: Zu lange Zeilen beim Laden", "&Help|Meldung: Zu lange Zeilen beim Laden"),
        app.Tr("&Abbruch|&Umbrechen|A&npassen|Ab&schneiden", "&Cancel|&Break line|&Adjust width|C&ut lines"));
    return answer >= 1 && answer <= 4 ? answer - 1 : 4;
}

// Where a UTF-8 file's text starts (after its byte-order mark), or -1
// when the file is read byte for byte: not UTF-8, or holding characters
// cp1252 lacks, which come in as their bytes rather than as '?'. -2 when
// the file could not be read.
long long Utf8TextStart(FileReader& reader) {
    FormScanner scan;
    if (!ScanFileForm(reader, scan)) return -2;
    const FileForm form = scan.Form(FileForm{});
    return form.utf8 ? (form.bom ? 3 : 0) : -1;
}

// Opens the file for its lines: a UTF-8 one delivers its cp1252 form.
bool OpenSource(FileReader& reader, const std::string& name) {
    if (!reader.Open(name)) return false;
    const long long start = Utf8TextStart(reader);
    if (start == -2) return false;
    if (start >= 0) reader.DecodeUtf8From(start);
    return true;
}

bool IsLine(LineEnd end) { return end == LineEnd::Lf || end == LineEnd::Piece || end == LineEnd::Last; }

// Whether the file holds a line longer than the line width; false with
// error set when it could not be read.
bool ScanForLongLine(FileReader& reader, int lineWidth, bool& found) {
    found = false;
    std::string line;
    for (;;) {
        const LineEnd end = reader.NextLine(line, TextStore::MaxLineWidth);
        if (end == LineEnd::Failed) return false;
        if (!IsLine(end)) return true;
        if (static_cast<int>(line.size()) > lineWidth) {
            found = true;
            return true;
        }
    }
}

// Writes the file's lines to the scratch file as they will be inserted.
// false on a read or write failure (code set).
bool Convert(App& app, FileReader& reader, const std::string& temp, int p, bool skipFirstLine, int& code) {
    const TextStore& t = app.text;
    ScratchWriter out;
    if (!out.Open(temp)) {
        code = out.errorCode();
        return false;
    }
    std::string line;
    bool first = true;
    for (;;) {
        const LineEnd end = reader.NextLine(line, TextStore::MaxLineWidth);
        if (end == LineEnd::Failed) {
            code = reader.error().code;
            return false;
        }
        if (!IsLine(end)) break;
        if (first && skipFirstLine) {
            first = false;
            continue;
        }
        first = false;
        const std::size_t nul = line.find('\0');
        if (nul != std::string::npos) line.resize(nul);
        line = ExpandTabs(line, t.TabSize);
        if (p == 1) {
            if (static_cast<int>(line.size()) <= t.LineWidth) {
                out.Write(line + "\r\n");
            } else {
                for (const std::string& piece : WrapPieces(line, t.LineWidth)) out.Write(piece + "\r\n");
            }
        } else if (p == 2) {
            out.Write(line + "\r\n");
        } else {
            if (static_cast<int>(line.size()) > t.LineWidth) line.resize(t.LineWidth);
            out.Write(line + "\r\n");
        }
    }
    if (!out.Close()) {
        code = out.errorCode();
        return false;
    }
    return true;
}

// Reads the converted lines, as many as the store has room for; the rest
// are counted as lost. false on a read failure (the lines read before it
// are kept).
bool ReadConverted(FileReader& reader, int room, std::vector<std::string>& lines, long long& lost) {
    std::string line;
    for (;;) {
        const LineEnd end = reader.NextLine(line, TextStore::MaxLineWidth);
        if (end == LineEnd::Failed) return false;
        if (!IsLine(end)) return true;
        if (static_cast<int>(lines.size()) < room)
            lines.push_back(std::move(line));
        else
            ++lost;
        line.clear();
    }
}

// Puts the lines before the cursor line in one move.
void InsertBeforeCursor(TextStore& t, std::vector<std::string>& lines) {
    const int k = static_cast<int>(lines.size());
    if (k == 0) return;
    InsertLines(t, t.CursorLine, std::move(lines));
    t.CursorLine += k;
}

// Takes the k lines inserted at `at` out again (they found no room for
// their marks); no memory is needed for it.
void TakeBackInserted(TextStore& t, int at, int k) {
    if (k == 0) return;
    DeleteLines(t, at, k);
    t.CursorLine -= k;
}

void FinishInsert(App& app) {
    TextStore& t = app.text;
    app.host.SetPointer(PointerShape::Arrow);
    RestoreView(t);
    RecomputeLongestLine(app);
    UpdateCaret(app);
    RefreshMenuState(app);
}

void ReportFileError(App& app, int code) {
    FinishInsert(app);
    RepaintAll(app);
    const std::string number = std::to_string(code);
    const std::string text = SystemErrorText(code);
    ShowMessage(app, MessageKind::Information, app.Tr("Fehler", "Error"),
                app.Tr("Fehler " + number + " " + text +
                           "|beim Dateizugriff f\xFCr Block hinzuladen/Clipboard einf\xFCgen!",
                       "Error " + number + " " + text + "|while accessing block / clipboard!"),
                app.Tr("&Hilfe|Fehler: beim Einf\xFCgen", "&Help|Fehler: beim Einf\xFCgen"),
                app.Tr("&Abbruch", "&Cancel"));
}

bool InsertFileLines(App& app, const std::string& name, bool skipFirstLine) {
    TextStore& t = app.text;
    const std::string temp = BlockTempFileName(app);
    if (!temp.empty() && PathExists(temp)) RemoveFile(temp);
    app.host.SetPointer(PointerShape::Hourglass);
    SaveView(t);

    FileReader source;
    bool found = false;
    if (!OpenSource(source, name) || !ScanForLongLine(source, t.LineWidth, found)) {
        ReportFileError(app, source.error().code);
        return false;
    }
    int p = 1;
    const int policy = app.settings.ZeilenUmbruchImmer;
    if (found && policy == 4) p = AskLongLines(app);
    if (p == 0) {
        app.host.SetPointer(PointerShape::Arrow);
        return false;
    }
    if (p < 1 || p > 3) {
        app.host.SetPointer(PointerShape::Arrow);
        ShowSystemMessage(app, MessageKind::Error, "VRK-ERROR",
                          "Internal Error #UMWANDELN-" + std::to_string(policy) + "-" + std::to_string(p) +
                              "#|REPORT AN AUTOR - REPORT TO AUTHOR!");
        app.host.Beep();
        return false;
    }

    int code = 0;
    source.Close();
    if (!OpenSource(source, name)) {
        ReportFileError(app, source.error().code);
        return false;
    }
    if (!Convert(app, source, temp, p, skipFirstLine, code)) {
        ReportFileError(app, code);
        return false;
    }
    source.Close();

    FileReader converted;
    std::vector<std::string> lines;
    long long lost = 0;
    bool readOk = converted.Open(temp);
    if (readOk) readOk = ReadConverted(converted, t.MaxLines() - t.LineCount(), lines, lost);
    if (!readOk && lines.empty()) {
        ReportFileError(app, converted.error().code);
        return false;
    }
    const int firstInserted = t.CursorLine;
    const int inserted = static_cast<int>(lines.size());
    const bool modified = t.TextModified;
    InsertBeforeCursor(t, lines);
    try {
        for (int n = firstInserted; n < firstInserted + inserted; ++n) MarkLine(app, n);
    } catch (const std::bad_alloc&) {
        TakeBackInserted(t, firstInserted, inserted);
        t.TextModified = modified;
        throw;
    }
    // From here on the lines are in.
    t.TextModified = true;
    t.EditCount = 0;
    if (!readOk) {
        ReportFileError(app, converted.error().code);
        return true;
    }
    FinishInsert(app);
    if (policy == 2 || p == 2) {
        t.LineWidth = ClampLineWidth(t.LongestLine());
        LayoutTextArea(app);
    }
    RepaintAll(app);
    if (lost > 0) {
        const std::string n = std::to_string(lost);
        ShowMessage(app, MessageKind::Information, app.Tr("Meldung", "Message"),
                    app.Tr("Beim Einf\xFCgen des Blocks / Clipboards konnten " + n + " Zeilen|"
                           "nicht ber\xFC""cksichtigt werden, da der Speicherplatz ersch\xF6pft ist!",
                           "While inserting the block / clipboard, " + n + " lines have been|"
                           "left because memory is full!"),
                    app.Tr("&Hilfe|Meldung: Speicherplatz ersch\xF6pft", "&Help|Meldung: Speicherplatz ersch\xF6pft"),
                    app.Tr("&Abbruch", "&Cancel"));
    }
    return true;
}

}  // namespace

bool InsertFileAsBlock(App& app, const std::string& name, bool skipFirstLine) {
    try {
        return InsertFileLines(app, name, skipFirstLine);
    } catch (const std::bad_alloc&) {
        // Memory ran out before the lines were in, or for their marks
        // (then they went again): the text is as it was.
        FinishInsert(app);
        RepaintAll(app);
        ReportOutOfMemory(app, "Es wurde nichts eingef\xFCgt, der Text ist unver\xE4ndert.",
                          "Nothing was inserted; the text is unchanged.");
        return false;
    }
}

}  // namespace vrk
