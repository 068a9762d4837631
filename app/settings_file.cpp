/*
 * Reads and writes the settings file by walking the rows of the settings table, so a new key
 * normally needs a new row there and no new code here. When reading, the bytes are cut into lines,
 * each line into key and value, the key is looked up in the table, and the row's rule decides what
 * reaches the field in App. When writing, the sections give the order, and each value comes from
 * memory or from the main window. Defaults have to be set before parsing, because a key without a
 * line keeps what its field already holds.
 */
#include "app/settings_file.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "app/app.h"
#include "app/environment.h"
#include "app/message_dialog.h"
#include "app/settings_table.h"
#include "files/file_form.h"
#include "platform/files.h"
#include "text/ansi_case.h"
#include "text/editor_view.h"
#include "text/string_helpers.h"

namespace vrk {

namespace {

// Stands in a Top-100 entry whose line is there but has an empty value; an entry without any line
// keeps the table's default instead.
constexpr const char* FreeTopEntry = " - frei - ";

// The row and key number a lower-case key names; false when none.
bool FindKey(const std::string& key, const SettingKey*& found, int& index) {
    // Section headings play no part in the search, so a key is found wherever it stands in the
    // file, and the first matching row wins. Two rows with the same lower-case name would make the
    // later one unreachable.
    for (const SettingKey& row : SettingsTable()) {
        if (row.rule == ReadRule::TopEntry) {
            // "top_" and three characters: the entry their number names.
            const std::string prefix = LowerCaseAnsi(row.key);
            // The length is compared first and must fit exactly: "top_" and three digits make 7
            // characters, so "top_1" is refused. "topsort" has 7 characters too, but fails on the
            // prefix and is found by its own row later.
            if (key.size() != prefix.size() + static_cast<std::size_t>(row.digits) ||
                key.compare(0, prefix.size(), prefix) != 0)
                continue;
            const int n = TruncateToInt(LeadingDecimal(std::string_view(key).substr(prefix.size())));
            // With a count of 100, "top_007" gives index 6 and "top_100" index 99, while "top_000"
            // would lie outside the array and is passed over.
            if (n < 1 || n > row.count) continue;
            found = &row;
            index = n - 1;
            return true;
        }
        for (int i = 0; i < row.count; ++i) {
            // Both sides are in lower case, but the padding has to match: "file01" is found,
            // "file1" is not.
            if (key == LowerCaseAnsi(KeyText(row, i))) {
                found = &row;
                index = i;
                return true;
            }
        }
    }
    return false;
}

// The subtraction is done in 64 bits, because two extreme numbers from the file could overflow an
// int; the result is then held at the nearest int limit.
int SaturatedDifference(int a, int b) {
    const long long d = static_cast<long long>(a) - b;
    return static_cast<int>(std::clamp<long long>(d, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

// Turns the value into a number and applies the row's rule. The rules differ in what an unsuitable
// number does: Clamp takes the nearest limit, OutsideDefault takes the default (a TabSize of 20
// gives 8), and PaletteIndex leaves the field alone.
void StoreNumber(App& app, const SettingKey& row, int index, std::string_view value) {
    const double v = LeadingDecimal(value);
    const int n = TruncateToInt(v);
    int& field = *row.number(app, index);
    switch (row.rule) {
    case ReadRule::Clamp: field = std::clamp(n, row.low, row.high); break;
    case ReadRule::OutsideDefault: field = n >= row.low && n <= row.high ? n : row.defNumber; break;
    case ReadRule::PaletteIndex:
        // Both limits are exclusive: with 0 and 16, 15 is stored and 16 is not. A refused value
        // keeps the default or what an earlier line of the same key stored.
        if (v > row.low && v < row.high) field = n;
        break;
    // The file holds an edge, memory a size: FenX=100 and then FenB=900 give a width of 800. The
    // origin must already be stored, so FenX has to come before FenB; otherwise its default of -1
    // would be subtracted.
    case ReadRule::EdgeToSize: field = SaturatedDifference(n, *row.origin(app, index)); break;
    default: field = n; break;
    }
}

void StoreText(App& app, const SettingKey& row, int index, std::string_view value) {
    std::string& field = *row.text(app, index);
    switch (row.rule) {
    case ReadRule::TopEntry: {
        std::string entry = LowerCaseAnsi(TrimBlanks(value));
        field = entry.empty() ? FreeTopEntry : entry;
        break;
    }
    case ReadRule::TextMark: {
        std::string mark = TrimBlanks(value);
        // The length is taken after trimming. With a low of 3, "ab" is too short and gives
        // "[VRKMARKE]".
        field = static_cast<int>(mark.size()) < row.low ? row.defText : mark;
        break;
    }
    case ReadRule::NewTextForm: field = NewTextFormName(value); break;
    // Plain texts are not trimmed, so blanks at either end of a search term or phrase survive.
    default: field = std::string(value); break;
    }
}

// A key line: its key in lower case and trimmed, and the value after the
// first "="; false for comments, headings and lines without "=".
bool SplitLine(std::string_view line, std::string& key, std::string_view& value) {
    if (line.empty() || line[0] == ';' || line[0] == '[') return false;
    // Only the first "=" divides the line, so a value may contain more of them: "SuchenNach=a=b"
    // gives the value "a=b".
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    key = TrimBlanks(LowerCaseAnsi(std::string(line.substr(0, eq))));
    value = line.substr(eq + 1);
    return true;
}

// Each line of the file's bytes, without its line break; a last line
// without one (a file edited by hand) ends at the end of the file.
template <class Fn>
void ForEachLine(std::string_view bytes, Fn&& fn) {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(pos, end - pos);
        // Steps over the line break. After a last line without one, pos lies beyond the size and
        // the loop ends.
        pos = end + 1;
        // Takes off one carriage return, so files with CRLF and with LF read alike.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        fn(line);
    }
}

void ReadLine(App& app, std::string_view line) {
    std::string key;
    std::string_view value;
    if (!SplitLine(line, key, value)) return;
    const SettingKey* row = nullptr;
    int index = 0;
    // Unknown keys are ignored without a message. FindKey sets row only when it returns true, so
    // it has to be asked before row is used. A key that occurs twice is stored twice, and the
    // later line usually wins.
    if (!FindKey(key, row, index) || row->rule == ReadRule::NotRead) return;
    switch (row->kind) {
    case SettingKind::Number: StoreNumber(app, *row, index, value); break;
    // A switch is on for -1, which this program writes, and equally for 1.
    case SettingKind::Switch:
        *row->flag(app, index) = TruncateToInt(LeadingDecimal(value)) != 0;
        break;
    case SettingKind::Text: StoreText(app, *row, index, value); break;
    }
}

// Pads 7 to "07" but does not cut longer numbers, which is why the year is reduced to its last two
// digits by the caller.
std::string TwoDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

// The written form of key number index + 1 of a row.
std::string WrittenValue(App& app, const SettingKey& row, int index, const Rect& window,
                         bool maximized) {
    // Rows that take their value from the window return here, whatever their field holds. FenB and
    // FenH thus write the right and bottom edges, which reading turns back into sizes; rows with
    // Memory go on to the second switch.
    switch (row.write) {
    case WriteFrom::WindowLeft: return std::to_string(window.left);
    case WriteFrom::WindowTop: return std::to_string(window.top);
    case WriteFrom::WindowRight: return std::to_string(window.right);
    case WriteFrom::WindowBottom: return std::to_string(window.bottom);
    case WriteFrom::WindowMaximized: return maximized ? "-1" : "0";
    case WriteFrom::Memory: break;
    }
    switch (row.kind) {
    case SettingKind::Number: return std::to_string(*row.number(app, index));
    case SettingKind::Switch: return *row.flag(app, index) ? "-1" : "0";
    case SettingKind::Text: return *row.text(app, index);
    }
    return "";
}

// The maximized state is not an edge, so its key is still written for a minimized window.
bool IsWindowEdge(WriteFrom w) {
    return w == WriteFrom::WindowLeft || w == WriteFrom::WindowTop ||
           w == WriteFrom::WindowRight || w == WriteFrom::WindowBottom;
}

}  // namespace

void SetSettingDefaults(App& app) {
    for (const SettingKey& row : SettingsTable()) {
        // A field that is not read from the file belongs to other code, so its present value is
        // left alone.
        if (row.rule == ReadRule::NotRead) continue;
        for (int i = 0; i < row.count; ++i) {
            switch (row.kind) {
            case SettingKind::Number: *row.number(app, i) = row.defNumber; break;
            case SettingKind::Switch: *row.flag(app, i) = row.defNumber != 0; break;
            case SettingKind::Text: *row.text(app, i) = row.defText; break;
            }
        }
    }
}

// Sets no defaults itself: keys missing from the bytes keep their present values.
void ParseSettings(App& app, std::string_view bytes) {
    ForEachLine(bytes, [&app](std::string_view line) { ReadLine(app, line); });
}

bool StartPictureWanted(App& app) {
    std::string bytes;
    // A missing or unreadable file counts as the default, so the picture shows. No setting in App
    // is changed here.
    if (!FileExists(app, app.env.SettingsFile) || !ReadWholeFile(app.env.SettingsFile, bytes)) return true;
    int value = 1;  // the key's default; the last line of it counts
    ForEachLine(bytes, [&value](std::string_view line) {
        std::string key;
        std::string_view text;
        if (SplitLine(line, key, text) && key == "startbild") value = TruncateToInt(LeadingDecimal(text));
    });
    return value != 0;
}

void LoadSettings(App& app) {
    // Cleared first, so both early returns below leave it false with the defaults in force.
    app.startup.SettingsRead = false;
    SetSettingDefaults(app);
    // Done before the file is looked for, so a font is selected even when there is no file to
    // read.
    SelectEditorFont(app, app.settings.Zeichensatz);
    if (!FileExists(app, app.env.SettingsFile)) return;
    std::string bytes;
    if (!ReadWholeFile(app.env.SettingsFile, bytes)) return;
    ParseSettings(app, bytes);
    app.startup.SettingsRead = true;
}

std::string FormatSettings(App& app) {
    std::string out;
    auto line = [&out](const std::string& s) {
        out += s;
        out += "\r\n";
    };
    const std::string stars = "; " + std::string(61, '*');
    const DateTime now = app.host.Now();
    const std::string date =
        TwoDigits(now.day) + "." + TwoDigits(now.month) + "." + TwoDigits(now.year % 100);
    const std::string time = TwoDigits(now.hour) + ":" + TwoDigits(now.minute);

    line("");
    line(stars);
    if (app.GermanUi()) {
        line("; Ini-Datei f\xFCr VRK");
        line("; Erstellt am " + date + " um " + time + " Uhr");
        line("; Bitte nicht manuell ver\xE4ndern...");
    } else {
        line("; Ini-File for VRK");
        line("; Created on " + date + " at " + time);
        line("; Don't change manually...");
    }
    line(stars);
    line("");
    line("");

    // Read once, so all four edges come from the same moment.
    const Rect window = app.host.WindowRect(app.mainWnd);
    const bool minimized = app.host.IsMinimized(app.mainWnd);
    const bool maximized = app.host.IsMaximized(app.mainWnd);
    for (const SectionLayout& section : SettingsSections()) {
        if (section.comment) line(section.comment);
        if (section.heading) line(section.heading);
        // The whole table is walked for each section, so keys keep their table order within it.
        // That puts FenX before FenB in the file, as reading needs.
        for (const SettingKey& row : SettingsTable()) {
            if (row.section != section.section) continue;
            // A minimized window has no placement worth keeping.
            if (minimized && IsWindowEdge(row.write)) continue;
            if (row.comment) line(row.comment);
            for (int i = 0; i < row.count; ++i)
                line(KeyText(row, i) + "=" + WrittenValue(app, row, i, window, maximized));
        }
        for (int i = 0; i < section.emptyLinesAfter; ++i) line("");
    }
    return out;
}

void SaveSettings(App& app) {
    const TextStore& t = app.text;
    // The command file of database mode learns how many lines came back;
    // whether that works does not matter here.
    if (!t.DatabaseModeFile.empty())
        WriteWholeFile(t.DatabaseModeFile, std::to_string(t.LineCount()) + "\r\n");
    if (app.flags.NoSettingsWrite) return;
    // A new user has no settings directory yet.
    const std::string dir = DirectoryOf(app.env.SettingsFile);
    // An empty directory means the path has none to make. If making it fails, no write is tried
    // and the message below is shown, as for a failed write.
    if ((dir.empty() || MakePrivateDirectories(dir)) &&
        WriteFileAtomically(app.env.SettingsFile, FormatSettings(app)))
        return;
    ShowMessage(app, MessageKind::Error, "Fehler",
                app.Tr("Fehler beim Erstellen der INI.|"
                       "Die Einstellungen wurden unvollst\xE4ndig gesichert!",
                       "Error while saving the INI.|The settings are not saved completely!"),
                "&Hilfe|Fehler: INI-Speichern fehlgeschlagen", "&Abbruch");
}

}  // namespace vrk
