// Finding a literal text line by line, exactly or ignoring the case of
// the ANSI letters, with the whole-word test, and the search step that
// makes each hit the block and reports the end of the range.
#pragma once

#include <string>

namespace vrk {

struct App;
struct SearchState;
struct TextStore;

// The characters a whole word is made of: the word characters without the
// three apostrophes, the umlauts also in their DOS form.
const std::string& WholeWordChars();

// The first occurrence of term in line at or after column from (0 counts
// as 1); 0 when there is none. Ignoring case compares the upper-cased
// forms of both (UpperCaseAnsi). With wholeWord only that first
// occurrence is tested: when a word character touches it on either side
// the line has no hit.
int FindInLine(const std::string& line, const std::string& term, int from, bool caseSensitive,
               bool wholeWord);

// Looks for the next occurrence from SearchCol of SearchLine on, then in
// each following line up to SearchEndLine from column 1. Returns its
// column and leaves SearchLine on its line; 0 when the range holds no
// more (SearchLine then stands on the last line looked at).
int FindInRange(const TextStore& t, SearchState& s, const std::string& term, bool caseSensitive,
                bool wholeWord);

// The shared first half of a search step: the previous hit's block goes,
// then FindInRange with the settings' term and options.
int FindNextOccurrence(App& app, bool caseSensitive);
// Makes the occurrence at column p of SearchLine the block; the next
// comparison starts one column after it.
void TakeHit(App& app, int p);

// One search step comparing exactly; the result message at the end of
// the range only when report is set. True when it found a hit.
bool FindCaseSensitive(App& app, bool report);
// One search step on upper-cased copies; always reports the end.
bool FindIgnoringCase(App& app);

// The text of the message at the end of a search run with `hits` hits.
std::string SearchResultText(const App& app, bool caseSensitiveFinder, int hits);

}  // namespace vrk
