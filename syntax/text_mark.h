// The text mark (setting TextMarke): typed at the caret with F12, found
// again with F11.
#pragma once

namespace vrk {

struct App;

// Types the text mark at the caret (a marked block is deleted first);
// only a beep within ten columns of the line width.
void InsertTextMark(App& app);
// Selects the next text mark after the cursor, up to the last line,
// with the search's own state lent and given back; a beep when there is
// none.
void FindNextTextMark(App& app);

}  // namespace vrk
