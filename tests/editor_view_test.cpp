#include "text/editor_view.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/app.h"
#include "tests/fake_host.h"
#include "tests/text_fill.h"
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
        test::FillText(app.text, lines, marks);
    }

    // A canvas whose grid rows are the screen rows (row 1 is grid row 0)
    // and whose grid columns are the cells: column 1 the margin, column
    // c + 1 text column c.
    RecordingCanvas Canvas() const {
        RecordingCanvas c;
        c.cellWidth = app.view.CharWidth;
        c.cellHeight = app.view.LineHeight;
        c.gridTop = app.view.TextArea.top;
        return c;
    }
    // Screen row `row` as the screen shows it: the margin cell, then
    // `cols` text cells.
    std::string Text(const RecordingCanvas& c, int row, int cols) const { return c.RowText(row - 1, 1, cols + 1); }
    std::string Fg(const RecordingCanvas& c, int row, int cols) const {
        return c.RowColours(row - 1, 1, cols + 1, Key, false);
    }
    std::string Bg(const RecordingCanvas& c, int row, int cols) const {
        return c.RowColours(row - 1, 1, cols + 1, Key, true);
    }
    void Block(int startLine, int startCol, int endLine, int endCol) {
        TextStore& t = app.text;
        t.BlockStartLine = startLine;
        t.BlockStartCol = startCol;
        t.BlockEndLine = endLine;
        t.BlockEndCol = endCol;
        t.BlockActive = true;
    }

    // k black, w white, g green, l light grey (block), m magenta, b blue
    // (class 1), r dark red (class 6, line ends), d dark grey (class 5).
    inline static const RecordingCanvas::ColourKey Key = {
        {'k', {0, 0, 0}},       {'w', {255, 255, 255}}, {'g', {0, 255, 0}},     {'l', {192, 192, 192}},
        {'m', {255, 0, 255}},   {'b', {0, 0, 255}},     {'r', {127, 0, 0}},     {'d', {127, 127, 127}},
    };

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
    EXPECT_EQ(host.measure.font_.face, "DejaVu Sans Mono");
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

TEST_F(EditorViewTest, PaintsClassColoursTheBlockAndTheTextMark) {
    // Class 0 plain, 1 keyword, 5 comment, 6 the text mark.
    SetLines({"ab cd", "xyz", "q6"}, {"00016", "560", "06"});
    Block(1, 2, 2, 3);
    RecordingCanvas canvas = Canvas();
    PaintText(app, canvas);

    EXPECT_EQ(canvas.offGrid, 0);
    // The margin marker on the block's lines, white after the last cell.
    EXPECT_EQ(Text(canvas, 1, 8), "\xBB" "ab cd   ");
    EXPECT_EQ(Fg(canvas, 1, 8), "kkkkbkwww");
    EXPECT_EQ(Bg(canvas, 1, 8), "gwllwmwww");
    // A text mark inside the block is magenta on black; plain "z" is black
    // on the block's grey.
    EXPECT_EQ(Text(canvas, 2, 5), "\xBB" "xyz  ");
    EXPECT_EQ(Fg(canvas, 2, 5), "kdmkww");
    EXPECT_EQ(Bg(canvas, 2, 5), "gwklww");
    // Outside the block it is black on magenta; the next line starts in
    // the plain colour again.
    EXPECT_EQ(Text(canvas, 3, 3), " q6 ");
    EXPECT_EQ(Fg(canvas, 3, 3), "kkkw");
    EXPECT_EQ(Bg(canvas, 3, 3), "wwmw");
    // Below the text: white rows.
    EXPECT_EQ(Text(canvas, 4, 3), "    ");
    EXPECT_EQ(Bg(canvas, 4, 3), "wwww");
}

TEST_F(EditorViewTest, BlockPaintsTheSameWhicheverWayItWasMarked) {
    SetLines({"one line", "two lines", "three lines", "four"}, {"00000000", "111111111"});
    struct Case {
        const char* name;
        int startLine, startCol, endLine, endCol;
    };
    const Case cases[] = {
        {"in order", 2, 3, 3, 6},
        {"end before start", 3, 6, 2, 3},
        {"lines reversed", 3, 3, 2, 6},
        {"columns reversed", 2, 6, 3, 3},
    };
    RecordingCanvas ordered = Canvas();
    Block(2, 3, 3, 6);
    PaintText(app, ordered);
    EXPECT_EQ(Text(ordered, 2, 10), "\xBBtwo lines ");
    EXPECT_EQ(Bg(ordered, 2, 10), "gwwllllwwww");
    EXPECT_EQ(Fg(ordered, 2, 10), "kbbbbbbbbbw");
    EXPECT_EQ(Bg(ordered, 3, 10), "gwwllllwwww");
    EXPECT_EQ(Bg(ordered, 1, 10), "wwwwwwwwwww");
    EXPECT_EQ(Bg(ordered, 4, 10), "wwwwwwwwwww");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Block(c.startLine, c.startCol, c.endLine, c.endCol);
        RecordingCanvas canvas = Canvas();
        PaintText(app, canvas);
        for (int row = 1; row <= 5; ++row) {
            EXPECT_EQ(Text(canvas, row, 20), Text(ordered, row, 20)) << row;
            EXPECT_EQ(Fg(canvas, row, 20), Fg(ordered, row, 20)) << row;
            EXPECT_EQ(Bg(canvas, row, 20), Bg(ordered, row, 20)) << row;
        }
        // The stored block keeps its direction.
        EXPECT_EQ(app.text.BlockStartLine, c.startLine);
        EXPECT_EQ(app.text.BlockStartCol, c.startCol);
        EXPECT_EQ(app.text.BlockEndLine, c.endLine);
        EXPECT_EQ(app.text.BlockEndCol, c.endCol);
    }

    // A line block (columns 1..MaxLineWidth) greys every character of its lines.
    Block(1, 1, 1, TextStore::MaxLineWidth);
    RecordingCanvas lines = Canvas();
    PaintText(app, lines);
    EXPECT_EQ(Bg(lines, 1, 10), "gllllllllww");
}

TEST_F(EditorViewTest, LineEndMarksWhereTheLineEndsInView) {
    app.settings.ZeilenEnden = true;
    const std::string longLine(200, 'w');
    SetLines({"abc", "", longLine, "abcdefghij"}, {});
    const int cols = app.text.VisibleCols;
    RecordingCanvas canvas = Canvas();
    PaintText(app, canvas);
    EXPECT_EQ(Text(canvas, 1, 6), " abc\xB6  ");
    EXPECT_EQ(Fg(canvas, 1, 6), "kkkkrww");
    EXPECT_EQ(Bg(canvas, 1, 6), "wwwwwww");
    EXPECT_EQ(Text(canvas, 2, 3), " \xB6  ");
    // A line longer than the view shows no mark.
    EXPECT_EQ(Text(canvas, 3, cols + 2), " " + std::string(static_cast<std::size_t>(cols), 'w') + "  ");
    EXPECT_EQ(Text(canvas, 4, 12), " abcdefghij\xB6 ");
    // Every row below the last line shows the mark in column 1.
    for (int row = 5; row <= app.text.VisibleLines; ++row) EXPECT_EQ(Text(canvas, row, 3), " \xB6  ") << row;

    // Scrolled right beyond the end of "abc": the mark stands in column 1.
    app.text.FirstCol = 5;
    app.settings.ZeilenEndenZeichen = 1;
    RecordingCanvas scrolled = Canvas();
    PaintText(app, scrolled);
    EXPECT_EQ(Text(scrolled, 1, 3), " ^  ");
    EXPECT_EQ(Text(scrolled, 4, 8), " efghij^ ");
    EXPECT_EQ(Text(scrolled, 6, 2), " ^ ");

    // Switched off: no marks at all.
    app.settings.ZeilenEnden = false;
    RecordingCanvas off = Canvas();
    PaintText(app, off);
    EXPECT_EQ(Text(off, 1, 3), "    ");
    EXPECT_EQ(Text(off, 6, 2), "   ");
}

// Painting an area draws the cells that meet it exactly as a full paint
// does, and nothing of the rows outside it.
TEST_F(EditorViewTest, PaintsOnlyTheRowsAndCellsOfTheArea) {
    app.settings.ZeilenEnden = true;
    std::vector<std::string> lines, marks;
    for (int i = 1; i <= 40; ++i) {
        lines.push_back("line " + std::to_string(i) + " with some words in it");
        marks.push_back(std::string(lines.back().size() / 2, '1'));
    }
    SetLines(lines, marks);
    Block(3, 4, 6, 12);
    RecordingCanvas full = Canvas();
    PaintText(app, full);

    const int cw = app.view.CharWidth, lh = app.view.LineHeight, top = app.view.TextArea.top;
    struct Case {
        const char* name;
        Rect area;
    };
    const Case cases[] = {
        {"row 4, the whole width", {0, top + 3 * lh, 640, top + 4 * lh}},
        {"a caret in row 2, column 5", Rect::At(6 * cw, top + lh, 2, lh)},
        {"half a cell wide, across three rows", {10 * cw + 3, top + 2 * lh + 5, 12 * cw + 4, top + 4 * lh + 1}},
        {"the margin only", {0, top, 2 * cw, top + 10 * lh}},
        {"the line-end marks and beyond", {26 * cw, top, 640, top + 3 * lh}},
        {"below the text area", {0, app.view.TextArea.bottom, 640, 480}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas part = Canvas();
        PaintText(app, part, c.area);
        for (const auto& [at, ink] : part.cells) {
            const auto [row, col] = at;
            // Every cell drawn meets the area (fills blank whole cells, so a
            // blank may stand in a cell the area meets only in part) ...
            const Rect cell = Rect::At(col * cw, top + row * lh, cw, lh);
            EXPECT_TRUE(cell.left < c.area.right && cell.right > c.area.left && cell.top < c.area.bottom &&
                        cell.bottom > c.area.top)
                << row << "/" << col;
            // ... and looks as in the full paint.
            const auto it = full.cells.find(at);
            ASSERT_NE(it, full.cells.end()) << row << "/" << col;
            EXPECT_EQ(ink.ch, it->second.ch) << row << "/" << col;
            EXPECT_EQ(ink.fg, it->second.fg) << row << "/" << col;
            EXPECT_EQ(ink.bg, it->second.bg) << row << "/" << col;
        }
        // Every text cell inside the area is drawn.
        for (const auto& [at, ink] : full.cells) {
            const auto [row, col] = at;
            const Rect cell = Rect::At(col * cw, top + row * lh, cw, lh);
            const bool inside = cell.left >= c.area.left && cell.right <= c.area.right &&
                                cell.top >= c.area.top && cell.bottom <= c.area.bottom;
            if (inside && ink.ch != ' ') {
                EXPECT_TRUE(part.cells.count(at)) << row << "/" << col;
            }
        }
    }

    // An area outside the text rows draws no character.
    RecordingCanvas none = Canvas();
    PaintText(app, none, {0, 0, 640, top});
    EXPECT_EQ(none.cellsDrawn, 0);
}

TEST_F(EditorViewTest, ScrollRangesHideABarWhoseTextFits) {
    FakeHost::Window* w = host.Find(app.mainWnd);
    TextStore& t = app.text;
    ASSERT_EQ(t.VisibleLines, 27);
    ASSERT_EQ(t.VisibleCols, 77);
    std::vector<std::string> lines(27, "");
    lines[0].assign(77, 'x');
    test::FillText(t, lines);
    SetScrollRanges(app);
    EXPECT_FALSE(app.view.VerticalBarShown);
    EXPECT_FALSE(app.view.HorizontalBarShown);
    EXPECT_FALSE(host.ScrollBarShown(app.mainWnd, true));
    EXPECT_FALSE(host.ScrollBarShown(app.mainWnd, false));

    // One line more than fits: the bar reaches the last line on the last row.
    lines.emplace_back(100, 'x');
    test::FillText(t, lines);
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

// The bars run beside the text area only, between the toolbar and the
// status line; a bar that shows takes its room from the text area.
TEST_F(EditorViewTest, TheScrollBarsTakeTheirRoomFromTheTextAreaOnly) {
    host.barExtent = 17;
    LayoutTextArea(app);
    EXPECT_EQ(host.barArea, (Rect{0, 26, 640, 460}));
    EXPECT_EQ(app.view.TextArea, (Rect{16, 26, 632, 458}));
    FakeHost::Window* w = host.Find(app.mainWnd);
    w->vbar.max = 10;
    w->hbar.max = 10;
    LayoutTextArea(app);
    // (640 - 16 - 16 - 17) / 8 + 1 columns, (480 - 21 - 17 - 26) / 16 rows
    EXPECT_EQ(app.text.VisibleCols, 74);
    EXPECT_EQ(app.text.VisibleLines, 26);
    EXPECT_EQ(app.view.TextArea, (Rect{16, 26, 74 * 8 + 16, 26 + 26 * 16}));
    EXPECT_EQ(host.barArea, (Rect{0, 26, 640, 460}));
}

TEST_F(EditorViewTest, PaintingShowsTheCaretAgainAndUpdatesTheStatus) {
    SetLines({"abc"}, {});
    CreateCaret(app);
    app.text.CursorScreenCol = 3;
    RecordingCanvas canvas = Canvas();
    PaintText(app, canvas);
    EXPECT_TRUE(host.caretShown);
    EXPECT_EQ(host.caretPos, (Point{32, 26}));
    EXPECT_EQ(app.status.PositionText, "3 1 (1) #099 $63 [3/3]");
    EXPECT_EQ(canvas.font_.face, "Courier New");
}

}  // namespace
}  // namespace vrk
