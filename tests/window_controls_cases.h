// The contract of a window's controls, one set of cases for both hosts:
// the fake host runs them in the unit tests, the Qt host offscreen in the
// Qt tests. A driver does to a control what the user's mouse does.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host.h"

namespace vrk::test {

class ControlsDriver {
public:
    virtual ~ControlsDriver() = default;
    virtual Host& host() = 0;
    // The left button goes down / comes up over the middle of the control.
    virtual void Press(WindowId w, int id) = 0;
    virtual void Release(WindowId w, int id) = 0;
    // The control paints itself now.
    virtual void Paint(WindowId w, int id) = 0;
};

// What a window procedure received, as a line: "Command 11 11 0",
// "DrawItem 12 up".
struct MessageLog {
    std::vector<std::string> lines;
    WindowProc Proc() {
        return [this](const Message& m) {
            if (m.kind == MsgKind::Command)
                lines.push_back("Command " + std::to_string(m.wParam) + " " + std::to_string(m.control) + " " +
                                std::to_string(m.notify));
            else if (m.kind == MsgKind::DrawItem)
                lines.push_back("DrawItem " + std::to_string(m.wParam) + (m.canvas ? "" : " no canvas") +
                                (m.pressed ? " down" : " up"));
            return 0;
        };
    }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(lines);
        return out;
    }
};

inline constexpr int PlainButton = 11;
inline constexpr int DrawnButton = 12;
inline constexpr int Label = 13;
inline constexpr int Choices = 14;

// A window at (100, 100) with a bordered child at (10, 20) of 300 x 100
// that holds the controls.
struct ControlsFixture {
    WindowId top = 0;
    WindowId child = 0;
    MessageLog topLog;
    MessageLog childLog;

    explicit ControlsFixture(Host& host) {
        WindowSpec t;
        t.title = "Controls";
        t.rect = Rect::At(100, 100, 400, 300);
        top = host.CreateWindow(t, topLog.Proc());
        WindowSpec c;
        c.parent = top;
        c.rect = Rect::At(10, 20, 300, 100);
        c.border = true;
        child = host.CreateWindow(c, childLog.Proc());
        ControlSpec combo = MakeControl(Choices, ControlClass::ComboBox, "", Rect::At(200, 2, 80, 200), StyleSorted);
        host.CreateControls(child, {
                                       MakeControl(PlainButton, ControlClass::Button, "&Los", Rect::At(5, 2, 60, 20)),
                                       MakeControl(DrawnButton, ControlClass::Button, "", Rect::At(70, 2, 22, 20),
                                                   StyleOwnerDraw),
                                       MakeControl(Label, ControlClass::Static, "Hallo", Rect::At(100, 2, 80, 17)),
                                       combo,
                                   });
        host.ShowWindow(top, ShowKind::Normal);
    }
    // A screen point in the child's client area.
    Point Screen(Host& host, int x, int y) const { return host.ClientToScreen(child, {x, y}); }
};

inline void ClickReachesTheWindowProcedure(ControlsDriver& d) {
    ControlsFixture f(d.host());
    d.Press(f.child, PlainButton);
    d.Release(f.child, PlainButton);
    EXPECT_EQ(f.childLog.Take(), std::vector<std::string>{"Command 11 11 0"});
    EXPECT_TRUE(f.topLog.Take().empty());
}

inline void OwnerDrawnButtonPaintsPressedAndUp(ControlsDriver& d) {
    ControlsFixture f(d.host());
    Controls& c = d.host().WindowControls(f.child);
    d.Paint(f.child, DrawnButton);
    EXPECT_EQ(f.childLog.Take(), std::vector<std::string>{"DrawItem 12 up"});
    d.Press(f.child, DrawnButton);
    EXPECT_TRUE(c.IsPressed(DrawnButton));
    f.childLog.Take();  // the host may repaint the button by itself
    d.Paint(f.child, DrawnButton);
    EXPECT_EQ(f.childLog.Take(), std::vector<std::string>{"DrawItem 12 down"});
    d.Release(f.child, DrawnButton);
    EXPECT_FALSE(c.IsPressed(DrawnButton));
    std::vector<std::string> got = f.childLog.Take();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back(), "Command 12 12 0");
    d.Paint(f.child, DrawnButton);
    EXPECT_EQ(f.childLog.Take(), std::vector<std::string>{"DrawItem 12 up"});
}

inline void ControlAtFindsOnlyVisibleControls(ControlsDriver& d) {
    Host& h = d.host();
    ControlsFixture f(h);
    Controls& c = h.WindowControls(f.child);
    struct Case {
        Point client;
        int want;
    };
    const Case cases[] = {
        {{5, 2}, PlainButton},  {{64, 21}, PlainButton}, {{65, 2}, 0},  {{80, 10}, DrawnButton},
        {{210, 8}, Choices},    {{150, 60}, 0},
        {{210, 150}, 0},  // inside the combo box's rectangle, but its list is not dropped
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.client.x) + "," + std::to_string(k.client.y));
        EXPECT_EQ(h.ControlAt(f.child, f.Screen(h, k.client.x, k.client.y)), k.want);
    }
    // A hidden control is not found; neither is a control of another window.
    c.Show(PlainButton, false);
    EXPECT_FALSE(c.IsVisible(PlainButton));
    EXPECT_EQ(h.ControlAt(f.child, f.Screen(h, 10, 10)), 0);
    EXPECT_EQ(h.ControlAt(f.top, f.Screen(h, 80, 10)), 0);
    c.Show(PlainButton, true);
    EXPECT_EQ(h.ControlAt(f.child, f.Screen(h, 10, 10)), PlainButton);
    // Moved, it is found at its new place only.
    c.MoveControl(PlainButton, Rect::At(5, 60, 60, 20));
    EXPECT_EQ(h.ControlAt(f.child, f.Screen(h, 10, 10)), 0);
    EXPECT_EQ(h.ControlAt(f.child, f.Screen(h, 10, 70)), PlainButton);
}

inline void ControlsAreWorkedById(ControlsDriver& d) {
    Host& h = d.host();
    ControlsFixture f(h);
    Controls& c = h.WindowControls(f.child);
    EXPECT_EQ(c.GetText(Label), "Hallo");
    c.SetText(Label, "  Willkommen!");
    EXPECT_EQ(c.GetText(Label), "  Willkommen!");
    for (const char* item : {"b", "c", "a"}) c.AddItem(Choices, item);
    std::vector<std::string> items;
    for (int i = 0; i < c.ItemCount(Choices); ++i) {
        std::string text;
        EXPECT_TRUE(c.ItemText(Choices, i, text));
        items.push_back(text);
    }
    EXPECT_EQ(items, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(c.GetSelection(Choices), -1);
    c.SetSelection(Choices, 1);
    EXPECT_EQ(c.GetSelection(Choices), 1);
    EXPECT_EQ(c.GetText(Choices), "b");
    c.Enable(PlainButton, false);
    EXPECT_FALSE(c.IsEnabled(PlainButton));
    // The procedure's own changes are not reported back to it.
    for (const std::string& line : f.childLog.Take()) EXPECT_EQ(line.rfind("Command", 0), std::string::npos) << line;
    // An unknown id and a window that does not exist read as nothing.
    EXPECT_EQ(c.GetText(99), "");
    EXPECT_FALSE(c.IsVisible(99));
    Controls& none = h.WindowControls(9999);
    none.SetText(Label, "x");
    EXPECT_EQ(none.GetText(Label), "");
    EXPECT_EQ(none.GetSelection(Choices), -1);
}

}  // namespace vrk::test
