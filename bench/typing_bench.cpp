// Typing through the character handler into a long text at line width
// 72, so that lines wrap: the cost of one character in the core, on the
// recording fake host.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/app.h"
#include "tests/fake_host.h"
#include "tests/text_fill.h"
#include "text/editor_view.h"
#include "text/text_store.h"
#include "text/typing.h"

namespace vrk {
namespace {

constexpr int TextLinesCount = 10000;
constexpr int TypedChars = 10000;

const std::string& Prose() {
    static const std::string text = [] {
        const std::string sentence =
            "Der Editor bricht die Zeilen beim Schreiben um, sobald ein Wort nicht mehr "
            "in die Zeile passt; Satzzeichen, Zahlen wie 16300 und Umlaute (\xE4\xF6\xFC) "
            "gehen mit. ";
        std::string s;
        while (s.size() < TypedChars) s += sentence;
        s.resize(TypedChars);
        return s;
    }();
    return text;
}

struct Editor {
    FakeHost host;
    App app{host};

    // A text of TextLinesCount lines of `width` characters of words at
    // line width 72, with the cursor in the middle line at column `col`
    // (0: after its end).
    Editor(int width, int col) {
        WindowSpec desc;
        desc.mainWindow = true;
        desc.rect = Rect::At(0, 0, 1220, 964);
        app.mainWnd = host.CreateWindow(desc, nullptr);
        SelectEditorFont(app, 1);
        LayoutTextArea(app);
        TextStore& t = app.text;
        t.LineWidth = 72;
        const std::string& prose = Prose();
        std::size_t from = 0;
        std::vector<std::string> lines;
        for (int n = 1; n <= TextLinesCount; ++n) {
            std::string line = prose.substr(from % (prose.size() - 200), static_cast<std::size_t>(width));
            from += line.size();
            lines.push_back(std::move(line));
        }
        test::FillText(t, lines);
        RecomputeLongestLine(app);
        const int middle = TextLinesCount / 2;
        t.TopLine = middle - t.VisibleLines / 2;
        t.CursorRow = middle - t.TopLine + 1;
        t.FirstCol = 1;
        t.CursorScreenCol = col > 0 ? col : LineLength(t, middle) + 1;
        SyncCursor(t);
    }
};

// Types the prose into a fresh text of that width with the cursor in
// column col of the middle line (0: after its end).
void TypeProse(benchmark::State& state, int width, int col) {
    const std::string& prose = Prose();
    for (auto _ : state) {
        state.PauseTiming();
        auto editor = std::make_unique<Editor>(width, col);
        state.ResumeTiming();
        for (const char c : prose) HandleChar(editor->app, static_cast<unsigned char>(c));
        benchmark::DoNotOptimize(editor->app.text.LineCount());
        state.PauseTiming();
        state.counters["new_lines"] = editor->app.text.LineCount() - TextLinesCount;
        editor.reset();
        state.ResumeTiming();
    }
    state.counters["per_char"] = benchmark::Counter(
        TypedChars, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Writing on at the end of a line: every line fills up and wraps at its
// end, the next lines being too full to take the word.
void BM_TypeAtLineEnds(benchmark::State& state) { TypeProse(state, 60, 0); }
BENCHMARK(BM_TypeAtLineEnds)->Unit(benchmark::kMillisecond);

// Inserting into the start of full lines: nearly every word typed pushes
// the line's last word onto a line of its own.
void BM_TypeInsideFullLines(benchmark::State& state) { TypeProse(state, 72, 1); }
BENCHMARK(BM_TypeInsideFullLines)->Unit(benchmark::kMillisecond);

// Typing n characters into the one line of an empty text at the widest
// line width: a character must cost the same however long its line has
// grown (the complexity printed is the check).
void BM_TypeIntoOneLongLine(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto editor = std::make_unique<Editor>(0, 1);
        TextStore& t = editor->app.text;
        test::FillText(t, {""});
        t.LineWidth = TextStore::MaxLineWidth;
        t.TopLine = t.CursorRow = t.FirstCol = t.CursorScreenCol = 1;
        SyncCursor(t);
        state.ResumeTiming();
        for (int i = 0; i < n; ++i) HandleChar(editor->app, i % 7 == 6 ? ' ' : 'a' + i % 7);
        benchmark::DoNotOptimize(t.TextLines(1).size());
        state.PauseTiming();
        editor.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_TypeIntoOneLongLine)
    ->RangeMultiplier(2)
    ->Range(1 << 10, 1 << 15)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace vrk
