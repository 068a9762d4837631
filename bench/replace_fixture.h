// What the replace benchmarks share: the text of 16 300 lines with 50 000
// occurrences of "alt", the settings that replace them all by "neu" at
// once, the settings that replace the "Zeile" of every line of the
// million-line log (bench/million_lines.h), and an editor window on the
// recording fake host.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/main_window.h"
#include "bench/million_lines.h"
#include "tests/fake_host.h"
#include "text/editor_view.h"
#include "text/text_store.h"

namespace vrk::bench {

inline constexpr int ReplaceOccurrences = 50000;

// 16300 lines holding 50000 whole-word occurrences of "alt", some in
// capitals; each line ends with `end` (the default holds one more "alt"
// inside a word, which the whole-word test passes over).
inline std::vector<std::string> ReplaceLines(const std::string& end = " bleibt ungefaltet.") {
    const int lines = TextStore::LeastMaxLines;
    const int withFour = ReplaceOccurrences - 3 * lines;
    std::vector<std::string> text;
    text.reserve(static_cast<std::size_t>(lines));
    for (int i = 1; i <= lines; ++i) {
        std::string line = "Zeile " + std::to_string(i) + ": der Wert alt, ALT und alt";
        if (i <= withFour) line += " (alt)";
        line += end;
        text.push_back(std::move(line));
    }
    return text;
}

// "alt" by "neu" in the whole text, ignoring case, whole words only,
// without a question.
inline void ReplaceAltByNeu(Settings& o) {
    o.SuchenNach = "alt";
    o.ErsetzenMit = "neu";
    o.GrossKlein = false;
    o.GanzWort = true;
    o.SofortErsetzen = false;
    o.Bereich = false;
    o.TextAnfang = true;
}

// "Zeile" by "Reihe" in the whole text, ignoring case, whole words only,
// without a question: one occurrence in every line of LogLines.
inline void ReplaceZeileByReihe(Settings& o) {
    ReplaceAltByNeu(o);
    o.SuchenNach = "Zeile";
    o.ErsetzenMit = "Reihe";
}

// A main window of 1024 x 768 with its text area laid out; without a
// procedure, or with the program's own, which Command goes through as a
// chosen menu item does.
struct BenchEditor {
    FakeHost host;
    App app{host};
    explicit BenchEditor(bool withProcedure = false) {
        WindowSpec desc;
        desc.mainWindow = true;
        desc.rect = Rect::At(0, 0, 1024, 768);
        WindowProc proc = nullptr;
        if (withProcedure) proc = [this](const Message& m) { return MainWindowProc(app, m); };
        app.mainWnd = host.CreateWindow(desc, proc);
        LayoutTextArea(app);
    }
    void Command(int id) {
        Message m;
        m.kind = MsgKind::Command;
        m.wParam = id;
        host.Send(app.mainWnd, m);
    }
};

}  // namespace vrk::bench
