// A main window at (30, 30) with its toolbar, quick info and status line,
// as start-up makes them, on the fake host.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "app/main_window.h"
#include "app/quick_info.h"
#include "app/status_line.h"
#include "app/toolbar.h"
#include "tests/fake_host.h"
#include "text/editor_view.h"

namespace vrk {

class ToolbarFixture : public ::testing::Test {
protected:
    ToolbarFixture() {
        WindowSpec win;
        win.mainWindow = true;
        win.rect = Rect::At(30, 30, 640, 480);
        app.mainWnd = host.CreateWindow(win, [this](const Message& msg) { return MainWindowProc(app, msg); });
        SelectEditorFont(app, 1);
        CreateToolbar(app);
        CreateQuickInfo(app);
        CreateStatusLine(app);
        Resize(640, 480);
    }
    void Resize(int w, int h) {
        host.SetClientSize(app.mainWnd, w, h);
        Message m;
        m.kind = MsgKind::Size;
        m.wParam = SizeRestored;
        m.x = w;
        m.y = h;
        host.Send(app.mainWnd, m);
    }
    int Send(MsgKind kind, int wParam = 0) {
        Message m;
        m.kind = kind;
        m.wParam = wParam;
        return host.Send(app.mainWnd, m);
    }
    // The pointer a few pixels inside a toolbar control; at a point of the
    // toolbar's client area.
    void PointerOver(int id) {
        const Rect r = host.ControlsOf(app.status.ToolbarWnd)->Find(id)->desc.rect;
        PointerAtToolbar(r.left + 5, r.top + 5);
    }
    void PointerAtToolbar(int x, int y) { host.pointerPos = host.ClientToScreen(app.status.ToolbarWnd, {x, y}); }
    // The once-a-second check.
    void Tick() { ASSERT_TRUE(host.Tick(QuickInfoTimerId)); }

    std::string Field(int id) { return host.WindowControls(app.status.StatusWnd).GetText(id); }
    std::string MessageField() { return Field(StatusTextField); }
    bool BoxShown() { return host.IsVisible(app.status.QuickInfoWnd); }
    Rect BoxRect() { return host.Find(app.status.QuickInfoWnd)->desc.rect; }
    Controls& Toolbar() { return host.WindowControls(app.status.ToolbarWnd); }

    FakeHost host;
    App app{host};
};

}  // namespace vrk
