// Loading a text file: every long-line policy, a line width and tab size
// from the input, the questions answered from the input, and a marks file
// beside the text; or the file inserted as a block into a short text.
#include <cstdlib>

#include "files/backup.h"
#include "files/insert_block.h"
#include "files/load_text.h"
#include "fuzz/fuzz_app.h"
#include "syntax/templates.h"
#include "text/text_store.h"

using namespace vrk;

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

// The store's own rules: at least one line and no more than it holds,
// none wider than its widest line, a mark for every character.
void CheckStore(const TextStore& t) {
    Check(t.LineCount() >= 1 && t.LineCount() <= t.MaxLines());
    for (int i = 1; i <= t.LineCount(); ++i) {
        Check(t.TextLines(i).size() <= static_cast<std::size_t>(TextStore::MaxLineWidth));
        Check(t.LineMarks(i).size() == t.TextLines(i).size());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    fuzz::Editor editor;
    App& app = editor.app;
    const int policy = input.ConsumeIntegralInRange<int>(1, 4);
    const bool insert = input.ConsumeIntegralInRange<int>(0, 7) == 0;
    const bool marks = input.ConsumeBool();
    app.settings.ZeilenUmbruchImmer = policy;
    app.text.LineWidth = input.ConsumeIntegralInRange<int>(TextStore::MinLineWidth, 200);
    if (input.ConsumeBool()) app.text.LineWidth = TextStore::MaxLineWidth;
    app.text.TabSize = input.ConsumeIntegralInRange<int>(1, 16);
    editor.QueueAnswers(input, 6);

    if (marks) {
        // A template with keywords for .txt files, so the marks file is read.
        fuzz::WriteScratch("template/T.TPL", "TITEL=T\nTYP=txt\nKSTART1=//\nIF\nELSE\nWHILE\n");
        ScanTemplates(app);
        app.settings.SyntaxHighlightning = true;
        app.settings.SyntaxMitSpeichern = true;
        LoadTemplate(app, "T");
        fuzz::WriteScratch(MarkupFileFor(fuzz::ScratchDir() + "text.txt").substr(fuzz::ScratchDir().size()),
                           input.ConsumeRandomLengthString(4096));
    }
    const std::string file = fuzz::WriteScratch("text.txt", input.ConsumeRemainingBytesAsString());
    if (insert) {
        editor.SetLines({"eins", "zwei", "drei"});
        app.text.CursorLine = 2;
        InsertFileAsBlock(app, file, false);
    } else {
        LoadTextFile(app, file);
    }
    CheckStore(app.text);
    return 0;
}
