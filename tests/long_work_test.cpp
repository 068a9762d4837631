// Long work on the fake host, in a program with its menus, toolbar and
// status line: each step offers the host its turn, a whole command brings
// the menus up to date once whatever its length, and a command that stops
// to ask the user shows the state as it is.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/command_ids.h"
#include "app/dispatch.h"
#include "app/menu_state.h"
#include "app/menus.h"
#include "files/load_text.h"
#include "files/save_text.h"
#include "search/replace.h"
#include "search/search_dialog.h"
#include "search/search_next.h"
#include "syntax/line_marks.h"
#include "tests/scratch_dir.h"
#include "tests/text_fill.h"
#include "tests/toolbar_fixture.h"
#include "text/text_store.h"
#include "tools/printing.h"
#include "tools/statistics.h"
#include "transform/text_format.h"

namespace vrk {
namespace {

class LongWorkTest : public ToolbarFixture {
protected:
    LongWorkTest() {
        BuildMenus(app);
        RefreshMenuState(app);
        host.DeliverPosted();
    }
    // n lines with three occurrences of "alt" each; unmodified.
    void Fill(int n) {
        TextStore& t = app.text;
        std::vector<std::string> lines;
        for (int i = 1; i <= n; ++i) lines.push_back("Zeile " + std::to_string(i) + ": alt, ALT und alt");
        test::FillText(t, lines);
        t.TextModified = false;
        t.EditCount = 0;
        RefreshMenuState(app);
    }
    // The replace dialog's OK for "alt" -> "neu" over the whole text,
    // asking before each occurrence or not.
    void QueueReplaceDialog(bool ask) {
        host.QueueStep([](FakeDialog& d, const auto&) {
            d.SetText(IdSearchTerm, "alt");
            d.SetText(IdReplacement, "neu");
        });
        host.QueueClick(ask ? IdAskAlways : IdReplaceAtOnce);
        host.QueueClick(IdOk);
    }
    bool ItemEnabled(int id) { return host.ShownItem(app.mainWnd, id)->enabled; }

    ScratchDir dir;
};

TEST_F(LongWorkTest, EveryStepOfALongOperationOffersTheHostATurn) {
    static constexpr int Lines = 400;
    struct Case {
        const char* what;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"replace all",
         [this] {
             Settings& o = app.settings;
             o.SuchenNach = "alt";
             o.ErsetzenMit = "neu";
             o.SofortErsetzen = false;
             o.TextAnfang = true;
             o.Bereich = false;
             app.search.ReplaceReady = true;
             SetSearchRange(app, true);
             ReplaceRun(app);
         }},
        {"marking", [this] { MarkAllLines(app); }},
        {"statistics", [this] { ShowStatistics(app); }},
        {"saving", [this] { ASSERT_TRUE(WriteTextFile(app, dir.Path("out.txt"))); }},
        {"loading",
         [this] {
             std::string bytes;
             for (int i = 1; i <= Lines; ++i) bytes += "Zeile\tmit Tab\r\n";
             ASSERT_TRUE(LoadTextFile(app, dir.Write("in.txt", bytes)));
             ASSERT_EQ(app.text.LineCount(), Lines);
         }},
        {"text format", [this] { RunTextFormatConversion(app, FormatMsDos, FormatWindows, BreaksKept); }},
        {"printing",
         [this] {
             host.QueueClick(IdOk);
             PrintCommand(app);
             ASSERT_EQ(host.printer.documentsEnded, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fill(Lines);
        host.eventTurns = 0;
        c.run();
        // The host keeps its own time and takes the turns it needs; the
        // work offers one at least for each line it goes through.
        EXPECT_GE(host.eventTurns, Lines);
    }
}

// However many occurrences, the menus and the title follow once, and the
// clipboard's state comes from the host's messages, not from questions.
TEST_F(LongWorkTest, AReplaceAllCommandBringsTheMenusUpToDateOnce) {
    struct Run {
        long refreshes;
        int titleSets, clipboardAsks;
    };
    auto replaceAll = [this](int lines) {
        Fill(lines);
        QueueReplaceDialog(false);
        host.QueueClickCaption("&OK");  // the summary
        const long refreshes = app.menus.refreshes;
        const int titles = host.titleSets, asks = host.clipboardAsks;
        DispatchCommand(app, CmdReplace);
        EXPECT_EQ(app.search.ReplaceCount, 3 * lines);
        return Run{app.menus.refreshes - refreshes, host.titleSets - titles, host.clipboardAsks - asks};
    };
    ASSERT_EQ(app.settings.ClipFormat, 2);  // paste follows the system clipboard too
    const Run one = replaceAll(1);
    const Run many = replaceAll(2000);
    EXPECT_EQ(many.refreshes, one.refreshes);
    EXPECT_LE(many.refreshes, 2) << "once when the summary shows, once as the command ends";
    EXPECT_EQ(many.titleSets, 1);
    EXPECT_EQ(many.clipboardAsks, 0);
    // And the state is the one after the command.
    EXPECT_TRUE(ItemEnabled(CmdSave));
    EXPECT_FALSE(ItemEnabled(CmdCut));
    EXPECT_TRUE(ToolbarButtonShown(app, ButtonSave));
    EXPECT_EQ(host.WindowTitle(app.mainWnd), "-A- VRK [(bearbeitet) ]");
}

// A command that stops to ask shows the menus and the toolbar as they are
// then: the question about an occurrence sees it marked.
TEST_F(LongWorkTest, AQuestionInsideACommandSeesTheStateAsItIs) {
    Fill(3);
    QueueReplaceDialog(true);
    bool cutShown = false, cutEnabled = false;
    host.QueueStep([&](FakeDialog&, const auto&) {
        cutShown = ToolbarButtonShown(app, ButtonCut);
        cutEnabled = ItemEnabled(CmdCut);
    });
    host.QueueClickCaption("&Abbruch");
    DispatchCommand(app, CmdReplace);
    EXPECT_TRUE(cutShown);
    EXPECT_TRUE(cutEnabled);
    EXPECT_EQ(app.search.HitCount, 1);
}

}  // namespace
}  // namespace vrk
