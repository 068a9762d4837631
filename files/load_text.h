// Loading a text file into the text store, and starting a new text.
#pragma once

#include <string>

namespace vrk {

struct App;
struct ReadError;

// Replaces the text by the file's lines: LF ends a line and a CR right
// before it is dropped; a line longer than MaxLineWidth comes as several.
// A file without a final line break asks whether to read it anyway; a
// file with more lines than the store holds asks whether to load its
// first part, naming how many lines stay out; a file starting with "$C$"
// is carried out as a command line. Then tabs are expanded and the
// long-line policy applied. Errors are shown; the text is then one empty
// line.
// False when the user cancelled before the text was touched (a file with
// characters cp1252 cannot show, not loaded as bytes): the text, its
// state and its form are then as they were.
// The name is taken by value: callers hand in the file state's own names,
// which the load of the file a command file names changes meanwhile.
bool LoadTextFile(App& app, std::string name);
// A file with more lines than the store holds is read only about this far
// beyond them: its form is told from what was read, and the lines after
// that are estimated from it (the question then says "etwa").
inline constexpr long long PartialLoadLookAhead = 4 * 1024 * 1024;
// The long-line policy (ZeilenUmbruchImmer: 1 wrap, 2 fit the width,
// 3 cut, 4 ask) and the end of every load.
void ApplyLongLinePolicy(App& app);
// An empty unnamed text.
void NewText(App& app);
// The load error box for a file that could not be read.
void ShowLoadError(App& app, const ReadError& error);

}  // namespace vrk
