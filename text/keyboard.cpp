#include "text/keyboard.h"

#include <algorithm>

#include "app/app.h"
#include "platform/message.h"
#include "text/cursor_moves.h"
#include "text/editor_view.h"
#include "text/text_store.h"

namespace vrk {

namespace {


void ClearBlockIfAny(App& app) {
    if (app.text.BlockStartLine != -1 || app.text.BlockActive) ClearBlockAndRepaint(app);
}

// TopLine so that the text's last line stands in the bottom row, and the
// cursor on that line in column 1.
void ShowLastLine(App& app) {
    TextStore& t = app.text;
    t.FirstCol = 1;
    t.CursorScreenCol = 1;
    t.TopLine = std::max(1, t.LineCount - t.VisibleLines + 1);
    t.CursorRow = t.VisibleLines;
    SyncCursor(t);
    while (t.CursorLine > t.LineCount && t.CursorRow > 1) {
        --t.CursorRow;
        SyncCursor(t);
    }
}

void PageUp(App& app) {
    TextStore& t = app.text;
    t.TopLine -= t.VisibleLines - 1;
    if (t.TopLine < 1) {
        t.TopLine = 1;
        t.CursorRow = 1;
    }
    SyncCursor(t);
    ClampColumn(app);
    RepaintAll(app);
}

void PageDown(App& app) {
    TextStore& t = app.text;
    SyncCursor(t);
    if (t.CursorLine + t.VisibleLines - 1 <= t.LineCount) {
        t.TopLine += t.VisibleLines - 1;
        SyncCursor(t);
        ClampColumn(app);
    } else if (t.CursorLine != t.LineCount) {
        ShowLastLine(app);
    }
    RepaintAll(app);
}

void EndOfLine(App& app) {
    TextStore& t = app.text;
    t.CursorScreenCol = LineLength(t, t.CursorLine) + 1;
    t.FirstCol = 1;
    SyncCursor(t);
    if (t.CursorScreenCol > t.VisibleCols) {
        t.FirstCol = t.CursorScreenCol - t.VisibleCols;
        t.CursorScreenCol -= t.FirstCol - 1;
    }
    SyncCursor(t);
    RepaintAll(app);
}

void TopOfText(App& app) {
    TextStore& t = app.text;
    t.FirstCol = t.CursorScreenCol = t.TopLine = t.CursorRow = 1;
    SyncCursor(t);
    RepaintAll(app);
}

}  // namespace

void HandleKeyDown(App& app, int key) {
    TextStore& t = app.text;
    KeyState& k = app.keys;
    if (k.AltDown) return;  // menu access keys and Alt+F4 go on
    SyncCursor(t);
    const bool ctrl = k.CtrlDown;
    const bool shift = k.ShiftDown;
    k.KeyHandled = true;
    switch (key) {
    case vk::Prior:
        if (shift) break;
        if (!ctrl) {
            ClearBlockIfAny(app);
            PageUp(app);
        }
        return;
    case vk::Next:
        if (shift) break;
        if (!ctrl) {
            ClearBlockIfAny(app);
            PageDown(app);
        }
        return;
    case vk::End:
        if (ctrl && shift) break;
        ClearBlockIfAny(app);
        if (ctrl) {
            ShowLastLine(app);
            RepaintAll(app);
        } else {
            EndOfLine(app);
        }
        return;
    case vk::Home:
        if (ctrl && shift) break;
        ClearBlockIfAny(app);
        if (ctrl) {
            TopOfText(app);
        } else if (t.CursorCol != 1) {
            t.FirstCol = 1;
            t.CursorScreenCol = 1;
            SyncCursor(t);
            RepaintAll(app);
        }
        return;
    case vk::Left:
    case vk::Right:
        if (shift || ctrl) break;
        ClearBlockIfAny(app);
        if (key == vk::Left)
            CursorLeft(app);
        else
            CursorRight(app);
        return;
    case vk::Up:
    case vk::Down:
        if (shift) break;
        ClearBlockIfAny(app);
        if (ctrl) {
            if (key == vk::Up)
                PageUp(app);
            else
                PageDown(app);
            return;
        }
        if (key == vk::Up)
            CursorUp(app);
        else
            CursorDown(app);
        ClampColumn(app);
        return;
    default:
        break;
    }
    k.KeyHandled = false;
}

}  // namespace vrk
