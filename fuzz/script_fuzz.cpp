// The script parser: each line split into its action and words, texts
// unescaped, numbers and moments read; a moment read is written back the
// same.
#include <cstdlib>

#include "fuzz/fuzz_app.h"
#include "platform/qt/script_parse.h"
#include "platform/virtual_clock.h"

using namespace vrk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const std::string& line : fuzz::SplitLines(bytes, 200)) {
        ScriptLine parsed;
        if (!ParseScriptLine(line, parsed)) continue;
        std::string text = parsed.rest, word, rest;
        for (int i = 0; i < 50 && TakeWord(text, word, rest); ++i) {
            if (rest.size() >= text.size()) std::abort();  // every word takes something
            text = rest;
        }
        for (const std::string& w : SplitWords(parsed.rest)) {
            int value = 0;
            ParseInt(w, value);
        }
        Unescape(parsed.rest);
        DateTime moment;
        if (ParseDateTime(parsed.rest, moment) && FormatDateTime(moment) != parsed.rest) std::abort();
    }
    return 0;
}
