// Tabs and lines longer than the line width: the rules loading and
// inserting files share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vrk {

struct App;

// Every TAB becomes spaces up to the next multiple of tabSize (at least
// one space); the spaces right after a TAB, and the spaces at the end of
// a line that holds one, disappear.
std::string ExpandTabs(const std::string& line, int tabSize);
// The same into out (which it replaces), reusing its memory.
void ExpandTabsInto(std::string_view line, int tabSize, std::string& out);
// The pieces a line breaks into at the width: each piece ends after the
// last of " .,)]}" within the width (or at the width when none is
// there). A line not longer than the width is its only piece.
std::vector<std::string> WrapPieces(const std::string& line, int width);
// How many lines the text needs once wrapped at the width, counted as
// each line's length / width + 1.
long long WrappedLineCount(const std::vector<std::string>& lines, int first, int last, int width);

// The progress window's place: the main window's corner + (50, 50).
void OpenProgressNearWindow(App& app, const std::string& title);
// "Bislang: " / "Current: " with the percentage.
void ShowProgressPercent(App& app, long long done, long long total);

// Breaks every line fromLine down to toLine that is longer than LineWidth
// into pieces (the lines after them move down); the caller knows they fit
// into the store. Shows the progress window.
void WrapLines(App& app, int fromLine, int toLine);

}  // namespace vrk
