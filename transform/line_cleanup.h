// Conversions that tidy whole block lines: empty and repeated lines,
// blanks at the line ends and runs of blanks.
#pragma once

namespace vrk {

struct App;

// Item K: deletes the block lines that are empty or hold blanks (code 32)
// only; a tab or any other character keeps a line.
void DeleteBlankLines(App& app);
// Item O: of each run of equal adjacent block lines (byte for byte) only
// the first stays.
void DeleteRepeatedLines(App& app);
// Items L, M, N: blanks removed at the end / the start / both ends.
void TrimBlockLines(App& app, bool leading, bool trailing);
// Item T: every run of blanks shrinks to one; a line of blanks only
// becomes empty.
void CollapseDoubleBlanks(App& app);

}  // namespace vrk
