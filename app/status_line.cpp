/*
 * Builds the strip along the bottom of the main window out of static controls and keeps their
 * texts current. CreateStatusLine comes first: it stores the window id in app.status, through
 * which the other functions reach the window. It creates the window with an empty rectangle, so
 * PlaceStatusLine has to give it its size. The two setters record their text in app.status as well
 * as in the control, while the clock is driven by the window's own timer through StatusLineProc.
 */
#include "app/status_line.h"

#include <cstdio>
#include <vector>

#include "app/app.h"
#include "app/fonts.h"

namespace vrk {

namespace {

// The period counts from the creation of the line and not from the full minute: started at
// 18:05:40, the clock turns to 18:06 at 18:06:40.
constexpr int ClockTimerMs = 60000;

// A text field: red on the light grey of the line, in the small font,
// with a black border.
ControlSpec Field(int id, Rect rect, unsigned align, const std::string& text) {
    ControlSpec c = MakeControl(id, ControlClass::Static, text, rect, StyleBorder | align);
    c.hasColours = true;
    c.fg = colours::Red;
    c.bg = colours::LightGrey;
    c.hasFont = true;
    c.font = SmallFont();
    return c;
}

// A white line beside or under a field.
ControlSpec WhiteLine(int id, Rect rect) {
    ControlSpec c = MakeControl(id, ControlClass::Static, "", rect);
    c.hasColours = true;
    c.fg = colours::White;
    c.bg = colours::White;
    return c;
}

std::vector<ControlSpec> StatusFields(const std::string& clock) {
    return {
        Field(StatusTextField, Rect::At(5, 1, 250, 17), StyleNone, "  Willkommen!"),
        WhiteLine(902, Rect::At(254, 1, 1, 17)),
        WhiteLine(903, Rect::At(5, 17, 249, 1)),
        Field(PositionField, Rect::At(260, 1, 180, 17), StyleCentre, ""),
        WhiteLine(905, Rect::At(439, 1, 1, 17)),
        WhiteLine(906, Rect::At(260, 17, 179, 1)),
        Field(ClockField, Rect::At(445, 1, 100, 17), StyleCentre, clock),
        WhiteLine(908, Rect::At(544, 1, 1, 17)),
        WhiteLine(909, Rect::At(445, 17, 99, 1)),
    };
}

// The thin black line after the last column of the line width; the text
// area's layout places it.
ControlSpec Marker() {
    ControlSpec c = MakeControl(LineWidthMarker, ControlClass::Static, "", Rect::At(150, 25, 2, 4095), StyleBorder);
    c.hasColours = true;
    c.fg = colours::Black;
    c.bg = colours::Black;
    return c;
}

}  // namespace

// The remainders keep each number to two digits, so the text has 13 characters and fits the
// buffer; day 5, month 3, 9:07 gives "05.03 / 09:07".
std::string ClockText(const DateTime& now) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d.%02d / %02d:%02d", now.day % 100, now.month % 100, now.hour % 100,
                  now.minute % 100);
    return buf;
}

void CreateStatusLine(App& app) {
    Host& host = app.host;
    StatusLineState& s = app.status;
    WindowSpec desc;
    desc.parent = app.mainWnd;
    desc.title = "";
    desc.rect = Rect::At(0, 0, 0, 0);
    desc.background = colours::LightGrey;
    desc.border = true;
    // The procedure holds app by reference, so app must outlive the window.
    s.StatusWnd = host.CreateWindow(desc, [&app](const Message& msg) { return StatusLineProc(app, msg); });
    host.CreateControls(s.StatusWnd, StatusFields(ClockText(host.Now())));
    // Must repeat the text StatusFields puts into the message field, so that the state and the
    // control agree from the start.
    s.MessageText = "  Willkommen!";
    host.CreateControls(app.mainWnd, {Marker()});
    app.view.MarkerControl = LineWidthMarker;
    host.SetTimer(s.StatusWnd, ClockTimerId, ClockTimerMs);
}

// Does nothing before the line exists. The window overlaps the client area by 2 pixels left and
// right and 5 below, which leaves only its top border in view: a client area of 1000 x 700 gives x
// -2 to 1002 and y 680 to 705.
void PlaceStatusLine(App& app) {
    if (!app.status.StatusWnd) return;
    const Rect client = app.host.ClientRect(app.mainWnd);
    app.host.MoveWindow(app.status.StatusWnd, Rect::At(-2, client.bottom - 20, client.right + 4, 25));
}

void SetStatusText(App& app, const std::string& text) {
    StatusLineState& s = app.status;
    // Stored before the quick info is invalidated, so that its repaint finds the new text.
    s.MessageText = text;
    app.host.WindowControls(s.StatusWnd).SetText(StatusTextField, text);
    // The quick info shows what the message field shows.
    if (s.QuickInfoShown) app.host.Invalidate(s.QuickInfoWnd, nullptr);
}

void SetPositionText(App& app, const std::string& text) {
    app.status.PositionText = text;
    app.host.WindowControls(app.status.StatusWnd).SetText(PositionField, text);
}

// Returns 1 for a timer message and 0 for the rest, which goes to the default processing. The
// timer id is not looked at, so a second timer on this window would set the clock as well.
int StatusLineProc(App& app, const Message& msg) {
    if (msg.kind == MsgKind::Timer) {
        app.host.WindowControls(app.status.StatusWnd).SetText(ClockField, ClockText(app.host.Now()));
        return 1;
    }
    app.host.DefaultProcessing(app.status.StatusWnd, msg);
    return 0;
}

}  // namespace vrk
