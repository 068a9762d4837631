/*
 * Shows a compiler's protocol in the program's own window and leads from its lines to the places
 * they name. ShowProtocolWindow splits the file into lines, keeps them in
 * app.compiler.ShownProtocol and builds a page in which lines with key words are marked and places
 * in the current text are links. A link carries only the index of its line; ProtocolLineClicked
 * looks that line up in ShownProtocol, parses it again and moves the cursor. The stored lines must
 * therefore stay in step with the page shown.
 */
#include "tools/protocol_window.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "app/app.h"
#include "app/help.h"
#include "platform/charset.h"
#include "platform/files.h"
#include "text/ansi_case.h"
#include "text/caret.h"
#include "text/editor_view.h"
#include "text/goto_line.h"
#include "text/text_store.h"
#include "tools/compiler.h"
#include "tools/name_forms.h"

namespace vrk {

namespace {

// The decimal number at pos (advanced past it); false when none begins there.
bool TakeNumber(const std::string& s, std::size_t& pos, int& n) {
    // The limit on v stops after at most nine significant digits, so the result fits an int.
    // Digits beyond that stay unread: of "1234567890:" the last 0 is left, and CompilerPlace then
    // misses its colon and rejects the place.
    const std::size_t start = pos;
    long long v = 0;
    while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos])) && v < 100000000) {
        v = v * 10 + (s[pos] - '0');
        ++pos;
    }
    n = static_cast<int>(v);
    return pos > start;
}

bool PythonPlace(const std::string& s, ProtocolPlace& place) {
    static const std::string head = "File \"";
    static const std::string lineWord = "\", line ";
    if (s.compare(0, head.size(), head) != 0) return false;
    const std::size_t close = s.find(lineWord, head.size());
    if (close == std::string::npos || close == head.size()) return false;
    std::size_t pos = close + lineWord.size();
    if (!TakeNumber(s, pos, place.line)) return false;
    place.file = s.substr(head.size(), close - head.size());
    place.col = 0;
    place.length = static_cast<int>(pos);
    return true;
}

// The first ":N:" after a non-empty name: the name, the line and, when
// "M:" follows, the column.
bool CompilerPlace(const std::string& s, ProtocolPlace& place) {
    for (std::size_t colon = s.find(':', 1); colon != std::string::npos; colon = s.find(':', colon + 1)) {
        std::size_t pos = colon + 1;
        int line = 0;
        if (!TakeNumber(s, pos, line) || pos >= s.size() || s[pos] != ':') continue;
        place.file = s.substr(0, colon);
        place.line = line;
        place.col = 0;
        std::size_t after = pos + 1;
        int col = 0;
        if (TakeNumber(s, after, col) && after < s.size() && s[after] == ':') {
            place.col = col;
            pos = after;
        }
        place.length = static_cast<int>(pos);
        return true;
    }
    return false;
}

// The protocol names the file as the compiler got it: a relative name
// counts from the directory the compiler ran in, this program's.
bool NamesCurrentText(const App& app, const std::string& name) {
    const std::string& current = app.file.OemFileName;
    if (current.empty() || app.text.CurrentFileName.empty()) return false;
    return SameFile(IsFullPath(name) ? name : JoinPath(CurrentDir(), name), current);
}

}  // namespace

bool ViewerIsOwnWindow(const App& app) {
    const ToolEntry viewer = TemplateToolEntry(app, ToolEntryKind::Viewer);
    if (!viewer.defined) return true;
    const std::vector<std::string> words = EntryArguments(viewer.text, "", false);
    return words.empty() || FileNameOf(words[0]) == "vrk";
}

std::vector<std::string> ProtocolLines(const std::string& bytes) {
    std::string text;
    // Valid UTF-8 keeps what the conversion left in text even when it reports failure; only
    // invalid bytes are taken over unconverted.
    if (!Utf8ToAnsi(bytes, text) && !IsValidUtf8(bytes)) text = bytes;  // not UTF-8: taken as cp1252
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        pos = end + 1;
    }
    return lines;
}

// Returns indices from 0. Empty words are dropped because an empty string would be found in every
// line; with no word left nothing is marked, whereas ProtocolHoldsWords answers true in that case.
std::vector<int> LinesWithWords(const std::vector<std::string>& lines, const std::string& word1,
                                const std::string& word2, const std::string& word3) {
    std::vector<std::string> words;
    for (const std::string* w : {&word1, &word2, &word3})
        if (!w->empty()) words.push_back(UpperCaseAnsi(*w));
    std::vector<int> marked;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string upper = UpperCaseAnsi(lines[i]);
        if (std::any_of(words.begin(), words.end(),
                        [&](const std::string& w) { return upper.find(w) != std::string::npos; }))
            marked.push_back(static_cast<int>(i));
    }
    return marked;
}

bool PlaceOfProtocolLine(const std::string& line, ProtocolPlace& place) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) return false;
    const std::string s = line.substr(first);
    if (!PythonPlace(s, place) && !CompilerPlace(s, place)) return false;
    place.start = static_cast<int>(first);
    return true;
}

bool ShowProtocolWindow(App& app, const std::string& file) {
    std::string bytes;
    if (!ReadWholeFile(file, bytes)) return false;
    CompilerState& c = app.compiler;
    c.ShownProtocol = ProtocolLines(bytes);
    const Settings& s = app.settings;
    HelpPage page;
    page.title = app.Tr("Compiler-Protokoll: ", "Compiler protocol: ") + FileNameOf(file);
    page.marked = LinesWithWords(c.ShownProtocol, s.Cmp_Wort1, s.Cmp_Wort2, s.Cmp_Wort3);
    // The places of the current text are links, their target the line.
    for (std::size_t i = 0; i < c.ShownProtocol.size(); ++i) {
        // The break goes before each line but the first, so the text size is the line's start when
        // the link is made. After "ab", the line "  x.c:3: e" starts at 3 and its link at 5. The
        // line itself must be appended last.
        if (i) page.text += '\n';
        ProtocolPlace place;
        if (PlaceOfProtocolLine(c.ShownProtocol[i], place) && NamesCurrentText(app, place.file))
            page.links.push_back({static_cast<int>(page.text.size()) + place.start, place.length, std::to_string(i)});
        page.text += c.ShownProtocol[i];
    }
    ShowPageWithLinks(app, std::move(page), [&app](const std::string& target) {
        ProtocolLineClicked(app, std::atoi(target.c_str()));
    });
    return true;
}

// The place is checked again because another text may have become current since the page was
// built; the click then does nothing.
void ProtocolLineClicked(App& app, int index) {
    const std::vector<std::string>& lines = app.compiler.ShownProtocol;
    ProtocolPlace place;
    if (index < 0 || index >= static_cast<int>(lines.size()) ||
        !PlaceOfProtocolLine(lines[static_cast<std::size_t>(index)], place) || !NamesCurrentText(app, place.file))
        return;
    app.host.SetFocus(app.mainWnd);
    if (!GoToLine(app, place.line)) return;
    TextStore& t = app.text;
    // The column as the compiler counts it, within the line and its end.
    const int col = std::clamp(place.col, 1, LineLength(t, t.CursorLine) + 1);
    if (col > t.VisibleCols) {
        // Scrolls just far enough to put the column at the right edge: column 100 with 80 visible
        // gives FirstCol 21 and screen column 80.
        t.FirstCol = col - t.VisibleCols + 1;
        t.CursorScreenCol = t.VisibleCols;
    } else {
        t.CursorScreenCol = col;
    }
    SyncCursor(t);
    RepaintAll(app);
    SetScrollPositions(app);
    UpdateCaret(app);
}

}  // namespace vrk
