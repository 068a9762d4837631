// The per-line syntax marks: one class digit per character of a line.
// "0" plain text, "1" keyword, "2" punctuation, "3" inside a string and
// the outer brackets of a bracket expression, "4" quote characters and
// what lies between brackets, "5" comment, "6" the text mark.
#pragma once

#include <string>

namespace vrk {

struct App;
struct TemplateDefinition;

// The marks of one line by a template.
std::string ComputeMarks(const TemplateDefinition& tpl, const std::string& textMark, const std::string& line);

// The marks of a line and the line with the autocorrection: the
// preferred forms of the keywords found written into it (never inside a
// comment or a string). With WholeWords off a keyword inside a word is
// coloured but only a whole word is corrected. caretCol > 0: the caret's
// column on this line while it is typed; a keyword ending right before
// it is not corrected yet (the next key shows whether the word ended),
// and `deferred` tells so. The marks are those of the line as given.
struct MarkedLine {
    std::string marks;
    std::string text;  // the corrected line
    bool deferred = false;
};
MarkedLine MarkAndCorrect(const TemplateDefinition& tpl, const std::string& textMark, const std::string& line,
                          int caretCol = 0);

// Recomputes the marks of line n and writes the keyword forms into it
// through the store, as autocorrection: TextModified is never set.
void MarkLine(App& app, int n);
// Recomputes the marks of every line, with the progress window.
void MarkAllLines(App& app);
// Sets every line's marks to plain text, with the progress window.
void ClearAllMarks(App& app);
// After every message of the main window: with ParseOnTheFly off, the
// changed line the caret left is marked; a line whose keyword at the
// caret was left uncorrected is marked again once the caret moved on.
void MarkLineLeftByCaret(App& app);

}  // namespace vrk
