/*
 * Rewrites case byte by byte, in strings or across a text block. The International forms share
 * FlipCase with an ASCII range, the German ones hand over to the ANSI helpers, and
 * RewriteBlockChars applies whichever function it is given to each block line.
 */
#include "transform/case_conversions.h"

#include <algorithm>

#include "app/app.h"
#include "syntax/line_marks.h"
#include "text/ansi_case.h"
#include "text/string_helpers.h"
#include "text/text_store.h"
#include "transform/block_frame.h"

namespace vrk {

namespace {

// Flips bit 0x20 of every byte in lo..hi.
void FlipCase(std::string& s, unsigned char lo, unsigned char hi) {
    for (char& ch : s) {
        // Char may be signed, so a byte above 127 could compare as negative. Within the range, 'A'
        // (0x41) becomes 'a' (0x61).
        const auto c = static_cast<unsigned char>(ch);
        if (c >= lo && c <= hi) ch = static_cast<char>(c ^ 0x20);
    }
}

}  // namespace

std::string LowerCaseInternational(std::string s) {
    FlipCase(s, 'A', 'Z');
    return s;
}

// The German forms take the accented capitals 192..222 along, the
// multiplication sign 215 included (it becomes the division sign 247).
std::string LowerCaseGerman(std::string s) { return LowerCaseAnsi(std::move(s)); }

std::string UpperCaseInternational(std::string s) {
    FlipCase(s, 'a', 'z');
    return s;
}

std::string UpperCaseGerman(std::string s) { return UpperCaseAnsi(std::move(s)); }

void RewriteBlockChars(App& app, std::string (*convert)(std::string)) {
    TextStore& t = app.text;
    const bool whole = IsLineBlock(t);
    for (int n = t.BlockStartLine; n <= LastBlockLine(t); ++n) {
        std::string line = t.TextLines(n);
        if (whole) {
            line = convert(std::move(line));
        } else if (Len(line) >= t.BlockStartCol) {
            const auto from = static_cast<std::size_t>(t.BlockStartCol - 1);
            // The range may be shorter than the block when the line ends inside it, so its own
            // size is what gets replaced.
            const std::string range(ColumnRange(line, t.BlockStartCol, t.BlockEndCol));
            line.replace(from, range.size(), convert(range));
        }
        SetLine(t, n, std::move(line));
        MarkLine(app, n);
    }
}

}  // namespace vrk
