/*
 * Converts the whole text from one character convention to another, and optionally the CR and LF
 * bytes inside its lines. Two columns of nine texts, matched by row, form the table;
 * ConvertFormatLine applies it to one line and stops at a break that is to become a new line.
 * RunTextFormatConversion feeds it each line, and the remainder after each split, then writes the
 * results to the text store. It ends with the reports on what stayed unconverted and refreshes the
 * view.
 */
#include "transform/text_format.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/menu_state.h"
#include "app/message_dialog.h"
#include "files/long_lines.h"
#include "platform/charset.h"
#include "syntax/line_marks.h"
#include "text/editor_view.h"
#include "text/text_store.h"

namespace vrk {

namespace {

struct FormatName {
    const char* list;
    const char* label;
};
// The order follows the TextFormat values less one, so FormatHtml, 5, finds its names at index 4.
constexpr std::array<FormatName, TextFormatCount> FormatNames{{
    {"Windows", "Windows (ANSI)"},
    {"MS-DOS", "MS-DOS (OEM)"},
    {"ATARI ST", "ATARI ST"},
    {"Macintosh", "Macintosh"},
    {"HTML", "HTML"},
}};

// The Windows characters of the nine rows.
constexpr std::array<char, FormatRowCount> WindowsChars = {'\xC4', '\xD6', '\xDC', '\xE4', '\xF6',
                                                           '\xFC', '\xDF', '"',    '\''};
// Rows are matched by index alone, so this and the HTML list must keep the order of WindowsChars:
// row 0 pairs \xC4 with \x80 and &Auml;.
constexpr std::array<const char*, FormatRowCount> MacintoshTexts = {"\x80", "\x85", "\x86", "\x8A", "\x9A",
                                                                    "\x9F", "\xA7", "\"",   "'"};
constexpr std::array<const char*, FormatRowCount> HtmlTexts = {"&Auml;", "&Ouml;", "&Uuml;",
                                                               "&auml;", "&ouml;", "&uuml;",
                                                               "&szlig;", "&quot;", "&#39;"};
// Counted from 0, this is the seventh row, the sharp s.
constexpr int SharpSRow = 6;

// Guards the lookups by format - 1: 0 or 6 gives an empty name instead of an index outside the
// array.
bool ValidFormat(int f) { return f >= 1 && f <= TextFormatCount; }

}  // namespace

const char* FormatListName(int format) { return ValidFormat(format) ? FormatNames[format - 1].list : ""; }
const char* FormatLabel(int format) { return ValidFormat(format) ? FormatNames[format - 1].label : ""; }

// Windows and any unknown number take the default branch and yield the Windows characters.
FormatColumn FormatTexts(int format) {
    FormatColumn column;
    for (int row = 0; row < FormatRowCount; ++row) {
        const std::string windows(1, WindowsChars[row]);
        switch (format) {
        case FormatMsDos:
        case FormatAtariSt: column[row] = AnsiToOem(windows); break;
        case FormatMacintosh: column[row] = MacintoshTexts[row]; break;
        case FormatHtml: column[row] = HtmlTexts[row]; break;
        default: column[row] = windows; break;
        }
    }
    // Atari ST shares the OEM column except for this row, which must be set after the loop has
    // filled it.
    if (format == FormatAtariSt) column[SharpSRow] = "\x9E";
    return column;
}

// With equal formats both columns are the same, so each match is replaced by itself and only the
// break mode can change the text.
FormatTable MakeFormatTable(int source, int destination) {
    return {FormatTexts(source), FormatTexts(destination)};
}

LineConversion ConvertFormatLine(std::string_view line, const FormatTable& table, int mode, bool room) {
    // The rows that may start at a byte, as bits in row order: most bytes
    // start none and are copied at once.
    std::array<std::uint16_t, 256> starts{};
    // Nine rows need more than eight bits. For HTML all nine texts start with &, so that entry
    // becomes 0x1FF. An empty text has no first byte and would match everywhere without moving p
    // on.
    for (int row = 0; row < FormatRowCount; ++row)
        if (!table.from[row].empty())
            starts[static_cast<unsigned char>(table.from[row][0])] |= static_cast<std::uint16_t>(1u << row);

    LineConversion out;
    out.text.reserve(line.size() + line.size() / 8);
    for (std::size_t p = 0; p < line.size();) {
        const auto c = static_cast<unsigned char>(line[p]);
        if (std::uint16_t rows = starts[c]) {
            int row = 0;
            // A match leaves the loop with rows still nonzero, while running out of bits leaves it
            // 0; the test below relies on that. For HTML, "&uuml;" stops at row 5 and skips six
            // bytes; "&amp;" matches no row and its & is copied as an ordinary character.
            for (; rows; ++row, rows >>= 1)
                if ((rows & 1) && line.compare(p, table.from[row].size(), table.from[row]) == 0) break;
            if (rows) {
                out.text += table.to[row];
                p += table.from[row].size();
                continue;
            }
        }
        if (c == '\r' || c == '\n') {
            if (mode == BreaksToLines) {
                if (room) {
                    out.split = true;
                    // The break byte itself is dropped: "ab\rcd" gives text "ab" and rest "cd".
                    out.rest.assign(line.substr(p + 1));
                    return out;
                }
                // Without room the break is counted and then copied below like any other byte, so
                // no text is lost.
                ++out.unresolved;
            } else if (mode == BreaksToBlanks) {
                out.text += ' ';
                ++p;
                continue;
            }
        } else if (c > 127) {
            ++out.unknownHigh;
        }
        out.text += line[p];
        ++p;
    }
    return out;
}

void RunTextFormatConversion(App& app, int source, int destination, int mode) {
    TextStore& t = app.text;
    // Equal formats are refused only when the breaks are kept too; this comes before TextModified
    // is set, so a refusal leaves the text unmarked.
    if (source == destination && mode == BreaksKept) {
        ShowMessage(app, MessageKind::Information, app.Tr("Fehler", "Error"),
                    app.Tr("Die Konvertierung wird nicht durchgef\xFChrt.|Quell- und Zielformat d\xFC"
                           "rfen nicht gleich sein, wenn nicht|wenigstens eine zus\xE4tzliche M\xF6glichkeit "
                           "gew\xE4hlt wurde,|die zu einer Textver\xE4nderung f\xFChrt!",
                           "Converion canceld.|Source- and destinationformat may not be equal if there is|"
                           "not a selection of one additional option|which will change the text!"),
                    app.Tr("&Hilfe|Fehler: Textkonvertierung abgelehnt", "&Help|Fehler: Textkonvertierung abgelehnt"),
                    app.Tr("&Abbruch", "&Cancel"));
        return;
    }
    const FormatTable table = MakeFormatTable(source, destination);
    t.TextModified = true;

    const std::string label = FormatLabel(destination);
    OpenProgressNearWindow(app, app.Tr("Text nach " + label + " umwandeln", "Convert text to " + label));
    SetProgressTitle(app, app.Tr("Text wird umgewandelt", "Processing..."));
    const std::string current = app.Tr("Bisher:", "Current:");
    int unresolved = 0;
    int unknownHigh = 0;
    // Each line is set in its place until the first break becomes a line;
    // from there on the lines are gathered and take the place of the rest
    // of the text in one go, so that the text moves once, not once a break.
    const int n = t.LineCount();
    // Counts the lines gained so far. The store keeps its n old lines until the loop is over, so i
    // still addresses the original text.
    int added = 0;
    int tailFrom = 0;  // the first line of the gathered rest; 0: none
    std::vector<std::string> tail;
    for (int i = 1; i <= n; ++i) {
        std::string pending = t.TextLines(i);
        for (;;) {
            const int at = i + added;  // where the piece stands in the converted text
            const int count = n + added;
            // The product is formed in long long because at * 100 would overflow an int from about
            // 21 million lines on.
            SetProgressValue(app, current, static_cast<int>(static_cast<long long>(at) * 100 / count));
            // Room means that one line more than the current count still fits, so it is asked anew
            // for each piece.
            LineConversion c = ConvertFormatLine(pending, table, mode, count + 1 <= t.MaxLines());
            unresolved += c.unresolved;
            unknownHigh += c.unknownHigh;
            // No line was added before the first split, so at equals i here and is also the right
            // line number in the unchanged store.
            if (c.split && tailFrom == 0) tailFrom = at;
            if (tailFrom != 0) {
                tail.push_back(std::move(c.text));
            } else {
                SetLine(t, i, std::move(c.text));
                MarkLine(app, i);
            }
            // The remainder may hold further breaks and goes round again; each split uses up at
            // least one byte, so the loop ends.
            if (!c.split) break;
            ++added;
            pending = std::move(c.rest);
        }
    }
    if (tailFrom != 0) {
        const int pieces = static_cast<int>(tail.size());
        // With three lines and a break in the second, tailFrom is 2: two old lines give way to
        // three pieces. pieces is read before the move empties tail, and marking waits until the
        // new lines exist.
        ReplaceLines(t, tailFrom, n - tailFrom + 1, std::move(tail));
        for (int i = tailFrom; i < tailFrom + pieces; ++i) MarkLine(app, i);
    }
    CloseProgress(app);

    if (unresolved > 0)
        ShowAlert(app, MessageKind::Information,
                  std::to_string(unresolved) +
                      " Pseudo-Umbr\xFC" "che konnten nicht gel\xF6st werden,|weil der Speicherplatz nicht "
                      "ausreicht|(zuviele Zeilen)!",
                  1, "&OK");
    // Characters the table does not name keep their byte, and with it
    // change their meaning in the new format.
    if (source != destination && unknownHigh > 0) {
        const std::string n = std::to_string(unknownHigh);
        ShowAlert(app, MessageKind::Information,
                  app.Tr(n + " Zeichen \xFC" "ber 127 stehen nicht in der Tabelle und blieben unver\xE4ndert.",
                         n + " characters above 127 are not in the table and were left unchanged."),
                  1, "&OK");
    }

    // Replacements change line lengths, "&uuml;" to one byte for instance, so the longest line is
    // worked out anew before the repaint.
    RecomputeLongestLine(app);
    t.TextModified = true;
    RefreshMenuState(app);
    app.host.SetFocus(app.mainWnd);
    RepaintAll(app);
}

}  // namespace vrk
