// The five message pictures and the program's emblem, drawn with lines,
// polygons and text so that no picture file is needed.
#include "app/message_pictures.h"

#include <string>

namespace vrk {

namespace {

constexpr Colour Navy{0, 0, 128};
constexpr Colour DarkRed{128, 0, 0};

// Drawing relative to the square's corner.
class Square {
public:
    // Keeps a reference to the canvas, so a Square must not outlive it; DrawMessagePicture makes
    // one per call on the stack.
    Square(Canvas& c, Point o) : c_(c), o_(o) {}

    Point P(int x, int y) const { return {o_.x + x, o_.y + y}; }
    // The arguments are edges, not a width and height: R(3, 3, 45, 45) is 42 pixels wide.
    Rect R(int l, int t, int r, int b) const { return {o_.x + l, o_.y + t, o_.x + r, o_.y + b}; }
    void Fill(int l, int t, int r, int b, Colour col) { c_.FillRect(R(l, t, r, b), col); }
    void Line(int x1, int y1, int x2, int y2, Colour col, int w) { c_.Line(P(x1, y1), P(x2, y2), col, w); }
    void Disc(int l, int t, int r, int b, Colour fill, Colour outline) {
        c_.Ellipse(R(l, t, r, b), fill, outline);
    }
    void Triangle(Point a, Point b, Point d, Colour fill, Colour outline) {
        Point pts[3] = {P(a.x, a.y), P(b.x, b.y), P(d.x, d.y)};
        c_.Polygon(pts, 3, fill, outline);
    }
    // Text centred on (cx, cy) in a bold sans-serif face of the given height.
    void CentredText(int cx, int cy, const std::string& text, int height, Colour col) {
        FontSpec f;
        f.face = "Arial";
        f.height = height;
        f.weight = 700;
        // The font has to be selected before the text is measured, since half the measured width
        // and height is taken off the centre to get the top-left corner.
        c_.SelectFont(f);
        int w = c_.TextWidth(text);
        int h = c_.TextHeight(text);
        c_.DrawTextTransparent(o_.x + cx - w / 2, o_.y + cy - h / 2, text, col);
    }

private:
    Canvas& c_;
    Point o_;
};

void SpeechBubble(Square& s, Colour fill) {
    // Drawn before the disc, which then covers the tail's two upper corners; only the part towards
    // the tip at (7, 45) sticks out, and the two shapes read as one bubble.
    s.Triangle({12, 28}, {7, 45}, {24, 33}, fill, colours::Black);  // the tail
    s.Disc(3, 3, 45, 37, fill, colours::Black);
}

void DrawWarning(Square& s) {
    s.Triangle({24, 3}, {46, 44}, {2, 44}, colours::Yellow, colours::Black);
    s.Line(24, 16, 24, 32, colours::Red, 5);
    s.Disc(21, 36, 28, 42, colours::Red, colours::Red);
}

void DrawQuestion(Square& s) {
    SpeechBubble(s, colours::Yellow);
    s.CentredText(24, 20, "?", 28, colours::Black);
}

void DrawError(Square& s) {
    s.Disc(3, 3, 45, 45, colours::Red, DarkRed);
    s.Line(15, 15, 33, 33, colours::Yellow, 5);
    s.Line(33, 15, 15, 33, colours::Yellow, 5);
}

void DrawInformation(Square& s) {
    SpeechBubble(s, colours::Blue);
    s.Disc(21, 8, 28, 15, colours::White, colours::White);
    s.Line(24, 18, 24, 31, colours::White, 5);
}

void DrawProgramIcon(Square& s) {
    s.Fill(3, 3, 45, 45, Navy);
    // The frame runs along the edges of the navy square, so the fill has to come first.
    s.Line(3, 3, 44, 3, colours::Red, 2);
    s.Line(44, 3, 44, 44, colours::Red, 2);
    s.Line(44, 44, 3, 44, colours::Red, 2);
    s.Line(3, 44, 3, 3, colours::Red, 2);
    s.CentredText(24, 24, "VRK", 16, colours::White);
}

// Dots of 2 x 2 pixels, every second row shifted by half a step.
void DrawPause(Square& s) {
    // Rows lie 4 pixels apart: the row at y = 0 has dots at x = 0, 4 .. 44, the row at y = 4 has
    // them at 2, 6 .. 46. The last dot ends at 48, so nothing leaves the square.
    for (int y = 0; y < MessagePictureSize; y += 4) {
        int shift = (y / 4) % 2 == 0 ? 0 : 2;
        for (int x = shift; x < MessagePictureSize; x += 4) s.Fill(x, y, x + 2, y + 2, Navy);
    }
}

}  // namespace

void DrawMessagePicture(Canvas& canvas, MessagePicture picture, Point origin) {
    Square s(canvas, origin);
    // The grey ground comes first because no picture paints all 48 x 48 pixels itself. A value
    // outside the enumeration matches no case and leaves just the grey square.
    s.Fill(0, 0, MessagePictureSize, MessagePictureSize, colours::LightGrey);
    switch (picture) {
    case MessagePicture::Warning: DrawWarning(s); break;
    case MessagePicture::Question: DrawQuestion(s); break;
    case MessagePicture::Error: DrawError(s); break;
    case MessagePicture::Information: DrawInformation(s); break;
    case MessagePicture::ProgramIcon: DrawProgramIcon(s); break;
    case MessagePicture::Pause: DrawPause(s); break;
    }
}

}  // namespace vrk
