#include "syntax/line_marks.h"

#include <string>

#include "app/app.h"
#include "app/message_dialog.h"
#include "text/editor_view.h"

namespace vrk {

namespace {

// Plain text: one "0" per character.
void MarkPlain(TextStore& t, int n) { t.LineMarks[n].assign(t.TextLines[n].size(), '0'); }

// Runs over every line with the progress window at the main window's
// top-left corner + 50, then repaints the text area.
template <class Step>
void EveryLine(App& app, const std::string& text, Step step) {
    TextStore& t = app.text;
    const Rect main = app.host.WindowRect(app.mainWnd);
    OpenProgress(app, main.left + 50, main.top + 50, app.Tr("Syntax-Markierung", "Syntax-marks"));
    SetProgressTitle(app, text);
    const std::string label = app.Tr("Bislang: ", "Current: ");
    for (int i = 1; i <= t.LineCount; ++i) {
        SetProgressValue(app, label, static_cast<int>(static_cast<long long>(i) * 100 / t.LineCount));
        step(i);
    }
    CloseProgress(app);
    RepaintAll(app);
}

}  // namespace

void MarkLine(App& app, int n) {
    TextStore& t = app.text;
    if (n < 1 || n > TextStore::MaxLines) return;
    MarkPlain(t, n);
}

void MarkAllLines(App& app) {
    EveryLine(app, app.Tr("Analysiere Schl\xFCsselw\xF6rter...", "Analizing keywords..."),
              [&app](int i) { MarkLine(app, i); });
}

void ClearAllMarks(App& app) {
    EveryLine(app, app.Tr("L\xF6sche Schl\xFCsselw\xF6rter...", "Deleting keywords..."),
              [&app](int i) { MarkPlain(app.text, i); });
}

}  // namespace vrk
