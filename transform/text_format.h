// Converting the whole text between the conventions of Windows, MS-DOS,
// Atari ST, Macintosh and HTML: the German umlauts, the sharp s and the
// two quotation marks, and optionally the line breaks that stand inside
// lines (CR or LF bytes).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vrk {

struct App;

// The formats in the order the dialog lists them (1-based).
enum TextFormat { FormatWindows = 1, FormatMsDos, FormatAtariSt, FormatMacintosh, FormatHtml };
inline constexpr int TextFormatCount = 5;
inline constexpr int FormatRowCount = 9;

// What to do with a CR or LF inside a line.
enum PseudoBreakMode { BreaksToLines = 1, BreaksToBlanks = 2, BreaksKept = 3 };

// The name the dialog lists and the label the progress window shows.
const char* FormatListName(int format);
const char* FormatLabel(int format);

// The nine texts that stand for Ä Ö Ü ä ö ü ß " ' in one format.
using FormatColumn = std::array<std::string, FormatRowCount>;
FormatColumn FormatTexts(int format);

struct FormatTable {
    FormatColumn from, to;
};
FormatTable MakeFormatTable(int source, int destination);

struct LineConversion {
    std::string text;     // the converted line, up to the break it was split at
    bool split = false;   // a break became a real one: rest is the next line
    std::string rest;     // the line after that break, not converted yet
    int unresolved = 0;   // breaks left in the line for lack of room
    int unknownHigh = 0;  // characters above 127 that no row holds
};
// One pass over the line: at each position the first row whose source
// text starts there is replaced, and scanning goes on after the inserted
// text, so every character is looked at once. room: a new line may be
// made (mode BreaksToLines).
LineConversion ConvertFormatLine(std::string_view line, const FormatTable& table, int mode, bool room);

// The conversion of the whole text once the dialog gave source,
// destination and mode: the refusal when nothing would change, the
// progress window, every line converted and marked, the reports.
void RunTextFormatConversion(App& app, int source, int destination, int mode);
// The command: the dialog, then the conversion.
void ConvertTextFormat(App& app);

}  // namespace vrk
