#include "app/quick_info.h"

#include <string>

#include "app/app.h"
#include "app/fonts.h"
#include "app/status_line.h"
#include "app/toolbar.h"
#include "platform/canvas.h"

namespace vrk {

namespace {

// The message-field text for a toolbar control.
std::string QuickInfoText(App& app, int id) {
    if (id == ClipbookList) return " Clipbooks zur Auswahl";
    if (id == ClipbookEntryList) return " Text im Clipbook zur Auswahl";
    // The caption's own leading blank makes two.
    return " " + app.host.WindowControls(app.status.ToolbarWnd).GetText(id);
}

}  // namespace

void CreateQuickInfo(App& app) {
    WindowSpec desc;
    desc.parent = app.mainWnd;
    desc.rect = Rect::At(0, 0, 0, 0);
    desc.background = colours::Yellow;
    desc.border = true;
    desc.visible = false;
    app.status.QuickInfoWnd =
        app.host.CreateWindow(desc, [&app](const Message& msg) { return QuickInfoProc(app, msg); });
    app.status.QuickInfoShown = false;
    app.status.HoveredControl = HoveredMainWindow;
}

void CheckQuickInfo(App& app) {
    Host& host = app.host;
    StatusLineState& s = app.status;
    // Not over an open dialog or menu: the check waits until it closes.
    if (s.MenuOpen || app.dialogs.OpenDialogs > 0 || app.dialogs.ProgressOpen) return;
    const int id = host.ControlAt(s.ToolbarWnd, host.PointerPos());
    if (id != 0) {
        if (id == s.HoveredControl) return;
        s.HoveredControl = id;
        host.ShowWindow(s.QuickInfoWnd, ShowKind::Hide);
        SetStatusText(app, QuickInfoText(app, id));
        host.MoveWindow(s.QuickInfoWnd, Rect::At(5 + 25 * (id - FirstToolbarButton), 30, 200, 20));
        host.ShowWindow(s.QuickInfoWnd, ShowKind::Normal);
        s.QuickInfoShown = true;
        host.BringWindowToTop(s.QuickInfoWnd);
    } else if (s.HoveredControl != 0) {
        s.HoveredControl = 0;
        SetStatusText(app, "");
        host.ShowWindow(s.QuickInfoWnd, ShowKind::Hide);
        s.QuickInfoShown = false;
    }
}

void HideQuickInfo(App& app) {
    if (!app.status.QuickInfoShown) return;
    app.host.ShowWindow(app.status.QuickInfoWnd, ShowKind::Hide);
    // HoveredControl stays as it is, so the box does not come back while the pointer rests on the
    // same control.
    app.status.QuickInfoShown = false;
}

int QuickInfoProc(App& app, const Message& msg) {
    if (msg.kind == MsgKind::Paint && msg.canvas) {
        // What the message field shows, centred on one line.
        Canvas& canvas = *msg.canvas;
        const std::string text = app.host.WindowControls(app.status.StatusWnd).GetText(StatusTextField);
        canvas.SelectFont(SmallFont());
        const Rect client = app.host.ClientRect(app.status.QuickInfoWnd);
        const int x = (client.Width() - canvas.TextWidth(text)) / 2;
        const int y = (client.Height() - canvas.TextHeight(text)) / 2;
        canvas.DrawTextTransparent(x, y, text, colours::Black);
        return 0;
    }
    app.host.DefaultProcessing(app.status.QuickInfoWnd, msg);
    return 0;
}

}  // namespace vrk
