#include "text/editor_view.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/app.h"
#include "tests/fake_host.h"
#include "text/caret.h"

namespace vrk {
namespace {

class EditorViewTest : public ::testing::Test {
protected:
    EditorViewTest() { MakeWindow(640, 480); }

    void MakeWindow(int w, int h) {
        WindowSpec desc;
        desc.mainWindow = true;
        desc.rect = Rect::At(0, 0, w, h);
        if (app.mainWnd) host.DestroyWindow(app.mainWnd);
        app.mainWnd = host.CreateWindow(desc, nullptr);
        LayoutTextArea(app);
    }

    void SetLines(const std::vector<std::string>& lines, const std::vector<std::string>& marks) {
        TextStore& t = app.text;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            t.TextLines[i + 1] = lines[i];
            t.LineMarks[i + 1] = i < marks.size() ? marks[i] : "";
        }
        t.LineCount = static_cast<int>(lines.size());
    }

    // The characters drawn on screen row `row` (1-based) as one string:
    // the margin cell first, then the text cells; cells not drawn are '.'.
    std::string Row(const RecordingCanvas& canvas, int row) const {
        const int cw = app.view.CharWidth;
        const int y = app.view.TextArea.top + (row - 1) * app.view.LineHeight;
        std::map<int, char> cells;
        for (const RecordingCanvas::TextRun& r : canvas.texts)
            if (r.y == y) cells[r.x / cw] = r.text.empty() ? '?' : r.text[0];
        std::string out;
        int last = cells.empty() ? 0 : cells.rbegin()->first;
        for (int cell = 1; cell <= last; ++cell) out += cells.count(cell) ? cells[cell] : '.';
        return out;
    }

    const RecordingCanvas::TextRun* At(const RecordingCanvas& canvas, int row, int cell) const {
        const int y = app.view.TextArea.top + (row - 1) * app.view.LineHeight;
        for (const RecordingCanvas::TextRun& r : canvas.texts)
            if (r.y == y && r.x == cell * app.view.CharWidth) return &r;
        return nullptr;
    }

    FakeHost host;
    App app{host};
};

struct LayoutCase {
    int width, height, lineWidth;
    Rect textArea;
    int visibleCols, visibleLines, halfPage, markerX, scrollRight;
};

class LayoutTest : public EditorViewTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, FitsRowsAndColumnsIntoTheClientArea) {
    const LayoutCase& c = GetParam();
    app.text.LineWidth = c.lineWidth;
    MakeWindow(c.width, c.height);
    EXPECT_EQ(app.view.TextArea, c.textArea);
    EXPECT_EQ(app.text.VisibleCols, c.visibleCols);
    EXPECT_EQ(app.text.VisibleLines, c.visibleLines);
    EXPECT_EQ(app.view.HalfPage, c.halfPage);
    EXPECT_EQ(app.view.MarkerX, c.markerX);
    EXPECT_EQ(app.view.ScrollArea.right, c.scrollRight);
    EXPECT_EQ(app.view.ScrollArea.top, c.textArea.top);
    EXPECT_EQ(app.view.ScrollArea.bottom, c.textArea.bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, LayoutTest,
    ::testing::Values(
        // 8 x 16 cells: (624 - 16) / 8 + 1 columns, (459 - 26) / 16 rows
        LayoutCase{640, 480, 32000, {16, 26, 632, 458}, 77, 27, 13, 256020, 632},
        // the marker after column 20 cuts the scrolled area short
        LayoutCase{800, 600, 20, {16, 26, 792, 570}, 97, 34, 17, 180, 180},
        // the smallest window the main window allows
        LayoutCase{320, 240, 80, {16, 26, 312, 218}, 37, 12, 6, 660, 312}));

TEST_F(EditorViewTest, SelectEditorFontMeasuresTheWidestAndTallestCell) {
    host.measure.cellWidth = 9;
    host.measure.cellHeight = 15;
    app.text.CursorRow = 30;
    SelectEditorFont(app, 2);
    EXPECT_EQ(app.settings.Zeichensatz, 2);
    EXPECT_EQ(host.measure.font_.face, "Courier New");
    EXPECT_TRUE(host.measure.font_.fixedPitch);
    EXPECT_EQ(host.measure.font_.height, 15);
    EXPECT_EQ(app.view.CharWidth, 9);
    EXPECT_EQ(app.view.LineHeight, 15);
    EXPECT_EQ(app.view.LeftMargin, 18);
    EXPECT_EQ(app.view.TextArea.left, 18);
    // (459 - 26) / 15 rows; the cursor is pulled up into them.
    EXPECT_EQ(app.text.VisibleLines, 28);
    EXPECT_EQ(app.text.CursorRow, 28);
    EXPECT_EQ(app.text.CursorLine, 28);
}

TEST_F(EditorViewTest, PaintsCharactersInTheirColoursWithTheBlock) {
    // Class 0 normal, 1 keyword, 5 comment, 6 the text mark; the second
    // line's marks are one short, so "z" keeps the colour before it.
    SetLines({"ab cd", "xyz"}, {"00016", "56"});
    // Marked from a later to an earlier position.
    TextStore& t = app.text;
    t.BlockStartLine = 2;
    t.BlockEndLine = 1;
    t.BlockStartCol = 3;
    t.BlockEndCol = 2;
    t.BlockActive = true;
    RecordingCanvas canvas;
    PaintText(app, canvas);

    EXPECT_EQ(Row(canvas, 1), "\xBB" "ab cd");
    EXPECT_EQ(Row(canvas, 2), "\xBB" "xyz");
    EXPECT_EQ(Row(canvas, 3), " ");

    const Colour grey{192, 192, 192}, white = colours::White, black = colours::Black;
    const Colour green{0, 255, 0}, magenta{255, 0, 255}, blue{0, 0, 255};
    const Colour darkGrey{127, 127, 127};
    struct Cell {
        int row, cell;
        Colour fg, bg;
    };
    const Cell cells[] = {
        {1, 1, black, green},     // margin marker
        {1, 2, black, white},     // a
        {1, 3, black, grey},      // b, column 2 in the block
        {1, 4, black, grey},      // blank, column 3
        {1, 5, blue, white},      // c, keyword
        {1, 6, black, magenta},   // d, text mark outside the block
        {2, 1, black, green},     // margin marker
        {2, 2, darkGrey, white},  // x, comment colour
        {2, 3, magenta, black},   // y, text mark inside the block
        {2, 4, magenta, grey},    // z, no mark: the colour before it
        {3, 1, black, white},     // no block line
    };
    for (const Cell& c : cells) {
        const RecordingCanvas::TextRun* run = At(canvas, c.row, c.cell);
        ASSERT_NE(run, nullptr) << c.row << "/" << c.cell;
        EXPECT_EQ(run->fg, c.fg) << c.row << "/" << c.cell;
        EXPECT_EQ(run->bg, c.bg) << c.row << "/" << c.cell;
    }
    // The stored block keeps its direction.
    EXPECT_EQ(t.BlockStartLine, 2);
    EXPECT_EQ(t.BlockEndLine, 1);
    EXPECT_EQ(t.BlockStartCol, 3);
    EXPECT_EQ(t.BlockEndCol, 2);
    // The rest of row 1 is filled white after the last cell.
    const int right = 8 * (app.text.VisibleCols + 8);
    bool filled = false;
    for (const auto& [r, c] : canvas.fills)
        if (r == Rect{56, 26, right, 26 + 17} && c == white) filled = true;
    EXPECT_TRUE(filled);
}

TEST_F(EditorViewTest, LineEndMarksWhereTheLineEndsInView) {
    app.settings.ZeilenEnden = true;
    std::string longLine(200, 'w');
    SetLines({"abc", "", longLine, "abcdefghij"}, {});
    app.text.FirstCol = 1;
    RecordingCanvas canvas;
    PaintText(app, canvas);
    EXPECT_EQ(Row(canvas, 1), " abc\xB6");
    EXPECT_EQ(Row(canvas, 2), " \xB6");
    EXPECT_EQ(Row(canvas, 3), " " + std::string(app.text.VisibleCols, 'w'));
    EXPECT_EQ(Row(canvas, 5), " \xB6");  // below the last line
    const RecordingCanvas::TextRun* mark = At(canvas, 1, 5);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->fg, (Colour{127, 0, 0}));
    EXPECT_EQ(mark->bg, colours::White);
    // The white fill of the row begins after the mark.
    for (const auto& [r, c] : canvas.fills)
        if (r.top == 26 && r.bottom == 26 + 17) {
            EXPECT_EQ(r.left, 48);
        }

    // Scrolled right beyond the end of "abc": the mark stands in column 1.
    app.text.FirstCol = 5;
    app.settings.ZeilenEndenZeichen = 1;
    RecordingCanvas scrolled;
    PaintText(app, scrolled);
    EXPECT_EQ(Row(scrolled, 1), " ^");
    EXPECT_EQ(Row(scrolled, 4), " efghij^");
}

TEST_F(EditorViewTest, ScrollRangesHideABarWhoseTextFits) {
    FakeHost::Window* w = host.Find(app.mainWnd);
    TextStore& t = app.text;
    ASSERT_EQ(t.VisibleLines, 27);
    ASSERT_EQ(t.VisibleCols, 77);
    t.LineCount = 27;
    t.LongestLine = 77;
    SetScrollRanges(app);
    EXPECT_FALSE(app.view.VerticalBarShown);
    EXPECT_FALSE(app.view.HorizontalBarShown);
    EXPECT_FALSE(host.ScrollBarShown(app.mainWnd, true));
    EXPECT_FALSE(host.ScrollBarShown(app.mainWnd, false));

    // One line more than fits: the bar reaches the last line on the last row.
    t.LineCount = 28;
    t.LongestLine = 100;
    t.TopLine = 2;
    t.FirstCol = 4;
    SetScrollRanges(app);
    EXPECT_TRUE(app.view.VerticalBarShown);
    EXPECT_TRUE(app.view.HorizontalBarShown);
    EXPECT_EQ(w->vbar.max, 1);
    EXPECT_EQ(w->vbar.pos, 1);
    EXPECT_EQ(w->hbar.max, 23);
    EXPECT_EQ(w->hbar.pos, 3);

    t.TopLine = 1;
    t.FirstCol = 1;
    SetScrollPositions(app);
    EXPECT_EQ(w->vbar.pos, 0);
    EXPECT_EQ(w->hbar.pos, 0);
}

TEST_F(EditorViewTest, PaintingShowsTheCaretAgainAndUpdatesTheStatus) {
    SetLines({"abc"}, {});
    CreateCaret(app);
    app.text.CursorScreenCol = 3;
    RecordingCanvas canvas;
    PaintText(app, canvas);
    EXPECT_TRUE(host.caretShown);
    EXPECT_EQ(host.caretPos, (Point{32, 26}));
    EXPECT_EQ(app.status.PositionText, "3 1 (1) #099 $63 [3/3]");
    EXPECT_EQ(canvas.font_.face, "Courier New");
}

}  // namespace
}  // namespace vrk
