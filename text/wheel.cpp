/*
 * Turns wheel notches into a new TopLine or FirstCol. Both functions call SyncCursor before
 * reading the position and again after writing it, and return without a repaint when clamping
 * leaves the view where it is.
 */
#include "text/wheel.h"

#include <algorithm>

#include "app/app.h"
#include "text/caret.h"
#include "text/cursor_moves.h"
#include "text/editor_view.h"
#include "text/text_store.h"
#include "text/undo.h"

namespace vrk {

void WheelScrollVertical(App& app, int notches) {
    TextStore& t = app.text;
    if (notches == 0) return;
    SyncCursor(t);
    const long long step = std::max(1, app.host.WheelScrollLines());
    const long long last = std::max(1, t.LineCount() - t.CursorRow + 1);
    // With 100 lines and the cursor on row 10, last is 91: three notches towards the user at step
    // 3 take TopLine from 85 to 94, clamped to 91.
    const int top = static_cast<int>(std::clamp(t.TopLine - notches * step, 1LL, last));
    if (top == t.TopLine) return;
    t.TopLine = top;
    SyncCursor(t);
    ClampColumn(app);
    EndEditRunIfCursorLeft(app);
    RepaintAll(app);
    SetScrollPositions(app);
}

void WheelScrollHorizontal(App& app, int notches) {
    TextStore& t = app.text;
    if (notches == 0) return;
    SyncCursor(t);
    const long long last = std::max(t.FirstCol, t.LongestLine() + 2 - t.VisibleCols);
    const int first =
        static_cast<int>(std::clamp(t.FirstCol + static_cast<long long>(notches) * WheelColumns, 1LL, last));
    if (first == t.FirstCol) return;
    t.FirstCol = first;
    SyncCursor(t);
    UpdateCaret(app);
    RepaintAll(app);
    SetScrollPositions(app);
}

}  // namespace vrk
