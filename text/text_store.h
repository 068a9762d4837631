// The one text in memory: an array of lines up to the store's capacity
// with a parallel array of syntax marks, and the cursor, view, block and modified state
// that every editing operation shares. Positions are 1-based.
//
// The text changes only through the operations below. Each keeps the
// marks parallel (one digit per character), LongestLine right and, for
// an Edit or EditRun, TextModified set; each counts the revision and
// tells the observers which lines changed and how lines moved. A broken
// promise (a line that does not exist, a full store where room was
// promised) stops the checked build; the normal build then changes
// nothing.
#pragma once

#include <string>
#include <vector>

#include "text/text_store_state.h"

namespace vrk {

struct App;

// The store's own operations.
void SyncCursor(TextStore& t);
bool HasRoomForLine(const TextStore& t);
// The store holds up to `lines` lines from now on, taken into
// LeastMaxLines..MostMaxLines. False, and nothing changes, when the text
// has more lines than that.
bool SetMaxLines(TextStore& t, int lines);
// Line n (1..LineCount) gets the text. Its marks keep their digits as far
// as the new text reaches and are "0" beyond; marking gives them anew.
// The same text again is no change: nothing happens.
void SetLine(TextStore& t, int n, std::string text, LineChange how = LineChange::Edit);
// The marks of line n (1..LineCount): one digit per character of it, or
// "" for all "0".
void SetMarks(TextStore& t, int n, std::string marks);
// Line n's marks to keep aside and set again later: "" when they are all "0".
std::string KeptMarks(const TextStore& t, int n);
// Lines first..first + count - 1 (first 1..LineCount + 1) give way to
// `lines`, with `marks` (one string per line, "" for all "0") or "0"s
// when it is empty;
// only the lines between the last such change and this one move. A text
// left without lines is one empty line. False, and nothing changes, when
// the store lacks the room.
bool ReplaceLines(TextStore& t, int first, int count, std::vector<std::string> lines,
                  std::vector<std::string> marks = {}, LineChange how = LineChange::Edit);
// Every line gives way to `lines`, loaded: as ReplaceLines(t, 1,
// LineCount, lines, {}, LineChange::Load) does, told as it tells, but the
// vector itself becomes the store's (its room too), so that a text read
// whole is never held twice. No line has marks afterwards. False, and
// nothing changes, when they are more than MaxLines.
bool LoadLines(TextStore& t, std::vector<std::string> lines);
// The lines come in before line `at` (1..LineCount + 1).
bool InsertLines(TextStore& t, int at, std::vector<std::string> lines, LineChange how = LineChange::Edit);
// Lines first..first + count - 1 go (all of them: one empty line stays).
void DeleteLines(TextStore& t, int first, int count, LineChange how = LineChange::Edit);
// The lines first + i for which gone[i] holds go, as deleting them one by
// one from the last does, but the rest of the text moves only once.
void DeleteLinesWhere(TextStore& t, int first, const std::vector<char>& gone,
                      LineChange how = LineChange::Edit);
// An empty line as line n (1..LineCount + 1); the caller asked
// HasRoomForLine. False when there was no room.
bool InsertEmptyLineQuiet(TextStore& t, int n);
// Removes line n; a text of one line keeps it, emptied (n is not looked at).
void DeleteLineQuiet(TextStore& t, int n);
// Every line goes: one empty line, unmodified by this (ResetText).
void ClearLines(TextStore& t);
void SaveView(TextStore& t);
void RestoreView(TextStore& t);
void SaveBlock(TextStore& t);
void RestoreBlock(TextStore& t);
// Clamps a line width into MinLineWidth..MaxLineWidth.
int ClampLineWidth(int width);

// The length of line n (0..MaxLines) in characters.
inline int LineLength(const TextStore& t, int n) { return static_cast<int>(t.TextLines(n).size()); }
// Lines 1..LineCount.
std::vector<std::string> AllLines(const TextStore& t);

// Operations that also refresh the caret, status text and scroll ranges.
void InsertEmptyLine(App& app, int n);
void DeleteLine(App& app, int n);
// LongestLine follows every change; this sets the scroll ranges by it.
void RecomputeLongestLine(App& app);
// The two wordings of the memory-exhausted message.
enum class NoRoomVariant {
    AddLines = 1,    // splitting a line, wrapping at the end of a full line, moving a block
    WrapInside = 2,  // wrapping inside a full line
};
void ReportNoRoom(App& app, NoRoomVariant variant);
// A command ran out of memory and gave up: the warning, its second line
// saying what became of the command.
void ReportOutOfMemory(App& app, const std::string& german, const std::string& english);
void ResetText(App& app, bool forgetName);

}  // namespace vrk
