// Puts a text into the store the way every test needs it: the lines with
// their marks ("0" for each character unless given), through the store's
// own operations, so that the marks stay parallel and LongestLine right.
// The text counts as loaded: TextModified stays as it was.
#pragma once

#include <string>
#include <vector>

#include "text/text_store.h"

namespace vrk::test {

inline void FillText(TextStore& t, const std::vector<std::string>& lines,
                     const std::vector<std::string>& marks = {}) {
    std::vector<std::string> fitted;
    if (!marks.empty())
        for (std::size_t i = 0; i < lines.size(); ++i)
            fitted.push_back(i < marks.size() && marks[i].size() == lines[i].size()
                                 ? marks[i]
                                 : std::string(lines[i].size(), '0'));
    ReplaceLines(t, 1, t.LineCount(), lines, std::move(fitted), LineChange::Load);
}

}  // namespace vrk::test
