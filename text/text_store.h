// The one text in memory: a fixed-capacity array of lines with a parallel
// array of syntax marks, and the cursor, view, block and modified state
// that every editing operation shares. Positions are 1-based.
#pragma once

#include <string>
#include <vector>

#include "text/text_store_state.h"

namespace vrk {

struct App;

// The store's own operations.
void SyncCursor(TextStore& t);
bool HasRoomForLine(const TextStore& t);
void InsertEmptyLineQuiet(TextStore& t, int n);
void DeleteLineQuiet(TextStore& t, int n);
void SaveView(TextStore& t);
void RestoreView(TextStore& t);
void SaveBlock(TextStore& t);
void RestoreBlock(TextStore& t);
// Clamps a line width into MinLineWidth..MaxLineWidth.
int ClampLineWidth(int width);

// The length of line n (1..MaxLines) in characters.
inline int LineLength(const TextStore& t, int n) { return static_cast<int>(t.TextLines[n].size()); }

// Operations that also refresh the caret, status text and scroll ranges.
void InsertEmptyLine(App& app, int n);
void DeleteLine(App& app, int n);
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
