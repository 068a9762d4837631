/*
 * Shifts the lines of a block by TabSize blanks and keeps LineMarks in step with the text. In a
 * line block the marks are shifted like the text; otherwise the change may lie within the line,
 * and MarkLine works on the line again.
 */
#include "transform/block_indent.h"

#include <algorithm>
#include <string>

#include "app/app.h"
#include "syntax/line_marks.h"
#include "text/string_helpers.h"
#include "transform/block_frame.h"

namespace vrk {

void IndentBlock(App& app) {
    TextStore& t = app.text;
    const bool whole = IsLineBlock(t);
    const auto tab = static_cast<std::size_t>(t.TabSize);
    for (int n = t.BlockStartLine; n <= LastBlockLine(t); ++n) {
        std::string& line = t.TextLines[n];
        // With TabSize 4 and LineWidth 80 a line of 76 grows to 80, while one of 77 stays.
        if (Len(line) + t.TabSize > t.LineWidth) continue;
        if (whole) {
            line.insert(0, tab, ' ');
            // Blanks show no colour, so their class does not matter.
            t.LineMarks[n].insert(0, tab, '1');
        } else {
            const std::size_t at = std::min(line.size(), static_cast<std::size_t>(t.BlockStartCol - 1));
            line.insert(at, tab, ' ');
            MarkLine(app, n);
        }
    }
}

void OutdentBlock(App& app) {
    TextStore& t = app.text;
    const bool whole = IsLineBlock(t);
    const auto tab = static_cast<std::size_t>(t.TabSize);
    const std::string blanks(tab, ' ');
    for (int n = t.BlockStartLine; n <= LastBlockLine(t); ++n) {
        std::string& line = t.TextLines[n];
        const std::size_t at = whole ? 0 : static_cast<std::size_t>(t.BlockStartCol - 1);
        // The length is tested first, as compare throws when its start lies beyond the line's end.
        if (line.size() < at + tab || line.compare(at, tab, blanks) != 0) continue;
        line.erase(at, tab);
        if (whole) {
            std::string& marks = t.LineMarks[n];
            marks.erase(0, std::min(tab, marks.size()));
        } else {
            MarkLine(app, n);
        }
    }
}

}  // namespace vrk
