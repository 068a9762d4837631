#include "text/editor_view.h"

#include <algorithm>
#include <utility>

#include "app/app.h"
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

}  // namespace

FontSpec EditorFontSpec(int n) {
    FontSpec f;
    f.face = "Courier New";
    f.fixedPitch = true;
    f.height = n == 2 ? 15 : 16;
    return f;
}

void SelectEditorFont(App& app, int n) {
    ViewState& v = app.view;
    TextStore& t = app.text;
    app.settings.Zeichensatz = n;
    SetMenuChecked(app, 360, n == 1);
    SetMenuChecked(app, 361, n == 2);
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
    RepaintAllErase(app);
}

void LayoutTextArea(App& app) {
    ViewState& v = app.view;
    TextStore& t = app.text;
    const Rect c = app.host.ClientRect(app.mainWnd);
    Rect area;
    area.top = c.top + ToolbarHeight;
    area.left = c.left + v.LeftMargin;
    area.right = c.right - v.LeftMargin;
    area.bottom = c.bottom - StatusLineSpace;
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

void PaintText(App& app, Canvas& canvas) {
    const TextStore& t = app.text;
    const ViewState& v = app.view;
    const Settings& s = app.settings;
    if (v.CaretExists) app.host.HideCaret();
    canvas.SelectFont(EditorFontSpec(s.Zeichensatz));

    // The block is painted in order; the stored coordinates stay as they are.
    int startLine = t.BlockStartLine, endLine = t.BlockEndLine;
    int startCol = t.BlockStartCol, endCol = t.BlockEndCol;
    if (startLine > endLine) std::swap(startLine, endLine);
    if (startCol > endCol) std::swap(startCol, endCol);

    const int cw = v.CharWidth;
    const int lh = v.LineHeight;
    const int rowRight = cw * (t.VisibleCols + 8);
    const Colour normal = ClassColour(s, 1);
    int endMark = s.ZeilenEndenZeichen;
    if (endMark < 1 || endMark > 19) endMark = 12;
    const std::string empty;
    int y = v.TextArea.top;

    for (int r = 1; r <= t.VisibleLines; ++r) {
        const int n = t.TopLine + r - 1;
        y = v.TextArea.top + (r - 1) * lh;
        const bool exists = n >= 1 && n <= t.LineCount;
        const std::string& line = exists ? t.TextLines[n] : empty;
        const std::string& marks = exists ? t.LineMarks[n] : empty;
        const std::size_t from = static_cast<std::size_t>(std::max(t.FirstCol, 1) - 1);
        const std::size_t cols = static_cast<std::size_t>(
            std::min(std::max(t.VisibleCols, 0), TextStore::MaxLineWidth));
        const std::size_t len = from < line.size() ? std::min(cols, line.size() - from) : 0;
        const bool blockLine = startLine <= n && n <= endLine;

        if (blockLine)
            canvas.DrawText(cw, y, Cell(BlockMarginChar), colours::Black,
                            view_colours::MarginMarker);
        else
            canvas.DrawText(cw, y, " ", colours::Black, view_colours::Page);

        int x = cw;
        Colour fg = normal;
        for (std::size_t k = 1; k <= len; ++k) {
            x += cw;
            const int col = t.FirstCol + static_cast<int>(k) - 1;
            const bool inBlock = blockLine && startCol <= col && col <= endCol;
            Colour bg = inBlock ? view_colours::BlockCell : view_colours::Page;
            const std::size_t at = from + k - 1;
            const char mark = at < marks.size() ? marks[at] : '\0';
            if (mark >= '0' && mark <= '5') {
                fg = ClassColour(s, mark - '0' + 1);
            } else if (mark == '6') {
                fg = inBlock ? view_colours::TextMark : view_colours::TextMarkBlack;
                bg = inBlock ? view_colours::TextMarkBlack : view_colours::TextMark;
            }
            canvas.DrawText(x, y, Cell(static_cast<unsigned char>(line[at])), fg, bg);
        }

        // The line-end mark when the line ends inside or left of the
        // visible part (so on empty lines and below the last line too).
        if (s.ZeilenEnden && line.size() <= from + len) {
            x = static_cast<int>(len) * cw + v.LeftMargin;
            canvas.DrawText(x, y, Cell(LineEndChars[static_cast<std::size_t>(endMark)]),
                            ClassColour(s, 7), view_colours::Page);
        }

        const int fillLeft = x + cw;
        if (fillLeft < rowRight)
            canvas.FillRect({fillLeft, y, rowRight, y + lh + 1}, view_colours::Page);
    }

    const int below = y + lh;
    canvas.FillRect({0, below, rowRight, v.TextArea.bottom + lh}, view_colours::Page);

    if (v.CaretExists) app.host.ShowCaret();
    UpdateCaret(app);
}

void RepaintAll(App& app) {
    app.host.Invalidate(app.mainWnd, nullptr, false);
    app.host.SetFocus(app.mainWnd);
}

void RepaintAllErase(App& app) {
    app.host.Invalidate(app.mainWnd, nullptr, true);
    app.host.SetFocus(app.mainWnd);
}

void RepaintRow(App& app, int row) {
    const ViewState& v = app.view;
    const int top = v.TextArea.top + (row - 1) * v.LineHeight;
    // The whole width: the margin marker and the line-end mark lie outside
    // the text columns.
    const Rect client = app.host.ClientRect(app.mainWnd);
    const Rect area{client.left, top, client.right, top + v.LineHeight};
    app.host.Invalidate(app.mainWnd, &area, false);
}

void SetScrollRanges(App& app) {
    const TextStore& t = app.text;
    ViewState& v = app.view;
    // The ranges end where the last line stands on the last row and the
    // longest line's end in the last column.
    if (t.LineCount > t.VisibleLines) {
        app.host.SetScrollRange(app.mainWnd, true, 0, t.LineCount - t.VisibleLines);
        app.host.SetScrollPos(app.mainWnd, true, t.TopLine - 1);
        v.VerticalBarShown = true;
    } else {
        app.host.SetScrollRange(app.mainWnd, true, 0, 0);
        v.VerticalBarShown = false;
    }
    if (t.LongestLine > t.VisibleCols) {
        app.host.SetScrollRange(app.mainWnd, false, 0, t.LongestLine - t.VisibleCols);
        app.host.SetScrollPos(app.mainWnd, false, t.FirstCol - 1);
        v.HorizontalBarShown = true;
    } else {
        app.host.SetScrollRange(app.mainWnd, false, 0, 0);
        v.HorizontalBarShown = false;
    }
}

void SetScrollPositions(App& app) {
    app.host.SetScrollPos(app.mainWnd, true, app.text.TopLine - 1);
    app.host.SetScrollPos(app.mainWnd, false, app.text.FirstCol - 1);
}

}  // namespace vrk
