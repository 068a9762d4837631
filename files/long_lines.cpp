#include "files/long_lines.h"

#include <algorithm>

#include "app/app.h"
#include "app/message_dialog.h"
#include "files/original_bytes.h"
#include "text/text_store.h"

namespace vrk {

namespace {

bool IsBreakChar(char c) {
    return c == ' ' || c == '.' || c == ',' || c == ')' || c == ']' || c == '}';
}

}  // namespace

std::string ExpandTabs(const std::string& line, int tabSize) {
    if (line.find('\t') == std::string::npos) return line;
    std::string out;
    ExpandTabsInto(line, tabSize, out);
    return out;
}

void ExpandTabsInto(std::string_view line, int tabSize, std::string& out) {
    const std::size_t first = line.find('\t');
    if (first == std::string::npos) {
        out.assign(line);
        return;
    }
    if (tabSize < 1) tabSize = 1;
    // From the first TAB on, the line loses its trailing spaces.
    const std::size_t end = line.find_last_not_of(' ') + 1;
    out.clear();
    out.reserve(end + 4 * static_cast<std::size_t>(tabSize));
    out.append(line.substr(0, first));
    const std::size_t size = static_cast<std::size_t>(tabSize);
    for (std::size_t i = first; i < end;) {
        if (line[i] != '\t') {
            // The run up to the next TAB in one go.
            const std::size_t tab = std::min(line.find('\t', i), end);
            out.append(line.substr(i, tab - i));
            i = tab;
            continue;
        }
        out += ' ';
        if (out.size() % size != 0) out.append(size - out.size() % size, ' ');
        for (++i; i < end && line[i] == ' ';) ++i;
    }
}

// Breaks after the last break character that fits, which stays at the end of its piece, so the
// pieces joined give the line again. Width 10 splits "hello world foo" into "hello " and "world
// foo". An empty line gives one empty piece.
std::vector<std::string> WrapPieces(const std::string& line, int width) {
    std::vector<std::string> pieces;
    const std::size_t w = static_cast<std::size_t>(std::max(width, 1));
    std::size_t start = 0;
    while (line.size() - start > w) {
        std::size_t pos = w;
        while (pos >= 1 && !IsBreakChar(line[start + pos - 1])) --pos;
        // Without a break character the piece is cut at full width; a zero length would loop
        // forever.
        if (pos == 0) pos = w;
        pieces.emplace_back(line, start, pos);
        start += pos;
    }
    pieces.emplace_back(line, start, std::string::npos);
    return pieces;
}

// Estimates from length alone, ignoring break characters: 25 characters at width 10 count as 3.
// Both bounds are inclusive.
long long WrappedLineCount(const std::vector<std::string>& lines, int first, int last, int width) {
    long long count = 0;
    const long long w = std::max(width, 1);
    for (int i = first; i <= last; ++i) count += static_cast<long long>(lines[i].size()) / w + 1;
    return count;
}

void OpenProgressNearWindow(App& app, const std::string& title) {
    const Rect window = app.mainWnd ? app.host.WindowRect(app.mainWnd) : Rect{};
    OpenProgress(app, window.left + 50, window.top + 50, title);
}

void ShowProgressPercent(App& app, long long done, long long total) {
    const int percent = total > 0 ? static_cast<int>(done * 100 / total) : 100;
    SetProgressValue(app, app.Tr("Bislang:", "Current:"), percent);
}

void WrapLines(App& app, int fromLine, int toLine) {
    TextStore& t = app.text;
    fromLine = std::min(fromLine, t.LineCount());
    toLine = std::max(toLine, 1);
    if (fromLine < toLine) return;
    // Nothing to break: the lines, their marks and the bytes their file
    // held stay as they are.
    bool any = false;
    for (int i = toLine; i <= fromLine && !any; ++i) any = LineLength(t, i) > t.LineWidth;
    if (!any) return;
    OpenProgressNearWindow(app, app.Tr("Text/Block/Clipboard laden", "Load text/block/clipboard"));
    SetProgressTitle(app, app.Tr("Erzeuge Textumbruch...", "Create line-breaks..."));

    // The wrapped range, built backwards as the lines are done, then put
    // in place in one move instead of one insertion per piece. The marks
    // read from a marks file go with their lines; a piece has none.
    std::vector<std::string>& read = app.file.MarksRead;
    std::vector<std::string> lines, marks;
    // The bytes the lines left whole had in their file stay theirs.
    const int count = fromLine - toLine + 1;
    LineOriginals originals = app.originals.Take(toLine, count);
    std::vector<int> pieceCounts(static_cast<std::size_t>(count), 1);
    for (int i = fromLine; i >= toLine; --i) {
        ShowProgressPercent(app, t.LineCount() - i, t.LineCount());
        const std::string& line = t.TextLines(i);
        std::string mark = static_cast<std::size_t>(i) <= read.size() ? std::move(read[i - 1]) : std::string();
        if (LineLength(t, i) <= t.LineWidth) {
            lines.push_back(line);
            marks.push_back(std::move(mark));
            continue;
        }
        std::vector<std::string> pieces = WrapPieces(line, t.LineWidth);
        pieceCounts[static_cast<std::size_t>(i - toLine)] = static_cast<int>(pieces.size());
        for (std::size_t k = pieces.size(); k-- > 0;) {
            lines.push_back(std::move(pieces[k]));
            marks.emplace_back();
        }
    }
    std::reverse(lines.begin(), lines.end());
    std::reverse(marks.begin(), marks.end());

    // What lies beyond the store's last line is lost, from the end.
    const int after = t.LineCount() - fromLine;
    int over = toLine - 1 + static_cast<int>(lines.size()) + after - t.MaxLines();
    if (over > 0 && after > 0) {
        const int drop = std::min(over, after);
        DeleteLines(t, t.LineCount() - drop + 1, drop, LineChange::Load);
        over -= drop;
    }
    if (over > 0) lines.resize(lines.size() - static_cast<std::size_t>(over));
    if (!read.empty()) {
        std::vector<std::string> kept(read.begin(), read.begin() + std::min<std::size_t>(read.size(), toLine - 1));
        for (std::size_t k = 0; k < lines.size(); ++k) kept.push_back(std::move(marks[k]));
        for (std::size_t k = static_cast<std::size_t>(fromLine); k < read.size(); ++k) kept.push_back(std::move(read[k]));
        read = std::move(kept);
    }
    const bool whole = over <= 0;  // every piece found room
    ReplaceLines(t, toLine, count, std::move(lines), {}, LineChange::Load);
    if (whole) app.originals.Put(toLine, OriginalBytes::Spread(std::move(originals), pieceCounts));
    CloseProgress(app);
}

}  // namespace vrk
