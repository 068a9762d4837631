#include "syntax/line_marks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/app.h"
#include "app/dispatch.h"
#include "app/message_dialog.h"
#include "tests/fake_host.h"

namespace vrk {
namespace {

class LineMarksTest : public ::testing::Test {
protected:
    LineMarksTest() {
        WindowSpec desc;
        desc.mainWindow = true;
        desc.rect = Rect::At(100, 40, 640, 480);
        app.mainWnd = host.CreateWindow(desc, nullptr);
        TextStore& t = app.text;
        // Marks of another text: too long, too short, missing.
        const char* lines[] = {"int x;", "", "ab", "// note"};
        const char* marks[] = {"111000", "5", "55555", ""};
        for (int i = 0; i < 4; ++i) {
            t.TextLines[i + 1] = lines[i];
            t.LineMarks[i + 1] = marks[i];
        }
        t.LineCount = 4;
    }

    void ExpectPlainMarks() const {
        const TextStore& t = app.text;
        for (int n = 1; n <= t.LineCount; ++n)
            EXPECT_EQ(t.LineMarks[n], std::string(t.TextLines[n].size(), '0')) << n;
    }

    FakeHost host;
    App app{host};
};

TEST_F(LineMarksTest, MarkLineGivesPlainTextOneDigitPerCharacter) {
    MarkLine(app, 1);
    MarkLine(app, 3);
    EXPECT_EQ(app.text.LineMarks[1], "000000");
    EXPECT_EQ(app.text.LineMarks[2], "5");  // not asked for
    EXPECT_EQ(app.text.LineMarks[3], "00");
    MarkLine(app, 2);
    EXPECT_EQ(app.text.LineMarks[2], "");
    EXPECT_FALSE(app.text.TextModified);
}

TEST_F(LineMarksTest, EveryLineWithTheProgressWindowThenARepaint) {
    struct Case {
        const char* name;
        bool german;
        std::function<void(App&)> run;
        const char* title;
        const char* text;
        const char* value;
    };
    const Case cases[] = {
        {"mark all, German", true, MarkAllLines, "Syntax-Markierung", "Analysiere Schl\xFCsselw\xF6rter...",
         "Bislang:  100%"},
        {"mark all, English", false, MarkAllLines, "Syntax-marks", "Analizing keywords...", "Current:  100%"},
        {"clear all, German", true, ClearAllMarks, "Syntax-Markierung", "L\xF6sche Schl\xFCsselw\xF6rter...",
         "Bislang:  100%"},
        {"clear all, English", false, ClearAllMarks, "Syntax-marks", "Deleting keywords...", "Current:  100%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.settings.GermanUi = c.german;
        app.text.LineMarks[1] = "1";
        host.dialogs.clear();
        host.Find(app.mainWnd)->invalid.clear();
        c.run(app);
        ExpectPlainMarks();
        ASSERT_EQ(host.dialogs.size(), 1u);
        FakeDialog& d = *host.dialogs[0].dialog;
        EXPECT_FALSE(host.dialogs[0].modal);
        EXPECT_EQ(d.tpl.title, c.title);
        EXPECT_EQ(d.tpl.rect.left, host.WindowRect(app.mainWnd).left + 50);
        EXPECT_EQ(d.tpl.rect.top, host.WindowRect(app.mainWnd).top + 50);
        EXPECT_EQ(d.GetText(IdProgressTitle), c.text);
        EXPECT_EQ(d.GetText(IdProgressValue), c.value);
        EXPECT_TRUE(d.ended);
        EXPECT_FALSE(app.dialogs.ProgressOpen);
        EXPECT_TRUE(host.IsEnabled(app.mainWnd));
        EXPECT_FALSE(host.Find(app.mainWnd)->invalid.empty());
    }
}

TEST_F(LineMarksTest, TheParseCommandMarksEverythingAndRepaints) {
    host.Find(app.mainWnd)->invalid.clear();
    DispatchCommand(app, 352);
    ExpectPlainMarks();
    EXPECT_EQ(host.dialogs.size(), 1u);
    EXPECT_FALSE(host.Find(app.mainWnd)->invalid.empty());
}

}  // namespace
}  // namespace vrk
