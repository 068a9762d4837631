// Where a search or replace run stands: shared by search, replace and the
// text-mark search. The options themselves are settings (app/settings.h).
#pragma once

namespace vrk {

struct SearchState {
    int SearchLine = -1;           // line being searched
    int SearchEndLine = -1;        // last line of the range
    int SearchCol = 0;             // column of SearchLine where the next comparison starts (0 counts as 1)
    bool SearchContinues = false;  // the last step found a hit: the next one continues after it
    int HitCount = 0;              // hits found in this run
    int ReplaceCount = 0;          // occurrences replaced since the dialog's OK
    int RefusedCount = 0;          // replacements refused for want of a line
    bool SearchReady = false;      // the dialog set up a search (search next works)
    bool ReplaceReady = false;     // the dialog set up a replacement (replace next works)
    bool ReplaceAborted = false;   // the user chose cancel in the question of this run
    int Answer = 1;                // the question's button: 1 replace, 2 skip, 3 cancel
};

}  // namespace vrk
