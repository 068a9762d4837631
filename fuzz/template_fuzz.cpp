// Syntax templates: the file scanned into the catalogue, loaded as the
// active template, and a text from the input marked with it and typed
// into (keyword case corrected as typed).
#include <cstdlib>

#include "app/main_window.h"
#include "fuzz/fuzz_app.h"
#include "syntax/line_marks.h"
#include "syntax/templates.h"
#include "text/text_store.h"

using namespace vrk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    fuzz::Editor editor;
    App& app = editor.app;
    const std::string text = input.ConsumeRandomLengthString(2048);
    const std::string typed = input.ConsumeRandomLengthString(64);
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    fuzz::WriteScratch("template/F.TPL", bytes);

    ScanTemplates(app);
    app.settings.SyntaxHighlightning = true;
    for (const TemplateFile& f : std::vector<TemplateFile>(app.syntax.TemplateCatalog)) LoadTemplate(app, f.title);
    editor.SetLines(fuzz::SplitLines(text, 200));
    MarkAllLines(app);
    for (int i = 1; i <= app.text.LineCount(); ++i)
        if (app.text.LineMarks(i).size() != app.text.TextLines(i).size()) std::abort();
    for (const char c : typed) {
        Message m;
        m.kind = MsgKind::Char;
        m.wParam = static_cast<unsigned char>(c);
        editor.host.Send(app.mainWnd, m);
    }
    RecordingCanvas canvas;
    editor.host.Invalidate(app.mainWnd, nullptr);
    editor.host.PaintInvalid(app.mainWnd, canvas);

    // The same bytes parsed directly, with the text's first line as the
    // text mark.
    const TemplateDefinition d = ParseTemplate(bytes, text.substr(0, text.find('\n')));
    const std::string line = text.substr(0, 300);
    const MarkedLine marked = MarkAndCorrect(d, d.Keywords[0], line);
    if (marked.marks != ComputeMarks(d, d.Keywords[0], line) || marked.text.size() != line.size()) std::abort();
    return 0;
}
