/*
 * Draws the start picture from filled areas, lines and centred text, and shows it in a window of
 * its own. ShowStartPicture holds up its caller: it handles events itself until the window's timer
 * has ticked or the window is gone. DrawStartPicture depends only on a canvas and a position, and
 * the window's paint handler calls it.
 */
#include "app/start_picture.h"

#include <chrono>
#include <thread>

#include "app/app.h"
#include "platform/canvas.h"

namespace vrk {

namespace {

// The window is 6 larger than the picture each way, which leaves a margin of (326 - 320) / 2 = 3
// on every side.
constexpr int WindowWidth = 326;
constexpr int WindowHeight = 266;

FontSpec PictureFont(int height, int weight) {
    FontSpec f;
    f.face = "Arial";
    f.height = height;
    f.weight = weight;
    return f;
}

// x is the left edge of the picture, not of the text: a text 100 wide starts at x + 110. The font
// must be selected beforehand, since the width is measured with it.
void Centred(Canvas& c, int x, int y, const std::string& text, Colour fg) {
    c.DrawTextTransparent(x + (StartPictureWidth - c.TextWidth(text)) / 2, y, text, fg);
}

}  // namespace

void DrawStartPicture(Canvas& c, int x, int y) {
    const int w = StartPictureWidth;
    const int h = StartPictureHeight;
    c.FillRect(Rect::At(x, y, w, h), colours::LightGrey);
    // A raised frame.
    c.Line({x, y}, {x + w - 1, y}, colours::White, 2);
    c.Line({x, y}, {x, y + h - 1}, colours::White, 2);
    c.Line({x, y + h - 1}, {x + w - 1, y + h - 1}, colours::DarkGrey, 2);
    c.Line({x + w - 1, y}, {x + w - 1, y + h - 1}, colours::DarkGrey, 2);

    c.SelectFont(PictureFont(110, 900));
    Centred(c, x, y + 20, ProductAbbrev, colours::Red);
    c.SelectFont(PictureFont(34, 700));
    Centred(c, x, y + 140, "Varkon", colours::Blue);
    c.Line({x + 40, y + 186}, {x + w - 40, y + 186}, colours::DarkGrey, 1);
    c.SelectFont(PictureFont(14, 400));
    Centred(c, x, y + 198, std::string("Editor f\xFCr Programmierer - Version ") + VersionText,
            colours::DarkGrey);
    Centred(c, x, y + 218, "Varkon Software", colours::DarkGrey);
}

void ShowStartPicture(App& app) {
    Host& host = app.host;
    const Rect screen = host.ScreenRect();
    WindowSpec win;
    // On a screen of 1024 x 768 the window's top-left corner is at 512 - 160 = 352 and 384 - 135 =
    // 249.
    win.rect = Rect::At(screen.Width() / 2 - 160, screen.Height() / 2 - 135, WindowWidth,
                         WindowHeight);
    win.background = colours::LightGrey;
    win.topMost = true;

    // The window's handler holds a reference to this local variable, so the window must be
    // destroyed before the function returns.
    bool ticked = false;
    WindowId w = host.CreateWindow(win, [&ticked](const Message& msg) {
        if (msg.kind == MsgKind::Timer && msg.wParam == StartPictureTimerId) ticked = true;
        if (msg.kind == MsgKind::Paint && msg.canvas)
            DrawStartPicture(*msg.canvas, (WindowWidth - StartPictureWidth) / 2,
                             (WindowHeight - StartPictureHeight) / 2);
        return 0;
    });
    host.MovePointer({screen.Width() / 2, screen.Height() / 2});
    host.SetPointer(PointerShape::Hourglass);
    host.UpdateWindow(w);
    host.SetTimer(w, StartPictureTimerId, StartPictureMs);
    // The tick and the paint requests reach the handler only through the events processed here.
    // The second condition ends the wait if the window disappears before its timer has ticked.
    while (!ticked && host.WindowExists(w)) {
        host.ProcessPendingEvents();
        // Do not spin, and look again soon enough that the picture goes
        // within a millisecond of its time.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    host.KillTimer(w, StartPictureTimerId);
    host.SetPointer(PointerShape::Arrow);
    host.DestroyWindow(w);
}

}  // namespace vrk
