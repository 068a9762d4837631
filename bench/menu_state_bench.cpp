// The menu state on a program as start-up builds it (menus, toolbar,
// status line) on the recording fake host: one refresh, a whole
// replace-all command through the dispatcher, from the dialog's OK to the
// summary's OK, with the host calls it makes, and the once-a-second
// timers of an idle program.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "app/command_ids.h"
#include "app/dispatch.h"
#include "app/main_window.h"
#include "app/menu_state.h"
#include "app/menus.h"
#include "app/message_dialog.h"
#include "app/quick_info.h"
#include "app/status_line.h"
#include "app/toolbar.h"
#include "search/search_dialog.h"
#include "bench/replace_fixture.h"
#include "tests/fake_host.h"
#include "tests/text_fill.h"
#include "text/editor_view.h"
#include "text/text_store.h"

namespace vrk {
namespace {

constexpr int Occurrences = bench::ReplaceOccurrences;

// The replace text, unmodified.
void FillText(TextStore& t) {
    test::FillText(t, bench::ReplaceLines(" bleibt so."));
    t.TextModified = false;
    t.EditCount = 0;
}

struct Program {
    FakeHost host;
    App app{host};
    Program() {
        WindowSpec win;
        win.mainWindow = true;
        win.rect = Rect::At(30, 30, 1024, 768);
        app.mainWnd = host.CreateWindow(win, [this](const Message& m) { return MainWindowProc(app, m); });
        SelectEditorFont(app, 1);
        CreateToolbar(app);
        CreateQuickInfo(app);
        CreateStatusLine(app);
        BuildMenus(app);
        LayoutTextArea(app);
        RefreshMenuState(app);
        host.DeliverPosted();
    }
};

// The steady state: nothing changed since the last refresh.
void BM_RefreshMenuState(benchmark::State& state) {
    Program p;
    for (auto _ : state) RefreshMenuState(p.app);
    state.counters["clipboardAsks"] = benchmark::Counter(p.host.clipboardAsks, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RefreshMenuState);

// A block marked and cleared in turn: the block items and buttons change
// on every refresh.
void BM_RefreshMenuStateBlockToggling(benchmark::State& state) {
    Program p;
    TextStore& t = p.app.text;
    t.BlockStartLine = t.BlockEndLine = 1;
    t.BlockStartCol = 1;
    t.BlockEndCol = 3;
    for (auto _ : state) {
        t.BlockActive = !t.BlockActive;
        RefreshMenuState(p.app);
    }
    state.counters["menuCalls"] = benchmark::Counter(p.host.menuCalls, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RefreshMenuStateBlockToggling);

// What an idle program does each second: the main window's refresh and
// the toolbar's quick-info check, nothing changed since the last time.
void BM_IdleSecondsTimers(benchmark::State& state) {
    Program p;
    test::FillText(p.app.text, std::vector<std::string>(16300, "eine Zeile"));
    SetScrollRanges(p.app);
    auto tick = [&p](WindowId w, int id) {
        Message m;
        m.kind = MsgKind::Timer;
        m.wParam = id;
        p.host.Send(w, m);
    };
    tick(p.app.mainWnd, RefreshTimerId);
    const int menuCalls = p.host.menuCalls, scrollPosSets = p.host.scrollPosSets;
    for (auto _ : state) {
        tick(p.app.mainWnd, RefreshTimerId);
        tick(p.app.status.ToolbarWnd, QuickInfoTimerId);
    }
    state.counters["menuCalls"] =
        benchmark::Counter(p.host.menuCalls - menuCalls, benchmark::Counter::kAvgIterations);
    state.counters["scrollPosSets"] =
        benchmark::Counter(p.host.scrollPosSets - scrollPosSets, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_IdleSecondsTimers);

// The replace dialog's OK with "alt" -> "neu" at once over the whole
// text, then the summary's OK.
void QueueReplaceAll(FakeHost& host) {
    host.QueueStep([](FakeDialog& d, const auto&) {
        d.SetText(IdSearchTerm, "alt");
        d.SetText(IdReplacement, "neu");
    });
    host.QueueClick(IdReplaceAtOnce);
    host.QueueClick(IdOk);
    host.QueueClickCaption("&OK");
}

void BM_ReplaceAllCommand(benchmark::State& state) {
    Program p;
    long refreshes = 0, menuCalls = 0, titleSets = 0, clipboardAsks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FillText(p.app.text);
        p.app.search = SearchState{};
        p.app.dialogs.shown.clear();
        p.host.dialogs.clear();
        RefreshMenuState(p.app);
        QueueReplaceAll(p.host);
        const int menusBefore = p.host.menuCalls, titlesBefore = p.host.titleSets;
        const int asksBefore = p.host.clipboardAsks;
        const long refreshesBefore = p.app.menus.refreshes;
        state.ResumeTiming();
        DispatchCommand(p.app, CmdReplace);
        state.PauseTiming();
        menuCalls += p.host.menuCalls - menusBefore;
        titleSets += p.host.titleSets - titlesBefore;
        clipboardAsks += p.host.clipboardAsks - asksBefore;
        refreshes += p.app.menus.refreshes - refreshesBefore;
        state.ResumeTiming();
    }
    if (p.app.search.ReplaceCount != Occurrences) state.SkipWithError("not every occurrence was replaced");
    using C = benchmark::Counter;
    state.counters["refreshes"] = C(static_cast<double>(refreshes), C::kAvgIterations);
    state.counters["menuCalls"] = C(static_cast<double>(menuCalls), C::kAvgIterations);
    state.counters["titleSets"] = C(static_cast<double>(titleSets), C::kAvgIterations);
    state.counters["clipboardAsks"] = C(static_cast<double>(clipboardAsks), C::kAvgIterations);
}
BENCHMARK(BM_ReplaceAllCommand)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrk
