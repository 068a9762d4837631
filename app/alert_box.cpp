// The alert box: a plain modal box sized to its text, with an optional
// picture at the left and a centred row of buttons.
#include <algorithm>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/fonts.h"
#include "app/message_dialog.h"
#include "app/message_pictures.h"

namespace vrk {

namespace {

constexpr int AlertDialogNumber = 30100;
constexpr int IdAlertPicture = 100;
constexpr int IdAlertButton1 = 200;   // + number of the button
constexpr int IdAlertLine1 = 1000;    // + number of the line
constexpr int Margin = 15;
constexpr int ButtonHeight = 28;
constexpr int ButtonGap = 10;
constexpr int MinButtonWidth = 75;
constexpr int MinBoxWidth = 220;
constexpr int TextSlack = 4;

// Keeps empty parts, so n bars give n + 1 parts and the result has at least one: "Yes||No" gives
// "Yes", "" and "No". The buttons depend on this, as a part's position is the button's number.
std::vector<std::string> SplitBars(const std::string& s) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t bar = s.find('|', start);
        parts.push_back(s.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) return parts;
        start = bar + 1;
    }
}

std::string WithoutAccessMarks(const std::string& caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;  // "&&" shows one "&"
        out += caption[i];
    }
    return out;
}

// The button Escape stands for: the one that says no or cancel.
int EscapeAnswer(const std::vector<std::string>& captions) {
    // A lone button is the answer whatever it says.
    if (captions.size() == 1) return 1;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        std::string c = WithoutAccessMarks(captions[i]);
        // Compared in both languages whatever the interface uses; the first match wins, so
        // "Yes|No|Cancel" gives 2.
        if (c == "Abbruch" || c == "Cancel" || c == "Nein" || c == "No")
            return static_cast<int>(i) + 1;
    }
    // No button matches: Escape then closes the box with 0.
    return 0;
}

}  // namespace

namespace {

// Shared body of both public calls: splits the texts, measures them, lays out the template, runs
// it and records the outcome. Returns the number of the button, counted from 1 with empty captions
// included, or 0 when Escape has no button to stand for.
int RunBox(App& app, MessageKind icon, const std::string& title, const std::string& text, int defaultButton,
           const std::string& buttons, bool system) {
    std::vector<std::string> lines = SplitBars(text);
    std::vector<std::string> captions = SplitBars(buttons);
    bool anyCaption = std::any_of(captions.begin(), captions.end(),
                                  [](const std::string& c) { return !c.empty(); });
    if (!anyCaption) captions = {"&OK"};  // a box must be closable by a click
    int count = static_cast<int>(captions.size());
    // Brought into 1..count, then moved off empty captions, first to the right and, if none is
    // filled there, back to the left. With "Yes||" and default 2 it goes to 3 and then back to 1.
    // The caption check above guarantees that a filled one is found.
    int chosenDefault = std::clamp(defaultButton, 1, count);
    while (chosenDefault < count && captions[chosenDefault - 1].empty()) ++chosenDefault;
    while (chosenDefault > 1 && captions[chosenDefault - 1].empty()) --chosenDefault;

    // Measure the lines in the font they are shown in (the box's own) and
    // the buttons in theirs. Every line keeps to one row: the box is as
    // wide as the longest, with a little room for the rounding of the
    // measured widths.
    Canvas& measure = app.host.MeasuringCanvas();
    measure.SelectFont(DialogOwnFont());
    int lineHeight = std::max(measure.TextHeight("Xg"), 16) + 4;
    int textWidth = 1;
    for (const std::string& line : lines) textWidth = std::max(textWidth, measure.TextWidth(line) + TextSlack);
    measure.SelectFont(DialogFont());
    std::vector<int> widths;
    int rowWidth = 0;
    for (const std::string& caption : captions) {
        // Width 0 marks a button that isn't shown and keeps widths in step with captions. Access
        // marks are stripped before measuring, as they take no room on the button.
        int w = caption.empty() ? 0 : std::max(MinButtonWidth, measure.TextWidth(WithoutAccessMarks(caption)) + 24);
        widths.push_back(w);
        if (w > 0) rowWidth += (rowWidth > 0 ? ButtonGap : 0) + w;
    }

    bool hasPicture = icon != MessageKind::NoPicture;
    int textX = Margin + (hasPicture ? MessagePictureSize + Margin : 0);
    int contentHeight = std::max(static_cast<int>(lines.size()) * lineHeight,
                                 hasPicture ? MessagePictureSize : 0);
    Rect screen = app.host.ScreenRect();
    int width = std::max({textX + textWidth + Margin, rowWidth + 2 * Margin, MinBoxWidth});
    // The floor of 220 holds even on a narrower screen. When the cap applies, a long line gets a
    // control narrower than its text.
    width = std::min(width, std::max(MinBoxWidth, screen.Width()));
    // One line of height 20 and no picture: the buttons start at 15 + 20 + 15 = 50, and the box is
    // 50 + 28 + 15 = 93 high.
    int buttonsY = Margin + contentHeight + Margin;
    int height = buttonsY + ButtonHeight + Margin;

    DialogTemplate tpl = MakeDialogTemplate(app, AlertDialogNumber, title, width, height);
    if (hasPicture)
        tpl.controls.push_back(MakeControl(IdAlertPicture, ControlClass::Picture, "",
                                       Rect::At(Margin, Margin, MessagePictureSize, MessagePictureSize)));
    for (std::size_t i = 0; i < lines.size(); ++i)
        tpl.controls.push_back(MakeControl(IdAlertLine1 + static_cast<int>(i) + 1, ControlClass::Static, lines[i],
                                       Rect::At(textX, Margin + static_cast<int>(i) * lineHeight,
                                                width - textX - Margin, lineHeight),
                                       StyleNoWrap));
    // A single button of 75 in a box of 220 starts at (220 - 75) / 2 = 72.
    int x = (width - rowWidth) / 2;
    for (int i = 1; i <= count; ++i) {
        if (widths[i - 1] == 0) continue;  // an empty caption keeps its number but shows nothing
        unsigned style = i == chosenDefault ? StyleDefault : StyleNone;
        tpl.controls.push_back(MakeControl(IdAlertButton1 + i, ControlClass::Button, captions[i - 1],
                                       Rect::At(x, buttonsY, widths[i - 1], ButtonHeight), style));
        x += widths[i - 1] + ButtonGap;
    }
    ApplyDialogLook(tpl, false);

    int escapeAnswer = EscapeAnswer(captions);
    DialogProc proc = [&](Dialog& d, const DialogEvent& e) {
        switch (e.kind) {
        case DialogEventKind::Init: d.SetFocus(IdAlertButton1 + chosenDefault); break;
        case DialogEventKind::DrawItem:
            // The cast needs MessageKind and MessagePicture to give a picture the same number.
            if (e.id == IdAlertPicture && e.canvas)
                DrawMessagePicture(*e.canvas, static_cast<MessagePicture>(icon));
            break;
        case DialogEventKind::Command:
            if (e.id == IdCancel) {
                d.End(escapeAnswer);
            } else if (e.id == IdOk) {
                d.End(chosenDefault);
            } else if (e.id > IdAlertButton1 && e.id <= IdAlertButton1 + count &&
                       !captions[e.id - IdAlertButton1 - 1].empty()) {
                d.End(e.id - IdAlertButton1);
            }
            break;
        case DialogEventKind::Timer: break;
        }
    };
    int answer = RunDialog(app, tpl, proc);
    // A result outside 0..count is treated as Escape; 0 itself passes through.
    if (answer < 0 || answer > count) answer = escapeAnswer;

    ShownMessage shown;
    shown.alert = !system;
    shown.system = system;
    shown.kind = static_cast<int>(icon);
    shown.title = title;
    shown.lines = lines;
    // Empty captions are dropped here, but answer keeps the original numbering: "No" in "Yes||No"
    // is answer 3 with two buttons recorded.
    for (const std::string& caption : captions)
        if (!caption.empty()) shown.buttons.push_back(caption);
    shown.answer = answer;
    app.dialogs.shown.push_back(shown);
    return answer;
}

}  // namespace

int ShowAlert(App& app, MessageKind icon, const std::string& text, int defaultButton,
              const std::string& buttons) {
    return RunBox(app, icon, ProductAbbrev, text, defaultButton, buttons, false);
}

// Returns no answer, since its one button leaves nothing to choose. The caption has no access
// mark, so ApplyDialogColouring paints it blue, not red.
void ShowSystemMessage(App& app, MessageKind icon, const std::string& title, const std::string& text) {
    RunBox(app, icon, title, text, 1, "OK", true);
}

}  // namespace vrk
