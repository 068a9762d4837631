// What the main window paints after a keystroke and while it idles: the
// recording canvas counts the character cells each paint draws, so a
// change that repaints the whole screen for one key fails here.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/main_window.h"
#include "tests/fake_host.h"
#include "tests/text_fill.h"
#include "text/caret.h"
#include "text/editor_view.h"
#include "text/text_store.h"

namespace vrk {
namespace {

class RepaintCostTest : public ::testing::Test {
protected:
    RepaintCostTest() {
        WindowSpec win;
        win.mainWindow = true;
        win.rect = Rect::At(0, 0, 800, 600);
        app.mainWnd = host.CreateWindow(win, [this](const Message& msg) { return MainWindowProc(app, msg); });
        SelectEditorFont(app, 1);
        Send(MsgKind::Size, SizeRestored);
        TextStore& t = app.text;
        std::vector<std::string> lines;
        for (int i = 1; i <= 200; ++i) lines.push_back("line " + std::to_string(i) + " of a text that fills the screen");
        test::FillText(t, lines);
        t.TopLine = 5;
        t.CursorRow = 10;
        t.CursorScreenCol = 6;
        SyncCursor(t);
        SetScrollRanges(app);
        Send(MsgKind::SetFocus);
        Paint();  // whatever start-up marked
    }

    void Send(MsgKind kind, int wParam = 0) {
        Message m;
        m.kind = kind;
        m.wParam = wParam;
        if (kind == MsgKind::Size) {
            const Rect c = host.ClientRect(app.mainWnd);
            m.x = c.Width();
            m.y = c.Height();
        }
        host.Send(app.mainWnd, m);
    }

    // Paints what is marked; the canvas then holds what was drawn.
    RecordingCanvas Paint() {
        RecordingCanvas c;
        c.cellWidth = app.view.CharWidth;
        c.cellHeight = app.view.LineHeight;
        c.gridTop = app.view.TextArea.top;
        host.PaintInvalid(app.mainWnd, c);
        return c;
    }

    // The screen rows (1-based) in which a character was drawn.
    static std::set<int> RowsDrawn(const RecordingCanvas& c) {
        std::set<int> rows;
        for (const RecordingCanvas::TextRun& run : c.texts) rows.insert((run.y - c.gridTop) / c.cellHeight + 1);
        return rows;
    }

    FakeHost host;
    App app{host};
};

TEST_F(RepaintCostTest, AKeyThatChangesTheCursorLinePaintsOnlyThatRow) {
    struct Case {
        const char* name;
        int code;
    };
    const Case cases[] = {
        {"a typed character", 'x'},
        {"a typed character again", 'y'},
        {"backspace", 8},
        {"delete", 127},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int row = app.text.CursorRow;
        Send(MsgKind::Char, c.code);
        const RecordingCanvas canvas = Paint();
        EXPECT_EQ(RowsDrawn(canvas), std::set<int>{row});
        // The margin cell and the line's cells, nothing more.
        EXPECT_GT(canvas.cellsDrawn, 0);
        EXPECT_LE(canvas.cellsDrawn, app.text.VisibleCols + 2);
    }
}

TEST_F(RepaintCostTest, IdlingAndTheCaretPaintNothing) {
    struct Case {
        const char* name;
        std::vector<std::pair<MsgKind, int>> messages;
    };
    const Case cases[] = {
        {"the one-second timer", {{MsgKind::Timer, 3}}},
        {"the minute timer", {{MsgKind::Timer, 6}}},
        {"focus lost and back (the caret goes and comes)", {{MsgKind::KillFocus, 0}, {MsgKind::SetFocus, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [kind, wParam] : c.messages) Send(kind, wParam);
        const RecordingCanvas canvas = Paint();
        EXPECT_EQ(canvas.cellsDrawn, 0);
        EXPECT_TRUE(canvas.fills.empty());
    }
    // The caret's own steps on the host.
    host.HideCaret();
    host.ShowCaret();
    UpdateCaret(app);
    EXPECT_EQ(Paint().cellsDrawn, 0);
}

TEST_F(RepaintCostTest, AWholeRepaintDrawsEveryRowOnce) {
    RepaintAll(app);
    const RecordingCanvas canvas = Paint();
    std::set<int> all;
    for (int r = 1; r <= app.text.VisibleLines; ++r) all.insert(r);
    EXPECT_EQ(RowsDrawn(canvas), all);
}

}  // namespace
}  // namespace vrk
