// A window's controls on the fake host.
#include "tests/window_controls_cases.h"

#include "tests/fake_host.h"

namespace vrk::test {
namespace {

// Lets the shared control cases run on the fake host. Each test makes its own driver and with it a
// fresh host, so no windows carry over.
class FakeDriver : public ControlsDriver {
public:
    Host& host() override { return fake; }
    void Press(WindowId w, int id) override { fake.PressControl(w, id, true); }
    // Coming up and clicking are separate calls on the fake. The click goes last because the
    // shared case wants the command as the final line of the log.
    void Release(WindowId w, int id) override {
        fake.PressControl(w, id, false);
        fake.ClickControl(w, id);
    }
    void Paint(WindowId w, int id) override {
        RecordingCanvas canvas;
        fake.DrawControl(w, id, canvas);
    }
    FakeHost fake;
};

TEST(FakeWindowControls, ClickReachesTheWindowProcedure) {
    FakeDriver d;
    ClickReachesTheWindowProcedure(d);
}

TEST(FakeWindowControls, OwnerDrawnButtonPaintsPressedAndUp) {
    FakeDriver d;
    OwnerDrawnButtonPaintsPressedAndUp(d);
}

TEST(FakeWindowControls, ControlAtFindsOnlyVisibleControls) {
    FakeDriver d;
    ControlAtFindsOnlyVisibleControls(d);
}

TEST(FakeWindowControls, ControlsAreWorkedById) {
    FakeDriver d;
    ControlsAreWorkedById(d);
}

TEST(FakeWindowControls, HiddenOrDisabledControlCannotBeClicked) {
    FakeDriver d;
    ControlsFixture f(d.fake);
    d.fake.WindowControls(f.child).Show(PlainButton, false);
    EXPECT_FALSE(d.fake.ClickControl(f.child, PlainButton));
    // Shown again first, so that the second refusal can come only from the control being disabled.
    d.fake.WindowControls(f.child).Show(PlainButton, true);
    d.fake.WindowControls(f.child).Enable(PlainButton, false);
    EXPECT_FALSE(d.fake.ClickControl(f.child, PlainButton));
    EXPECT_TRUE(f.childLog.Take().empty());
}

}  // namespace
}  // namespace vrk::test
