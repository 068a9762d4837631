#include "syntax/line_marks.h"

#include "app/app.h"

namespace vrk {

// Without highlighting every character is plain text ("0").
void MarkLine(App& app, int n) {
    TextStore& t = app.text;
    if (n < 1 || n > TextStore::MaxLines) return;
    t.LineMarks[n].assign(t.TextLines[n].size(), '0');
}

void MarkAllLines(App& app) {
    for (int n = 1; n <= app.text.LineCount; ++n) MarkLine(app, n);
}

void ClearAllMarks(App& app) { MarkAllLines(app); }

}  // namespace vrk
