/*
 * Feeds window messages to the main window's procedure on a fake host and then reads the effects
 * from the editor state, the status line, the recorded dialogs and the fake's window data. The
 * fixture gives each of its tests a fresh host and program with one 640 x 480 window. Sent
 * messages are handled before the call returns, while requests that the program posts wait until
 * the test calls DeliverPosted. An answer to a dialog has to be queued before the message that
 * opens it. The two failure tests at the end set up their own window, because they need a host
 * that throws on demand.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/command_ids.h"
#include "app/main_window.h"
#include "text/undo.h"
#include "app/message_dialog.h"
#include "text/editor_view.h"
#include "tests/fake_host.h"
#include "tests/scratch_dir.h"
#include "tests/text_fill.h"
#include "text/text_store.h"

namespace vrk {
namespace {

// The fake measures every character as 8 x 16 pixels: a client area of
// w x h shows (h - 47) / 16 rows.
class MainWindowTest : public ::testing::Test {
protected:
    // Sets the font before the first size message, since rows and columns are worked out from the
    // character size. With 8 x 16 characters, 640 x 480 gives (480 - 47) / 16 = 27 rows.
    MainWindowTest() {
        WindowSpec win;
        win.mainWindow = true;
        win.rect = Rect::At(30, 30, 640, 480);
        // The window procedure captures the fixture and reaches the program through it, so the
        // window must not be sent anything once the fixture is gone.
        app.mainWnd =
            host.CreateWindow(win, [this](const Message& msg) { return MainWindowProc(app, msg); });
        SelectEditorFont(app, 1);
        Resize(640, 480);
    }
    // Returns what the window procedure returns, so that a test can check a message's result as
    // well as its effects. The mouse position, the new client size and the thumb position all
    // travel in x and y.
    int Send(MsgKind kind, int wParam = 0, int x = 0, int y = 0, int buttons = 0) {
        Message m;
        m.kind = kind;
        m.wParam = wParam;
        m.x = x;
        m.y = y;
        m.buttons = buttons;
        return host.Send(app.mainWnd, m);
    }
    // The fake's client area is changed before the message goes out, so the window procedure finds
    // the size it is told about. It may then set another size itself, as the minimum size test
    // shows.
    void Resize(int w, int h) {
        host.SetClientSize(app.mainWnd, w, h);
        Send(MsgKind::Size, SizeRestored, w, h);
    }
    // Each line ends in its own number, which makes it longer than the given text: "ab" becomes
    // "ab1", with three characters. The text is filled in without any message to the window, so
    // the scroll ranges have to be set here.
    void SetLines(int count, const std::string& text = "Zeile") {
        std::vector<std::string> lines;
        for (int i = 1; i <= count; ++i) lines.push_back(text + std::to_string(i));
        test::FillText(app.text, lines);
        SetScrollRanges(app);
    }
    void PlaceCursor(int top, int row, int screenCol) {
        TextStore& t = app.text;
        t.TopLine = top;
        t.CursorRow = row;
        t.FirstCol = 1;
        t.CursorScreenCol = screenCol;
        SyncCursor(t);
        SetScrollRanges(app);
    }
    // The client position of a character cell's middle.
    Point Cell(int row, int col) const {
        // Rows and columns count from 1, and the first row starts 26 pixels down. Row 3 is
        // therefore hit at y = 26 + 2 * 16 + 5 = 63.
        return {app.view.LeftMargin + (col - 1) * app.view.CharWidth + 2,
                26 + (row - 1) * app.view.LineHeight + 5};
    }
    // Sends the character message without a key press before it. Enter (13), Backspace (8) and
    // Delete (127) arrive as characters too, whereas the arrow keys and End need KeyDown.
    void Type(int code) { Send(MsgKind::Char, code); }

    // The host has to stand before the program: App is built with a reference to it, and members
    // are destroyed in reverse order, so the host also outlives the program.
    FakeHost host;
    App app{host};
};

TEST_F(MainWindowTest, ShrinkingBelowTheMinimumSnapsBack) {
    struct Case {
        int w, h, wantW, wantH;
    };
    // Width and height are held to 320 x 240 independently of each other, so one may snap while
    // the other stays. The last case is exactly the minimum and must not change.
    const Case cases[] = {{200, 100, 320, 240}, {319, 600, 320, 600}, {800, 239, 800, 240},
                          {320, 240, 320, 240}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Resize(c.w, c.h);
        EXPECT_EQ(host.ClientRect(app.mainWnd), (Rect{0, 0, c.wantW, c.wantH}));
        // The rows follow the corrected height, not the requested one: a request for 100 ends at
        // 240, which gives (240 - 47) / 16 = 12 rows rather than 3.
        EXPECT_EQ(app.text.VisibleLines, (c.wantH - 47) / 16);
    }
}

TEST_F(MainWindowTest, ShrinkingKeepsTheCursorVisibleAndInItsLine) {
    SetLines(40);
    SetLine(app.text, 12, "abc");
    SetLine(app.text, 20, "0123456789ABCDEF");
    PlaceCursor(1, 20, 10);
    Resize(640, 240);  // 12 rows
    EXPECT_EQ(app.text.TopLine, 1);
    EXPECT_EQ(app.text.CursorRow, 12);
    EXPECT_EQ(app.text.CursorLine, 12);
    EXPECT_EQ(app.text.CursorCol, 3);
    EXPECT_GT(host.Find(app.mainWnd)->invalidations, 0);
}

TEST_F(MainWindowTest, KeepMaximizedAsksForMaximizeByTheWindowsOwnState) {
    // The size message's kind may be stale; the window's state decides.
    struct Case {
        bool maximized;
        int sizeKind;
        bool asks;
    } cases[] = {
        {false, SizeRestored, true},
        {false, SizeMaximized, true},  // a resize that left the window normal
        {true, SizeMaximized, false},  // no request loop
        {true, SizeRestored, false},
    };
    app.flags.KeepMaximized = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.maximized) + " " + std::to_string(c.sizeKind));
        host.Find(app.mainWnd)->maximized = c.maximized;
        // Requests left over from the case before would count as this one's. The posted messages
        // are examined but not delivered, so the window's state stays as the case set it.
        host.posted.clear();
        const Rect client = host.ClientRect(app.mainWnd);
        // The message repeats the current client size, so nothing but the maximized state and the
        // message's kind differs between the cases.
        Send(MsgKind::Size, c.sizeKind, client.Width(), client.Height());
        bool asked = false;
        for (const auto& [w, m] : host.posted)
            asked = asked || (w == app.mainWnd && m.kind == MsgKind::SysCommand && m.wParam == ScMaximize);
        EXPECT_EQ(asked, c.asks);
    }
}

TEST_F(MainWindowTest, KeepMaximizedMaximizesAgainAfterAResize) {
    app.flags.KeepMaximized = true;
    host.ShowWindow(app.mainWnd, ShowKind::Maximized);
    Resize(500, 400);  // the user's resize leaves the maximized state
    EXPECT_FALSE(host.IsMaximized(app.mainWnd));
    // The size message merely posts the request to maximize, so the window is still normal until
    // the posted messages are delivered.
    host.DeliverPosted();
    EXPECT_TRUE(host.IsMaximized(app.mainWnd));
    host.posted.clear();
    Resize(400, 300);
    host.DeliverPosted();
    EXPECT_TRUE(host.IsMaximized(app.mainWnd));
    // Without the switch a resize stays as it is.
    app.flags.KeepMaximized = false;
    Resize(500, 400);
    host.DeliverPosted();
    EXPECT_FALSE(host.IsMaximized(app.mainWnd));
}

// Each line has 101 or more characters, so column 70 exists and the pull to column 37 comes from
// the window's width, not from the end of the line.
TEST_F(MainWindowTest, NarrowingPullsTheCursorIntoTheVisibleColumns) {
    SetLines(5, std::string(100, 'x'));
    PlaceCursor(1, 2, 70);
    Resize(320, 480);  // (320 - 32) / 8 + 1 = 37 columns
    EXPECT_EQ(app.text.VisibleCols, 37);
    EXPECT_EQ(app.text.CursorScreenCol, 37);
    EXPECT_EQ(app.text.CursorLine, 2);
}

TEST_F(MainWindowTest, EnlargingSoThatTheTextFitsReturnsToLineOne) {
    SetLines(20);
    Resize(640, 240);  // 12 rows
    PlaceCursor(5, 3, 4);
    ASSERT_EQ(app.text.CursorLine, 7);
    Resize(640, 480);  // 27 rows
    EXPECT_EQ(app.text.TopLine, 1);
    // The cursor stays on its line.
    EXPECT_EQ(app.text.CursorLine, 7);
    EXPECT_EQ(app.text.CursorRow, 7);
    EXPECT_EQ(app.text.CursorCol, 4);
}

// With 100 lines and 27 rows the last top line is 74. Scroll positions count from 0 and lines from
// 1, so the bar then stands at 73. The cursor goes along to the first visible row.
TEST_F(MainWindowTest, ThumbTrackToTheBottomShowsTheLastLineOnTheLastRow) {
    SetLines(100);
    const int bottom = host.Find(app.mainWnd)->vbar.max;
    Send(MsgKind::VScroll, SbThumbTrack, bottom);
    const TextStore& t = app.text;
    EXPECT_EQ(t.TopLine + t.VisibleLines - 1, 100);
    EXPECT_EQ(t.CursorRow, 1);
    EXPECT_EQ(t.CursorLine, t.TopLine);
    EXPECT_EQ(host.ScrollPos(app.mainWnd, true), t.TopLine - 1);

    Send(MsgKind::VScroll, SbThumbTrack, 0);
    EXPECT_EQ(t.TopLine, 1);
}

// A page is one line less than the visible rows, so one line of the old page stays in view. With
// 27 rows the top line goes from 1 to 27 and the cursor from 2 to 28; the line up then puts it on
// 27, the top row.
TEST_F(MainWindowTest, ScrollBarLinesAndPagesMoveTheCursorLikeTheKeys) {
    SetLines(100);
    Send(MsgKind::VScroll, SbLineDown);
    EXPECT_EQ(app.text.CursorLine, 2);
    Send(MsgKind::VScroll, SbPageDown);
    EXPECT_EQ(app.text.TopLine, 1 + app.text.VisibleLines - 1);
    EXPECT_EQ(app.text.CursorLine, 2 + app.text.VisibleLines - 1);
    Send(MsgKind::VScroll, SbLineUp);
    EXPECT_EQ(app.text.CursorLine, app.text.TopLine);
}

// The first press after the activation is swallowed, so that a click meant to bring the window
// forward keeps the cursor's place. The same press repeated after the release does move it.
TEST_F(MainWindowTest, ClickAfterActivationDoesNotMoveTheCaret) {
    SetLines(10, "Text");
    const Point p = Cell(3, 5);
    Send(MsgKind::Activate, 1);
    Send(MsgKind::LButtonDown, 0, p.x, p.y, MkLButton);
    EXPECT_EQ(app.text.CursorLine, 1);
    EXPECT_EQ(app.text.CursorCol, 1);
    Send(MsgKind::LButtonUp, 0, p.x, p.y);

    Send(MsgKind::LButtonDown, 0, p.x, p.y, MkLButton);
    EXPECT_EQ(app.text.CursorLine, 3);
    EXPECT_EQ(app.text.CursorCol, 5);
}

// A click below the text goes to the last line. One to the right of "ab2" goes to column 4, just
// behind its third character, where typing would append.
TEST_F(MainWindowTest, ClickBelowTheTextAndAfterALineEnd) {
    SetLines(3, "ab");  // "ab1", "ab2", "ab3"
    const Point below = Cell(10, 2);
    Send(MsgKind::LButtonDown, 0, below.x, below.y, MkLButton);
    EXPECT_EQ(app.text.CursorLine, 3);
    Send(MsgKind::LButtonUp, 0, below.x, below.y);
    const Point right = Cell(2, 30);
    Send(MsgKind::LButtonDown, 0, right.x, right.y, MkLButton);
    EXPECT_EQ(app.text.CursorLine, 2);
    EXPECT_EQ(app.text.CursorCol, 4);
}

TEST_F(MainWindowTest, CtrlOrAltWithACharacterTypesNothing) {
    for (int key : {vk::Control, vk::Menu}) {
        SCOPED_TRACE(key);
        // The assignment replaces the whole map, so exactly one of the two keys is held in each
        // round.
        host.keysHeld = {{key, true}};
        Send(MsgKind::KeyDown, 'A');
        Type('a');
        EXPECT_EQ(app.text.TextLines(1), "");
        EXPECT_FALSE(app.text.TextModified);
        EXPECT_EQ(app.text.EditCount, 0);
    }
    host.keysHeld.clear();
    Send(MsgKind::KeyDown, 'A');
    Type('a');
    EXPECT_EQ(app.text.TextLines(1), "a");
    EXPECT_TRUE(app.text.TextModified);
    EXPECT_EQ(app.text.EditCount, 1);
    EXPECT_EQ(host.WindowTitle(app.mainWnd), "-A- VRK [(bearbeitet) ]");
}

TEST_F(MainWindowTest, TypingInsertsSplitsAndDeletes) {
    for (int c : {'a', 'b', 'c'}) Type(c);
    Send(MsgKind::KeyDown, vk::Left);
    Type(13);  // Enter splits before "c"
    EXPECT_EQ(app.text.LineCount(), 2);
    EXPECT_EQ(app.text.TextLines(1), "ab");
    EXPECT_EQ(app.text.TextLines(2), "c");
    EXPECT_EQ(app.text.CursorLine, 2);
    EXPECT_EQ(app.text.CursorCol, 1);

    const int beeps = host.beeps;
    Type(8);  // Backspace in column 1 only beeps
    EXPECT_EQ(host.beeps, beeps + 1);
    EXPECT_EQ(app.text.LineCount(), 2);

    Send(MsgKind::KeyDown, vk::Up);
    Send(MsgKind::KeyDown, vk::End);
    Type(127);  // Delete after the last character joins the next line
    EXPECT_EQ(app.text.LineCount(), 1);
    EXPECT_EQ(app.text.TextLines(1), "ab c");
    EXPECT_EQ(app.text.EditCount, 6);
}

// The counter runs upwards while the status line shows what is left of the interval. With 3
// minutes, the first two ticks leave 2 and 1, the third saves and starts again, and the fourth
// makes the counter 1 and shows 2. The program directory is the scratch directory, as the file is
// written there.
TEST_F(MainWindowTest, AutosaveCountsDownInTheStatusLine) {
    ScratchDir dir;
    app.env.ProgramDir = dir.Dir();
    app.settings.AutoSave = true;
    app.settings.AutoSaveMinuten = 3;
    app.text.TextModified = true;
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Send(MsgKind::Timer, 6), 1);
        shown.push_back(app.status.MessageText);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Noch 2 Minuten bis AUTOSAVE",
                                               "Noch 1 Minute bis AUTOSAVE",
                                               "AUTOSAVE OK",
                                               "Noch 2 Minuten bis AUTOSAVE"}));
    // The text is one empty line, which is saved as its line end alone.
    EXPECT_EQ(dir.Read("AUTOSAVE.TXT"), "\r\n");
    EXPECT_EQ(app.mainWindow.AutosaveMinutes, 1);
    EXPECT_EQ(host.beeps, 0);
}

// An interval of 0 leaves nothing to count down, so the first tick already reports the error, with
// four beeps and in the status line.
TEST_F(MainWindowTest, AutosaveIntervalBelowOneMinuteIsAnError) {
    app.settings.AutoSave = true;
    app.settings.AutoSaveMinuten = 0;
    Send(MsgKind::Timer, 6);
    EXPECT_EQ(app.status.MessageText, "Fehler bei AUTOSAVE!");
    EXPECT_EQ(host.beeps, 4);
}

TEST_F(MainWindowTest, AutosaveOffCountsNothing) {
    app.settings.AutoSave = false;
    app.status.MessageText = "  Willkommen!";
    Send(MsgKind::Timer, 6);
    EXPECT_EQ(app.status.MessageText, "  Willkommen!");
    EXPECT_EQ(app.mainWindow.AutosaveMinutes, 0);
}

TEST_F(MainWindowTest, AltF4AsksTheQuitQuestion) {
    app.flags.NoSettingsWrite = true;  // this test has no settings file to write
    host.keysHeld = {{vk::Menu, true}};
    host.QueueClickCaption("&Nein");
    // Function key codes follow one another, so F1 + 3 is F4.
    Send(MsgKind::SysKeyDown, vk::F1 + 3);
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.shown[0].lines,
              (std::vector<std::string>{"VRK 0.9724:", "Wollen Sie VRK wirklich schon beenden?"}));
    // Closing goes through posted messages. They are delivered after "No" as well, since the
    // window would otherwise still exist simply because nothing had been processed yet.
    host.DeliverPosted();
    EXPECT_TRUE(host.WindowExists(app.mainWnd));

    host.QueueClickCaption("&Ja");
    Send(MsgKind::SysKeyDown, vk::F1 + 3);
    EXPECT_EQ(app.dialogs.shown.size(), 2u);
    host.DeliverPosted();
    EXPECT_FALSE(host.WindowExists(app.mainWnd));
    EXPECT_TRUE(host.quitPosted);
}

TEST_F(MainWindowTest, RightClickOnABlockWithoutClipbooksTellsSo) {
    SetLines(3);
    // Without a block the right button opens no dialog, so no answer is queued for this click.
    Send(MsgKind::RButtonDown, 0, 50, 50, MkRButton);
    EXPECT_TRUE(host.dialogs.empty());

    app.text.BlockStartLine = app.text.BlockEndLine = 1;
    app.text.BlockStartCol = 1;
    app.text.BlockEndCol = 3;
    app.text.BlockActive = true;
    host.QueueClickCaption("&Abbruch");
    Send(MsgKind::RButtonDown, 0, 50, 50, MkRButton);
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    const ShownMessage& m = app.dialogs.shown[0];
    EXPECT_EQ(m.kind, 4);
    EXPECT_EQ(m.title, "VRK 0.9724: Meldung");
    // The escape is the u umlaut as a single byte. It ends before the "g", which is not a
    // hexadecimal digit.
    EXPECT_EQ(m.lines, (std::vector<std::string>{"Es stehen keine Clipbooks zur Verf\xFCgung!"}));
    EXPECT_EQ(m.buttons, (std::vector<std::string>{"&Abbruch"}));
}

// A host whose scroll bars fail on demand, as any service may.
class FailingHost : public FakeHost {
public:
    // Setting and reading the position fail alike, so a handler is stopped at whichever it reaches
    // first. Value 1 throws a standard exception with a text, value 2 an int, which a handler for
    // std::exception does not catch.
    void SetScrollPos(WindowId w, bool vertical, int pos) override {
        if (failure == 1) throw std::runtime_error("Zeile 16301 gibt es nicht");
        if (failure == 2) throw 42;
        FakeHost::SetScrollPos(w, vertical, pos);
    }
    int ScrollPos(WindowId w, bool vertical) const override {
        if (failure == 1) throw std::runtime_error("Zeile 16301 gibt es nicht");
        if (failure == 2) throw 42;
        return FakeHost::ScrollPos(w, vertical);
    }
    // Starts at 0, which passes the calls on to the fake, so that the window can be set up before
    // a test switches the failure on.
    int failure = 0;
};

TEST(MainWindowFailure, AFailureEndsOnlyItsMessageAndIsToldOnStandardError) {
    FailingHost host;
    App app{host};
    WindowSpec win;
    win.mainWindow = true;
    win.rect = Rect::At(30, 30, 640, 480);
    app.mainWnd = host.CreateWindow(win, [&app](const Message& msg) { return MainWindowProc(app, msg); });
    SelectEditorFont(app, 1);
    Message timer;
    timer.kind = MsgKind::Timer;
    timer.wParam = 3;
    struct Case {
        int failure;
        const char* told;
    } cases[] = {
        {1, "vrk: the main window's Timer message (3) failed: Zeile 16301 gibt es nicht\n"},
        {2, "vrk: the main window's Timer message (3) failed: an exception of an unknown type\n"},
        {0, ""},
    };
    // The case without a failure comes last: it shows that the timer works again with nothing
    // printed, and it leaves the host in order for the character typed below.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failure);
        host.failure = c.failure;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(host.Send(app.mainWnd, timer), 1);  // the timer's own result all the same
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.told);
    }
    // The user is told as well.
    ASSERT_EQ(app.dialogs.shown.size(), 2u);
    EXPECT_EQ(app.dialogs.shown[0].kind, static_cast<int>(MessageKind::Error));
    EXPECT_EQ(app.dialogs.shown[0].lines, (std::vector<std::string>{"Interner Fehler: Zeile 16301 gibt es nicht"}));
    // An int carries no text, so the user gets a fixed wording in its place. The third case adds
    // no dialog, hence two for three messages.
    EXPECT_EQ(app.dialogs.shown[1].lines,
              (std::vector<std::string>{"Interner Fehler: eine Ausnahme unbekannter Art"}));
    // The program goes on.
    Message ch;
    ch.kind = MsgKind::Char;
    ch.wParam = 'a';
    host.Send(app.mainWnd, ch);
    EXPECT_EQ(app.text.TextLines(1), "a");
}

// A message that fails after it changed the text leaves the text, the
// cursor, the block, the modified state and the undo slot as the message
// found them.
TEST(MainWindowFailure, AMessageThatFailsPartWayLeavesTheTextAsItWas) {
    struct Case {
        const char* what;
        MsgKind kind;
        int wParam;
        bool ctrl;
        int blockEnd;  // lines 1..blockEnd marked; 0: no block
    };
    // Each message changes the text before it reaches the scroll bar calls that throw: one adds a
    // line, one removes a line, one rewrites all 40 and one replaces a marked block.
    const Case cases[] = {
        {"Enter splits a line", MsgKind::Char, 13, false, 0},
        {"Ctrl+Y deletes a line", MsgKind::KeyDown, 'Y', true, 0},
        {"the block conversion H sorts every line", MsgKind::Command, CmdBlockH, false, 40},
        {"typing deletes the marked lines first", MsgKind::Char, 'a', false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FailingHost host;
        App app{host};
        WindowSpec win;
        win.mainWindow = true;
        win.rect = Rect::At(30, 30, 640, 480);
        app.mainWnd = host.CreateWindow(win, [&app](const Message& msg) { return MainWindowProc(app, msg); });
        SelectEditorFont(app, 1);
        host.SetClientSize(app.mainWnd, 640, 480);
        Message size;
        size.kind = MsgKind::Size;
        size.wParam = SizeRestored;
        size.x = 640;
        size.y = 480;
        host.Send(app.mainWnd, size);
        std::vector<std::string> lines;
        for (int i = 1; i <= 40; ++i) lines.push_back("Zeile " + std::to_string(i));
        test::FillText(app.text, lines);
        TextStore& t = app.text;
        // Column 8 is just behind "Zeile 1". The X typed there makes it "Zeile 1X", moves the
        // cursor to column 9 and gives the history one step that the failing message could damage.
        t.CursorScreenCol = 8;
        t.CursorRow = 1;
        SyncCursor(t);
        Message typed;
        typed.kind = MsgKind::Char;
        typed.wParam = 'X';
        host.Send(app.mainWnd, typed);
        ASSERT_EQ(app.undo.Steps(), 1);
        if (c.blockEnd > 0) {
            t.BlockStartLine = 1;
            t.BlockEndLine = c.blockEnd;
            t.BlockStartCol = 1;
            // The block runs from column 1 to the greatest line width, so it covers its lines
            // whole.
            t.BlockEndCol = TextStore::MaxLineWidth;
            t.BlockActive = true;
        }
        // Taken after the X was typed and before the failure is switched on, so it is the state
        // the failing message finds.
        const std::vector<std::string> before = AllLines(t);
        const int editCount = t.EditCount;

        host.failure = 1;
        host.keysHeld[vk::Control] = c.ctrl;
        Message m;
        m.kind = c.kind;
        m.wParam = c.wParam;
        ::testing::internal::CaptureStderr();
        host.Send(app.mainWnd, m);
        // Something on standard error proves that the message did fail; the checks below mean
        // nothing for a message that ran through.
        EXPECT_NE(::testing::internal::GetCapturedStderr(), "");
        host.failure = 0;
        host.keysHeld.clear();

        EXPECT_EQ(AllLines(t), before);
        // The marks run parallel to the characters, so restoring a line without its marks would
        // leave the two lengths different.
        for (int i = 1; i <= t.LineCount(); ++i) EXPECT_EQ(t.LineMarks(i).size(), t.TextLines(i).size());
        // Both "Zeile 1X" and "Zeile 40" have 8 characters. The value is kept beside the lines and
        // has to be restored with them.
        EXPECT_EQ(t.LongestLine(), 8);
        EXPECT_EQ(t.CursorLine, 1);
        EXPECT_EQ(t.CursorCol, 9);
        EXPECT_EQ(t.BlockActive, c.blockEnd > 0);
        // Without a block the end line is -1, not 0.
        EXPECT_EQ(t.BlockEndLine, c.blockEnd > 0 ? c.blockEnd : -1);
        EXPECT_TRUE(t.TextModified);
        EXPECT_EQ(t.EditCount, editCount);
        // The history as the message found it: the typed run, which
        // Ctrl+Z takes back.
        EXPECT_EQ(app.undo.Steps(), 1);
        EXPECT_EQ(app.undo.RedoSteps(), 0);
        EXPECT_EQ(app.undo.UndoLine(), 1);
        // This works because the failure was switched off above. Undoing takes back the X and
        // nothing of the failed message, which shows that the kept step still fits the restored
        // text.
        UndoCommand(app);
        EXPECT_EQ(t.TextLines(1), "Zeile 1");
        ASSERT_FALSE(app.dialogs.shown.empty());
        EXPECT_EQ(app.dialogs.shown.back().lines,
                  (std::vector<std::string>{"Interner Fehler: Zeile 16301 gibt es nicht"}));
    }
}

}  // namespace
}  // namespace vrk
