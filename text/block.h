// The marked block: clearing it, marking the whole text, going to its
// start and deleting it. A block whose columns are 1..MaxLineWidth is a
// line block and stands for whole lines.
#pragma once

namespace vrk {

struct App;
struct TextStore;

// True when a block is marked (its coordinates are set).
bool BlockExists(const TextStore& t);
// True when there is no block: its start line or start column is -1.
bool NoBlock(const TextStore& t);
// True for a block over whole lines (columns 1..MaxLineWidth).
bool IsLineBlock(const TextStore& t);
// Puts the block's start line before its end line and its start column
// before its end column.
void OrderBlock(TextStore& t);

// No block: all four coordinates -1 and BlockActive false.
void ClearBlockQuiet(TextStore& t);
// ClearBlockQuiet, then the command states are refreshed.
void ClearBlock(App& app);
// ClearBlock, then the whole text area is repainted.
void ClearBlockAndRepaint(App& app);
// Every line of the text as one line block.
void SelectAll(App& app);
// Orders the block and moves the cursor onto its first character (the
// start of its first line for a line block); without a block (or with
// one that is not set properly) clears it.
void GoToBlockStart(App& app);
// Removes the block's lines (line block) or its columns from each of its
// lines, and leaves the cursor where the block began. Call GoToBlockStart
// first: the cursor line is taken to be the block's first line.
void DeleteBlock(App& app);

}  // namespace vrk
