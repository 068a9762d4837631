/*
 * Shifts block lines by TabSize blanks, deciding for each line alone whether it can move. Both
 * functions rely on the frame having ordered the block. A line block shifts the existing marks
 * along with the text, while a column block has each changed line marked anew.
 */
#include "transform/block_indent.h"

#include <algorithm>
#include <string>

#include "app/app.h"
#include "syntax/line_marks.h"
#include "text/string_helpers.h"
#include "text/text_store.h"
#include "transform/block_frame.h"

namespace vrk {

void IndentBlock(App& app) {
    TextStore& t = app.text;
    const bool whole = IsLineBlock(t);
    const auto tab = static_cast<std::size_t>(t.TabSize);
    for (int n = t.BlockStartLine; n <= LastBlockLine(t); ++n) {
        std::string line = t.TextLines(n);
        // With TabSize 4 and LineWidth 80 a line of 76 characters still moves, one of 77 stays.
        if (Len(line) + t.TabSize > t.LineWidth) continue;
        if (whole) {
            // Blanks show no colour, so their class does not matter.
            std::string marks = std::string(tab, '1') + std::string(t.LineMarks(n));
            SetLine(t, n, line.insert(0, tab, ' '));
            SetMarks(t, n, std::move(marks));
        } else {
            const std::size_t at = std::min(line.size(), static_cast<std::size_t>(t.BlockStartCol - 1));
            SetLine(t, n, line.insert(at, tab, ' '));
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
        std::string line = t.TextLines(n);
        const std::size_t at = whole ? 0 : static_cast<std::size_t>(t.BlockStartCol - 1);
        // The size test comes first, so compare never starts beyond the line. With TabSize 4 and
        // block column 3, "ab    c" becomes "abc"; with three blanks it stays.
        if (line.size() < at + tab || line.compare(at, tab, blanks) != 0) continue;
        if (whole) {
            // Copied before SetLine replaces the line these marks belong to.
            std::string marks(t.LineMarks(n).substr(tab));
            SetLine(t, n, line.erase(at, tab));
            SetMarks(t, n, std::move(marks));
        } else {
            SetLine(t, n, line.erase(at, tab));
            MarkLine(app, n);
        }
    }
}

}  // namespace vrk
