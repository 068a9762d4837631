// The marked block as text: in the form of the own clipboard file (the
// marker line "JAUS1JAUS" or "JAUS2JAUS", then the marked characters) and
// in the form the system clipboard takes.
#pragma once

#include <string>
#include <vector>

namespace vrk {

struct TextStore;

inline constexpr const char* OneLineMarker = "JAUS1JAUS";
inline constexpr const char* LinesMarker = "JAUS2JAUS";

// True when the block's first and last line are the same line (also for
// a line block of one line).
bool BlockInOneLine(const TextStore& t);
// Columns BlockStartCol..BlockEndCol of line n (fewer where the line is
// shorter; the whole line for a line block).
std::string MarkedPart(const TextStore& t, int n);
// The marked part of every block line, from the first to the last.
std::vector<std::string> MarkedLines(const TextStore& t);
// The own clipboard file's bytes for the (ordered) block: the marker line
// and the marked part of each block line, every line ending with CR LF.
std::string OwnClipboardText(const TextStore& t);
// The system clipboard's text for the (ordered) block: within one line
// its marked characters; otherwise each line's marked part followed by
// CR LF, the last one included.
std::string SystemClipboardText(const TextStore& t);

}  // namespace vrk
