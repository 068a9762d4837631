// Joining a word split by a hyphen at the line end with its continuation
// on the next line.
#pragma once

#include <string>

namespace vrk {

struct App;

// When line n (after its trailing blanks are cut) ends in "-", the first
// word of line n + 1 moves up in place of the hyphen; line n + 1 keeps the
// rest after that word's blank, indented as before. A blank line n stays
// as it is. With syntax colours on both lines are marked again; with
// `repaint` the text area is repainted with erasing.
void JoinHyphenatedLineAt(App& app, int n, bool repaint);
// The same on the cursor line.
void JoinHyphenatedLine(App& app, bool repaint);
// Ctrl+B: JoinHyphenatedLine with repainting, then the cursor line and
// the line after it are marked again.
void JoinHyphenatedLineAtCursor(App& app);

// Item P inside the block frame: JoinHyphenatedLine without repainting on
// every block line from the first to the last; the last may take its
// continuation from the line below the block. The cursor stays at the
// block start.
void JoinHyphenatedBlockLines(App& app);

}  // namespace vrk
