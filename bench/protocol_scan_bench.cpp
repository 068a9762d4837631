// Looking through a 50 MB compiler protocol for the key words, where the
// last of them stands at the very end.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "tools/protocol_scan.h"

namespace vrk {
namespace {

void BM_ScanFiftyMegabyteProtocol(benchmark::State& state) {
    char name[] = "/tmp/vrk-protocol-XXXXXX";
    const int fd = ::mkstemp(name);
    std::string line = "src/module.c:123:45: note: in expansion of macro 'CHECK' with a long explanation\n";
    std::string chunk;
    while (chunk.size() < (1u << 20)) chunk += line;
    for (int i = 0; i < 50; ++i)
        if (::write(fd, chunk.data(), chunk.size()) != static_cast<ssize_t>(chunk.size())) state.SkipWithError("write");
    const std::string tail = "main.c:9: error: x\nmain.c:10: Warning: y\n";
    if (::write(fd, tail.data(), tail.size()) != static_cast<ssize_t>(tail.size())) state.SkipWithError("write");
    ::close(fd);
    for (auto _ : state) benchmark::DoNotOptimize(ProtocolHoldsWords(name, "ERROR", "WARNING", ""));
    ::unlink(name);
}
BENCHMARK(BM_ScanFiftyMegabyteProtocol)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrk
