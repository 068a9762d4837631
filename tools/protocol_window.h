// The compiler's protocol in the program's own read-only text window (the
// help viewer): its lines in cp1252, those holding a key word marked, and
// where a line names a place of the current text a link that takes the
// cursor there.
#pragma once

#include <string>
#include <vector>

namespace vrk {

struct App;

// True when the template's viewer is this program's own window: its
// VIEWER= entry is missing or empty, or its program is "vrk".
bool ViewerIsOwnWindow(const App& app);

// The file's lines as the window shows them: UTF-8 (as compilers write
// on this host) in cp1252, characters it lacks as '?'; line ends LF or
// CR LF.
std::vector<std::string> ProtocolLines(const std::string& bytes);
// The lines (from 0) that hold one of the words that are not empty,
// ignoring case.
std::vector<int> LinesWithWords(const std::vector<std::string>& lines, const std::string& word1,
                                const std::string& word2, const std::string& word3);

// The place a protocol line names: "file:line:" or "file:line:col:" (as
// compilers write it; col 0 without one), or Python's
// `File "file", line N`. False for any other line.
struct ProtocolPlace {
    std::string file;
    int line = 0;
    int col = 0;
    int start = 0, length = 0;  // the characters of the line that name it
};
bool PlaceOfProtocolLine(const std::string& line, ProtocolPlace& place);

// Shows the protocol file in the window; false when it cannot be read.
bool ShowProtocolWindow(App& app, const std::string& file);

// The link of line `index` of the protocol the window shows was followed:
// when the line names a place of the current text, the cursor goes there.
void ProtocolLineClicked(App& app, int index);

}  // namespace vrk
