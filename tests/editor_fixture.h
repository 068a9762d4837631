// A main window on the recording fake host with the editor font laid out
// (8 x 16 cells, 640 x 480 client pixels: 27 rows of 77 columns from
// x 16, y 26), a text to put in, messages to send, and short readable
// descriptions of the cursor, the view and the block for expectations.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "app/main_window.h"
#include "tests/fake_host.h"
#include "tests/text_fill.h"
#include "text/editor_view.h"
#include "text/text_store.h"

namespace vrk::test {

class EditorTest : public ::testing::Test {
public:
    EditorTest() {
        WindowSpec win;
        win.mainWindow = true;
        win.rect = Rect::At(30, 30, 640, 480);
        app.mainWnd = host.CreateWindow(win, [this](const Message& m) { return MainWindowProc(app, m); });
        SelectEditorFont(app, 1);
        host.SetClientSize(app.mainWnd, 640, 480);
        Send(MsgKind::Size, SizeRestored, 640, 480);
    }

    void SetText(const std::vector<std::string>& lines) {
        FillText(app.text, lines);
        RecomputeLongestLine(app);
    }
    // The view and the cursor as the user would set them, then in step.
    void View(int topLine, int firstCol, int row, int screenCol) {
        TextStore& t = app.text;
        t.TopLine = topLine;
        t.FirstCol = firstCol;
        t.CursorRow = row;
        t.CursorScreenCol = screenCol;
        SyncCursor(t);
    }
    void Block(int startLine, int startCol, int endLine, int endCol) {
        TextStore& t = app.text;
        t.BlockStartLine = startLine;
        t.BlockStartCol = startCol;
        t.BlockEndLine = endLine;
        t.BlockEndCol = endCol;
        t.BlockActive = true;
    }
    void LineBlock(int startLine, int endLine) { Block(startLine, 1, endLine, TextStore::MaxLineWidth); }

    // "line 3 col 5 top 1 first 1": the cursor's text position and the view.
    std::string Where() const {
        const TextStore& t = app.text;
        return "line " + std::to_string(t.CursorLine) + " col " + std::to_string(t.CursorCol) + " top " +
               std::to_string(t.TopLine) + " first " + std::to_string(t.FirstCol);
    }
    // "2,3-4,7" (start line, col - end line, col), "lines 2-4" for a line
    // block, "none" without a block.
    std::string BlockText() const {
        const TextStore& t = app.text;
        if (!t.BlockActive && t.BlockStartLine == -1 && t.BlockStartCol == -1 && t.BlockEndLine == -1 &&
            t.BlockEndCol == -1)
            return "none";
        std::string s = t.BlockActive ? "" : "inactive ";
        if (t.BlockStartCol == 1 && t.BlockEndCol == TextStore::MaxLineWidth)
            return s + "lines " + std::to_string(t.BlockStartLine) + "-" + std::to_string(t.BlockEndLine);
        return s + std::to_string(t.BlockStartLine) + "," + std::to_string(t.BlockStartCol) + "-" +
               std::to_string(t.BlockEndLine) + "," + std::to_string(t.BlockEndCol);
    }
    std::vector<std::string> Lines() const { return AllLines(app.text); }

    int Send(MsgKind kind, int wParam = 0, int x = 0, int y = 0, int buttons = 0) {
        Message m;
        m.kind = kind;
        m.wParam = wParam;
        m.x = x;
        m.y = y;
        m.buttons = buttons;
        return host.Send(app.mainWnd, m);
    }
    // The client position inside the cell of screen row and column.
    Point Cell(int row, int col) const {
        return {app.view.LeftMargin + (col - 1) * app.view.CharWidth + 3,
                ToolbarHeight + (row - 1) * app.view.LineHeight + 5};
    }
    // The user's mouse at a cell: moving there, pressing, releasing.
    void MoveTo(Point p, bool leftHeld = false) {
        host.pointerPos = host.ClientToScreen(app.mainWnd, p);
        Send(MsgKind::MouseMove, 0, p.x, p.y, leftHeld ? MkLButton : 0);
    }
    void Press(Point p) {
        host.pointerPos = host.ClientToScreen(app.mainWnd, p);
        Send(MsgKind::LButtonDown, 0, p.x, p.y, MkLButton);
    }
    void Release(Point p) { Send(MsgKind::LButtonUp, 0, p.x, p.y); }
    void DoubleClick(Point p) {
        Press(p);
        Release(p);
        Send(MsgKind::LButtonDblClk, 0, p.x, p.y, MkLButton);
        Release(p);
    }
    // Press at from, move over the points of path with the button held,
    // release at the last. The first move after a press only ends the
    // press; the block begins where the next one is.
    void Drag(Point from, const std::vector<Point>& path) {
        Press(from);
        MoveTo(from, true);
        MoveTo(from, true);
        for (const Point& p : path) MoveTo(p, true);
        Release(path.empty() ? from : path.back());
    }

    FakeHost host;
    App app{host};
};

}  // namespace vrk::test
