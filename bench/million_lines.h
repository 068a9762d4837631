// What the benchmarks on a long text share: a text of C-like lines of 80
// characters (a million by default), a generated log of a million lines of
// 80 characters (as lines and as its file, also in UTF-8 with umlauts), and
// the program's main window on the recording fake host with its procedure,
// menus, toolbar and status line, as start-up builds them.
#pragma once

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/main_window.h"
#include "app/menu_state.h"
#include "app/menus.h"
#include "app/quick_info.h"
#include "app/status_line.h"
#include "app/toolbar.h"
#include "platform/charset.h"
#include "tests/fake_host.h"
#include "tests/text_fill.h"
#include "text/caret.h"
#include "text/editor_view.h"
#include "text/text_store.h"

namespace vrk::bench {

inline constexpr int MillionLines = TextStore::DefaultMaxLines;
inline constexpr int LongTextLineChars = 80;

// count lines of a C source, each filled up with a comment to exactly 80
// characters; the line number keeps the lines apart.
inline std::vector<std::string> CLikeLines(int count = MillionLines) {
    static const char* const shapes[] = {
        "#include <stdio.h>",
        "/* Counts the words of the lines read from standard input. */",
        "static int count_words(const char *line, size_t length) {",
        "    int words = 0, inside = 0;",
        "    for (size_t i = 0; i < length; ++i) {",
        "        if (line[i] == ' ' || line[i] == '\\t') inside = 0;",
        "        else if (!inside) { inside = 1; ++words; }",
        "    }",
        "    printf(\"%d words in \\\"%s\\\"\\n\", words, line);",
        "    return words;",
        "}",
        "",
    };
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::string line = shapes[static_cast<std::size_t>(i) % std::size(shapes)];
        line += " // ";
        line += std::to_string(i + 1);
        while (line.size() < LongTextLineChars) line += " x";
        line.resize(LongTextLineChars);
        lines.push_back(std::move(line));
    }
    return lines;
}

// Line n (1-based) of a generated log: "Zeile 0000001: lorem ipsum ...",
// its number, then words up to 80 characters.
inline std::string MillionLine(int n) {
    static const std::string words =
        "lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor "
        "lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor ";
    char number[24];
    std::snprintf(number, sizeof number, "Zeile %07d: ", n);
    std::string line = number + words;
    line.resize(80);
    return line;
}

// The text as its file holds it: every line followed by LF.
inline std::string MillionLinesFile() {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(MillionLines) * 81);
    for (int n = 1; n <= MillionLines; ++n) {
        bytes += MillionLine(n);
        bytes += '\n';
    }
    return bytes;
}

// A German text of as many lines of 80 characters with umlauts, as a
// UTF-8 file (about 91 MB); line n is MillionLine(n) with the words
// after its number written in them.
inline std::string MillionUmlautLine(int n) {
    std::string line = MillionLine(n);
    const std::string words = "Gr\xFC\xDF" "e aus K\xF6ln, \xC4rger \xFC" "ber \xD6l und mehr \xE4\xF6\xFC \xDF ";
    for (std::size_t at = 15; at < line.size(); ++at) line[at] = words[(at - 15) % words.size()];
    return line;
}
inline std::string MillionUmlautLinesUtf8File() {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(MillionLines) * 92);
    for (int n = 1; n <= MillionLines; ++n) {
        bytes += AnsiToUtf8(MillionUmlautLine(n));
        bytes += '\n';
    }
    return bytes;
}

// The log's lines.
inline std::vector<std::string> LogLines() {
    std::vector<std::string> text;
    text.reserve(static_cast<std::size_t>(MillionLines));
    for (int n = 1; n <= MillionLines; ++n) text.push_back(MillionLine(n));
    return text;
}

// The main window of 1220 x 964 as start-up lays it out, with the lines
// as its text, loaded (unmodified), and the cursor at the start of `line`
// in the middle of the screen. The store holds as many lines as it can,
// so that a text of a million lines still has room for more.
struct LongTextProgram {
    FakeHost host;
    App app{host};

    explicit LongTextProgram(const std::vector<std::string>& lines, int line = 1) {
        SetMaxLines(app.text, TextStore::MostMaxLines);
        WindowSpec win;
        win.mainWindow = true;
        win.rect = Rect::At(0, 0, 1220, 964);
        app.mainWnd = host.CreateWindow(win, [this](const Message& m) { return MainWindowProc(app, m); });
        SelectEditorFont(app, 1);
        CreateToolbar(app);
        CreateQuickInfo(app);
        CreateStatusLine(app);
        BuildMenus(app);
        LayoutTextArea(app);
        test::FillText(app.text, lines);
        RecomputeLongestLine(app);
        GoTo(line);
        RefreshMenuState(app);
        host.DeliverPosted();
        Forget();
    }

    // The cursor to the start of the line, the line in the screen's middle.
    void GoTo(int line) {
        TextStore& t = app.text;
        t.TopLine = std::max(1, line - t.VisibleLines / 2);
        t.CursorRow = line - t.TopLine + 1;
        t.FirstCol = 1;
        t.CursorScreenCol = 1;
        SyncCursor(t);
        SetScrollPositions(app);
        UpdateCaret(app);
    }

    // What the fake host recorded goes, so that it does not pile up.
    void Forget() {
        host.log.clear();
        host.scrolls.clear();
        host.posted.clear();
        host.defaultProcessed.clear();
        for (auto& [id, w] : host.windows) w.invalid.clear();
    }

    int Send(MsgKind kind, int wParam = 0) {
        Message m;
        m.kind = kind;
        m.wParam = wParam;
        return host.Send(app.mainWnd, m);
    }
};

}  // namespace vrk::bench
