// The frame every block conversion runs in, and the column arithmetic of a
// block that several conversions share.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "text/block.h"

namespace vrk {

struct App;
struct TextStore;

// The wider test the sort uses: start column at most 1 and end column at
// least MaxLineWidth.
bool CoversWholeLines(const TextStore& t);

// The last block line that holds text: lines above LineCount are never
// written, so a block left behind by deleted lines reaches no further.
int LastBlockLine(const TextStore& t);

// The common frame: nothing without a marked block; otherwise the busy
// pointer, the block ordered and the cursor at its start, the body, then
// the arrow again, the text marked modified (also when nothing changed),
// the title refreshed and the text area repainted. A body that returns
// false left the text alone: then the modified state and title stay.
// (What the body changes is one undo step: the store tells the history.)
void RunOnBlock(App& app, const std::function<bool(App&)>& body);



// The part of `line` in columns startCol..endCol (1-based): shorter than
// the block is wide, or empty, where the line ends inside or before it.
std::string_view ColumnRange(std::string_view line, int startCol, int endCol);
// `line` with its columns startCol..endCol replaced by `range`: the part
// before, the new range, the part after (a line ending inside the block
// simply ends with the new range).
std::string ReplaceColumns(std::string_view line, int startCol, int endCol, std::string_view range);

}  // namespace vrk
