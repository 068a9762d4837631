// Laying out a full text of 16 300 long, numbered lines for printing,
// wrapped, onto a recording printer.
#include <benchmark/benchmark.h>

#include "app/app.h"
#include "tests/fake_host.h"
#include "tests/text_fill.h"
#include "tools/print_job.h"

namespace vrk {
namespace {

void BM_PrintWrappedNumberedText(benchmark::State& state) {
    FakeHost host;
    App app(host);
    std::vector<std::string> lines;
    for (int i = 1; i <= TextStore::LeastMaxLines; ++i)
        lines.push_back("Zeile " + std::to_string(i) + " " + std::string(static_cast<std::size_t>(40 + i % 200), 'x'));
    test::FillText(app.text, lines);
    host.printer.width = 4488;
    host.printer.height = 6543;
    host.printer.canvas.cellWidth = 43;  // Courier at 72 pixels
    PrintOptions o;
    for (auto _ : state) {
        host.printer.canvas.texts.clear();
        benchmark::DoNotOptimize(RunPrintJob(app, host.printer, o));
    }
    state.counters["printed"] = static_cast<double>(app.print.LastJob.texts.size());
}
BENCHMARK(BM_PrintWrappedNumberedText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrk
