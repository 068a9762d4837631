// The marks file beside a text: read while the text is loaded, and the
// marks checked line by line once the text has its final lines.
#pragma once

namespace vrk {

struct App;

// Reads the marks file of the text being loaded (lineCount lines were
// read) into MarksRead when the marks are kept and the template has
// keywords; clears
// NeedsMarking when the file has as many lines as the text.
void ReadMarksFile(App& app, int lineCount);
// ReadMarksFile will read a marks file for the text being loaded, and
// needs the exact count of the file's lines to check it.
bool ReadsMarksFile(const App& app);
// After loading: the whole text is marked when its marks were not read;
// otherwise only the lines whose read marks do not fit them (another
// length, a digit other than 0-6). Without highlighting every mark is "0".
void MarkLoadedText(App& app);

}  // namespace vrk
