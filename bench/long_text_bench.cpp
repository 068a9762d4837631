// What a user does in the middle of a long text, through the main window's
// procedure on the recording fake host: a typed character, Enter, a cursor
// move, a page down with the paint of the screen, and 10 000 lines coming
// in at once. Each runs on 16 300 and on 1 000 000 lines of 80 characters:
// the two figures must be alike.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/counting_canvas.h"
#include "bench/million_lines.h"
#include "platform/message.h"
#include "syntax/templates.h"
#include "text/text_store.h"

namespace vrk {
namespace {

using bench::LongTextProgram;

const std::vector<std::string>& Lines() {
    static const std::vector<std::string> lines = bench::CLikeLines();
    return lines;
}

std::unique_ptr<LongTextProgram> Program(int count) {
    const std::vector<std::string>& all = Lines();
    std::vector<std::string> lines(all.begin(), all.begin() + count);
    return std::make_unique<LongTextProgram>(lines, count / 2);
}

constexpr int Batch = 64;

// One character typed into the middle line; after every 64 the line is
// given back with as many Backspaces (not timed).
void BM_TypeCharInTheMiddle(benchmark::State& state) {
    auto p = Program(static_cast<int>(state.range(0)));
    int typed = 0;
    for (auto _ : state) {
        p->Send(MsgKind::Char, 'a');
        if (++typed == Batch) {
            state.PauseTiming();
            for (int i = 0; i < Batch; ++i) p->Send(MsgKind::Char, 8);
            p->Forget();
            typed = 0;
            state.ResumeTiming();
        }
    }
    if (p->app.text.LineCount() != state.range(0)) state.SkipWithError("the text lost or gained lines");
}
BENCHMARK(BM_TypeCharInTheMiddle)->Arg(TextStore::LeastMaxLines)->Arg(bench::MillionLines)
    ->Unit(benchmark::kMicrosecond);

// The same with highlighting on: the line is marked anew with each key.
void BM_TypeCharInTheMiddleHighlighted(benchmark::State& state) {
    auto p = Program(static_cast<int>(state.range(0)));
    p->app.env.ProgramDir = std::string(VRK_RESOURCE_DIR) + "/";
    ScanTemplates(p->app);
    p->app.settings.SyntaxHighlightning = true;
    LoadTemplate(p->app, "C/C++");
    int typed = 0;
    for (auto _ : state) {
        p->Send(MsgKind::Char, 'a');
        if (++typed == Batch) {
            state.PauseTiming();
            for (int i = 0; i < Batch; ++i) p->Send(MsgKind::Char, 8);
            p->Forget();
            typed = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_TypeCharInTheMiddleHighlighted)->Arg(TextStore::LeastMaxLines)->Arg(bench::MillionLines)
    ->Unit(benchmark::kMicrosecond);

// Enter in the middle of the middle line splits it; the line and the
// cursor are put back after every 64 (not timed). Tabbed: the text was
// loaded from a file whose every line began with a TAB, so every line has
// the bytes it was loaded from kept beside it.
void EnterInTheMiddle(benchmark::State& state, bool tabbed) {
    auto p = Program(static_cast<int>(state.range(0)));
    TextStore& t = p->app.text;
    if (tabbed) {
        LineOriginals kept;
        for (int i = 0; i < t.LineCount(); ++i) kept.Keep(i, "\t" + t.TextLines(i + 1).substr(8));
        kept.SetCount(t.LineCount());
        p->app.originals.StartLoadedText(8, std::move(kept));
    }
    const int n = t.CursorLine;
    const std::string line = t.TextLines(n);
    auto start = [&] {
        p->GoTo(n);
        t.CursorScreenCol = 40;
        SyncCursor(t);
    };
    start();
    int typed = 0;
    for (auto _ : state) {
        p->Send(MsgKind::Char, '\r');
        if (++typed == Batch) {
            state.PauseTiming();
            DeleteLines(t, n + 1, Batch);
            SetLine(t, n, line);
            start();
            p->Forget();
            typed = 0;
            state.ResumeTiming();
        }
    }
    if (t.LineCount() != state.range(0) + typed) state.SkipWithError("the text lost or gained lines");
}
void BM_EnterInTheMiddle(benchmark::State& state) { EnterInTheMiddle(state, false); }
void BM_EnterInTheMiddleOfATabbedFile(benchmark::State& state) { EnterInTheMiddle(state, true); }
BENCHMARK(BM_EnterInTheMiddle)->Arg(TextStore::LeastMaxLines)->Arg(bench::MillionLines)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnterInTheMiddleOfATabbedFile)->Arg(TextStore::LeastMaxLines)->Arg(bench::MillionLines)
    ->Unit(benchmark::kMicrosecond);

// The cursor one line down, then up again, by turns.
void BM_CursorDownAndUp(benchmark::State& state) {
    auto p = Program(static_cast<int>(state.range(0)));
    bool down = true;
    int moves = 0;
    for (auto _ : state) {
        p->Send(MsgKind::KeyDown, down ? vk::Down : vk::Up);
        down = !down;
        if (++moves == Batch) {
            state.PauseTiming();
            p->Forget();
            moves = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_CursorDownAndUp)->Arg(TextStore::LeastMaxLines)->Arg(bench::MillionLines)
    ->Unit(benchmark::kMicrosecond);

// step(turn) by turns (turn true, false, true, ...), each with the paint
// of what it marked; what the host recorded goes after every Batch steps
// (not timed). Gives the turn the next step would have had.
template <class Step>
bool TurnsWithPaint(benchmark::State& state, LongTextProgram& p, Step step) {
    bench::CountingCanvas canvas(Rect{0, 0, 1220, 964});
    bool turn = true;
    int steps = 0;
    for (auto _ : state) {
        step(turn);
        p.host.PaintInvalid(p.app.mainWnd, canvas);
        turn = !turn;
        if (++steps == Batch) {
            state.PauseTiming();
            p.Forget();
            steps = 0;
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(canvas.calls);
    return turn;
}

// A page down and a page up by turns.
void BM_PageDownAndPaint(benchmark::State& state) {
    auto p = Program(static_cast<int>(state.range(0)));
    TurnsWithPaint(state, *p, [&](bool down) { p->Send(MsgKind::KeyDown, down ? vk::Next : vk::Prior); });
}
BENCHMARK(BM_PageDownAndPaint)->Arg(TextStore::LeastMaxLines)->Arg(bench::MillionLines)
    ->Unit(benchmark::kMicrosecond);

// A wheel notch towards the user and one away by turns.
void BM_WheelAndPaint(benchmark::State& state) {
    auto p = Program(static_cast<int>(state.range(0)));
    TurnsWithPaint(state, *p, [&](bool down) {
        Message m;
        m.kind = MsgKind::MouseWheel;
        m.wParam = down ? -1 : 1;
        m.x = m.y = 200;
        p->host.Send(p->app.mainWnd, m);
    });
}
BENCHMARK(BM_WheelAndPaint)->Arg(TextStore::LeastMaxLines)->Arg(bench::MillionLines)
    ->Unit(benchmark::kMicrosecond);

// Ctrl+End and Ctrl+Home by turns, each with the paint of the screen.
void BM_TextEndAndStartAndPaint(benchmark::State& state) {
    auto p = Program(static_cast<int>(state.range(0)));
    p->host.keysHeld = {{vk::Control, true}};
    const bool end = TurnsWithPaint(state, *p, [&](bool toEnd) { p->Send(MsgKind::KeyDown, toEnd ? vk::End : vk::Home); });
    const TextStore& t = p->app.text;
    if (end ? t.TopLine != 1 : t.CursorLine != t.LineCount()) state.SkipWithError("the cursor did not go there");
}
BENCHMARK(BM_TextEndAndStartAndPaint)->Arg(TextStore::LeastMaxLines)->Arg(bench::MillionLines)
    ->Unit(benchmark::kMicrosecond);

// Shift+Down and Shift+Up by turns at the end of a block that reaches
// from the first line to the middle one: the block grows and shrinks by a
// line with each key.
void BM_ShiftDownAtTheEndOfALargeBlock(benchmark::State& state) {
    auto p = Program(static_cast<int>(state.range(0)));
    TextStore& t = p->app.text;
    t.BlockStartLine = 1;
    t.BlockStartCol = 1;
    t.BlockEndLine = t.CursorLine - 1;
    t.BlockEndCol = TextStore::MaxLineWidth;
    t.BlockActive = true;
    p->host.keysHeld = {{vk::Shift, true}};
    bool down = true;
    int moves = 0;
    for (auto _ : state) {
        p->Send(MsgKind::KeyDown, down ? vk::Down : vk::Up);
        down = !down;
        if (++moves == Batch) {
            state.PauseTiming();
            p->Forget();
            moves = 0;
            state.ResumeTiming();
        }
    }
    if (t.BlockStartLine != 1 || t.BlockEndLine < state.range(0) / 2 - 2) state.SkipWithError("not the block meant");
}
BENCHMARK(BM_ShiftDownAtTheEndOfALargeBlock)->Arg(TextStore::LeastMaxLines)->Arg(bench::MillionLines)
    ->Unit(benchmark::kMicrosecond);

// The main window's refresh timer (scroll positions, undo captions, the
// digest of the text as loaded) on an edited text, and the menu state.
void BM_RefreshTimerAndMenuState(benchmark::State& state) {
    auto p = Program(static_cast<int>(state.range(0)));
    p->Send(MsgKind::Char, 'a');
    int ticks = 0;
    for (auto _ : state) {
        p->Send(MsgKind::Timer, RefreshTimerId);
        RefreshMenuState(p->app);
        if (++ticks == Batch) {
            state.PauseTiming();
            p->Forget();
            ticks = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_RefreshTimerAndMenuState)->Arg(TextStore::LeastMaxLines)->Arg(bench::MillionLines)
    ->Unit(benchmark::kMicrosecond);

// 10 000 lines into the middle of a loaded text in one go, through the
// store with the program's observers (undo history, journal, original
// bytes), the scroll ranges following; they go again untimed.
void BM_InsertTenThousandLinesInTheMiddle(benchmark::State& state) {
    auto p = Program(static_cast<int>(state.range(0)));
    App& app = p->app;
    app.originals.StartLoadedText(8, {});
    const std::vector<std::string> block(Lines().begin(), Lines().begin() + 10000);
    const int at = app.text.LineCount() / 2;
    for (auto _ : state) {
        InsertLines(app.text, at, block);
        SetScrollRanges(app);
        state.PauseTiming();
        DeleteLines(app.text, at, static_cast<int>(block.size()));
        p->Forget();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InsertTenThousandLinesInTheMiddle)->Arg(TextStore::LeastMaxLines)->Arg(bench::MillionLines)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrk
