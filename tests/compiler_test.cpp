// The compiler commands on the fake host: the entries set here stand for
// the active template's.
#include "tools/compiler.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "app/dispatch.h"
#include "app/menu_state.h"
#include "app/menus.h"
#include "files/load_text.h"
#include "files/save_text.h"
#include "platform/files.h"
#include "tests/scratch_dir.h"
#include "tests/toolbar_fixture.h"

namespace vrk {
namespace {

// Tests write the template entries straight into the app, run a command, and read what the fake
// host recorded as started. No real program runs: its end is reported by hand with Ended, and a
// protocol is a file that the test writes itself.
class CompilerTest : public ToolbarFixture {
protected:
    // The menu has to be built first, as the tests look up its items on the host.
    CompilerTest() { BuildMenus(app); }
    // Fills one entry of the active template; a kind other than the first three lands in
    // ResultEntry. The defined flag is separate from the text, so a test can set an empty entry
    // that still counts as defined.
    void Entry(ToolEntryKind kind, const std::string& text, bool defined = true) {
        TemplateDefinition& t = app.syntax.Template;
        TemplateCommand& e = kind == ToolEntryKind::Compiler ? t.CompilerEntry
                             : kind == ToolEntryKind::Viewer ? t.ViewerEntry
                             : kind == ToolEntryKind::Protocol ? t.ProtocolEntry
                                                               : t.ResultEntry;
        e = {defined, text};
    }
    // A saved text under that name.
    void Saved(const std::string& name) {
        // Only the state of a saved text is set, with both names alike and no change pending. No
        // file is made, so a test that needs one writes it itself.
        app.text.CurrentFileName = name;
        app.file.OemFileName = name;
        app.text.TextModified = false;
    }
    // Sends the main window the message for an ended program: process id in wParam, exit code in
    // x, signal in y, where 0 stands for no signal.
    void Ended(int pid, int code, int signal = 0) {
        Message m;
        m.kind = MsgKind::ProgramEnded;
        m.wParam = pid;
        m.x = code;
        m.y = signal;
        host.Send(app.mainWnd, m);
    }
    // With no message shown the expectation fails, but the test runs on; the static empty message
    // then gives the callers something valid to refer to instead of the back of an empty list.
    const ShownMessage& LastMessage() {
        EXPECT_FALSE(app.dialogs.shown.empty());
        static const ShownMessage none;
        return app.dialogs.shown.empty() ? none : app.dialogs.shown.back();
    }
    std::vector<std::string> Lines() { return LastMessage().lines; }
    ScratchDir dir;
};

TEST_F(CompilerTest, MenuFollowsTheEntriesAndOptionsStayGrey) {
    const auto usable = [&](int id) { return host.ShownItem(app.mainWnd, id)->enabled; };
    RefreshMenuState(app);
    // Item 300 and button 812 follow the compiler entry, 301 and 813 the protocol entry, 302 and
    // 814 the result entry. Item 304 depends on none of them and stays disabled throughout.
    for (int id : {300, 301, 302, 304}) EXPECT_FALSE(usable(id)) << id;
    for (int id : {812, 813, 814}) EXPECT_FALSE(ToolbarButtonShown(app, id)) << id;
    Entry(ToolEntryKind::Compiler, "gcc");
    Entry(ToolEntryKind::Result, "0");
    // The state is refreshed after the entries change and before it is read, here and below.
    RefreshMenuState(app);
    EXPECT_TRUE(usable(300));
    EXPECT_FALSE(usable(301));
    EXPECT_TRUE(usable(302));
    EXPECT_FALSE(usable(304));
    EXPECT_TRUE(ToolbarButtonShown(app, 812));
    EXPECT_FALSE(ToolbarButtonShown(app, 813));
    EXPECT_TRUE(ToolbarButtonShown(app, 814));
    // The protocol entry, not the viewer, makes the protocol reachable: it
    // shows in the program's own window when no viewer is named.
    Entry(ToolEntryKind::Viewer, "less");
    RefreshMenuState(app);
    EXPECT_FALSE(usable(301));
    EXPECT_FALSE(ToolbarButtonShown(app, 813));
    Entry(ToolEntryKind::Viewer, "", false);
    Entry(ToolEntryKind::Protocol, "%.err");
    RefreshMenuState(app);
    EXPECT_TRUE(usable(301));
    EXPECT_TRUE(ToolbarButtonShown(app, 813));
}

TEST_F(CompilerTest, CompilesOnlyASavedText) {
    Entry(ToolEntryKind::Compiler, "gcc -c");
    CompileText(app);  // a new text, never saved
    EXPECT_EQ(Lines(), std::vector<std::string>{"Nicht gesicherte Quelltexte k\xF6nnen nicht compiliert werden!"});
    Saved(dir.Path("demo.c"));
    // A name alone is not enough: with unsaved changes the text is refused as well, hence two
    // messages and still no program.
    app.text.TextModified = true;
    CompileText(app);
    EXPECT_EQ(app.dialogs.shown.size(), 2u);
    EXPECT_TRUE(host.programs.empty());
    app.text.TextModified = false;
    CompileText(app);
    ASSERT_EQ(host.programs.size(), 1u);
    // The entry is split into words and the full source name is added as the last argument.
    EXPECT_EQ(host.programs[0].argv, (std::vector<std::string>{"gcc", "-c", dir.Path("demo.c")}));
    EXPECT_EQ(host.programs[0].notify, app.mainWnd);
    EXPECT_FALSE(host.programs[0].withOutput);  // no protocol: the output is dropped
    EXPECT_EQ(MessageField(), "Compiler l\xE4uft: gcc");
    // The fake host numbers its programs from 100, so this is the end of the one just started.
    Ended(100, 1);
    EXPECT_EQ(MessageField(), "Compiler beendet mit Code 1");
}

TEST_F(CompilerTest, SaveAsHandsTheCompilerTheNewName) {
    Entry(ToolEntryKind::Compiler, "cc");
    // A new text, then a text loaded from another file.
    for (const std::string& before : {std::string(), dir.Write("alt.c", "alt\n")}) {
        SCOPED_TRACE(before);
        // Both names start out alike, empty or from the old file, so a Save As that left the name
        // the compiler gets unchanged would show in the argument below.
        app.text.CurrentFileName = app.file.OemFileName = before;
        app.text.TextModified = true;
        const std::string name = dir.Path(before.empty() ? "neu.c" : "anders.c");
        SaveAsChosen(app, name, true);
        // Leaves only the program started in this pass to be counted.
        host.programs.clear();
        CompileText(app);
        ASSERT_EQ(host.programs.size(), 1u);
        EXPECT_EQ(host.programs[0].argv, (std::vector<std::string>{"cc", name}));
        // Ends the watched program, because a compile in the next pass would otherwise ask about
        // the one still running.
        Ended(app.compiler.WatchedPid, 0);
    }
}

TEST_F(CompilerTest, MissingEntriesAndFailedStartsSayWhy) {
    struct Case {
        void (*command)(App&);
        std::vector<std::string> lines;
    };
    const Case missing[] = {
        {CompileText, {"Der Compilereintrag in der aktuellen Syntaxvorlage ist", "nicht g\xFCltig / nicht vorhanden!"}},
        {ShowProtocol, {"Der Viewer-Eintrag in der aktuellen Syntaxvorlage ist", "nicht g\xFCltig / nicht vorhanden!"}},
        {StartResult, {"Der RunForm-Eintrag in der aktuellen Syntaxvorlage ist", "nicht g\xFCltig / nicht vorhanden!"}},
    };
    // A blank entry counts as none.
    Entry(ToolEntryKind::Compiler, "", false);
    // The text has no name at this point, yet the messages are about the entries: a missing entry
    // is reported before an unsaved text is.
    for (const Case& c : missing) {
        c.command(app);
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(LastMessage().title, "VRK 0.9724: Fehler");
    }
    Saved(dir.Path("demo.c"));
    Entry(ToolEntryKind::Compiler, "tcc");
    Entry(ToolEntryKind::Result, "%.run");
    struct Start {
        void (*command)(App&);
        int error;
        std::vector<std::string> lines;
    };
    // EACCES and ENOEXEC share one wording, and an error without a wording of its own is shown by
    // number, as E2BIG is with 7. ENOENT reads differently for compiler and result. The first line
    // quotes the entry as written, so "%.run" appears without the source name put in.
    const Start starts[] = {
        {CompileText, ENOENT, {"Compiler: tcc", "Compiler nicht gefunden!"}},
        {CompileText, ENOMEM, {"Compiler: tcc", "Nicht mehr genug Speicher frei!"}},
        {CompileText, EACCES, {"Compiler: tcc", "Probleme mit der ausf\xFChrbaren Datei!"}},
        {CompileText, ENOEXEC, {"Compiler: tcc", "Probleme mit der ausf\xFChrbaren Datei!"}},
        {CompileText, E2BIG, {"Compiler: tcc", "Fehler #7 beim Ausf\xFChren!"}},
        {StartResult, ENOENT, {"Execute: %.run", "Datei nicht gefunden!"}},
    };
    for (const Start& s : starts) {
        // Queued before the command, because the start takes its result from here. A failed start
        // has process id 0, so nothing may be left as watched afterwards.
        host.startResults.push_back({0, s.error});
        s.command(app);
        EXPECT_EQ(Lines(), s.lines);
        EXPECT_EQ(app.compiler.WatchedPid, 0);
    }
    // The language is looked up when the message is made, so the same failure now reads in
    // English.
    app.settings.GermanUi = false;
    host.startResults.push_back({0, ENOENT});
    CompileText(app);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Compiler: tcc", "Compiler not found!"}));
}

TEST_F(CompilerTest, ResultAndViewerNeedTheSourceNameForTheirForms) {
    Entry(ToolEntryKind::Result, "0");
    Entry(ToolEntryKind::Viewer, "less");
    Entry(ToolEntryKind::Protocol, "%.ERR");
    // A text without a name has nothing to build a name from.
    StartResult(app);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Aus Sicherheitsgr\xFCnden m\xFCssen Sie den aktuellen Text",
                                                 "erst Sichern!"}));
    ShowProtocol(app);
    EXPECT_EQ(app.dialogs.shown.size(), 2u);
    EXPECT_EQ(Lines()[0], "Aus Sicherheitsgr\xFCnden m\xFCssen Sie den aktuellen Text");
    EXPECT_TRUE(host.programs.empty());
    // A fixed program runs without one.
    Entry(ToolEntryKind::Result, "/usr/bin/xterm -e top");
    // This entry holds no part to be filled from the source name, so the unnamed text does not
    // matter, and the words are passed on as they are.
    StartResult(app);
    ASSERT_EQ(host.programs.size(), 1u);
    EXPECT_EQ(host.programs[0].argv, (std::vector<std::string>{"/usr/bin/xterm", "-e", "top"}));
    EXPECT_EQ(host.programs[0].notify, 0);  // not watched

    Saved(dir.Path("test.pas"));
    Entry(ToolEntryKind::Result, "0");
    StartResult(app);
    // "0" stands for the source name without its extension: test.pas gives test.
    EXPECT_EQ(host.programs.back().argv, std::vector<std::string>{dir.Path("test")});
    // The protocol may be shown with unsaved changes; it must exist.
    app.text.TextModified = true;
    ShowProtocol(app);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Die Viewer-Datei", dir.Path("test.ERR"), "existiert nicht!"}));
    // The entry says "ERR" but the file on disk is "test.err". It is found regardless of case, and
    // the viewer gets the name as it is on disk; the message above, with no such file, showed the
    // name as built from the entry.
    dir.Write("test.err", "1 error\n");
    ShowProtocol(app);
    EXPECT_EQ(host.programs.back().argv, (std::vector<std::string>{"less", dir.Path("test.err")}));
}

TEST_F(CompilerTest, ProtocolNeverOverwritesTheSource) {
    Saved(dir.Write("demo.c", "int main;\n"));
    Entry(ToolEntryKind::Compiler, "cc");
    // This builds demo.C, which differs from the source demo.c only in case and is taken for the
    // same file. The compile has to stop before anything starts, with the source unchanged.
    Entry(ToolEntryKind::Protocol, "%.C");
    CompileText(app);
    EXPECT_EQ(LastMessage().kind, 3);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Die Protokolldatei", dir.Path("demo.C"), "kann nicht geschrieben werden!"}));
    EXPECT_TRUE(host.programs.empty());
    EXPECT_EQ(dir.Read("demo.c"), "int main;\n");
    Entry(ToolEntryKind::Protocol, "%.LOG");
    CompileText(app);
    ASSERT_EQ(host.programs.size(), 1u);
    // With a usable protocol the program's output is collected, and the entry in Started keeps the
    // name of the file it is meant for.
    EXPECT_TRUE(host.programs[0].withOutput);
    ASSERT_EQ(app.compiler.Started.size(), 1u);
    EXPECT_EQ(app.compiler.Started[0].protocol, dir.Path("demo.LOG"));
}

TEST_F(CompilerTest, ShowsTheProtocolAsCmpShowSays) {
    Saved(dir.Path("demo.c"));
    Entry(ToolEntryKind::Compiler, "cc");
    Entry(ToolEntryKind::Viewer, "view");
    Entry(ToolEntryKind::Protocol, "%.err");
    struct Case {
        int show;
        std::string protocol;
        std::string word1, word2, word3;
        bool shown;
    };
    // 3: one of the words is enough.
    const Case cases[] = {
        {1, "Error: x\nwarning: y\n", "ERROR", "WARNING", "", false},
        {2, "", "ERROR", "WARNING", "", true},
        {3, "demo.c:1: Error: x\nwarning: y\n", "ERROR", "WARNING", "", true},
        {3, "demo.c:1: error: x\n", "ERROR", "WARNING", "NOTE", true},
        {3, "demo.c:1: warning: x\n", "ERROR", "WARNING", "", true},
        {3, "note: z\n", "ERROR", "WARNING", "NOTE", true},
        {3, "all fine\n", "", "", "", true},  // nothing to look for
        {3, "all fine\n", "ERROR", "", "", false},
        {3, "all fine\n", "", "", "WARNING", false},
        {3, "\xC4nderung\n", "\xE4NDERUNG", "", "", true},  // umlauts fold too
    };
    for (const Case& c : cases) {
        app.settings.Cmp_Show = c.show;
        app.settings.Cmp_Wort1 = c.word1;
        app.settings.Cmp_Wort2 = c.word2;
        app.settings.Cmp_Wort3 = c.word3;
        CompileText(app);
        // Written between start and end, because its content is looked at when the end is
        // reported.
        dir.Write("demo.err", c.protocol);
        // Counted after the compiler has started, so the difference is the viewer alone.
        const std::size_t before = host.programs.size();
        Ended(app.compiler.WatchedPid, 0);
        EXPECT_EQ(host.programs.size() - before, c.shown ? 1u : 0u) << c.show << " " << c.protocol;
    }
}

// Without a viewer of its own (none named, or this program) the protocol
// shows in the help viewer, the lines with a key word marked; Cmp_Show
// decides as for any viewer.
TEST_F(CompilerTest, WithoutAViewerTheProtocolShowsInTheOwnWindow) {
    Saved(dir.Path("demo.c"));
    Entry(ToolEntryKind::Compiler, "cc");
    Entry(ToolEntryKind::Protocol, "%.err");
    // The quotes are three-byte UTF-8 and the lines end in CR LF. The window has to get the
    // one-byte quotes 0x91 and 0x92, plain LF, and no line break after the last line.
    const std::string protocol = "demo.c: In function \xE2\x80\x98main\xE2\x80\x99:\r\n"
                                 "demo.c:1:23: error: x undeclared\r\n"
                                 "demo.c:2:1: warning: no newline\r\n";
    struct Case {
        std::string viewer;
        bool defined;
        int show;
        bool shown;
    };
    // The program knows itself as viewer by its file name, whatever path stands before it and
    // options after it. The last two cases show that Cmp_Show still decides: 1 keeps the window
    // closed, and 3 opens it because the text holds a key word.
    const Case cases[] = {
        {"", false, 2, true},       {"", true, 2, true},  {"vrk", true, 2, true}, {"/usr/bin/vrk -x", true, 2, true},
        {"", false, 1, false},      {"", false, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewer + " " + std::to_string(c.show));
        Entry(ToolEntryKind::Viewer, c.viewer, c.defined);
        app.settings.Cmp_Show = c.show;
        // Closed again on each pass, or the case with 1 would see the window left open by the one
        // before.
        host.helpOpen = false;
        CompileText(app);
        dir.Write("demo.err", protocol);
        const std::size_t started = host.programs.size();
        Ended(app.compiler.WatchedPid, 1);
        EXPECT_EQ(host.programs.size(), started);  // no program shows it
        EXPECT_EQ(host.helpOpen, c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(host.helpTitle, "Compiler-Protokoll: demo.err");
        EXPECT_EQ(host.helpText, "demo.c: In function \x91main\x92:\ndemo.c:1:23: error: x undeclared\n"
                                 "demo.c:2:1: warning: no newline");
        EXPECT_EQ(host.helpPage.marked, (std::vector<int>{1, 2}));
    }
    // 3 with none of the words: not shown; the Protocol command shows it
    // all the same, with nothing marked.
    app.settings.Cmp_Wort1 = "FEHLER";
    app.settings.Cmp_Wort2 = "";
    host.helpOpen = false;
    CompileText(app);
    Ended(app.compiler.WatchedPid, 1);
    EXPECT_FALSE(host.helpOpen);
    ShowProtocol(app);
    EXPECT_TRUE(host.helpOpen);
    EXPECT_TRUE(host.helpPage.marked.empty());
    // A missing protocol is said so.
    RemoveFile(dir.Path("demo.err"));
    ShowProtocol(app);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Die Viewer-Datei", dir.Path("demo.err"), "existiert nicht!"}));
}

// Where a protocol line names a place of the current text, the place is a
// link that puts the cursor there; other lines have none.
TEST_F(CompilerTest, AProtocolLinesPlaceInTheTextIsALinkThere) {
    std::string source;
    for (int i = 1; i <= 40; ++i) source += "line " + std::to_string(i) + " of the text\n";
    const std::string name = dir.Write("demo.c", source);
    app.text.CurrentFileName = name;
    LoadTextFile(app, name);
    dir.Write("other.c", "x\n");
    Entry(ToolEntryKind::Protocol, "%.err");
    dir.Write("demo.err", name + ": In function 'main':\n" + name + ":30:6: error: here\n" + name +
                              ":7: note: there\n" + dir.Path("other.c") + ":1:1: error: elsewhere\n" + name +
                              ":99:1: error: beyond the end\n" + name + ":3:500: error: far right\n");
    ShowProtocol(app);
    std::vector<std::string> links;
    // A link holds a start and a length within the page text; cutting the piece out shows exactly
    // which characters can be clicked.
    for (const HelpLink& l : host.helpPage.links)
        links.push_back(host.helpPage.text.substr(static_cast<std::size_t>(l.start), static_cast<std::size_t>(l.length)));
    EXPECT_EQ(links, (std::vector<std::string>{name + ":30:6", name + ":7", name + ":99:1", name + ":3:500"}));
    struct Case {
        std::string link;
        int cursorLine, cursorCol;
    };
    const Case cases[] = {
        {name + ":30:6", 30, 6}, {name + ":7", 7, 1},
        {name + ":99:1", 7, 1},  // beyond the text's end: only a beep
        {name + ":3:500", 3, 19}  // the column stops at the line's end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        ASSERT_TRUE(host.FollowHelpLink(c.link));
        EXPECT_EQ(app.text.CursorLine, c.cursorLine);
        EXPECT_EQ(app.text.CursorCol, c.cursorCol);
    }
    EXPECT_EQ(app.text.TopLine + app.text.CursorRow - 1, 3);
    // Following a link gives the keyboard back to the text.
    EXPECT_EQ(host.Focus(), app.mainWnd);
    // The page's contents button goes to the program's help (which this
    // fixture lacks).
    host.HelpContents();
    EXPECT_EQ(MessageField(), "*** Die Hilfedatei ist nicht vorhanden! ***");
}

TEST_F(CompilerTest, CompilingAgainAsksWhileTheLastOneRuns) {
    Saved(dir.Path("demo.c"));
    Entry(ToolEntryKind::Compiler, "cc");
    CompileText(app);
    ASSERT_EQ(app.compiler.WatchedPid, 100);
    // The answer is queued first, because the question is asked and answered inside CompileText.
    host.QueueClickCaption("&Abbruch");
    CompileText(app);
    const ShownMessage& q = LastMessage();
    EXPECT_EQ(q.kind, 2);
    EXPECT_EQ(q.title, "VRK 0.9724: Meldung");
    EXPECT_EQ(q.lines, (std::vector<std::string>{"Der Compiler l\xE4uft noch.",
                                                 "Soll er beendet und neu gestartet werden?"}));
    EXPECT_EQ(q.buttons, (std::vector<std::string>{"&Abbruch", "&Beenden"}));
    // Cancelling leaves the first compiler running and starts no second one.
    EXPECT_EQ(host.programs.size(), 1u);
    EXPECT_TRUE(host.programsEnded.empty());
    host.QueueClickCaption("&Beenden");
    CompileText(app);
    // The old program is ended and the new one, 101, becomes the watched one.
    EXPECT_EQ(host.programsEnded, std::vector<int>{100});
    ASSERT_EQ(host.programs.size(), 2u);
    EXPECT_EQ(app.compiler.WatchedPid, 101);
    // The old one's end changes nothing; the new one's tells its signal.
    Ended(100, 0, 15);
    EXPECT_EQ(MessageField(), "Compiler l\xE4uft: cc");
    // A signal other than 0 gives the message for an aborted run in place of the one with the exit
    // code.
    Ended(101, 0, 9);
    EXPECT_EQ(MessageField(), "Compiler abgebrochen (Signal 9)");
}

}  // namespace
}  // namespace vrk
