// A compiler's protocol in the help viewer's text view: the lines holding
// a key word on a light red ground, and a click on a line reported with
// its number.
#pragma once

#include <functional>
#include <vector>

class QPlainTextEdit;

namespace vrk {

// Marks the lines (from 0) of the view's text; an empty list takes the
// marks away.
void MarkProtocolLines(QPlainTextEdit* view, const std::vector<int>& lines);
// From now on a left click on the view's text (one that selects nothing)
// gives onClick the number of the line under it (from 0); an empty
// function stops it.
void ReportLineClicks(QPlainTextEdit* view, std::function<void(int)> onClick);

}  // namespace vrk
