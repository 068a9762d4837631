/*
 * Walks the whole text or the marked block once, gathering lengths, bytes and words in a
 * TextCounts, and turns that into a dialog of labelled rows. ShowStatistics drives it: CountText
 * runs under a progress window, DiskNote sets the byte total against the free disk space, and
 * BuildTemplate lays out the result for RunDialog. The row table holds labels and positions while
 * the values are built in a parallel list, so the two must keep the same order.
 */
#include "tools/statistics.h"

#include <string_view>

#include "app/app.h"
#include "app/environment.h"
#include "app/fonts.h"
#include "app/message_dialog.h"
#include "files/format_thousands.h"
#include "files/file_info.h"
#include "files/long_lines.h"
#include "platform/disk_space.h"
#include "text/block.h"
#include "text/editor_view.h"

namespace vrk {

namespace {

constexpr int DialogWidth = 550;
constexpr int DialogHeight = 400;

std::string Num(long long n) { return FormatThousands(n); }

// The part of line n the count looks at: the block's columns with a block.
std::string_view Examined(const TextStore& t, int n, bool inBlock) {
    std::string_view line = t.TextLines(n);
    if (!inBlock) return line;
    const int from = t.BlockStartCol;
    const int to = t.BlockEndCol;
    // Columns 3 to 6 of "abcdefgh" give substr(2, 4), "cdef"; of "abcd" just "cd", as substr stops
    // at the line's end. A line ending before the block, such as "a", must leave here, since
    // substr throws when it starts beyond the end.
    if (from < 1 || to < from || from > static_cast<int>(line.size())) return {};
    return line.substr(from - 1, static_cast<std::size_t>(to - from + 1));
}

// In "one  two" the first blank follows a letter and counts, the second follows a blank and does
// not: 1, plus 1 for the piece itself, makes 2. Only ' ' separates words, a tab does not.
long long WordsOf(std::string_view s) {
    long long words = 0;
    for (std::size_t j = 1; j < s.size(); ++j)
        if (s[j] == ' ' && s[j - 1] != ' ') ++words;
    return s.empty() ? words : words + 1;
}

// One row of the dialog: a label and, on the same y, its value, whose control id is labelId + 1.
struct ValueRow {
    int labelId;
    const char* german;
    const char* english;
    int y;
    int labelWidth;  // the value starts 10 pixels after the label
};

// BuildTemplate pairs these rows with its values by position alone, so a row added, removed or
// moved here needs the same change there.
constexpr ValueRow ValueRows[] = {
    {902, "Datei:", "File:", 50, 100},
    {904, "DOS-Name:", "DOS-Name:", 70, 100},
    {906, "vom:", "From:", 90, 100},
    {920, "Erzeugt/Geladen / Gesichert:", "Created/Loaded  / Saved:", 110, 160},
    {908, "Zeilen:", "Lines:", 140, 160},
    {910, "l\xE4ngste / k\xFCrzeste:", "Longest / shortest:", 160, 160},
    {912, "W\xF6rter / Ausdr\xFC" "cke:", "Words / expressions:", 180, 160},
    {914, "Zeichen:", "Chars:", 200, 160},
    {916, "Platzbedarf:", "Space:", 220, 160},
    {918, "Auto-Sicherungen:", "Auto-Savings:", 250, 160},
};

// Text, background and brush share one grey and the caption is empty, so the control shows as a
// plain filled area: a frame behind the heading or, one pixel high, a dividing line.
ControlSpec GreyArea(int id, Rect r) {
    ControlSpec c = MakeControl(id, ControlClass::Static, "", r);
    c.hasColours = true;
    c.fg = colours::DarkGrey;
    c.bg = colours::DarkGrey;
    c.hasBrush = true;
    c.brush = colours::DarkGrey;
    return c;
}

std::string LinesValue(const TextStore& t, const TextCounts& c) {
    // The literal is split after \xFC because 'c' is a hex digit too and would be read as part of
    // the escape.
    const std::string free = Num(t.MaxLines() - t.LineCount()) + " St\xFC" "ck frei";
    if (!c.inBlock) return Num(t.LineCount()) + " St\xFC" "ck, noch " + free;
    return Num(t.BlockEndLine - t.BlockStartLine + 1) + " von " + Num(t.LineCount()) + " insgesamt, noch " + free;
}

DialogTemplate BuildTemplate(App& app, const TextCounts& c, const std::string& note) {
    const TextStore& t = app.text;
    DialogTemplate tpl =
        MakeDialogTemplate(app, StatisticsDialogNumber, app.Tr("Statistik", "Statistics"), DialogWidth, DialogHeight);
    // One pixel larger on each side than the heading, which leaves a thin grey border around it.
    tpl.controls.push_back(GreyArea(IdStatFrame, Rect::At(10, 10, 525, 30)));
    ControlSpec heading = MakeControl(
        IdStatHeading, ControlClass::Static,
        c.inBlock ? app.Tr("Statistik-Informationen \xFC" "ber Blockbereich", "Statistic information about block")
                  : app.Tr("Statistik-Informationen", "Statistic information"),
        Rect::At(11, 11, 523, 28), StyleCentre);
    heading.hasFont = true;
    heading.font = DialogFont();
    tpl.controls.push_back(heading);

    const bool database = !t.DatabaseModeFile.empty();
    const FileInfoState& f = app.file;
    const std::string values[] = {
        database ? app.Tr("Text im Datenbank-Modus", "Text in Database-Mode") : t.CurrentFileName,
        ToShortPath(t.CurrentFileName),
        f.FileDate + " (" + f.FileTime + " Uhr)  " + f.FileAttributes,
        f.LoadedAt + "  /  " + f.SavedAt,
        LinesValue(t, c),
        "Zeile " + Num(c.longestLine) + " mit " + Num(c.longest) + " Zeichen, Zeile " + Num(c.shortestLine) +
            " mit " + Num(c.shortest) + " Zeichen",
        "circa " + Num(c.words) + " St\xFC" "ck",
        "exakt " + Num(c.characters) + " St\xFC" "ck",
        "exakt " + Num(c.space) + " Bytes, " + note,
        app.settings.AutoSave ? Num(app.autosave.AutosaveCount) + " mal" : "(Funktion deaktiviert)",
    };
    // In database mode the first row shows a fixed text instead of the file name, so the short
    // form of that name is hidden as well.
    const bool hideShortName = !app.env.IsWin95 || database;
    int i = 0;
    for (const ValueRow& row : ValueRows) {
        // A label 100 wide puts its value at x = 120 with a width of 410; one 160 wide gives 180
        // and 350. Either way the value ends at 530.
        const int valueX = 10 + row.labelWidth + 10;
        unsigned hidden = row.labelId == 904 && hideShortName ? StyleHidden : StyleNone;
        ControlSpec label = MakeControl(row.labelId, ControlClass::Static, app.Tr(row.german, row.english),
                                        Rect::At(10, row.y, row.labelWidth, 20), StyleRight | StyleNoWrap | hidden);
        if (row.labelId == 920) {
            // The longest label keeps to its one row in a narrower face.
            label.hasFont = true;
            label.font = SmallFont();
            label.font.weight = 400;
            label.font.width = 0;
            label.font.height = 12;
        }
        tpl.controls.push_back(label);
        // The hidden short name row is still built and still takes its value; skipping it would
        // shift every later value up by one row.
        tpl.controls.push_back(MakeControl(row.labelId + 1, ControlClass::Static, values[i++],
                                           Rect::At(valueX, row.y, 530 - valueX, 20), StyleNoWrap | hidden));
    }
    tpl.controls.push_back(GreyArea(922, Rect::At(10, 132, 525, 1)));
    tpl.controls.push_back(GreyArea(923, Rect::At(10, 242, 525, 1)));
    tpl.controls.push_back(MakeControl(IdOk, ControlClass::Button, "&OK", Rect::At(440, 320, 92, 32), StyleDefault));
    // Comes after the last control is added, so that the shared look finds them all.
    ApplyDialogLook(tpl, false);
    // The grey areas keep their grey over the shared colouring of statics.
    for (ControlSpec& ctl : tpl.controls)
        if (ctl.id == IdStatFrame || ctl.id == 922 || ctl.id == 923) ctl = GreyArea(ctl.id, ctl.rect);
    return tpl;
}

}  // namespace

long long CountWords(const std::string& s) { return WordsOf(s); }

TextCounts CountText(const TextStore& t, const std::function<void(int)>& perLine) {
    TextCounts c;
    c.inBlock = BlockExists(t);
    const int first = c.inBlock ? t.BlockStartLine : 1;
    const int last = c.inBlock ? t.BlockEndLine : t.LineCount();
    // One more than the widest line, so even a line of full width is shorter and gets recorded.
    c.shortest = TextStore::MaxLineWidth + 1;
    for (int i = first; i <= last; ++i) {
        if (perLine) perLine(i);
        const std::string_view s = Examined(t, i, c.inBlock);
        const int len = static_cast<int>(s.size());
        if (len > c.longest) {
            c.longest = len;
            c.longestLine = i;
        }
        if (len < c.shortest) {
            c.shortest = len;
            c.shortestLine = i;
        }
        c.characters += len;
        // Two bytes for CR LF: "abc" and an empty line take 5 + 2 = 7.
        c.space += len + 2;
        c.words += WordsOf(s);
    }
    // Still at its starting value when the loop met no line; 0 is shown then.
    if (c.shortest > TextStore::MaxLineWidth) c.shortest = 0;
    return c;
}

std::string DiskNote(App& app, long long space) {
    const std::string& name = app.text.CurrentFileName;
    if (name.empty() || !FileExists(app, name)) return "";
    // 64 bits: a disk with more than 2 GB free has room.
    const long long free = FreeBytesBeside(name);
    // Exactly enough counts as enough, and a negative result from FreeBytesBeside is not reported
    // as a shortage.
    return free >= 0 && free < space ? "Speichermangel im Pfad!" : "Platz im Pfad reicht aus";
}

void ShowStatistics(App& app) {
    TextStore& t = app.text;
    OpenProgressNearWindow(app, app.Tr("Statistik vorbereiten", "Prepare statistic"));
    SetProgressTitle(app, app.Tr("Analysiere Textinhalt...", "Analizing text..."));
    // The percentage is the line's place in the whole text, so a block starting halfway down
    // begins near 50.
    const TextCounts c = CountText(t, [&](int i) { ShowProgressPercent(app, i, t.LineCount()); });
    CloseProgress(app);
    const std::string note = DiskNote(app, c.space);
    if (!c.inBlock) SetScrollRanges(app);
    DialogProc proc = [](Dialog& d, const DialogEvent& e) {
        // OK and Cancel both just close the dialog; other events need no action, as nothing in it
        // can be edited.
        if (e.kind == DialogEventKind::Command && (e.id == IdOk || e.id == IdCancel)) d.End(e.id);
    };
    RunDialog(app, BuildTemplate(app, c, note), proc);
}

}  // namespace vrk
