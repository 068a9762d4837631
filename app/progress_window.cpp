// The progress window: a small modeless box with a title line, a value
// line and a bar of "|" characters, one at a time.
#include <algorithm>
#include <string>

#include "app/app.h"
#include "app/fonts.h"
#include "app/message_dialog.h"
#include "app/quick_info.h"

namespace vrk {

namespace {

constexpr int CreatedWidth = 270;
constexpr int WindowHeight = 150;
constexpr int BarCharacters = 100;

}  // namespace

void OpenProgress(App& app, int x, int y, const std::string& title) {
    MessageDialogState& s = app.dialogs;
    if (s.ProgressOpen) return;
    Host& host = app.host;

    DialogTemplate tpl = MakeDialogTemplate(app, ProgressDialogNumber, title, CreatedWidth, WindowHeight);
    if (x != -1 && y != -1) tpl.rect = Rect::At(x, y, CreatedWidth, WindowHeight);

    Canvas& measure = host.MeasuringCanvas();
    measure.SelectFont(tpl.font);
    int w = measure.TextWidth(std::string(BarCharacters, '|'));
    if (w <= 0) w = CreatedWidth - 60;  // a canvas that cannot measure: keep the first size
    s.progressWidth = w;

    tpl.controls.push_back(MakeControl(IdProgressTitle, ControlClass::Static, "", Rect::At(30, 25, w, 20), StyleNone));
    tpl.controls.push_back(MakeControl(IdProgressValue, ControlClass::Static, "", Rect::At(30, 50, w, 20), StyleCentre));
    tpl.controls.push_back(MakeControl(IdProgressBar, ControlClass::Static, "", Rect::At(30, 75, w, 15), StyleBorder));
    ApplyDialogLook(tpl, false);

    // Nothing to answer: the window only shows how far the work is.
    DialogProc proc = [](Dialog&, const DialogEvent&) {};
    HideQuickInfo(app);
    Dialog* dialog = host.OpenModelessDialog(tpl, proc);
    if (!dialog) return;
    dialog->Move(Rect::At(tpl.rect.left, tpl.rect.top, w + 60, WindowHeight));

    if (app.mainWnd) host.EnableWindow(app.mainWnd, false);
    s.progress = dialog;
    s.progressPercent = -1;
    s.ProgressOpen = true;
    host.SetPointer(PointerShape::Hourglass);
    // The new window paints before the work starts; nothing else is
    // handled until the work is done.
    host.LongWorkTurn(true);
}

void SetProgressTitle(App& app, const std::string& text) {
    MessageDialogState& s = app.dialogs;
    if (!s.ProgressOpen || !s.progress) return;
    s.progress->SetText(IdProgressTitle, text);
    s.progress->Redraw(IdProgressTitle);
}

void SetProgressValue(App& app, const std::string& label, int percent) {
    MessageDialogState& s = app.dialogs;
    if (!s.ProgressOpen || !s.progress) return;
    if (percent != s.progressPercent) {
        s.progressPercent = percent;
        s.progress->SetText(IdProgressValue, label + " " + std::to_string(percent) + "%");
        s.progress->SetText(IdProgressBar, std::string(std::clamp(percent, 0, BarCharacters), '|'));
        s.progress->Redraw(IdProgressValue);
        s.progress->Redraw(IdProgressBar);
    }
    // Called at every step of the work: the windows get painted and the
    // window stays alive however long the work takes.
    app.host.LongWorkTurn(false);
}

void CloseProgress(App& app) {
    MessageDialogState& s = app.dialogs;
    Host& host = app.host;
    if (s.ProgressOpen) {
        if (s.progress) host.CloseModelessDialog(s.progress);
        s.progress = nullptr;
        s.ProgressOpen = false;
        s.progressPercent = -1;
        if (app.mainWnd) {
            // Enabled before it gets the focus, because a disabled window cannot take it.
            host.EnableWindow(app.mainWnd, true);
            host.SetFocus(app.mainWnd);
        }
    }
    host.SetPointer(PointerShape::Arrow);
}

}  // namespace vrk
