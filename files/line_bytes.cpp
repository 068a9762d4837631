#include "files/line_bytes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "files/long_lines.h"

namespace vrk {

namespace {

std::size_t LeadingBlanks(const std::string& s) {
    const std::size_t n = s.find_first_not_of(' ');
    return n == std::string::npos ? s.size() : n;
}

// How many characters a and b have in common from their starts, up to n
// (eight at a time where they can).
std::size_t CommonStart(const char* a, const char* b, std::size_t n) {
    std::size_t k = 0;
    for (std::uint64_t x, y; k + 8 <= n; k += 8) {
        std::memcpy(&x, a + k, 8);
        std::memcpy(&y, b + k, 8);
        if (x != y) break;
    }
    while (k < n && a[k] == b[k]) ++k;
    return k;
}

// The same from the ends: a and b point just past their last characters.
std::size_t CommonEnd(const char* a, const char* b, std::size_t n) {
    std::size_t k = 0;
    for (std::uint64_t x, y; k + 8 <= n; k += 8) {
        std::memcpy(&x, a - k - 8, 8);
        std::memcpy(&y, b - k - 8, 8);
        if (x != y) break;
    }
    while (k < n && a[-1 - static_cast<std::ptrdiff_t>(k)] == b[-1 - static_cast<std::ptrdiff_t>(k)]) ++k;
    return k;
}

// The original begins with blanks and TABs of which one is a TAB.
bool IndentedWithTabs(std::string_view original) {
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

void AppendTabIndented(std::string& out, const std::string& text, int tabSize) {
    const std::size_t lead = LeadingBlanks(text);
    if (tabSize < 1 || lead < static_cast<std::size_t>(tabSize)) {
        out += text;
        return;
    }
    AppendIndent(out, 0, static_cast<int>(lead), tabSize);
    out.append(text, lead, std::string::npos);
}

std::string TabIndented(const std::string& text, int tabSize) {
    std::string out;
    AppendTabIndented(out, text, tabSize);
    return out;
}

void AppendMerged(std::string& out, const std::string& text, std::string_view original, int tabSize,
                  bool tabIndent) {
    if (tabSize < 1) tabSize = 1;
    // What loading made of the original, in memory kept from line to line.
    thread_local std::string loaded;
    ExpandTabsInto(original, tabSize, loaded);
    if (text == loaded) {
        out += original;
        return;
    }

    // The longest common beginning and end, not overlapping.
    const std::size_t most = std::min(text.size(), loaded.size());
    const std::size_t same = CommonStart(text.data(), loaded.data(), most);
    const std::size_t sameEnd = CommonEnd(text.data() + text.size(), loaded.data() + loaded.size(), most - same);
    const std::size_t endsAt = loaded.size() - sameEnd;  // where the common end begins

    // The original's pieces, as loading expanded them: a character, or a
    // TAB with the blanks right after it that loading dropped; the blanks
    // at its end, which loading dropped too, come last and have no width.
    // The beginning keeps the pieces wholly within the common beginning,
    // the end those from the first piece wholly within the common end.
    const std::size_t ts = static_cast<std::size_t>(tabSize);
    const std::size_t stop =
        original.find('\t') == std::string::npos ? original.size() : original.find_last_not_of(' ') + 1;
    std::size_t headBytes = 0, headCols = 0;
    std::size_t tailBytes = stop, tailCol = loaded.size();
    bool inHead = true, tail = false;
    for (std::size_t i = 0, col = 0; i < stop;) {
        if (original[i] != '\t') {
            // A run of characters, one column each, up to the next TAB.
            std::size_t run = std::min(original.find('\t', i), stop) - i;
            if (inHead) {
                const std::size_t taken = std::min(run, same - col);
                i += taken;
                col += taken;
                headBytes = i;
                headCols = col;
                run -= taken;
                if (run == 0) continue;
                inHead = false;
            }
            if (endsAt < col + run) {
                const std::size_t skip = endsAt > col ? endsAt - col : 0;
                tailBytes = i + skip;
                tailCol = col + skip;
                tail = true;
                break;
            }
            i += run;
            col += run;
            continue;
        }
        const std::size_t from = i, start = col;
        col = (col / ts + 1) * ts;
        for (++i; i < stop && original[i] == ' ';) ++i;
        if (inHead && col <= same) {
            headBytes = i;
            headCols = col;
            continue;
        }
        inHead = false;
        if (start >= endsAt) {
            tailBytes = from;
            tailCol = start;
            tail = true;
            break;
        }
    }
    // The blanks loading dropped at the end stay with the bytes before them.
    const std::size_t tailEnd = tail || headBytes == stop ? original.size() : stop;

    out.append(original.substr(0, headBytes));
    std::size_t from = headCols;
    const std::size_t to = text.size() - (loaded.size() - tailCol);
    // Indentation the edit changed, in a line indented with TABs.
    const std::size_t lead = std::min(LeadingBlanks(text), to);
    if (tabIndent && from < lead && IndentedWithTabs(original)) {
        AppendIndent(out, static_cast<int>(from), static_cast<int>(lead), tabSize);
        from = lead;
    }
    if (from < to) out.append(text, from, to - from);
    if (tailEnd > tailBytes) out.append(original.substr(tailBytes, tailEnd - tailBytes));
}

std::string MergeWithOriginal(const std::string& text, const std::string& original, int tabSize, bool tabIndent) {
    std::string out;
    AppendMerged(out, text, original, tabSize, tabIndent);
    return out;
}

}  // namespace vrk
