#include "text/editor_view.h"

#include <algorithm>
#include <utility>

#include "app/app.h"
#include "app/command_ids.h"
#include "app/menus.h"
#include "platform/canvas.h"
#include "text/caret.h"
#include "text/text_store.h"

namespace vrk {

namespace {

// The colour a mark class (1..7) is painted in.
Colour ClassColour(const Settings& s, int cls) {
    int index = s.Farbe[static_cast<std::size_t>(cls - 1)];
    if (index < 0 || index >= static_cast<int>(Palette.size())) index = 1;
    return Palette[static_cast<std::size_t>(index)];
}

std::string Cell(unsigned char c) { return std::string(1, static_cast<char>(c)); }

// An area that holds the whole view.
constexpr Rect WholeView{-(1 << 28), -(1 << 28), 1 << 28, 1 << 28};

}  // namespace

FontSpec EditorFontSpec(int n) {
    // 1: the fixed-pitch face that stands in for the system's (8 x 16 cells);
    // 2: a fixed-pitch face of its own (8 x 15 cells).
    FontSpec f;
    f.fixedPitch = true;
    if (n == 2) {
        f.face = "DejaVu Sans Mono";
        f.height = 15;
    } else {
        f.face = "Courier New";
        f.height = 16;
    }
    return f;
}

void SelectEditorFont(App& app, int n) {
    ViewState& v = app.view;
    TextStore& t = app.text;
    app.settings.Zeichensatz = n;
    SetMenuChecked(app, CmdSystemFont, n == 1);
    SetMenuChecked(app, CmdAnsiFont, n == 2);
    Canvas& c = app.host.MeasuringCanvas();
    c.SelectFont(EditorFontSpec(n));
    int width = c.TextWidth("w");
    int height = c.TextHeight("g");
    for (int code = 33; code <= 255; ++code) {
        const std::string one = Cell(static_cast<unsigned char>(code));
        width = std::max(width, c.TextWidth(one));
        height = std::max(height, c.TextHeight(one));
    }
    v.CharWidth = std::max(width, 1);
    v.LineHeight = std::max(height, 1);
    v.LeftMargin = 2 * v.CharWidth;
    LayoutTextArea(app);
    while (t.CursorRow > t.VisibleLines && t.CursorRow > 1) {
        --t.CursorRow;
        SyncCursor(t);
    }
    RepaintAll(app);
}

void LayoutTextArea(App& app) {
    ViewState& v = app.view;
    TextStore& t = app.text;
    const Rect c = app.host.ClientRect(app.mainWnd);
    // The scroll bars run beside the text area only: between the toolbar
    // and the status line, the room they take the text area's.
    app.host.SetScrollBarArea(app.mainWnd, {c.left, c.top + ToolbarHeight, c.right, c.bottom - StatusLineSpace + 1});
    const int bar = app.host.ScrollBarExtent(app.mainWnd);
    Rect area;
    area.top = c.top + ToolbarHeight;
    area.left = c.left + v.LeftMargin;
    area.right = c.right - v.LeftMargin - (app.host.ScrollBarShown(app.mainWnd, true) ? bar : 0);
    area.bottom = c.bottom - StatusLineSpace - (app.host.ScrollBarShown(app.mainWnd, false) ? bar : 0);
    t.VisibleCols = std::max(1, (area.right - area.left) / v.CharWidth + 1);
    // A window too small for one row still keeps one.
    t.VisibleLines = std::max(1, (area.bottom - area.top) / v.LineHeight);
    area.bottom = area.top + t.VisibleLines * v.LineHeight;
    area.right = t.VisibleCols * v.CharWidth + v.LeftMargin;
    v.TextArea = area;
    v.HalfPage = t.VisibleLines / 2;

    // The line-width marker after column LineWidth; it does not follow
    // horizontal scrolling.
    v.MarkerX = t.LineWidth * v.CharWidth + 2 * v.CharWidth + 4;
    if (v.MarkerControl != 0)
        app.host.WindowControls(app.mainWnd).MoveControl(v.MarkerControl, Rect::At(v.MarkerX, 25, 3, c.bottom - 44));

    v.ScrollArea = area;
    if (v.MarkerX < area.right) v.ScrollArea.right = v.MarkerX;
}

namespace {

// Everything the painter needs for one paint, worked out once.
struct PaintPlan {
    int startLine, endLine, startCol, endCol;  // the block in order
    int cw, lh, rowRight;
    std::array<Colour, 7> classColours;        // ColourSetting 1..7
    unsigned char endMark;
    bool showLineEnds;
};

// The colour state of a row at one cell: the text colour carries over to
// cells without a mark, the background is chosen per cell.
struct CellColours {
    Colour fg, bg;
    bool operator==(const CellColours&) const = default;
};

CellColours ColoursAt(const PaintPlan& p, char mark, bool inBlock, Colour& fg) {
    Colour bg = inBlock ? view_colours::BlockCell : view_colours::Page;
    if (mark >= '0' && mark <= '5') {
        fg = p.classColours[static_cast<std::size_t>(mark - '0')];
    } else if (mark == '6') {
        // The text mark stands out against the block and outside it.
        fg = inBlock ? view_colours::TextMark : view_colours::TextMarkBlack;
        bg = inBlock ? view_colours::TextMarkBlack : view_colours::TextMark;
    }
    return {fg, bg};
}

// Paints screen row r, only the cells whose pixels meet the columns
// left..right of the repainted area.
void PaintRow(const TextStore& t, const PaintPlan& p, Canvas& canvas, int r, int y, int left, int right) {
    static const std::string empty;
    const int n = t.TopLine + r - 1;
    const bool exists = n >= 1 && n <= t.LineCount();
    const std::string& line = exists ? t.TextLines(n) : empty;
    const std::string_view marks = exists ? t.LineMarks(n) : std::string_view();
    const int cw = p.cw;
    const std::size_t from = static_cast<std::size_t>(std::max(t.FirstCol, 1) - 1);
    const std::size_t cols =
        static_cast<std::size_t>(std::min(std::max(t.VisibleCols, 0), TextStore::MaxLineWidth));
    const std::size_t len = from < line.size() ? std::min(cols, line.size() - from) : 0;
    const bool blockLine = p.startLine <= n && n <= p.endLine;

    // The margin cell, green with the block marker on the block's lines.
    if (cw < right && 2 * cw > left) {
        if (blockLine)
            canvas.DrawText(cw, y, std::string(1, static_cast<char>(BlockMarginChar)), colours::Black,
                            view_colours::MarginMarker);
        else
            canvas.DrawText(cw, y, " ", colours::Black, view_colours::Page);
    }

    // Cell k (1-based) lies at x = (k + 1) * cw. The cells that meet the
    // area, in runs of equal colours; the colour of the cells before the
    // first one still carries into it.
    const int kFirst = std::max(1, left / cw - 1);
    const int kLast = std::min(static_cast<int>(len), (right - 1) / cw - 1);
    Colour fg = p.classColours[0];
    for (int k = 1; k < kFirst && k <= static_cast<int>(len); ++k) {
        const std::size_t at = from + static_cast<std::size_t>(k) - 1;
        const int col = t.FirstCol + k - 1;
        ColoursAt(p, at < marks.size() ? marks[at] : '\0',
                  blockLine && p.startCol <= col && col <= p.endCol, fg);
    }
    std::string run;
    int runX = 0;
    CellColours runColours{};
    for (int k = kFirst; k <= kLast; ++k) {
        const std::size_t at = from + static_cast<std::size_t>(k) - 1;
        const int col = t.FirstCol + k - 1;
        const CellColours c = ColoursAt(p, at < marks.size() ? marks[at] : '\0',
                                        blockLine && p.startCol <= col && col <= p.endCol, fg);
        if (!run.empty() && !(c == runColours)) {
            canvas.DrawCells(runX, y, run, cw, runColours.fg, runColours.bg);
            run.clear();
        }
        if (run.empty()) {
            runX = (k + 1) * cw;
            runColours = c;
        }
        run += line[at];
    }
    if (!run.empty()) canvas.DrawCells(runX, y, run, cw, runColours.fg, runColours.bg);

    // The line-end mark when the line ends inside or left of the visible
    // part (so on empty lines and below the last line too).
    int lastX = len > 0 ? (static_cast<int>(len) + 1) * cw : cw;
    if (p.showLineEnds && line.size() <= from + len) {
        lastX = static_cast<int>(len) * cw + 2 * cw;
        if (lastX < right && lastX + cw > left)
            canvas.DrawText(lastX, y, std::string(1, static_cast<char>(p.endMark)), p.classColours[6],
                            view_colours::Page);
    }

    // White up to the right edge of the row, one pixel into the next row.
    const int fillLeft = std::max(lastX + cw, left);
    const int fillRight = std::min(p.rowRight, right);
    if (fillLeft < fillRight) canvas.FillRect({fillLeft, y, fillRight, y + p.lh + 1}, view_colours::Page);
}

}  // namespace

void PaintText(App& app, Canvas& canvas) { PaintText(app, canvas, WholeView); }

void PaintText(App& app, Canvas& canvas, const Rect& area) {
    const TextStore& t = app.text;
    const ViewState& v = app.view;
    const Settings& s = app.settings;
    if (v.CaretExists) app.host.HideCaret();
    canvas.SelectFont(EditorFontSpec(s.Zeichensatz));

    // The block is painted in order; the stored coordinates stay as they are.
    PaintPlan p;
    p.startLine = std::min(t.BlockStartLine, t.BlockEndLine);
    p.endLine = std::max(t.BlockStartLine, t.BlockEndLine);
    p.startCol = std::min(t.BlockStartCol, t.BlockEndCol);
    p.endCol = std::max(t.BlockStartCol, t.BlockEndCol);
    p.cw = std::max(v.CharWidth, 1);
    p.lh = std::max(v.LineHeight, 1);
    p.rowRight = p.cw * (t.VisibleCols + 8);
    for (int cls = 1; cls <= 7; ++cls) p.classColours[static_cast<std::size_t>(cls - 1)] = ClassColour(s, cls);
    const int endMark = s.ZeilenEndenZeichen >= 1 && s.ZeilenEndenZeichen <= 19 ? s.ZeilenEndenZeichen : 12;
    p.endMark = LineEndChars[static_cast<std::size_t>(endMark)];
    p.showLineEnds = s.ZeilenEnden;

    // Only the rows whose pixels meet the area.
    const int top = v.TextArea.top;
    const int firstRow = std::max(1, area.top <= top ? 1 : (area.top - top) / p.lh + 1);
    const int lastRow = area.bottom <= top ? 0 : std::min(t.VisibleLines, (area.bottom - 1 - top) / p.lh + 1);
    if (area.left < area.right)
        for (int r = firstRow; r <= lastRow; ++r)
            PaintRow(t, p, canvas, r, top + (r - 1) * p.lh, area.left, area.right);

    // White below the last row.
    const Rect below{std::max(0, area.left), std::max(top + t.VisibleLines * p.lh, area.top),
                     std::min(p.rowRight, area.right), std::min(v.TextArea.bottom + p.lh, area.bottom)};
    if (below.Width() > 0 && below.Height() > 0) canvas.FillRect(below, view_colours::Page);

    if (v.CaretExists) app.host.ShowCaret();
    UpdateCaret(app);
}

void RepaintAll(App& app) {
    app.host.Invalidate(app.mainWnd, nullptr);
    app.host.SetFocus(app.mainWnd);
}

void RepaintRow(App& app, int row) {
    const ViewState& v = app.view;
    const int top = v.TextArea.top + (row - 1) * v.LineHeight;
    // The whole width: the margin marker and the line-end mark lie outside
    // the text columns.
    const Rect client = app.host.ClientRect(app.mainWnd);
    const Rect area{client.left, top, client.right, top + v.LineHeight};
    app.host.Invalidate(app.mainWnd, &area);
}

void SetScrollRanges(App& app) {
    const TextStore& t = app.text;
    ViewState& v = app.view;
    // The ranges end where the last line stands on the last row and the
    // longest line's end in the last column.
    if (t.LineCount() > t.VisibleLines) {
        app.host.SetScrollRange(app.mainWnd, true, 0, t.LineCount() - t.VisibleLines);
        app.host.SetScrollPos(app.mainWnd, true, t.TopLine - 1);
        v.VerticalBarShown = true;
    } else {
        app.host.SetScrollRange(app.mainWnd, true, 0, 0);
        v.VerticalBarShown = false;
    }
    if (t.LongestLine() > t.VisibleCols) {
        app.host.SetScrollRange(app.mainWnd, false, 0, t.LongestLine() - t.VisibleCols);
        app.host.SetScrollPos(app.mainWnd, false, t.FirstCol - 1);
        v.HorizontalBarShown = true;
    } else {
        app.host.SetScrollRange(app.mainWnd, false, 0, 0);
        v.HorizontalBarShown = false;
    }
}

void SetScrollPositions(App& app) {
    // Only a bar whose thumb is elsewhere is moved.
    if (app.host.ScrollPos(app.mainWnd, true) != app.text.TopLine - 1)
        app.host.SetScrollPos(app.mainWnd, true, app.text.TopLine - 1);
    if (app.host.ScrollPos(app.mainWnd, false) != app.text.FirstCol - 1)
        app.host.SetScrollPos(app.mainWnd, false, app.text.FirstCol - 1);
}

}  // namespace vrk
