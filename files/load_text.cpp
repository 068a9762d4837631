#include "files/load_text.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <new>

#include "app/app.h"
#include "app/command_line.h"
#include "app/menu_state.h"
#include "app/menus.h"
#include "app/message_dialog.h"
#include "app/title.h"
#include "files/disk_changes.h"
#include "files/file_form.h"
#include "files/file_info.h"
#include "files/long_lines.h"
#include "files/original_bytes.h"
#include "files/rescue.h"
#include "platform/file_reader.h"
#include "platform/files.h"
#include "syntax/marks_file.h"
#include "syntax/templates.h"
#include "text/ansi_case.h"
#include "text/block.h"
#include "text/caret.h"
#include "text/editor_view.h"
#include "text/string_helpers.h"
#include "text/text_store.h"

namespace vrk {

namespace {

constexpr const char* CommandFileMarker = "$C$";
constexpr std::size_t CommandFileBytes = 128;
// Up to this size a UTF-8 file's text is converted while its form is told;
// a larger one is converted again as it is read, so that its whole text
// is never held beside its lines.
constexpr long long KeptTextLimit = 16 * 1024 * 1024;
constexpr const char* LoadErrorTitle = "VRK: Meldung";

enum class ReadResult { Done, Cancelled, Failed };

// How far the lines of a file are read: from start (after a byte-order
// mark) to end, which is the file's size, or a line break before it
// when the file has more lines than the store holds.
struct ReadExtent {
    long long start = 0;
    long long end = 0;
    long long size = 0;
    long long breaks = 0;  // the line breaks from start to end
};

// After a failed load: one empty line, unmodified, the view at the start.
void EndFailedLoad(App& app) {
    TextStore& t = app.text;
    ClearLines(t);
    app.originals.StartNewText();
    app.file.loss = {};
    app.file.MarksRead.clear();
    t.EditCount = 0;
    t.TextModified = false;
    t.TopLine = t.CursorRow = t.FirstCol = t.CursorScreenCol = 1;
    SyncCursor(t);
    ClearBlockQuiet(t);
    // What is there now (or that nothing is) belongs to the empty text.
    RememberDiskStamp(app, ReadDiskStamp(t.CurrentFileName));
    app.host.SetPointer(PointerShape::Arrow);
    SetScrollRanges(app);
    UpdateCaret(app);
    RefreshTitle(app);
    RefreshMenuState(app);
    RepaintAll(app);
}

// An estimated count as the question names it: rounded to two significant
// digits, no more than an estimate knows, and grouped in threes by
// blanks, which read the same in both languages (800 000).
std::string RoughCount(long long n) {
    long long unit = 1;
    while (n / unit >= 100) unit *= 10;
    const std::string digits = std::to_string((n + unit / 2) / unit * unit);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
    return out;
}

// Asks whether to load the first MaxLines lines of a longer file, naming
// how many lines stay out ("etwa" when that is estimated); false when the
// user cancels.
bool LoadPartially(App& app, long long leftOut, bool estimated) {
    const std::string& name = app.text.CurrentFileName;
    const std::string n = estimated ? RoughCount(leftOut) : std::to_string(leftOut);
    std::string missing;
    if (estimated)
        missing = app.Tr("Die letzten etwa " + n + " Zeilen fehlen dann.",
                         "The last lines (about " + n + ") will be left out.");
    else if (leftOut == 1)
        missing = app.Tr("Die letzte Zeile fehlt dann.", "The last line will be left out.");
    else
        missing = app.Tr("Die letzten " + n + " Zeilen fehlen dann.", "The last " + n + " lines will be left out.");
    int answer = ShowMessage(
        app, MessageKind::Error, app.Tr("Fehler", "Error"),
        app.Tr("Die Datei " + name + "|enth\xE4lt mehr Zeilen als insgesamt geladen werden k\xF6nnen.|"
               "Wenn Sie ihn teilweise laden wollen, dr\xFC""cken Sie jetzt auf 'Laden'.|"
               "Dann sollten Sie den Text weder bearbeiten noch speichern.|" +
                   missing + " 'Abbruch' l\xE4""dt die Datei nicht.",
               "The file " + name + "|contains more lines as possible to load.|"
               "Do you want to load it partial? Then press 'Load'.|"
               "In this case you should not edit or save the text!|" +
                   missing + " 'Cancel' does not load the file."),
        "&Hilfe|Fehler: Teilweise Laden statt Laden", app.Tr("&Laden|&Abbruch", "&Load|&Cancel"));
    return answer != 2;
}

// A file whose last line has no line break: read it anyway?
bool ReadUncleanFile(App& app) {
    app.host.SetPointer(PointerShape::Arrow);
    const int answer = ShowAlert(
        app, MessageKind::Question,
        app.Tr("Die Datei enth\xE4lt keinen sauberen Textabschlu\xDF.|"
               "Soll trotzdem versucht werden, die Datei zu lesen?",
               "File is not readable at end of file.|Try to make a best match?"),
        2, app.Tr("&Abbruch|&OK", "&Cancel|&OK"));
    return answer == 2;
}

// How a line of the file is indented: with a TAB among the blanks and
// TABs it begins with, with blanks that reach a tab stop, or not (also a
// line of blanks and TABs alone).
enum class Indent { None, Tab, Blanks };
Indent IndentOf(const std::string& line, std::size_t tabSize) {
    const std::size_t text = line.find_first_not_of(" \t");
    if (text == std::string::npos || text == 0) return Indent::None;
    if (line.find('\t') < text) return Indent::Tab;
    return text >= tabSize ? Indent::Blanks : Indent::None;
}

// What loading makes of a file's lines as they are read: their TABs
// expanded, the bytes of a line its TABs changed kept beside it, and how
// its indented lines are indented.
struct LineIntake {
    explicit LineIntake(int tabSize) : tabSize(tabSize) {}
    int tabSize;
    LineOriginals changed;
    int withTabs = 0, withBlanks = 0;
    std::string expanded;  // memory kept from line to line

    // The line read comes as the next of `lines`. A line with TABs is
    // made anew in just the room it needs, and `line` keeps its memory for
    // the next read: no line's memory is given back for another's.
    void Take(std::vector<std::string>& lines, std::string& line) {
        const std::size_t stop = static_cast<std::size_t>(std::max(tabSize, 1));
        if (line.find('\t') == std::string::npos) {
            if (!line.empty() && line[0] == ' ' && IndentOf(line, stop) == Indent::Blanks) ++withBlanks;
            // A line read into more room than it needs (that of a line
            // before it) gets just its own.
            if (line.capacity() > std::max<std::size_t>(line.size(), 15))
                lines.emplace_back(line);
            else
                lines.push_back(std::move(line));
            return;
        }
        const Indent indent = IndentOf(line, stop);
        if (indent == Indent::Tab) ++withTabs;
        if (indent == Indent::Blanks) ++withBlanks;
        changed.Keep(static_cast<int>(lines.size()), line);
        ExpandTabsInto(line, tabSize, expanded);
        lines.emplace_back(expanded);
    }
};

// The lines go into the store, with the bytes of those their TABs changed
// beside them; the file counts as indented with TABs when most of its
// indented lines are. They were made ready as they were read: the bar goes
// through them as they are handed over.
void StoreLines(App& app, std::vector<std::string>& lines, LineIntake& intake) {
    TextStore& t = app.text;
    const int count = static_cast<int>(lines.size());
    OpenProgressNearWindow(app, app.Tr("Datei laden", "Load text"));
    SetProgressTitle(app, app.Tr("Lade Datei...", "Loading text..."));
    const std::string label = app.Tr("Bislang:", "Current:");
    for (int i = 1; i <= count; ++i)
        SetProgressValue(app, label, static_cast<int>(static_cast<long long>(i) * 100 / count));
    LoadLines(t, std::move(lines));
    intake.changed.SetCount(count);
    app.originals.StartLoadedText(intake.tabSize, std::move(intake.changed));
    app.file.Form.tabs = intake.withTabs > intake.withBlanks;
    CloseProgress(app);
}

// Reads the lines into the store, no more than it holds; the lines it
// has no room for are only counted, for the question, as far as the
// extent reaches, and the rest estimated from them (counted too when a
// marks file needs their number). withLast: bytes after the last LF make
// a line too.
ReadResult ReadLines(App& app, FileReader& reader, const ReadExtent& extent, bool withLast) {
    int count = 0;
    long long beyond = 0;  // lines after the first MaxLines
    bool estimated = false;
    std::vector<std::string> lines;
    // As many lines as the file has, the store taking no more: the array
    // the store then takes over is made once (unless a line too long
    // comes in pieces). A little room beyond them lets the first lines
    // added to a long text come in without moving its array, which would
    // hold it twice meanwhile.
    const long long fileLines = extent.breaks + (withLast ? 1 : 0);
    lines.reserve(static_cast<std::size_t>(std::min<long long>(fileLines + fileLines / 64 + 16, app.text.MaxLines())));
    LineIntake intake(app.text.TabSize);
    std::string line;
    bool inPieces = false;  // the last line read was a piece of a longer one
    for (;;) {
        const LineEnd end = reader.NextLine(line, TextStore::MaxLineWidth);
        if (end == LineEnd::Failed) return ReadResult::Failed;
        if (end == LineEnd::None || (end == LineEnd::Last && !withLast)) break;
        if (count == app.text.MaxLines()) {
            const long long rest =
                end == LineEnd::Last ? 0 : reader.CountLines(TextStore::MaxLineWidth, withLast);
            if (rest < 0) return ReadResult::Failed;
            beyond = 1 + rest;
            if (extent.end < extent.size && ReadsMarksFile(app)) {
                reader.ReadOn();
                const long long more = reader.CountLines(TextStore::MaxLineWidth, withLast);
                if (more < 0) return ReadResult::Failed;
                beyond += more;
            } else if (extent.end < extent.size) {
                // As many lines per byte as in what was read.
                const long double perByte =
                    static_cast<long double>(count + beyond) / static_cast<long double>(extent.end - extent.start);
                beyond += std::llround(perByte * static_cast<long double>(extent.size - extent.end));
                estimated = true;
            }
            break;
        }
        ++count;
        intake.Take(lines, line);
        if (end == LineEnd::Piece && !inPieces) ++app.file.loss.shortened;
        inPieces = end == LineEnd::Piece;
        if (end == LineEnd::Last) break;
    }
    reader.Close();
    // The marks file holds one line per line of the file.
    ReadMarksFile(app, static_cast<int>(std::min<long long>(count + beyond, INT_MAX)));

    app.host.SetPointer(PointerShape::Arrow);
    if (beyond > 0 && !LoadPartially(app, beyond, estimated)) {
        NewText(app);
        return ReadResult::Cancelled;
    }
    app.file.loss.leftOut = beyond;
    app.file.loss.estimated = estimated;
    StoreLines(app, lines, intake);
    return ReadResult::Done;
}


// A UTF-8 file with characters cp1252 lacks: load its bytes as they are?
bool LoadForeignAsBytes(App& app) {
    app.host.SetPointer(PointerShape::Arrow);
    const int answer = ShowMessage(
        app, MessageKind::Question, "Warnung",
        app.Tr("Die Datei enth\xE4lt Zeichen, die VRK nicht darstellen kann.|"
               "Als Bytes laden? Beim Sichern bleibt jedes Byte erhalten.",
               "The file holds characters VRK cannot show.|Load it as bytes? Saving keeps every byte."),
        "", app.Tr("&Laden|&Abbruch", "&Load|&Cancel"));
    if (answer != 1) return false;
    app.host.SetPointer(PointerShape::Hourglass);
    return true;
}

// The bytes after the marker are carried out as a start-up command line;
// the editor is then in database mode.
void RunCommandFile(App& app, FileReader& reader, const std::string& name) {
    std::string head;
    const bool read = reader.ReadAt(0, CommandFileBytes, head);
    reader.Close();
    if (!read) {
        ShowLoadError(app, reader.error());
        EndFailedLoad(app);
        return;
    }
    // The command file is never the text's own file: unless its line loads
    // one, the text has no name, so that no save writes over the command
    // file.
    app.text.CurrentFileName.clear();
    ForgetFile(app);
    // A command file that names a command file would never end.
    if (app.file.commandFileDepth > 0) return;
    ++app.file.commandFileDepth;
    InterpretCommandFileLine(app, head.substr(3));
    --app.file.commandFileDepth;
    app.text.DatabaseModeFile = name;
    RefreshTitle(app);
    RefreshMenuState(app);
}

// The names of the lines that start with the ADDLOAD prefix go to the
// front of the recent-files list, in their text order.
void RememberAddLoadNames(App& app) {
    const std::string& prefix = app.file.AddLoadPrefix;
    if (prefix.empty()) return;
    const TextStore& t = app.text;
    app.host.SetPointer(PointerShape::Hourglass);
    std::vector<std::string> names;  // the last ten in text order
    for (int i = 1; i <= t.LineCount(); ++i) {
        const std::string line = UpperCaseAnsi(TrimBlanks(t.TextLines(i)));
        if (line.rfind(prefix, 0) != 0) continue;
        names.push_back(TrimBlanks(line.substr(prefix.size())));
        if (names.size() > 10) names.erase(names.begin());
    }
    const std::string dir = DirectoryOf(t.CurrentFileName);
    auto& recent = app.settings.RecentFiles;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        std::move_backward(recent.begin(), recent.end() - 1, recent.end());
        recent[0] = dir + *name;
    }
    SetRecentCaptions(app);
    app.host.SetPointer(PointerShape::Arrow);
}

// How many lines the text needs wrapped at the line width, exactly as
// WrapLines breaks them; stops counting beyond `limit`.
long long WrappedCount(const TextStore& t, long long limit) {
    long long count = 0;
    for (int i = 1; i <= t.LineCount() && count <= limit; ++i) {
        if (static_cast<int>(t.TextLines(i).size()) <= t.LineWidth)
            ++count;
        else
            count += static_cast<long long>(WrapPieces(t.TextLines(i), t.LineWidth).size());
    }
    return count;
}

void WrapPolicy(App& app) {
    TextStore& t = app.text;
    t.LineWidth = std::max(t.LineWidth, static_cast<int>(TextStore::MinLineWidth));
    OpenProgressNearWindow(app, app.Tr("Datei laden", "Load text"));
    SetProgressTitle(app, app.Tr("Analysiere Textumbruch...", "Analizing line-breaks..."));
    ShowProgressPercent(app, 0, t.LineCount());
    const long long count = WrappedCount(t, t.MaxLines());
    ShowProgressPercent(app, t.LineCount(), t.LineCount());
    CloseProgress(app);
    if (count <= t.MaxLines()) {
        WrapLines(app, t.LineCount(), 1);
        return;
    }
    // The full count, for the message.
    const long long needed = WrappedCount(t, static_cast<long long>(1) << 62);
    const std::string more = std::to_string(needed - t.MaxLines());
    const std::string& name = t.CurrentFileName;
    const std::string text = app.Tr(
        "Die Datei " + name + "|enth\xE4lt mehr Zeilen (" + more + " St\xFC""ck) als bei der derzeitgen|"
        "Zeilenbreite dargestellt werden k\xF6nnen. Der Text wird|nicht geladen!|"
        "Abhilfe: Vergr\xF6\xDF""ern Sie die Zeilenbreite!",
        "The file " + name + "|contains " + more + " lines more as with the current|"
        "linewidth can be loaded. Text will not be loaded!|Do this: Change line-width!");
    NewText(app);
    ShowMessage(app, MessageKind::Error, app.Tr("Fehler", "Error"), text,
                app.Tr("&Hilfe|Fehler: Laden abgebrochen", "&Help|Fehler: Laden abgebrochen"),
                app.Tr("&Abbruch", "&Cancel"));
}

// A load that ran out of memory, while reading or while preparing the
// lines it read: it ends as a load that could not read its file, the
// memory of the lines given back before the message.
void EndLoadOutOfMemory(App& app) {
    CloseProgress(app);
    EndFailedLoad(app);
    ReadError error;
    error.failure = ReadFailure::Memory;
    error.code = ENOMEM;
    error.text = SystemErrorText(ENOMEM);
    ShowLoadError(app, error);
}

// After a load that could not keep the whole file: says once what was
// lost; from then on the text counts as incomplete.
void ReportIncompleteLoad(App& app) {
    FileInfoState::LoadLoss& loss = app.file.loss;
    if (loss.leftOut == 0 && loss.shortened == 0) return;
    app.file.Form.complete = false;
    std::string de = "Die Datei|" + app.text.CurrentFileName + "|wurde nicht vollst\xE4ndig geladen:|";
    std::string en = "The file|" + app.text.CurrentFileName + "|was not loaded completely:|";
    const std::string left = loss.estimated ? RoughCount(loss.leftOut) : std::to_string(loss.leftOut);
    const std::string cut = std::to_string(loss.shortened);
    if (loss.estimated) {
        de += "Etwa " + left + " Zeilen am Ende wurden nicht geladen.|";
        en += "About " + left + " lines at the end were not loaded.|";
    } else if (loss.leftOut == 1) {
        de += "1 Zeile am Ende wurde nicht geladen.|";
        en += "1 line at the end was not loaded.|";
    } else if (loss.leftOut > 1) {
        de += left + " Zeilen am Ende wurden nicht geladen.|";
        en += left + " lines at the end were not loaded.|";
    }
    if (loss.shortened == 1) {
        de += "1 Zeile war zu lang und wurde geteilt oder abgeschnitten.|";
        en += "1 line was too long and was split or cut.|";
    } else if (loss.shortened > 1) {
        de += cut + " Zeilen waren zu lang und wurden geteilt oder abgeschnitten.|";
        en += cut + " lines were too long and were split or cut.|";
    }
    de += "AUTOSAVE sichert den Text nur als Kopie, Sichern fragt vorher.";
    en += "AUTOSAVE keeps only a copy of the text, Save asks first.";
    loss = {};
    app.host.SetPointer(PointerShape::Arrow);
    ShowMessage(app, MessageKind::Information, "Meldung", app.Tr(de, en),
                "&Hilfe|Meldung: Datei nicht vollst\xE4ndig geladen", "&OK");
}

bool HasTooLongLine(const TextStore& t) {
    for (int i = 1; i <= t.LineCount(); ++i)
        if (static_cast<int>(t.TextLines(i).size()) > t.LineWidth) return true;
    return false;
}

}  // namespace

void ShowLoadError(App& app, const ReadError& error) {
    std::string text;
    switch (error.failure) {
    case ReadFailure::BadName:
        text = "Ein Fehler ist beim Laden aufgetreten:|"
               "Der Dateiname enth\xE4lt Zeichen, die kein Dateiname enthalten kann!";
        break;
    case ReadFailure::NotFound:
    case ReadFailure::NotRegular:
    case ReadFailure::Open:
        text = "Ein Fehler ist beim Laden aufgetreten:|Zugriff auf Datei wurde verweigert!";
        break;
    case ReadFailure::Memory:
        text = app.Tr("Ein Fehler ist beim Laden aufgetreten:|"
                      "Der Arbeitsspeicher reicht f\xFCr diese Datei nicht aus!",
                      "An error occurred while loading:|There is not enough memory for this file!");
        break;
    default:
        text = "Fehler " + std::to_string(error.code) + " ist beim Laden aufgetreten!|(" +
               error.text + ")";
        break;
    }
    app.host.SetPointer(PointerShape::Arrow);
    ShowSystemMessage(app, MessageKind::Error, LoadErrorTitle, text);
}

void NewText(App& app) {
    ResetText(app, true);
    app.originals.StartNewText();
    app.file.loss = {};
    app.file.MarksRead.clear();
    ForgetFile(app);
    app.file.Form = NewTextForm(app.settings.NeueTexte);
    NoteKeptText(app);
    app.mainWindow.AutosaveMinutes = 0;
    app.autosave.AutosaveCount = 0;
    app.autosave.CopyFile.clear();  // a new text, a copy of its own
    RefreshMenuState(app);
    RepaintAll(app);
}

void ApplyLongLinePolicy(App& app) {
    TextStore& t = app.text;
    int p = app.settings.ZeilenUmbruchImmer;
    if (p == 4 && HasTooLongLine(t)) {
        const int answer = ShowMessage(
            app, MessageKind::Question, app.Tr("Meldung", "Message"),
            app.Tr("Die Datei enth\xE4lt Zeilen, die l\xE4nger als die eingestellte|"
                   "Zeilenbreite sind. Was soll VRK nun machen?",
                   "File contains lines longer than the allowed line-width.|What now?"),
            "&Hilfe|Meldung: Zu lange Zeilen beim Laden",
            app.Tr("&Abbruch|&Umbrechen|A&npassen|Ab&schneiden",
                   "&Abbruch|&Break|&Fit width|&Cut lines"));
        // Closed without an answer it is "&Abbruch": no line may stay
        // wider than the line width.
        p = answer >= 1 && answer <= 4 ? answer - 1 : 0;
        if (p == 0) NewText(app);
    }
    if (p == 3) {
        app.host.SetPointer(PointerShape::Hourglass);
        for (int i = 1; i <= t.LineCount(); ++i)
            if (LineLength(t, i) > t.LineWidth) {
                SetLine(t, i, t.TextLines(i).substr(0, static_cast<std::size_t>(t.LineWidth)), LineChange::Load);
                ++app.file.loss.shortened;
            }
        app.host.SetPointer(PointerShape::Arrow);
        RecomputeLongestLine(app);
    } else if (p == 2) {
        RecomputeLongestLine(app);
        t.LineWidth = ClampLineWidth(t.LongestLine());
        LayoutTextArea(app);
        // Expanded tabs can make a line wider than any line the store
        // holds: such a line is wrapped at that width, never kept whole.
        if (t.LongestLine() > TextStore::MaxLineWidth) WrapPolicy(app);
    } else if (p == 1) {
        WrapPolicy(app);
    }
    MarkLoadedText(app);
    RememberAddLoadNames(app);
    ClearBlockQuiet(t);
    RecomputeLongestLine(app);
    NoteKeptText(app);
    RefreshMenuState(app);
    RepaintAll(app);
}

bool LoadTextFile(App& app, std::string name) {
    TextStore& t = app.text;
    FileInfoState& f = app.file;
    app.host.SetPointer(PointerShape::Hourglass);

    // The file's form is known before anything of the current text changes,
    // so that a load the user cancels leaves it as it was.
    FileReader reader;
    const bool opened = reader.Open(name);
    FileForm form = NewTextForm(app.settings.NeueTexte);
    bool command = false;
    bool scanned = true;
    ReadError scanError;
    // A UTF-8 file's cp1252 text, made while the form was told.
    std::string text;
    bool keptText = false;
    // The lines are read up to here: the end of the file, or where the
    // scan stopped, a bounded way beyond the lines the store holds.
    long long readTo = reader.Size();
    long long breaks = 0;  // the scan's count of line breaks up to there
    if (opened) {
        std::string head;
        const long long size = reader.Size();
        scanned = size <= 3 || reader.ReadAt(0, 3, head);
        command = scanned && size > 3 && head == CommandFileMarker;
        FormScanner scan;
        if (size <= KeptTextLimit) scan.KeepText(static_cast<std::size_t>(size));
        if (scanned && !command) scanned = ScanFileForm(reader, scan, t.MaxLines(), PartialLoadLookAhead);
        if (!scanned) {
            scanError = reader.error();
        } else if (!command) {
            form = scan.Form(form);
            readTo = scan.Size();
            breaks = scan.CrLfBreaks() + scan.LfBreaks();
            // Only a text read whole is kept whole.
            if (form.utf8 && readTo == size) keptText = scan.TakeText(text);
            if (scan.HasForeignCharacters() && !LoadForeignAsBytes(app)) {
                reader.Close();
                return false;
            }
        }
    }

    EnterFileDirectory(app, name);
    ResetText(app, false);
    app.originals.StartNewText();
    f.loss = {};
    f.NeedsMarking = true;
    ChooseTemplateForLoad(app, name);
    const DateTime now = app.host.Now();
    f.LoadedAt = DateText(now) + "/" + TimeText(now) + app.Tr(" Uhr", "");
    f.SavedAt = app.Tr("(noch nicht)", "(not yet)");
    f.OemFileName = name;
    f.Form = form;
    app.mainWindow.AutosaveMinutes = 0;
    app.autosave.AutosaveCount = 0;
    app.autosave.CopyFile.clear();  // a new text, a copy of its own

    if (!opened) {
        ShowLoadError(app, reader.error());
        EndFailedLoad(app);
        return true;
    }
    RememberDiskStamp(app, reader.stamp());
    try {
        if (!scanned) throw scanError;
        // The text starts after a byte-order mark; the checks of its end
        // look at the text's own bytes.
        const long long start = form.bom ? 3 : 0;
        const long long size = reader.Size();
        std::string tail;
        if (command) {
            RunCommandFile(app, reader, name);
        } else if (size > start) {
            if (!reader.ReadAt(std::max(start, size - 2), size - start >= 2 ? 2 : 1, tail)) throw reader.error();
            const char last = tail.back();
            const bool crBeforeLast = tail.size() == 2 && tail[0] == '\r';
            const bool clean = crBeforeLast || last == '\n';
            // A scan that stopped early saw a line break last, not the
            // file's own last byte.
            f.Form.finalBreak = last == '\n';
            if (keptText)
                reader.ReadFromMemory(std::move(text));
            else if (form.utf8)
                reader.DecodeUtf8From(start);
            const ReadExtent extent{start, readTo, size, breaks};
            if (readTo < size) reader.EndAt(readTo);
            ReadResult result = ReadResult::Done;
            // A CR before a last byte that is no LF also counts as a clean
            // end (no question), but the bytes after the last LF are a
            // line of the file too: they are kept, not dropped.
            if (clean)
                result = ReadLines(app, reader, extent, last != '\n');
            else if (ReadUncleanFile(app))
                result = ReadLines(app, reader, extent, true);
            if (result == ReadResult::Failed) throw reader.error();
            if (result == ReadResult::Cancelled) return true;
        }
    } catch (const ReadError& error) {
        reader.Close();
        EndFailedLoad(app);
        ShowLoadError(app, error);
        return true;
    } catch (const std::bad_alloc&) {
        reader.Close();
        EndLoadOutOfMemory(app);
        return true;
    }
    app.host.SetPointer(PointerShape::Arrow);
    t.EditCount = 0;
    try {
        ApplyLongLinePolicy(app);
    } catch (const std::bad_alloc&) {
        // The marks take as much memory as the lines: a text that fitted
        // may find no room for them.
        EndLoadOutOfMemory(app);
        return true;
    }
    // A command file's own load told of its file already.
    if (!command) ReportIncompleteLoad(app);
    return true;
}

}  // namespace vrk
