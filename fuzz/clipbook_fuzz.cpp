// Clipbooks: the file scanned and activated (its entry list filled),
// every entry typed into the text; and any block written as an entry
// types exactly that block again.
#include <cstdlib>

#include "app/toolbar.h"
#include "clip/clipbook_format.h"
#include "clip/clipbooks.h"
#include "fuzz/fuzz_app.h"
#include "text/text_store.h"

using namespace vrk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const bool noLineBreak = input.ConsumeBool();
    // At most 512 bytes are taken for the block; what is left of the input becomes the clipbook
    // file further down.
    const std::vector<std::string> block = fuzz::SplitLines(input.ConsumeRandomLengthString(512), 20);
    std::vector<std::string> encoded;
    int bad = 0;
    // With noLineBreak the lines "ab" and "c" must type "abc", otherwise "ab" and "c" each with a
    // line break. A refusal must name a line of the block, counted from 0, and leave no encoded
    // lines behind.
    if (EncodeEntryLines(block, noLineBreak, encoded, bad)) {
        std::string want;
        for (const std::string& line : block) want += noLineBreak ? line : line + "\n";
        if (fuzz::TypedEntry(encoded, 0) != want) std::abort();
    } else if (bad < 0 || bad >= static_cast<int>(block.size()) || !encoded.empty()) {
        std::abort();
    }

    fuzz::Editor editor;
    App& app = editor.app;
    CreateToolbar(app);
    // Written before ScanClipbooks, which has to find the file.
    fuzz::WriteScratch("CLIPBOOK/F.CBK", input.ConsumeRemainingBytesAsString());
    ScanClipbooks(app);
    std::vector<std::string> lines;
    ReadClipbookLines(app.clipbooks.ActiveClipbookFile, lines);
    int entries = 0;
    for (const std::string& line : lines) {
        if (!IsHeaderLine(line)) continue;
        // Stops after 20 entries, which bounds the time one input takes.
        if (++entries > 20) break;
        InsertClipbookEntry(app, HeaderForName(EntryNameOf(line)));
        // Whatever an entry types, the text must keep at least one line and stay within MaxLines.
        if (app.text.LineCount() < 1 || app.text.LineCount() > app.text.MaxLines()) std::abort();
    }
    return 0;
}
