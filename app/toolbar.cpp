/*
 * Creates the toolbar window, paints its buttons and passes their commands on. CreateToolbar needs
 * the main window as parent and stores the new window's id in app.status; the functions that show
 * buttons, stop timers or destroy windows work through the ids kept there. Host messages arrive in
 * ToolbarProc, which draws a button, forwards a command to the main window or runs the quick-info
 * check.
 */
#include "app/toolbar.h"

#include <vector>

#include "app/app.h"
#include "app/fonts.h"
#include "app/quick_info.h"
#include "app/status_line.h"
#include "app/toolbar_pictures.h"
#include "platform/canvas.h"

namespace vrk {

namespace {

constexpr int QuickInfoTimerMs = 1000;

// A sorted drop-down list of the clipbooks in the small font.
ControlSpec ClipbookCombo(int id, const char* text, Rect rect) {
    ControlSpec c = MakeControl(id, ControlClass::ComboBox, text, rect, StyleBorder | StyleVScroll | StyleSorted);
    c.hasFont = true;
    c.font = SmallFont();
    return c;
}

std::vector<ControlSpec> ToolbarControls() {
    std::vector<ControlSpec> controls;
    for (const ToolbarButton& b : ToolbarButtons)
        controls.push_back(MakeControl(b.id, ControlClass::Button, b.caption,
                                       Rect::At(b.x, 2, ToolbarButtonWidth, ToolbarButtonHeight), StyleOwnerDraw));
    controls.push_back(ClipbookCombo(ClipbookList, "Clipbook", Rect::At(405, 1, 100, 320)));
    controls.push_back(ClipbookCombo(ClipbookEntryList, "Inhalt", Rect::At(515, 1, 160, 320)));
    return controls;
}

bool IsButton(int id) { return id >= FirstToolbarButton && id <= LastToolbarButton; }

// A line as a pen draws it: from `from` up to, but not including, `to`
// (horizontal or vertical).
void PenLine(Canvas& canvas, Point from, Point to, Colour c) {
    if (from.y == to.y) {
        const int left = from.x < to.x ? from.x : to.x + 1;
        const int right = from.x < to.x ? to.x : from.x + 1;
        canvas.FillRect({left, from.y, right, from.y + 1}, c);
    } else {
        // Drawn upwards, the range shifts by one so that the start pixel is in and the end pixel
        // out: from y = 19 to y = 0 it fills rows 1 to 19.
        const int top = from.y < to.y ? from.y : to.y + 1;
        const int bottom = from.y < to.y ? to.y : from.y + 1;
        canvas.FillRect({from.x, top, from.x + 1, bottom}, c);
    }
}

}  // namespace

void DrawToolbarButton(Canvas& canvas, int id, bool pressed) {
    // Light grey inside a black frame.
    canvas.FillRect({0, 0, ToolbarButtonWidth, ToolbarButtonHeight}, colours::Black);
    canvas.FillRect({1, 1, ToolbarButtonWidth - 1, ToolbarButtonHeight - 1}, colours::LightGrey);
    // White along the bottom and right while pressed, along the left and
    // top otherwise; the picture moves one pixel right and down with it.
    int d = 0;
    if (pressed) {
        PenLine(canvas, {0, 19}, {21, 19}, colours::White);
        PenLine(canvas, {21, 19}, {21, 0}, colours::White);
        d = 1;
    } else {
        PenLine(canvas, {0, 20}, {0, 0}, colours::White);
        PenLine(canvas, {0, 0}, {22, 0}, colours::White);
    }
    // Picture n starts at strip column 16 * n and the piece one column before it: button 803 reads
    // from column 31, the grey last column of the picture before. That puts the picture itself at
    // x = 4, or 5 while pressed.
    DrawStripPiece(canvas, PictureSize * (id - FirstToolbarButton) - 1, {3 + d, 2 + d});
}

void CreateToolbar(App& app) {
    Host& host = app.host;
    WindowSpec desc;
    desc.parent = app.mainWnd;
    desc.title = "ToolBar";
    desc.rect = Rect::At(-2, 0, 3480, 26);
    desc.background = colours::LightGrey;
    desc.border = true;
    // The handler keeps a reference to app, so app must outlive the window.
    app.status.ToolbarWnd = host.CreateWindow(desc, [&app](const Message& msg) { return ToolbarProc(app, msg); });
    host.CreateControls(app.status.ToolbarWnd, ToolbarControls());
    host.SetTimer(app.status.ToolbarWnd, QuickInfoTimerId, QuickInfoTimerMs);
}

int ToolbarProc(App& app, const Message& msg) {
    switch (msg.kind) {
    case MsgKind::DrawItem:
        if (msg.canvas && IsButton(msg.wParam)) DrawToolbarButton(*msg.canvas, msg.wParam, msg.pressed);
        return 0;
    case MsgKind::Command:
        // The buttons and lists only forward; the main window routes.
        app.host.PostMessage(app.mainWnd, msg);
        return 0;
    case MsgKind::Timer:
        CheckQuickInfo(app);
        return 1;
    default:
        app.host.DefaultProcessing(app.status.ToolbarWnd, msg);
        return 0;
    }
}

void ShowToolbarButton(App& app, int id, bool shown) {
    // The range test leaves the two lists alone, whose ids 817 and 818 follow the buttons.
    if (IsButton(id)) app.host.WindowControls(app.status.ToolbarWnd).Show(id, shown);
}

bool ToolbarButtonShown(const App& app, int id) {
    return IsButton(id) && app.host.WindowControls(app.status.ToolbarWnd).IsVisible(id);
}

void KillToolbarTimers(App& app) {
    // Both calls need the window ids, which DestroyToolbarWindows resets to 0, so this has to run
    // first.
    app.host.KillTimer(app.status.StatusWnd, ClockTimerId);
    app.host.KillTimer(app.status.ToolbarWnd, QuickInfoTimerId);
}

void DestroyToolbarWindows(App& app) {
    StatusLineState& s = app.status;
    // Pointers to the fields, so that each id is cleared in place, even when its window was
    // already gone.
    for (WindowId* w : {&s.QuickInfoWnd, &s.ToolbarWnd, &s.StatusWnd}) {
        if (app.host.WindowExists(*w)) app.host.DestroyWindow(*w);
        *w = 0;
    }
    s.QuickInfoShown = false;
}

}  // namespace vrk
