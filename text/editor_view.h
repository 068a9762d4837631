// The editor view: the font and geometry of the text area, the painter
// that draws the text store one character cell at a time, the repaint
// requests and the scroll bars of the main window.
#pragma once

#include <array>
#include <string>

#include "platform/types.h"

namespace vrk {

struct App;
class Canvas;

// The 17 colours the colour settings (Farbe_1..Farbe_7) point to.
inline constexpr std::array<Colour, 17> Palette = {{
    {0, 0, 0},       {0, 0, 0},       {127, 0, 0},     {0, 127, 0},   {127, 127, 0},
    {0, 0, 127},     {127, 0, 127},   {0, 127, 127},   {127, 127, 127}, {192, 192, 192},
    {255, 0, 0},     {0, 255, 0},     {255, 255, 0},   {0, 0, 255},   {255, 0, 255},
    {0, 255, 255},   {255, 255, 255},
}};

// The line-end mark characters (cp1252), index 1..19; element 0 is unused.
// Index 12 is the pilcrow.
inline constexpr std::array<unsigned char, 20> LineEndChars = {
    0,   94,  124, 126, 64,  94,  164, 165, 166, 171,
    172, 175, 182, 183, 184, 187, 215, 222, 248, 254,
};

// Drawn in the margin of the rows that belong to the block's lines.
inline constexpr unsigned char BlockMarginChar = 187;

// The fixed colours of the painter.
namespace view_colours {
inline constexpr Colour Page{255, 255, 255};
inline constexpr Colour BlockCell{192, 192, 192};
inline constexpr Colour MarginMarker{0, 255, 0};
inline constexpr Colour TextMark{255, 0, 255};
inline constexpr Colour TextMarkBlack{0, 0, 0};
}  // namespace view_colours

// Pixel geometry of the frame around the text area.
inline constexpr int ToolbarHeight = 26;
inline constexpr int StatusLineSpace = 21;

// The face of editor font n (1: the system fixed-pitch font, 2: the ANSI
// fixed-pitch font; any other number gets font 1, as the window's own
// default would be a proportional face the cells cannot hold).
FontSpec EditorFontSpec(int n);

// Selects editor font n (setting Zeichensatz), measures it, lays out the
// text area, keeps the cursor inside the visible rows and repaints.
void SelectEditorFont(App& app, int n);
// The text area, visible rows and columns, half page, the line-width
// marker and the scroll area, from the main window's client size.
void LayoutTextArea(App& app);
// Paints the text area onto the canvas: the rows (and within them the
// cells) that meet `area`, the area being repainted, in client pixels.
// Each run of cells in equal colours is drawn at once; the picture is
// the same as drawing every cell by itself.
void PaintText(App& app, Canvas& canvas, const Rect& area);
// The same for the whole text area.
void PaintText(App& app, Canvas& canvas);

// Invalidates the whole client area and gives the main window the focus.
// A paint covers every pixel of the area it paints, rows below the text
// too, so there is nothing to erase first.
void RepaintAll(App& app);
// Invalidates screen row `row` (1-based) of the text area.
void RepaintRow(App& app, int row);

// Ranges of both scroll bars from the line count and the longest line;
// a bar whose text fits into the window disappears.
void SetScrollRanges(App& app);
// Vertical position TopLine - 1, horizontal position FirstCol - 1.
void SetScrollPositions(App& app);

}  // namespace vrk
