// The message dialog: up to six lines, up to four right-aligned buttons,
// an optional help button and a picture that rests for three seconds
// when it is clicked.
#include <algorithm>
#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/fonts.h"
#include "app/message_dialog.h"
#include "app/message_pictures.h"
#include "text/string_helpers.h"

namespace vrk {

namespace {

constexpr int MessageDialogNumber = 30000;
constexpr int SlotCount = 4;
constexpr int MaxLines = 6;


std::string EnglishTitle(const std::string& title) {
    if (title == "Meldung") return "Message";
    if (title == "Warnung") return "Warning";
    if (title == "Fehler") return "Error";
    return title;
}

// The comparison is exact, ampersand included, so button captions are trimmed before they get
// here. Captions outside the table come back unchanged.
std::string EnglishCaption(const std::string& caption) {
    static const std::array<std::pair<const char*, const char*>, 6> names{{
        {"&Hilfe", "&Help"},
        {"&Ja", "&Yes"},
        {"&Nein", "&No"},
        {"&Abbruch", "&Cancel"},
        {"&Sichern", "&Save"},
        {"&Weiter", "&Cont"},
    }};
    for (const auto& [de, en] : names)
        if (caption == de) return en;
    return caption;
}

// Everything the dialog shows, worked out from the arguments.
struct MessageLayout {
    std::string title;
    std::array<std::string, SlotCount> slots;  // captions by slot, "" = hidden
    int filled = 0;        // slots that took a caption: the last four captions
    int defaultSlot = SlotCount;
    std::string helpCaption;
    std::string helpKey;
    std::vector<std::string> lines;  // at most six
};

// Turns the packed arguments into plain fields, so that the template, the event handler and the
// log share one reading. For example, buttons "&Nein|&Ja" give the slots "", "", "&Nein", "&Ja"
// with filled 2 and defaultSlot 4.
MessageLayout LayOut(const App& app, const std::string& title, const std::string& text,
                     const std::string& help, const std::string& buttons) {
    MessageLayout m;
    std::string shownTitle = title.empty() ? "Meldung" : title;
    if (!app.GermanUi()) shownTitle = EnglishTitle(shownTitle);
    m.title = std::string(ProductAbbrev) + " " + VersionText + ": " + shownTitle;

    // From the right: the text after the last "|" goes into the current slot.
    std::string rest = "|" + buttons;
    // The bar put in front gives the leftmost caption a separator too; once it is erased, rfind
    // finds nothing and the loop stops. A blank caption still takes a slot and counts in filled,
    // though its button is hidden: "&Nein|&Ja|" fills slots 2 to 4, shows two buttons and makes
    // slot 3 the default.
    for (int slot = SlotCount; slot >= 1; --slot) {
        std::size_t bar = rest.rfind('|');
        if (bar == std::string::npos) break;
        std::string caption = TrimBlanks(rest.substr(bar + 1));
        m.slots[slot - 1] = app.GermanUi() ? caption : EnglishCaption(caption);
        rest.erase(bar);
        ++m.filled;
    }
    // Enter and the focus go to the rightmost button that is shown.
    while (m.defaultSlot > 1 && m.slots[m.defaultSlot - 1].empty()) --m.defaultSlot;

    // The NoHelp flag or an empty argument leaves the caption empty, which hides the button.
    // "&Hilfe|Warnung: Programmende" splits into caption and key; without a bar the whole text is
    // the caption and the key falls back to cmd_CONTENTS.
    std::string helpArg = app.flags.NoHelp ? "" : help;
    std::size_t bar = helpArg.find('|');
    if (bar != std::string::npos) {
        m.helpCaption = TrimBlanks(helpArg.substr(0, bar));
        m.helpKey = TrimBlanks(helpArg.substr(bar + 1));
    } else {
        m.helpCaption = helpArg;
        m.helpKey = "cmd_CONTENTS";
    }
    if (!app.GermanUi()) m.helpCaption = EnglishCaption(m.helpCaption);

    // The added bar ends the last line as well, so it needs no special case. "a||b" gives "a", ""
    // and "b"; empty text gives one empty line; lines beyond the sixth are dropped.
    std::string lines = text + "|";
    for (std::size_t start = 0; m.lines.size() < MaxLines;) {
        std::size_t end = lines.find('|', start);
        if (end == std::string::npos) break;
        m.lines.push_back(TrimBlanks(lines.substr(start, end - start)));
        start = end + 1;
    }
    return m;
}

// n counts from 1. Missing lines read as "", so callers can ask for all six without checking the
// size.
std::string Line(const MessageLayout& m, int n) {
    return n <= static_cast<int>(m.lines.size()) ? m.lines[n - 1] : "";
}

// The fixed geometry, for text that fits it.
constexpr int BaseWidth = 505;
constexpr int BaseHeight = 218;
constexpr int TextX = 60;
constexpr int TextRight = 25;   // from the text column to the dialog's right edge
constexpr int RowHeight = 20;
constexpr int BottomX = 10;
constexpr int BottomWidth = 300;
constexpr int ButtonsY = 130;
constexpr int BottomY = 170;
constexpr int TextSlack = 4;    // for the rounding of measured widths
constexpr int ScreenMargin = 40;  // a widened dialog leaves room for its frame

// How many rows of `width` pixels a line needs when it is broken wherever
// a row is full.
int RowsFor(Canvas& measure, const std::string& line, int width) {
    int rows = 0;
    std::size_t from = 0;
    do {
        // The longest piece from `from` on that fits, at least one character.
        std::size_t low = 1, high = line.size() - from;
        while (low < high) {
            const std::size_t mid = (low + high + 1) / 2;
            if (measure.TextWidth(line.substr(from, mid)) + TextSlack <= width)
                low = mid;
            else
                high = mid - 1;
        }
        from += low;
        ++rows;
    } while (from < line.size());
    return rows;
}

// Where the lines go. Text that fits keeps the fixed table; a longer line
// widens the dialog almost to the screen's width, and what is still too wide
// goes on in further rows, moving the lines below it, the buttons and
// the bottom line down.
struct MessageGeometry {
    int width = BaseWidth;
    int height = BaseHeight;
    std::array<Rect, MaxLines> lines;  // lines 1-5, then the bottom line
    int buttonsY = ButtonsY;
    int buttonsDx = 0;  // the slots keep to the right edge
};

MessageGeometry Measure(App& app, const MessageLayout& m) {
    Canvas& measure = app.host.MeasuringCanvas();
    measure.SelectFont(DialogOwnFont());
    int textNeed = 0;
    for (int n = 1; n <= 5; ++n) {
        const std::string line = Line(m, n);
        if (!line.empty()) textNeed = std::max(textNeed, measure.TextWidth(line) + TextSlack);
    }
    const std::string bottom = Line(m, 6);
    const int bottomNeed = bottom.empty() ? 0 : measure.TextWidth(bottom) + TextSlack;

    MessageGeometry g;
    const int widest = std::max(BaseWidth, app.host.ScreenRect().Width() - ScreenMargin);
    g.width = std::clamp(std::max(TextX + textNeed + TextRight, BottomX + bottomNeed + BottomX), BaseWidth, widest);
    g.buttonsDx = g.width - BaseWidth;
    const int textWidth = g.width - TextX - TextRight;
    const int bottomWidth = std::max(BottomWidth, std::min(bottomNeed, g.width - 2 * BottomX));

    int y = 10;
    for (int n = 1; n <= 5; ++n) {
        const std::string line = Line(m, n);
        const int rows = line.empty() ? 1 : RowsFor(measure, line, textWidth);
        g.lines[n - 1] = Rect::At(TextX, y, textWidth, RowHeight * rows);
        y += RowHeight * rows;
    }
    const int extra = std::max(0, y - (10 + 5 * RowHeight));
    const int bottomRows = bottom.empty() ? 1 : RowsFor(measure, bottom, bottomWidth);
    g.lines[5] = Rect::At(BottomX, BottomY + extra, bottomWidth, RowHeight * bottomRows);
    g.buttonsY = ButtonsY + extra;
    g.height = BaseHeight + extra + RowHeight * (bottomRows - 1);
    return g;
}

DialogTemplate BuildTemplate(App& app, MessageKind kind, const MessageLayout& m) {
    const MessageGeometry g = Measure(app, m);
    // 218 pixels high, placed as if it were 210.
    ScreenPos pos = CentreOnScreen(app, g.width, g.height - (BaseHeight - 210));
    DialogTemplate tpl = MakeDialogTemplate(app, MessageDialogNumber, m.title, g.width, g.height);
    tpl.rect = Rect::At(pos.x, pos.y, g.width, g.height);

    Rect picture = Rect::At(5, 10, MessagePictureSize, MessagePictureSize);
    if (kind != MessageKind::NoPicture) {
        unsigned style = kind != MessageKind::ProgramIcon ? StyleClickable : StyleNone;  // the icon is a static
        tpl.controls.push_back(MakeControl(IdMessagePicture, ControlClass::Picture, "", picture, style));
    }
    tpl.controls.push_back(MakeControl(IdPausePicture, ControlClass::Picture, "", picture, StyleHidden));
    for (int n = 1; n <= 5; ++n)
        tpl.controls.push_back(
            MakeControl(IdMessageLine1 + n - 1, ControlClass::Static, Line(m, n), g.lines[n - 1], StyleWrapAnywhere));
    tpl.controls.push_back(MakeControl(IdBottomLine, ControlClass::Static, Line(m, 6), g.lines[5], StyleWrapAnywhere));
    tpl.controls.push_back(MakeControl(IdHelpButton, ControlClass::Button, m.helpCaption,
                                   Rect::At(10, g.buttonsY, 80, 32),
                                   m.helpCaption.empty() ? StyleHidden : StyleNone));
    for (int k = 1; k <= SlotCount; ++k) {
        unsigned style = m.slots[k - 1].empty() ? StyleHidden : StyleNone;
        if (k == m.defaultSlot) style |= StyleDefault;
        tpl.controls.push_back(MakeControl(IdButtonSlot1 + k - 1, ControlClass::Button, m.slots[k - 1],
                                       Rect::At(100 * k + g.buttonsDx, g.buttonsY, 90, 32), style));
    }
    ApplyDialogLook(tpl, false);
    return tpl;
}

std::string TimeOfDayText(const DateTime& now) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", now.hour, now.minute, now.second);
    return buf;
}

double FreshRandom() {
    std::random_device device;
    std::mt19937 engine(device());
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

// What the bottom line says while the picture rests.
std::string PauseRemark(App& app) {
    double number = app.dialogs.Random ? app.dialogs.Random() : FreshRandom();
    // A number in [0, 1) maps to 1..9: 0.5 gives 4.5, cut to 4, plus 1 is 5. The clamps catch a
    // supplied Random that returns, say, 1.0, which would give 10.
    int r = static_cast<int>(number * 9) + 1;
    if (r < 1) r = 1;
    if (r > 9) r = 9;
    switch (r) {
    case 1: return "Hallo Du da!";
    case 2:
        return "Tach auch. Es ist " + TimeOfDayText(app.host.Now()) +
               " Uhr.";
    // Umlauts are written as single-byte hex escapes. Such an escape swallows every hex digit
    // after it, so a letter from a to f must not follow directly.
    case 3: return "Pause f\xFCr 3 Sekunden.";
    case 4: return "Finga wech sonst Finga wech!";
    case 5: return "Na, sch\xF6n rumgespielt?";
    case 6: return "La\xDF die Ikonen in Frieden!";
    case 7: return "Wech mit die Maus!";
    case 8: return "Sonst nix zu tun oder wat?";
    default: return "Ein Mann ohne Beine hat Erdn\xFCsse...";
    }
}

}  // namespace

int ShowMessage(App& app, MessageKind kind, const std::string& title, const std::string& text,
                const std::string& help, const std::string& buttons, int defaultButton) {
    MessageLayout m = LayOut(app, title, text, help, buttons);
    if (defaultButton >= 1 && defaultButton <= m.filled) m.defaultSlot = SlotCount - m.filled + defaultButton;
    DialogTemplate tpl = BuildTemplate(app, kind, m);
    Host& host = app.host;
    bool pausing = false;
    int defaultId = IdButtonSlot1 + m.defaultSlot - 1;

    DialogProc proc = [&](Dialog& d, const DialogEvent& e) {
        switch (e.kind) {
        case DialogEventKind::Init:
            d.SetFocus(defaultId);
            break;
        case DialogEventKind::DrawItem:
            if (!e.canvas) break;
            if (e.id == IdMessagePicture)
                DrawMessagePicture(*e.canvas, static_cast<MessagePicture>(kind));
            else if (e.id == IdPausePicture)
                DrawMessagePicture(*e.canvas, MessagePicture::Pause);
            break;
        case DialogEventKind::Timer:
            if (e.id != MessageTimerId || !pausing) break;
            host.SetPointer(PointerShape::IBeam);
            d.KillTimer(MessageTimerId);
            d.SetText(IdBottomLine, Line(m, 6));  // the sixth line comes back
            d.Show(IdMessagePicture, true);
            d.Show(IdPausePicture, false);
            pausing = false;
            break;
        case DialogEventKind::Command: {
            if (e.id == IdCancel) {  // Escape and the close box, even while resting
                if (pausing) d.KillTimer(MessageTimerId);
                d.End(-1);
                break;
            }
            if (pausing || e.notify != NotifyClicked) break;
            int id = e.id == IdOk ? defaultId : e.id;
            if (id == IdHelpButton) {
                if (!m.helpCaption.empty()) ShowHelp(app, m.helpKey);
            } else if (id == IdMessagePicture) {
                if (kind == MessageKind::NoPicture || kind == MessageKind::ProgramIcon) break;
                host.SetPointer(PointerShape::Hourglass);
                d.SetTimer(MessageTimerId, MessagePauseMs);
                pausing = true;
                d.SetText(IdBottomLine, PauseRemark(app));
                d.Show(IdMessagePicture, false);
                d.Show(IdPausePicture, true);
            } else if (id >= IdButtonSlot1 && id < IdButtonSlot1 + SlotCount) {
                int slot = id - IdButtonSlot1 + 1;
                if (!m.slots[slot - 1].empty()) d.End(slot);
            }
            break;
        }
        }
    };

    int slot = RunDialog(app, tpl, proc);
    host.SetPointer(PointerShape::Arrow);

    ShownMessage shown;
    shown.kind = static_cast<int>(kind);
    shown.title = m.title;
    shown.lines = m.lines;
    shown.helpCaption = m.helpCaption;
    int visible = 0;
    for (const std::string& caption : m.slots) {
        if (caption.empty()) continue;
        shown.buttons.push_back(caption);
        ++visible;
    }
    int answer = slot >= 1 && slot <= SlotCount ? slot - (SlotCount - m.filled) : -1;
    if (visible == 1) answer = 1;
    shown.answer = answer;
    app.dialogs.shown.push_back(shown);
    return answer;
}

}  // namespace vrk
