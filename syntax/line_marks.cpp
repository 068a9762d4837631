#include "syntax/line_marks.h"

#include "app/app.h"

namespace vrk {

// While highlighting is off every character is normal text.
void MarkLine(App& app, int n) {
    TextStore& t = app.text;
    if (n < 1 || n > TextStore::MaxLines) return;
    t.LineMarks[n].assign(t.TextLines[n].size(), '0');
}

}  // namespace vrk
