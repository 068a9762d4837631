#include "text/caret.h"

#include <cstdio>

#include "app/app.h"
#include "app/quick_info.h"
#include "app/status_line.h"
#include "text/text_store.h"

namespace vrk {

void CreateCaret(App& app) {
    ViewState& v = app.view;
    if (v.CaretExists) return;
    const int width = app.text.InsertMode ? 2 : v.CharWidth + 1;
    app.host.CreateCaret(app.mainWnd, width, v.LineHeight);
    app.host.ShowCaret();
    v.CaretExists = true;
    v.CaretShown = true;
    UpdateCaret(app);
}

void DestroyCaret(App& app) {
    ViewState& v = app.view;
    if (!v.CaretExists) return;
    app.host.HideCaret();
    app.host.DestroyCaret();
    v.CaretExists = false;
    v.CaretShown = false;
}

std::string PositionStatusText(const TextStore& t) {
    const std::string empty;
    const bool lineExists = t.CursorLine >= 1 && t.CursorLine <= t.MaxLines();
    const std::string& line = lineExists ? t.TextLines(t.CursorLine) : empty;
    unsigned code = 0;
    if (t.CursorCol >= 1 && static_cast<std::size_t>(t.CursorCol) <= line.size())
        code = static_cast<unsigned char>(line[t.CursorCol - 1]);
    // The length without the blanks at either end, counted in place: the
    // line is not copied for every key.
    const std::size_t last = line.find_last_not_of(' ');
    const std::size_t trimmed = last == std::string::npos ? 0 : last + 1 - line.find_first_not_of(' ');
    char buf[128];
    std::snprintf(buf, sizeof buf, "%d %d (%d) #%03u $%02X [%zu/%zu]", t.CursorCol, t.CursorLine,
                  t.LineCount(), code, code, line.size(), trimmed);
    return buf;
}

void UpdateCaret(App& app) {
    TextStore& t = app.text;
    const ViewState& v = app.view;
    // Comes first, since the text and the caret's place are both read from the cursor fields.
    SyncCursor(t);
    SetPositionText(app, PositionStatusText(t));
    // Column and row count from 1, so cell 1,1 lands on the text area's corner.
    app.host.SetCaretPos(v.TextArea.left + (t.CursorScreenCol - 1) * v.CharWidth,
                         v.TextArea.top + (t.CursorRow - 1) * v.LineHeight);
}

// Both hide the quick info as well, whether the pointer changes or not.
void ShowPointer(App& app) {
    HideQuickInfo(app);
    if (!app.view.PointerHidden) return;
    app.host.ShowPointer(true);
    app.view.PointerHidden = false;
}

void HidePointer(App& app) {
    HideQuickInfo(app);
    if (app.view.PointerHidden) return;
    app.host.ShowPointer(false);
    app.view.PointerHidden = true;
}

}  // namespace vrk
