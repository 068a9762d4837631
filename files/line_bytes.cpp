#include "files/line_bytes.h"

#include <algorithm>
#include <vector>

#include "files/long_lines.h"

namespace vrk {

namespace {

// A piece of the original and the columns it became in the loaded text: a
// character, or a TAB with the blanks right after it that loading dropped.
// The blanks at the end of a line with a TAB, which loading dropped too,
// are the one piece of no width, last.
struct Piece {
    std::size_t from, to;  // bytes of the original
    std::size_t col, end;  // columns of the loaded text
};

// The pieces of the original, as ExpandTabs makes the loaded line of it.
std::vector<Piece> PiecesOf(const std::string& original, std::size_t tabSize) {
    std::vector<Piece> pieces;
    const std::size_t first = original.find('\t');
    const std::size_t stop = first == std::string::npos ? original.size() : original.find_last_not_of(' ') + 1;
    pieces.reserve(stop + 1);
    std::size_t col = 0;
    for (std::size_t i = 0; i < stop;) {
        if (original[i] != '\t') {
            pieces.push_back({i, i + 1, col, col + 1});
            ++i;
            ++col;
            continue;
        }
        const std::size_t from = i;
        const std::size_t start = col;
        col = (col / tabSize + 1) * tabSize;
        for (++i; i < stop && original[i] == ' ';) ++i;
        pieces.push_back({from, i, start, col});
    }
    if (stop < original.size()) pieces.push_back({stop, original.size(), col, col});
    return pieces;
}

std::size_t LeadingBlanks(const std::string& s) {
    const std::size_t n = s.find_first_not_of(' ');
    return n == std::string::npos ? s.size() : n;
}

// The original begins with blanks and TABs of which one is a TAB.
bool IndentedWithTabs(const std::string& original) {
    const std::size_t n = original.find_first_not_of(" \t");
    return original.find('\t') < (n == std::string::npos ? original.size() : n);
}

}  // namespace

void AppendIndent(std::string& out, int from, int to, int tabSize) {
    if (tabSize < 1) tabSize = 1;
    int col = from;
    for (int stop = (col / tabSize + 1) * tabSize; stop <= to; stop += tabSize) {
        out += '\t';
        col = stop;
    }
    out.append(static_cast<std::size_t>(std::max(to - col, 0)), ' ');
}

std::string TabIndented(const std::string& text, int tabSize) {
    const std::size_t lead = LeadingBlanks(text);
    if (tabSize < 1 || lead < static_cast<std::size_t>(tabSize)) return text;
    std::string out;
    out.reserve(text.size());
    AppendIndent(out, 0, static_cast<int>(lead), tabSize);
    out.append(text, lead, std::string::npos);
    return out;
}

std::string MergeWithOriginal(const std::string& text, const std::string& original, int tabSize, bool tabIndent) {
    if (tabSize < 1) tabSize = 1;
    const std::string loaded = ExpandTabs(original, tabSize);
    if (text == loaded) return original;

    // The longest common beginning and end, not overlapping.
    const std::size_t most = std::min(text.size(), loaded.size());
    std::size_t same = 0;
    while (same < most && text[same] == loaded[same]) ++same;
    std::size_t sameEnd = 0;
    while (sameEnd < most - same && text[text.size() - 1 - sameEnd] == loaded[loaded.size() - 1 - sameEnd]) ++sameEnd;

    // The original's whole pieces within them.
    const std::vector<Piece> pieces = PiecesOf(original, static_cast<std::size_t>(tabSize));
    const bool trailing = !pieces.empty() && pieces.back().col == pieces.back().end;
    const std::size_t wide = pieces.size() - (trailing ? 1 : 0);  // the pieces with a width
    std::size_t head = 0;  // pieces of the beginning
    while (head < wide && pieces[head].end <= same) ++head;
    std::size_t tail = wide;  // the first piece of the end
    while (tail > head && pieces[tail - 1].col >= loaded.size() - sameEnd) --tail;
    const std::size_t headCols = head > 0 ? pieces[head - 1].end : 0;
    const std::size_t tailCols = loaded.size() - (tail < wide ? pieces[tail].col : loaded.size());
    const std::size_t headBytes = head > 0 ? pieces[head - 1].to : 0;
    const std::size_t tailBytes = tail < wide ? pieces[tail].from : (trailing ? pieces.back().from : original.size());
    // The blanks loading dropped at the end stay with the bytes before them.
    const bool keepTrailing = trailing && (tail < wide || head == wide);
    const std::size_t tailEnd = keepTrailing ? original.size() : (trailing ? pieces.back().from : original.size());

    std::string out;
    out.reserve(text.size() + original.size());
    out.append(original, 0, headBytes);
    std::size_t from = headCols;
    const std::size_t to = text.size() - tailCols;
    // Indentation the edit changed, in a line indented with TABs.
    const std::size_t lead = std::min(LeadingBlanks(text), to);
    if (tabIndent && from < lead && IndentedWithTabs(original)) {
        AppendIndent(out, static_cast<int>(from), static_cast<int>(lead), tabSize);
        from = lead;
    }
    if (from < to) out.append(text, from, to - from);
    if (tailEnd > tailBytes) out.append(original, tailBytes, tailEnd - tailBytes);
    return out;
}

}  // namespace vrk
