/*
 * Puts up a modal box with six small pictures, a version line, notice lines and an OK button. Two
 * constant tables drive it: BuildTemplate turns their rows into controls, and RunDialog shows the
 * result. The picture controls hold no image; when a DrawItem event arrives, the handler looks the
 * control's id up in the same Icons table and paints the icon number found there. DrawProgramIcon
 * picks the drawing routine, which places its shapes relative to the origin it is given.
 */
#include "app/about_box.h"

#include <array>
#include <string>

#include "app/app.h"
#include "app/fonts.h"
#include "app/message_dialog.h"

namespace vrk {

namespace {

constexpr int DialogWidth = 400;
constexpr int DialogHeight = 310;
constexpr int IconSize = 32;

struct IconRow {
    int id;
    // Number handed to DrawProgramIcon. Each icon serves two rows, so it can't replace id when an
    // event has to find its row.
    int icon;
    int x, y;
};

// Two overlapping columns of three, each picture 50 x 50, 32 pixels apart.
constexpr std::array<IconRow, 6> Icons{{
    {100, 101, 5, 10}, {101, 102, 5, 42}, {102, 103, 5, 74},
    {103, 102, 37, 10}, {104, 103, 37, 42}, {105, 101, 37, 74},
}};

struct NoticeRow {
    int id;
    const char* german;
    const char* english;
    int y;
};

// The blank after \xA9 ends the hex escape; a digit directly behind it would be read as part of
// the escape.
constexpr std::array<NoticeRow, 6> Notice{{
    {111, "\xA9 2026-2027", "\xA9 2026-2027", 40},
    {112, "Die VRK-Entwickler", "The VRK developers", 70},
    {113, "Freie Software unter der MIT-Lizenz", "Free software under the MIT License", 100},
    {114, "Anleitung: README.md beim Quelltext", "Guide: README.md beside the source", 120},
    {115, "Hilfe: VRK.HLP im Programmverzeichnis", "Help: VRK.HLP in the program directory", 140},
    {116, "Quelltext: Repository des VRK-Projekts", "Source: the VRK project's repository", 170},
}};

void DrawDocument(Canvas& c, Point o) {
    const Point sheet[] = {{o.x + 6, o.y + 2}, {o.x + 20, o.y + 2}, {o.x + 26, o.y + 8},
                           {o.x + 26, o.y + 30}, {o.x + 6, o.y + 30}};
    c.Polygon(sheet, 5, colours::White, colours::Black);
    // Fills the corner cut from the sheet: both shapes share the points (20, 2) and (26, 8).
    const Point fold[] = {{o.x + 20, o.y + 2}, {o.x + 20, o.y + 8}, {o.x + 26, o.y + 8}};
    c.Polygon(fold, 3, colours::LightGrey, colours::Black);
    for (int i = 0; i < 5; ++i) {
        const int y = o.y + 12 + i * 3;
        c.Line({o.x + 9, y}, {o.x + (i % 2 ? 19 : 23), y}, colours::Blue);
    }
}

void DrawPencil(Canvas& c, Point o) {
    const Point body[] = {{o.x + 22, o.y + 2}, {o.x + 29, o.y + 9}, {o.x + 10, o.y + 28}, {o.x + 3, o.y + 21}};
    c.Polygon(body, 4, colours::Yellow, colours::Black);
    const Point tip[] = {{o.x + 3, o.y + 21}, {o.x + 10, o.y + 28}, {o.x + 1, o.y + 31}};
    c.Polygon(tip, 3, Colour{230, 190, 140}, colours::Black);
    const Point lead[] = {{o.x + 1, o.y + 28}, {o.x + 4, o.y + 30}, {o.x + 1, o.y + 31}};
    c.Polygon(lead, 3, colours::Black, colours::Black);
    // Runs from one long edge of the body to the other: (19, 5) and (26, 12) lie exactly on them,
    // so moving the body means moving this line too.
    c.Line({o.x + 19, o.y + 5}, {o.x + 26, o.y + 12}, colours::Red, 2);
}

void DrawEmblem(Canvas& c, Point o) {
    c.Ellipse(Rect::At(o.x + 1, o.y + 1, 30, 30), Colour{0, 0, 127}, colours::Black);
    // Starts 4 pixels further in on each side, 5 to 27 against 1 to 31, which leaves a ring of the
    // outer disc showing.
    c.Ellipse(Rect::At(o.x + 5, o.y + 5, 22, 22), colours::LightGrey, Colour{0, 0, 127});
    // A "V" across the disc.
    c.Line({o.x + 9, o.y + 9}, {o.x + 16, o.y + 24}, colours::Red, 3);
    c.Line({o.x + 16, o.y + 24}, {o.x + 23, o.y + 9}, colours::Red, 3);
}

DialogTemplate BuildTemplate(App& app) {
    // The title word is the same in both languages.
    DialogTemplate tpl = MakeDialogTemplate(app, AboutDialogNumber, "Info", DialogWidth, DialogHeight);
    for (const IconRow& row : Icons)
        tpl.controls.push_back(MakeControl(row.id, ControlClass::Picture, "", Rect::At(row.x, row.y, 50, 50)));
    auto text = [&](int id, const std::string& caption, int y) {
        ControlSpec c = MakeControl(id, ControlClass::Static, caption, Rect::At(70, y, 320, 20), StyleCentre);
        // ApplyDialogLook gives no font to Static controls, so these two rows have to get theirs
        // here.
        if (id == IdAboutVersion || id == IdAboutNoticeFirst) {
            c.hasFont = true;
            c.font = WideFont();
        }
        tpl.controls.push_back(c);
    };
    text(IdAboutVersion, std::string(ProductAbbrev) + " " + VersionText, 10);
    for (const NoticeRow& row : Notice) text(row.id, app.Tr(row.german, row.english), row.y);
    tpl.controls.push_back(MakeControl(IdOk, ControlClass::Button, "&OK", Rect::At(270, 240, 92, 32), StyleDefault));
    // Has to follow the last push_back, since it styles just the controls already in the template.
    ApplyDialogLook(tpl, false);
    return tpl;
}

}  // namespace

void DrawProgramIcon(Canvas& canvas, int icon, Point origin) {
    // Cleared before the choice, so an unknown number leaves a plain grey square.
    canvas.FillRect(Rect::At(origin.x, origin.y, IconSize, IconSize), colours::LightGrey);
    switch (icon) {
    case 101: DrawDocument(canvas, origin); break;
    case 102: DrawPencil(canvas, origin); break;
    case 103: DrawEmblem(canvas, origin); break;
    default: break;
    }
}

void ShowAbout(App& app) {
    DialogProc proc = [](Dialog& d, const DialogEvent& e) {
        switch (e.kind) {
        case DialogEventKind::Init: d.SetFocus(IdOk); break;
        case DialogEventKind::DrawItem:
            if (!e.canvas) break;
            for (const IconRow& row : Icons)
                if (row.id == e.id) {
                    const Rect b = e.canvas->Bounds();
                    // The icon covers 32 x 32 of a 50 x 50 picture, so the rest needs its own
                    // fill.
                    e.canvas->FillRect(b, colours::LightGrey);
                    DrawProgramIcon(*e.canvas, row.icon, {b.left, b.top});
                }
            break;
        case DialogEventKind::Command:
            if (e.id == IdOk || e.id == IdCancel) d.End(e.id);
            break;
        default: break;
        }
    };
    RunDialog(app, BuildTemplate(app), proc);
}

}  // namespace vrk
