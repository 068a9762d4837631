// A compiler's protocol file looked through for its three key words: the
// answer is the one the whole file upper-cased at once gives. The file is
// sometimes put after a filler of nearly one piece of the reader, so that
// the words fall across the border of two pieces.
#include <cstdlib>

#include "fuzz/fuzz_app.h"
#include "text/ansi_case.h"
#include "tools/protocol_scan.h"

using namespace vrk;

namespace {

// The pieces the reader takes at a time.
constexpr std::size_t PieceSize = 1 << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    std::string words[3];
    for (std::string& w : words) w = input.ConsumeRandomLengthString(24);
    // Not when the input has run out (which reads as 0): most inputs are short.
    const bool across = input.ConsumeIntegralInRange<int>(0, 7) == 7;
    const std::size_t before = input.ConsumeIntegralInRange<std::size_t>(0, 40);
    const char filler = input.ConsumeIntegral<char>();
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    const std::string file =
        fuzz::WriteScratch("protocol.txt", across ? std::string(PieceSize - before, filler) + bytes : bytes);
    // No word is longer than 24 characters: 64 of the filler find whatever
    // all of it would.
    const std::string upper = UpperCaseAnsi(across ? std::string(64, filler) + bytes : bytes);
    bool want = words[0].empty() && words[1].empty() && words[2].empty();
    for (const std::string& w : words)
        if (!w.empty() && upper.find(UpperCaseAnsi(w)) != std::string::npos) want = true;
    if (ProtocolHoldsWords(file, words[0], words[1], words[2]) != want) std::abort();
    // A file that is not there holds nothing.
    if (ProtocolHoldsWords(fuzz::ScratchDir() + "missing.txt", words[0], words[1], words[2])) std::abort();
    return 0;
}
