#include "text/mouse.h"

#include <algorithm>

#include "app/app.h"
#include "text/caret.h"
#include "text/cursor_moves.h"
#include "text/editor_view.h"
#include "text/text_store.h"

namespace vrk {

void ClickToCursor(App& app, int x, int y) {
    TextStore& t = app.text;
    const ViewState& v = app.view;
    if (x < 1 || x > v.TextArea.right || y < v.TextArea.top || y > v.TextArea.bottom) return;
    const int cw = std::max(1, v.CharWidth);
    const int lh = std::max(1, v.LineHeight);
    t.CursorScreenCol = std::max(1, x / cw - 1);
    // The bottom edge itself belongs to the last row.
    t.CursorRow = std::clamp((y - ToolbarHeight) / lh + 1, 1, std::max(1, t.VisibleLines));
    SyncCursor(t);
    while (t.CursorLine > t.LineCount && t.CursorLine > 1) {
        --t.CursorRow;
        SyncCursor(t);
    }
    const int len = static_cast<int>(t.TextLines[t.CursorLine].size());
    while (t.CursorCol > len + 1 && t.CursorCol > 1 && t.CursorScreenCol > 1) {
        --t.CursorScreenCol;
        SyncCursor(t);
    }
    UpdateCaret(app);
    ClearBlockAndRepaint(app);
}

}  // namespace vrk
