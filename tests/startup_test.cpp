/*
 * Runs the whole program start against a fake host. A test writes the files that the start should
 * find into scratch directories named by environment variables, hooks a check into the host and
 * calls RunProgram, which returns after the message loop has ended. The main window and the timers
 * belong to the running program, so they are looked at from the inLoop hook. The list of created
 * windows, the messages shown and the files on disk can be checked afterwards.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/startup.h"
#include "platform/files.h"
#include "tests/fake_host.h"
#include "tests/scratch_dir.h"
#include "text/text_store.h"

namespace vrk {
namespace {

// Records the windows as they were created and runs a check while the
// message loop would run.
class StartHost : public FakeHost {
public:
    WindowId CreateWindow(const WindowSpec& win, WindowProc proc) override {
        // Kept in order of creation, so index 0 is the first window the program made, whether that
        // is the start picture or the main window.
        created.push_back(win);
        return FakeHost::CreateWindow(win, std::move(proc));
    }
    int RunMessageLoop() override {
        if (inLoop) inLoop();
        return FakeHost::RunMessageLoop();
    }
    // Stands in for the time that passes while the start picture waits:
    // the picture is painted and then its timer ticks.
    void ProcessPendingEvents() override {
        // Without a hook no time passes here and no timer ticks, so a test that shows the start
        // picture has to set one.
        if (!waiting) return;
        waiting();
        // 9 is the id of the start picture's timer. The hook runs first, while the picture still
        // exists.
        Tick(9);
    }
    std::vector<WindowSpec> created;
    std::function<void()> inLoop;
    std::function<void()> waiting;
};

// Every start gets its own Windows, program and instance directories.
class StartupTest : public ::testing::Test {
protected:
    void AnotherInstanceRuns() {
        // The parent process stands in for the other instance.
        const std::string pid = std::to_string(::getppid());
        ::mkdir((runtime.Dir() + "vrk").c_str(), 0700);
        runtime.Write("vrk/" + pid + ".pid", pid + "\n");
    }
    // The default text serves the tests that only need a settings file to be there; it does not
    // set NurEinmalStarten.
    void WriteSettings(const std::string& lines = "[Desktop]\r\nFenX=10\r\n") {
        windows.Write("VRK.INI", lines);
    }

    // Declared first because the variables below take their paths. Destruction runs backwards, so
    // the App and the variables are gone before the directories are.
    ScratchDir windows, program, runtime, state;
    ScopedEnv windowsEnv{"VRK_WINDOWS_DIR", windows.Dir()};
    ScopedEnv stateEnv{"XDG_STATE_HOME", state.Dir()};  // no rescued text of the user's own
    ScopedEnv programEnv{"VRK_PROGRAM_DIR", program.Dir()};
    ScopedEnv runtimeEnv{"XDG_RUNTIME_DIR", runtime.Dir()};
    StartHost host;
    App app{host};
};

TEST_F(StartupTest, CreatesTheMainWindowAndItsTimers) {
    std::map<std::pair<WindowId, int>, int> timers;
    std::string title;
    bool visible = false, drops = false;
    WindowId toolbar = 0, statusLine = 0;
    // The values are copied while the program runs, as the windows they describe do not outlast
    // it.
    host.inLoop = [&] {
        timers = host.timers;
        toolbar = app.status.ToolbarWnd;
        statusLine = app.status.StatusWnd;
        title = host.WindowTitle(app.mainWnd);
        visible = host.IsVisible(app.mainWnd);
        drops = host.Find(app.mainWnd)->acceptsDrops;
    };
    EXPECT_EQ(RunProgram(app, ""), 0);

    // No start picture in script mode; the toolbar, the quick info and the
    // status line follow the main window in that order.
    ASSERT_EQ(host.created.size(), 4u);
    const WindowSpec& made = host.created[0];
    EXPECT_TRUE(made.mainWindow);
    EXPECT_EQ(made.title, "VRK");
    // The margin is 30 on each side of a screen of 1024 by 768, which gives a window of 964 by
    // 708.
    EXPECT_EQ(made.rect, Rect::At(30, 30, 1024 - 60, 768 - 60));
    EXPECT_EQ(made.background, colours::White);
    EXPECT_EQ(host.created[1].title, "ToolBar");
    EXPECT_EQ(host.created[1].rect, Rect::At(-2, 0, 3480, 26));
    EXPECT_EQ(host.created[2].background, colours::Yellow);
    EXPECT_FALSE(host.created[2].visible);
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(host.created[i].parent, app.mainWnd);
    // Maps a window and a timer id to the interval in milliseconds. Comparing the whole map also
    // rules out any further timer.
    EXPECT_EQ(timers, (std::map<std::pair<WindowId, int>, int>{{{app.mainWnd, 3}, 1000},
                                                               {{app.mainWnd, 6}, 60000},
                                                               {{toolbar, 1}, 1000},
                                                               {{statusLine, 2}, 60000}}));
    EXPECT_EQ(title, "-A- VRK [unbenannt]");
    EXPECT_TRUE(visible);
    EXPECT_TRUE(drops);
    // Of the window's height of 708, 47 is not text. The remaining 661 divided by 16 gives 41
    // whole lines; the part of a line left over does not count.
    EXPECT_EQ(app.text.VisibleLines, (708 - 47) / 16);
    EXPECT_TRUE(host.dialogs.empty());
}

TEST_F(StartupTest, StartPictureShowsForOneTickOfItsTimer) {
    // In script mode, which is on by default, the start picture is left out.
    host.scripted = false;
    RecordingCanvas canvas;
    int timerMs = 0;
    PointerShape pointer = PointerShape::Arrow;
    host.waiting = [&] {
        // The picture is the first window created, and the fake host gave it the id 1.
        const WindowId picture = 1;
        timerMs = host.timers[{picture, 9}];
        pointer = host.pointer;
        Message paint;
        paint.kind = MsgKind::Paint;
        paint.canvas = &canvas;
        // The picture is painted from within the hook, as its window is closed once the timer has
        // ticked.
        host.Send(picture, paint);
    };
    RunProgram(app, "");

    ASSERT_EQ(host.created.size(), 5u);  // with the toolbar, quick info and status line
    const WindowSpec& picture = host.created[0];
    EXPECT_TRUE(picture.topMost);
    // Placed near the middle of the screen: 512 - 160 gives the left edge 352, and 384 - 135 gives
    // the top edge 249.
    EXPECT_EQ(picture.rect, Rect::At(1024 / 2 - 160, 768 / 2 - 135, 326, 266));
    EXPECT_EQ(timerMs, 1500);
    EXPECT_EQ(pointer, PointerShape::Hourglass);
    EXPECT_EQ(host.pointerPos, (Point{512, 384}));
    // By now the picture is closed, so the hourglass seen in the hook must have been taken back.
    EXPECT_EQ(host.pointer, PointerShape::Arrow);
    EXPECT_FALSE(host.WindowExists(1));
    EXPECT_TRUE(host.created[1].mainWindow);

    // Gives the colour of the first run with this text. ADD_FAILURE is used because ASSERT cannot
    // stand in a function that returns a value.
    auto drawn = [&](const std::string& text) {
        for (const RecordingCanvas::TextRun& run : canvas.texts)
            if (run.text == text) return run.fg;
        ADD_FAILURE() << text << " not drawn";
        return Colour{};
    };
    EXPECT_EQ(drawn("VRK"), colours::Red);
    EXPECT_EQ(drawn("Varkon"), colours::Blue);
    ASSERT_FALSE(canvas.fills.empty());
    EXPECT_EQ(canvas.fills[0], std::make_pair(Rect::At(3, 3, 320, 260), colours::LightGrey));
}

// Startbild=0 in the settings file starts the program at once; any other
// value, or none, shows the picture first.
TEST_F(StartupTest, StartbildZeroSkipsTheStartPicture) {
    struct Case {
        const char* settings;
        std::size_t windows;
    };
    // The last case has the key twice: the later line wins, in any case and with blanks, so the
    // picture is shown.
    const Case cases[] = {{nullptr, 5}, {"[Linux]\r\nStartbild=0\r\n", 4}, {"[Linux]\r\nStartbild=2\r\n", 5},
                          {"Startbild=0\r\nstartbild = 1\r\n", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings ? c.settings : "no settings file");
        StartHost h;
        h.scripted = false;
        // Empty but needed: without a hook ProcessPendingEvents returns at once and the timer of
        // the picture does not tick.
        h.waiting = [] {};
        App a{h};
        RemoveFile(windows.Dir() + "VRK.INI");
        if (c.settings) WriteSettings(c.settings);
        RunProgram(a, "");
        ASSERT_EQ(h.created.size(), c.windows);
        // With four windows the main window comes first; with five, the start picture stands
        // before it.
        EXPECT_EQ(h.created[0].mainWindow, c.windows == 4);
    }
}

TEST_F(StartupTest, EnvironmentFollowsTheHostDirectories) {
    // The name must come from the section [MS User Info] and not from the DefName before it. The
    // key is found in any case and with blanks around it, and an empty company counts as missing.
    windows.Write("WIN.INI",
                  "[windows]\r\nDefName=Falsch\r\n[MS User Info]\r\n  defname = Anna Beispiel\r\n"
                  "DefCompany=\r\n");
    RunProgram(app, "");
    EXPECT_EQ(app.env.WindowsDir, windows.Dir());
    EXPECT_EQ(app.env.ProgramDir, program.Dir());
    EXPECT_EQ(app.env.SettingsFile, windows.Dir() + "VRK.INI");
    EXPECT_EQ(app.env.HelpFile, program.Dir() + "VRK.HLP");
    EXPECT_EQ(app.env.UserName, "Anna Beispiel");
    EXPECT_EQ(app.env.CompanyName, "Unbekannte Organisation");
    EXPECT_EQ(app.env.FileFilters[0], "Textdateien");
    EXPECT_EQ(app.env.FileFilters[17], "*.*");
    EXPECT_EQ(app.env.OpenDialogOptions, 0x201804u);
    // The running program counts itself.
    EXPECT_EQ(app.env.InstanceCount, 1);
}

TEST_F(StartupTest, ProfileDefaultsWithoutWinIni) {
    RunProgram(app, "");
    EXPECT_EQ(app.env.UserName, "Unbekannter Benutzer");
    EXPECT_EQ(app.env.CompanyName, "Unbekannte Organisation");
}

TEST_F(StartupTest, SecondInstanceIsRefusedWhenOnlyOneMayRun) {
    struct Case {
        bool german;
        std::string title;
        std::vector<std::string> lines;
        std::string button;
    };
    const Case cases[] = {
        {true, "VRK 0.9724: ABGESICHERTER MODUS",
         {"VRK l\xE4\xDFt sich derzeit nur einmal starten!", "Dieses Programm wird nun beendet!"},
         "&Ende"},
        {false, "VRK 0.9724: SECURE-MODE",
         {"VRK cannot be run twice!", "Program will terminate now!"}, "&End"},
    };
    // Each language starts from a new host and App, so the count of messages is that of one start.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        StartHost h;
        App a{h};
        AnotherInstanceRuns();
        WriteSettings(std::string("NurEinmalStarten=-1\r\nSprache=") + (c.german ? "-1" : "0") +
                      "\r\n");
        // The message comes up inside RunProgram, so its answer must be waiting beforehand.
        h.QueueClickCaption(c.button);
        EXPECT_EQ(RunProgram(a, ""), 0);
        ASSERT_EQ(a.dialogs.shown.size(), 1u);  // no quit question
        const ShownMessage& m = a.dialogs.shown[0];
        EXPECT_EQ(m.kind, 3);
        EXPECT_EQ(m.title, c.title);
        EXPECT_EQ(m.lines, c.lines);
        EXPECT_EQ(m.helpCaption, "");
        EXPECT_EQ(m.buttons, (std::vector<std::string>{c.button}));
        EXPECT_TRUE(a.startup.ClosingSecondInstance);
        EXPECT_TRUE(h.quitPosted);
        EXPECT_FALSE(h.WindowExists(a.mainWnd));
    }
}

TEST_F(StartupTest, SingleInstanceSwitchHoldsWithoutASettingsFile) {
    // No settings file is written here, so both the refusal and the German title rest on the
    // defaults.
    AnotherInstanceRuns();
    EXPECT_EQ(RunProgram(app, "/Q"), 0);
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.shown[0].title, "VRK 0.9724: ABGESICHERTER MODUS");
    EXPECT_FALSE(host.WindowExists(app.mainWnd));
}

TEST_F(StartupTest, SecondInstanceRunsWhenAllowed) {
    AnotherInstanceRuns();
    // It is enough that a file exists: a file without NurEinmalStarten allows a second instance,
    // while a missing file does not.
    WriteSettings();
    bool running = false;
    // The window must exist and no message may be waiting, such as one that would end the program.
    host.inLoop = [&] { running = host.WindowExists(app.mainWnd) && host.posted.empty(); };
    RunProgram(app, "");
    EXPECT_EQ(app.env.InstanceCount, 2);
    EXPECT_TRUE(app.startup.SettingsRead);
    EXPECT_TRUE(running);
    EXPECT_TRUE(app.dialogs.shown.empty());
}

TEST_F(StartupTest, SavedPlacementIsUsedOnlyWhenItFits) {
    struct Case {
        int x, y, w, h;
        Rect want;
    };
    // 600 + 500 is 1100 and passes the screen's width of 1024; a left edge of 0 is not accepted
    // either. Both fall back to the default placement as a whole, so a saved size is not kept
    // without its position.
    const Case cases[] = {
        {10, 20, 500, 400, Rect::At(10, 20, 500, 400)},
        {600, 20, 500, 400, Rect::At(30, 30, 964, 708)},  // wider than the screen
        {0, 20, 500, 400, Rect::At(30, 30, 964, 708)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        StartHost h;
        App a{h};
        // The file holds the right and bottom edges.
        WriteSettings("[Desktop]\r\nFenX=" + std::to_string(c.x) + "\r\nFenY=" +
                      std::to_string(c.y) + "\r\nFenB=" + std::to_string(c.x + c.w) +
                      "\r\nFenH=" + std::to_string(c.y + c.h) + "\r\n");
        Rect placed;
        h.inLoop = [&] { placed = h.WindowRect(a.mainWnd); };
        RunProgram(a, "");
        EXPECT_EQ(placed, c.want);
    }
}

TEST_F(StartupTest, ScratchFilesAreDeletedAtExit) {
    std::vector<std::string> made;
    host.inLoop = [&] {
        // Copied while the program runs, because the list is emptied at exit.
        made = app.startup.TempFiles;
        for (const std::string& f : made) EXPECT_TRUE(PathExists(f)) << f;
    };
    RunProgram(app, "");
    ASSERT_EQ(made.size(), 4u);
    for (const std::string& f : made) {
        // rfind with position 0 looks only at the start of the name, so the result 0 means that it
        // begins with TMP.
        EXPECT_EQ(FileNameOf(f).rfind("TMP", 0), 0u) << f;
        EXPECT_FALSE(PathExists(f)) << f;
    }
    EXPECT_TRUE(app.startup.TempFiles.empty());
}

TEST_F(StartupTest, FileOnTheCommandLineIsLoaded) {
    const std::string file = program.Write("brief.txt", "eins\r\nzwei\r\n");
    std::string title;
    host.inLoop = [&] { title = host.WindowTitle(app.mainWnd); };
    RunProgram(app, file);
    EXPECT_EQ(title, "-A- VRK [" + file + "]");
    // The CR LF at the end of the file does not add a third, empty line.
    EXPECT_EQ(app.text.LineCount(), 2);
    EXPECT_EQ(app.text.TextLines(2), "zwei");
}

TEST_F(StartupTest, AFileOnTheCommandLineIsMarkedByTheTemplateLoadedAfterIt) {
    ::mkdir(program.Path("template").c_str(), 0700);
    program.Write("template/C.TPL", "TITEL=C\nTYP=C\nINT\nKSTART1=#\n");
    // With this template the first line is marked 11100, for the keyword int, and the second
    // 55555, for a comment that begins with "#". Only the first line therefore differs from the
    // marks file.
    const std::string file = program.Write("prog.c", "int x\n# int\n");
    // Fits its line but is not what marking gives: kept only when taken
    // from the marks file.
    program.Write("prog.VRK", "00011\r\n55555\r\n");
    struct Case {
        int policy;  // SyntaxBeiDateiNeu
        std::vector<std::string> marks;
    };
    // Policy 1 marks the text anew and gives 11100; policy 2 keeps the 00011 from the marks file.
    for (const Case& c : {Case{1, {"11100", "55555"}}, Case{2, {"00011", "55555"}}}) {
        SCOPED_TRACE(c.policy);
        StartHost start;
        App started{start};
        WriteSettings("[Benutzer]\r\nSyntaxHighlightning=-1\r\nSyntaxVorlage=C\r\nSyntaxMitSpeichern=-1\r\n"
                      "SyntaxBeiDateiNeu=" + std::to_string(c.policy) + "\r\n");
        std::vector<std::string> marks;
        // Turned into strings of their own, so they stay valid after the program has ended.
        start.inLoop = [&] { marks = {std::string(started.text.LineMarks(1)), std::string(started.text.LineMarks(2))}; };
        RunProgram(started, file);
        EXPECT_EQ(started.syntax.ActiveTemplate, "C");
        EXPECT_EQ(marks, c.marks);
    }
}

TEST_F(StartupTest, EndSignalKeepsTheModifiedTextAndEndsWithItsCode) {
    std::vector<std::string> scratch;
    bool handled = false;
    host.inLoop = [&] {
        scratch = app.startup.TempFiles;
        SetLine(app.text, 1, "abc");
        // Marks the text as having unsaved changes, the condition under which it is to be kept.
        app.text.TextModified = true;
        handled = host.RaiseEndSignal(SIGTERM);
    };
    RunProgram(app, "");
    ASSERT_TRUE(handled);
    // The usual code for an end by signal: 128 plus 15, the number of SIGTERM.
    EXPECT_EQ(host.signalExitCode, 143);
    // The name is made from the title of an unnamed text and the host's clock. Only the first
    // three bytes are compared, which leaves the line ending open.
    EXPECT_EQ(state.Read("vrk/rescue/unbenannt-20261224-180500.txt").substr(0, 3), "abc");
    ASSERT_EQ(scratch.size(), 4u);
    // The scratch files must go on this way out too, not just on a normal exit.
    for (const std::string& f : scratch) EXPECT_FALSE(PathExists(f)) << f;
}

TEST_F(StartupTest, RescuedTextIsOfferedOnceTheWindowShows) {
    struct Case {
        std::string commandLine;
        bool asked;
    };
    const Case cases[] = {
        {"", true},
        {"/I", true},    // the settings stay unwritten, the question is no setting
        {"/L", false},   // no loading: the file could not be opened; a later start offers it
        {"/D1", false},  // printing and ending
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine);
        // Each round has its own state directory, so an ".offered" mark from one start cannot
        // silence the question in the next.
        ScratchDir stateDir;
        ScopedEnv stateHere{"XDG_STATE_HOME", stateDir.Dir()};
        ::mkdir(stateDir.Path("vrk").c_str(), 0700);
        ::mkdir(stateDir.Path("vrk/rescue").c_str(), 0700);
        const std::string file = stateDir.Write("vrk/rescue/brief.txt-20261224-180500.txt", "gerettet\r\n");
        StartHost h;
        App a{h};
        bool visibleWhenAsked = false;
        // Runs when the question is up, the only moment at which it shows whether the window was
        // visible by then. In the rounds without a question the step is not used.
        h.QueueStep([&](FakeDialog& d, const auto& deliver) {
            visibleWhenAsked = h.IsVisible(a.mainWnd);
            d.UserClick(d.FindCaption("&Ja")->desc.id, deliver);
        });
        std::vector<std::string> lines;
        h.inLoop = [&] { lines = {a.text.TextLines(1)}; };
        RunProgram(a, c.commandLine);
        if (!c.asked) {
            EXPECT_TRUE(a.dialogs.shown.empty());
            // The mark must be missing as well, or a later start would no longer offer the text.
            EXPECT_FALSE(PathExists(stateDir.Path("vrk/rescue/.offered")));
            continue;
        }
        ASSERT_EQ(a.dialogs.shown.size(), 1u);
        EXPECT_EQ(a.dialogs.shown[0].lines[2], file);
        EXPECT_TRUE(visibleWhenAsked);
        EXPECT_EQ(lines, std::vector<std::string>{"gerettet"});
        EXPECT_EQ(a.text.CurrentFileName, file);
    }
}

TEST_F(StartupTest, RelativeNameIsFoundFromAStartDirectoryWithUmlauts) {
    // The directory "J\xFCrgen" (UTF-8 on disk) holds the file.
    const std::string dir = program.Path("J\xC3\xBCrgen");
    ::mkdir(dir.c_str(), 0700);
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the program starts.
    std::ofstream(dir + "/brief.txt", std::ios::binary) << "eins\r\n";
    // Loading moves the current directory: it is put back afterwards.
    const int old = ::open(".", O_RDONLY | O_DIRECTORY);
    // The relative name is looked up from here, so the test cannot go on if the change of
    // directory failed.
    ASSERT_EQ(::chdir(dir.c_str()), 0);
    RunProgram(app, "brief.txt");
    if (old >= 0) {
        // The current directory belongs to the whole process and would otherwise stay changed for
        // the tests that follow.
        EXPECT_EQ(::fchdir(old), 0);
        ::close(old);
    }
    // The two bytes C3 BC on disk become the single ANSI byte FC in the program's own paths.
    EXPECT_EQ(app.env.StartDir, program.Dir() + "J\xFCrgen/");
    EXPECT_EQ(app.text.CurrentFileName, program.Dir() + "J\xFCrgen/brief.txt");
    EXPECT_EQ(app.text.LineCount(), 1);
}

}  // namespace
}  // namespace vrk
