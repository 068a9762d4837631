// Search next and showing a hit: the steps the dialog's OK, Ctrl+W and
// the replace run take.
#pragma once

namespace vrk {

struct App;

// Sets SearchLine and SearchEndLine to the range the settings ask for:
// the block's lines (Bereich), else the whole text with the view going to
// the top (TextAnfang), else the cursor line to the end. With setCol the
// comparison starts at the block's first column, column 1 or the cursor
// column respectively; otherwise SearchCol stays.
void SetSearchRange(App& app, bool setCol);

// One search step: a new run when the last one ended, restarted from the
// cursor line when searching from the cursor and the cursor moved to
// another line; then the finder the case option asks for.
void SearchNext(App& app);

// Brings a hit in line n into view and puts the cursor on its first
// character; the view scrolls right when the term would not fit.
void ShowFoundLine(App& app, int n);

}  // namespace vrk
