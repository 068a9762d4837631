// Moving the block one tab width (TabSize blanks) right or left.
#pragma once

namespace vrk {

struct App;

// Item I: TabSize blanks in front of each block line (a line block) or in
// front of the block's first column (appended to a line that ends before
// it). A line that would grow beyond LineWidth is left as it is. On a
// line block the marks get TabSize "1" in front instead of being marked
// again. Runs inside the block frame.
void IndentBlock(App& app);
// Item J: removes TabSize blanks at the line start (a line block) or at
// the block's first column, from the lines that have that many there. On
// a line block the marks lose their first TabSize digits.
void OutdentBlock(App& app);

}  // namespace vrk
