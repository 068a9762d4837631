/*
 * Cuts the marked columns out of each block line and joins them into the two clipboard forms. Both
 * forms build on MarkedPart and differ in the marker line and in how a one-line block ends.
 */
#include "clip/clip_text.h"

#include <algorithm>

#include "text/text_store.h"

namespace vrk {

bool BlockInOneLine(const TextStore& t) { return t.BlockStartLine == t.BlockEndLine; }

std::string MarkedPart(const TextStore& t, int n) {
    if (n < 1 || n > t.MaxLines()) return "";
    const std::string& line = t.TextLines(n);
    const int from = std::min(t.BlockStartCol, t.BlockEndCol);
    const int to = std::max(t.BlockStartCol, t.BlockEndCol);
    // A start column equal to the line's length still yields its last character.
    if (from < 1 || from > static_cast<int>(line.size())) return "";
    // Columns 3 to 5 take 3 characters from index 2; substr stops at the line's end.
    return line.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}

std::vector<std::string> MarkedLines(const TextStore& t) {
    std::vector<std::string> lines;
    const int first = std::min(t.BlockStartLine, t.BlockEndLine);
    const int last = std::max(t.BlockStartLine, t.BlockEndLine);
    for (int n = first; n <= last; ++n) lines.push_back(MarkedPart(t, n));
    return lines;
}

std::string OwnClipboardText(const TextStore& t) {
    std::string out = BlockInOneLine(t) ? OneLineMarker : LinesMarker;
    out += "\r\n";
    for (const std::string& part : MarkedLines(t)) out += part + "\r\n";
    return out;
}

std::string SystemClipboardText(const TextStore& t) {
    // No CR LF here, so the piece can be pasted inside a line.
    if (BlockInOneLine(t)) return MarkedPart(t, t.BlockStartLine);
    std::string out;
    for (const std::string& part : MarkedLines(t)) out += part + "\r\n";
    return out;
}

}  // namespace vrk
