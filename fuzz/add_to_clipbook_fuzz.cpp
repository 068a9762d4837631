// Adding the marked block to a clipbook whose bytes come from the input,
// through the dialog with a name and the line-break choice from the input:
// the file is left as it was when the block is refused (a line the format
// cannot carry, a name already there); else it keeps its old bytes, and
// read back, its entry of that name types exactly the block, and the entry
// list shows the name.
#include <algorithm>
#include <cstdlib>

#include "app/toolbar.h"
#include "clip/add_to_clipbook.h"
#include "clip/clipbook_format.h"
#include "clip/clipbooks.h"
#include "fuzz/fuzz_app.h"
#include "platform/files.h"
#include "text/string_helpers.h"
#include "text/text_store.h"

using namespace vrk;

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const bool noLineBreak = input.ConsumeBool();
    const bool columns = input.ConsumeIntegralInRange<int>(0, 3) == 0;
    const int fromCol = input.ConsumeIntegralInRange<int>(1, 12);
    const int toCol = input.ConsumeIntegralInRange<int>(1, 12);
    std::string name = input.ConsumeRandomLengthString(40);
    // A one-line edit holds no line break.
    name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return c == '\r' || c == '\n'; }),
               name.end());
    const std::vector<std::string> text = fuzz::SplitLines(input.ConsumeRandomLengthString(512), 20);
    const std::string old = input.ConsumeRemainingBytesAsString();
    const std::string file = fuzz::WriteScratch("CLIPBOOK/F.CBK", old);

    fuzz::Editor editor;
    App& app = editor.app;
    CreateToolbar(app);
    ScanClipbooks(app);
    editor.SetLines(text);
    TextStore& t = app.text;
    t.BlockStartLine = 1;
    t.BlockEndLine = t.LineCount();
    t.BlockStartCol = columns ? fromCol : 1;
    t.BlockEndCol = columns ? toCol : TextStore::MaxLineWidth;
    t.BlockActive = true;
    const std::vector<std::string> block = BlockLines(t);

    std::vector<std::string> before;
    Check(ReadClipbookLines(file, before));
    editor.host.QueueStep([&](FakeDialog& d, const FakeDialog::Deliver& deliver) {
        d.SetText(IdEntryName, name);
        if (noLineBreak) d.UserClick(IdNoLineBreak, deliver);
        d.UserClick(IdOk, deliver);
    });
    AddBlockToClipbook(app);

    const std::string header = HeaderForName(name);
    std::vector<std::string> encoded;
    int bad = -1;
    const bool carried = EncodeEntryLines(block, noLineBreak, encoded, bad);
    std::string now;
    Check(ReadWholeFile(file, now));
    std::vector<std::string> lines;
    Check(ReadClipbookLines(file, lines));
    const auto named = [&](const std::string& line) { return IsHeaderLine(line) && TrimBlanks(line) == header; };
    // Whether the old file held the name already.
    const bool taken = std::any_of(before.begin(), before.end(), named);
    if (!carried || taken) {
        Check(now == old);
        Check(!app.dialogs.shown.empty());
        return 0;
    }
    Check(now.compare(0, old.size(), old) == 0);
    const auto at = std::find_if(lines.begin(), lines.end(), named);
    Check(at != lines.end());
    std::string want;
    for (const std::string& line : block) want += noLineBreak ? line : line + "\n";
    Check(fuzz::TypedEntry(lines, static_cast<std::size_t>(at - lines.begin()) + 1) == want);
    Controls& bar = app.host.WindowControls(app.status.ToolbarWnd);
    std::string item;
    bool listed = false;
    for (int i = 0, n = bar.ItemCount(ClipbookEntryList); i < n; ++i)
        if (bar.ItemText(ClipbookEntryList, i, item) && item == EntryNameOf(header)) listed = true;
    Check(listed);
    return 0;
}
