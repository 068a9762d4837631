// The toolbar strip as character art: one letter a pixel, looked up in a
// small colour key. Each picture keeps its rightmost column in the
// button's grey, because a button shows its piece from one column left
// of its picture on.
#include "app/toolbar_pictures.h"

#include <array>

namespace vrk {

namespace {

struct KeyEntry {
    char letter;
    Colour colour;
};

// Serves three cases: the '.' of the pictures, a letter without a key entry, and a point that
// StripPixel finds outside the pictures. It has to match the fill colour in DrawToolbarButton,
// since the pictures are painted with their background and another grey would show as a square on
// the button.
constexpr Colour ButtonGrey = colours::LightGrey;

// Case matters. For r, y, b and c the capital is the darker shade of the same colour, but 'g' is
// mid grey while 'G' is dark green, whose bright form is 'l'. A new colour needs an unused letter
// here and a larger array size, because KeyColour takes the first entry that matches.
constexpr std::array<KeyEntry, 15> Key{{
    {'.', ButtonGrey},
    {'k', {0, 0, 0}},
    {'w', {255, 255, 255}},
    {'g', {128, 128, 128}},
    {'r', {255, 0, 0}},
    {'R', {128, 0, 0}},
    {'y', {255, 255, 0}},
    {'Y', {128, 128, 0}},
    {'o', {128, 64, 0}},
    {'G', {0, 128, 0}},
    {'l', {0, 255, 0}},
    {'b', {0, 0, 255}},
    {'B', {0, 0, 128}},
    {'c', {0, 255, 255}},
    {'C', {0, 128, 128}},
}};

using Picture = std::array<const char*, PictureSize>;

// In button order, 16 letters a row.
constexpr std::array<Picture, 16> Pictures{{
    // blank sheet
    {"................",
     "..kkkkkkkk......",
     "..kwwwwwwkk.....",
     "..kwwwwwwkwk....",
     "..kwwwwwwkwwk...",
     "..kwwwwwwkkkkk..",
     "..kwwwwwwwwwwk..",
     "..kwwwwwwwwwwk..",
     "..kwwwwwwwwwwk..",
     "..kwwwwwwwwwwk..",
     "..kwwwwwwwwwwk..",
     "..kwwwwwwwwwwk..",
     "..kwwwwwwwwwwk..",
     "..kwwwwwwwwwwk..",
     "..kkkkkkkkkkkk..",
     "................"},
    // open folder
    {"................",
     "................",
     "................",
     "..kkkk..........",
     ".kYwYYk.........",
     ".kYYYYkkkkkkk...",
     ".kYYYYYYYYYYk...",
     ".kYYYkkkkkkkkkk.",
     ".kYYkyyyyyyyyyk.",
     ".kYYkyyyyyyyyk..",
     ".kYkyyyyyyyyyk..",
     ".kYkyyyyyyyyk...",
     ".kkyyyyyyyyyk...",
     ".kkkkkkkkkkk....",
     "................",
     "................"},
    // diskette
    {"................",
     ".kkkkkkkkkkkkk..",
     ".kBwwwwwwwwwBk..",
     ".kBwkkkkkkkwBk..",
     ".kBwwwwwwwwwBk..",
     ".kBwkkkkkkkwBk..",
     ".kBwwwwwwwwwBk..",
     ".kBBBBBBBBBBBk..",
     ".kBBBBBBBBBBBk..",
     ".kBBgggggggBBk..",
     ".kBBggBBgggBBk..",
     ".kBBggBBgggBBk..",
     ".kBBggBBgggBBk..",
     ".kBBgggggggBBk..",
     ".kkkkkkkkkkkkk..",
     "................"},
    // printer
    {"................",
     "....kkkkkkk.....",
     "....kwwwwwk.....",
     "....kwkkkwk.....",
     "....kwwwwwk.....",
     "....kwkkwwk.....",
     "..kkkkkkkkkkk...",
     ".kwwwwwwwwwwwk..",
     ".kw.........gk..",
     ".kw......ll.gk..",
     ".kgggggggggggk..",
     ".kkkkkkkkkkkkk..",
     "..kwwwwwwwwwk...",
     "..kwkkkkkkkwk...",
     "..kwwwwwwwwwk...",
     "..kkkkkkkkkkk..."},
    // scissors
    {"................",
     "...k.......k....",
     "...kk.....kk....",
     "....k.....k.....",
     "....kk...kk.....",
     ".....k...k......",
     ".....kk.kk......",
     "......kgk.......",
     "......kkk.......",
     ".....kk.kk......",
     "..rrrr...rrrr...",
     ".r...r...r...r..",
     ".r...r...r...r..",
     ".r...r...r...r..",
     "..rrr.....rrr...",
     "................"},
    // two sheets
    {"kkkkkkk.........",
     "kwwwwwkk........",
     "kwkkkwkwk.......",
     "kwwwwwkkk.......",
     "kwkkkkkwk.......",
     "kwwwwkkkkkkk....",
     "kwkkkkwwwwwkk...",
     "kwwwwkwkkkwkwk..",
     "kwkkkkwwwwwkkk..",
     "kwwwwkwkkkkkwk..",
     "kkkkkkwwwwwwwk..",
     ".....kwkkkkkwk..",
     ".....kwwwwwwwk..",
     ".....kwkkkkkwk..",
     ".....kwwwwwwwk..",
     ".....kkkkkkkkk.."},
    // clipboard
    {"................",
     ".....kkkkk......",
     "..kkkkgggkkkk...",
     ".koookkkkkoook..",
     ".kowwwwwwwwwok..",
     ".kowkkkkkkkwok..",
     ".kowwwwwwwwwok..",
     ".kowkkkkkkwwok..",
     ".kowwwwwwwwwok..",
     ".kowkkkkkkkwok..",
     ".kowwwwwwwwwok..",
     ".kowkkkkwwwwok..",
     ".kowwwwwwwwwok..",
     ".koooooooooook..",
     ".kkkkkkkkkkkkk..",
     "................"},
    // binoculars
    {"................",
     ".kkkkk...kkkkk..",
     ".kgkkk...kgkkk..",
     ".kgkkk...kgkkk..",
     "kkkkkkkkkkkkkkk.",
     "kgkkkkkgkkgkkkk.",
     "kgkkkkkkkkgkkkk.",
     "kgkkkkk.kkgkkkk.",
     "kgkkkkk.kkgkkkk.",
     "kgkkkkk.kkgkkkk.",
     "kkkkkkk.kkkkkkk.",
     "kbbcbbk.kbbcbbk.",
     "kbcbbbk.kbcbbbk.",
     "kbbbbbk.kbbbbbk.",
     "kkkkkkk.kkkkkkk.",
     "................"},
    // grey binoculars
    {"................",
     ".ggggg...ggggg..",
     ".gwggg...gwggg..",
     ".gwggg...gwggg..",
     "ggggggggggggggg.",
     "gwggggggggwgggg.",
     "gwggggggggwgggg.",
     "gwggggg.ggwgggg.",
     "gwggggg.ggwgggg.",
     "gwggggg.ggwgggg.",
     "ggggggg.ggggggg.",
     "gwwwwwg.gwwwwwg.",
     "gwgwwwg.gwgwwwg.",
     "gwwwwwg.gwwwwwg.",
     "ggggggg.ggggggg.",
     "................"},
    // A and B
    {"..kkk...........",
     ".kk.kk..........",
     "kk...kk.........",
     "kk...kk.........",
     "kkkkkkk.........",
     "kk...kk.........",
     "kk...kk.........",
     "kk...kk.........",
     "........bbbbb...",
     "........bb..bb..",
     "........bb..bb..",
     "........bbbbb...",
     "........bb..bb..",
     "........bb..bb..",
     "........bbbbb...",
     "................"},
    // B and C
    {"kkkkk...........",
     "kk..kk..........",
     "kk..kk..........",
     "kkkkk...........",
     "kk..kk..........",
     "kk..kk..........",
     "kkkkk...........",
     "................",
     ".........bbbb...",
     "........bb..bb..",
     "........bb......",
     "........bb......",
     "........bb......",
     "........bb..bb..",
     ".........bbbb...",
     "................"},
    // red C
    {"................",
     ".....rrrrr......",
     "...rrrrrrrrr....",
     "..rrrr...rrrr...",
     "..rrr.....rrr...",
     ".rrr............",
     ".rrr............",
     ".rrr............",
     ".rrr............",
     ".rrr............",
     "..rrr.....rrr...",
     "..rrrr...rrrr...",
     "...rrrrrrrrr....",
     ".....rrrrr......",
     "................",
     "................"},
    // yellow E
    {"................",
     "..kkkkkkkkkkk...",
     "..kyyyyyyyyyk...",
     "..kyyyyyyyyyk...",
     "..kyykkkkkkkk...",
     "..kyyk..........",
     "..kyykkkkkk.....",
     "..kyyyyyyyk.....",
     "..kyyyyyyyk.....",
     "..kyykkkkkk.....",
     "..kyyk..........",
     "..kyykkkkkkkk...",
     "..kyyyyyyyyyk...",
     "..kyyyyyyyyyk...",
     "..kkkkkkkkkkk...",
     "................"},
    // green R
    {"................",
     "..GGGGGGGG......",
     "..GGGGGGGGG.....",
     "..GGG....GGG....",
     "..GGG.....GG....",
     "..GGG.....GG....",
     "..GGG....GGG....",
     "..GGGGGGGGG.....",
     "..GGGGGGGG......",
     "..GGG..GGG......",
     "..GGG...GGG.....",
     "..GGG....GGG....",
     "..GGG.....GGG...",
     "..GGG......GGG..",
     "................",
     "................"},
    // light bulb
    {"................",
     ".....kkkkk......",
     "....kyyyyyk.....",
     "...kyywyyyyk....",
     "...kywyyyyyk....",
     "...kyyyyyyyk....",
     "...kyyyyyyyk....",
     "....kyyyyyk.....",
     ".....kyyyk......",
     ".....kyyyk......",
     ".....kkkkk......",
     ".....kgwgk......",
     ".....kkkkk......",
     ".....kgwgk......",
     "......kkk.......",
     "................"},
    // door
    {"................",
     "..kkkkkkkkkkk...",
     "..kgggkoooook...",
     "..kgggkoooook...",
     "..kgggkoooook...",
     "..kgggkoooook...",
     "..kgggkoooook...",
     "..kgggkooooyk...",
     "..kgggkooooyk...",
     "..kgggkoooook...",
     "..kgggkoooook...",
     "..kgggkoooook...",
     "..kgggkoooook...",
     "..kgggkoooook...",
     "..kkkkkkkkkkk...",
     "................"},
}};

Colour KeyColour(char letter) {
    for (const KeyEntry& e : Key)
        if (e.letter == letter) return e.colour;
    // A letter missing from the key becomes background instead of an error, so a mistyped pixel in
    // a picture simply disappears into the button.
    return ButtonGrey;
}

}  // namespace

// Treats the pictures as one wide image and works out the pixel from its letter on demand, so no
// bitmap is stored. A negative x is a normal request: the first button starts its piece at column
// -1. It must be caught before the division, because in C++ -1 / 16 is 0 and -1 % 16 is -1, which
// would read in front of the first picture's row.
Colour StripPixel(int x, int y) {
    // The strip's last row lies below the pictures.
    if (x < 0 || x >= StripWidth || y < 0 || y >= PictureSize) return ButtonGrey;
    // The quotient picks the picture and the remainder the column within it. For x = 37, y = 3
    // that is picture 2, the diskette, column 5 of row 3, where the letter 'k' gives black.
    const Picture& picture = Pictures[static_cast<std::size_t>(x / PictureSize)];
    return KeyColour(picture[static_cast<std::size_t>(y)][x % PictureSize]);
}

// Paints all 256 pixels of the piece, background included, so nothing drawn earlier in that square
// remains. For button 801 sourceX is -1, and row 1 of the blank sheet splits into grey columns 0
// to 2, black 3 to 10 and grey 11 to 15: three FillRect calls of widths 3, 8 and 5 instead of 16
// single pixels.
void DrawStripPiece(Canvas& canvas, int sourceX, Point at) {
    // Row by row, one rectangle for each run of one colour.
    for (int y = 0; y < PictureSize; ++y) {
        // The first column of the open run, with its colour in run; column 0 opens the first run,
        // so the loop can begin at 1.
        int start = 0;
        Colour run = StripPixel(sourceX, y);
        // Goes one step past the last column, to x = 16, so that the run still open at the right
        // edge is painted too. Stopping at 15 would lose the last run of each row.
        for (int x = 1; x <= PictureSize; ++x) {
            // At x = 16 no pixel is read, as that column lies outside the piece; c only gets a
            // value here, and the width test on the next line forces the final run out.
            const Colour c = x < PictureSize ? StripPixel(sourceX + x, y) : run;
            if (x < PictureSize && c == run) continue;
            // The run covers start up to x - 1, hence the width x - start: with start 3 and x 11
            // it is 8 pixels wide.
            canvas.FillRect(Rect::At(at.x + start, at.y + y, x - start, 1), run);
            start = x;
            run = c;
        }
    }
}

}  // namespace vrk
