// A main window on the fake host for the keyboard, go-to-line and undo
// tests: keys are pressed as the host reports them (the modifiers held,
// a key-down, the character a typing key sends), and the store reads as
// one line of text: "lines|joined @line:col top=T block[sl:sc-el:ec]".
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/main_window.h"
#include "app/menus.h"
#include "app/toolbar.h"
#include "platform/message.h"
#include "tests/fake_host.h"
#include "tests/text_fill.h"
#include "text/editor_view.h"
#include "text/text_store.h"

namespace vrk::test {

class KeyFixture : public ::testing::Test {
protected:
    // 640 x 480: 27 rows of 77 columns.
    KeyFixture() {
        WindowSpec win;
        win.mainWindow = true;
        win.rect = Rect::At(30, 30, 640, 480);
        app.mainWnd = host.CreateWindow(win, [this](const Message& msg) { return MainWindowProc(app, msg); });
        CreateToolbar(app);
        BuildMenus(app);
        SelectEditorFont(app, 1);
        host.SetClientSize(app.mainWnd, 640, 480);
        Send(MsgKind::Size, SizeRestored, 640, 480);
    }

    int Send(MsgKind kind, int wParam = 0, int x = 0, int y = 0) {
        Message m;
        m.kind = kind;
        m.wParam = wParam;
        m.x = x;
        m.y = y;
        return host.Send(app.mainWnd, m);
    }

    void SetLines(const std::vector<std::string>& lines) {
        FillText(app.text, lines);
        RecomputeLongestLine(app);
    }
    // n lines "Zeile1" .. "Zeile<n>".
    void NumberedLines(int n) {
        std::vector<std::string> lines;
        for (int i = 1; i <= n; ++i) lines.push_back("Zeile" + std::to_string(i));
        SetLines(lines);
    }
    // The cursor on (line, col) with the view at top (line must be visible).
    void PlaceCursor(int line, int col, int top = 1) {
        TextStore& t = app.text;
        t.TopLine = top;
        t.CursorRow = line - top + 1;
        t.FirstCol = 1;
        t.CursorScreenCol = col;
        SyncCursor(t);
    }
    void SetBlock(int sl, int sc, int el, int ec) {
        TextStore& t = app.text;
        t.BlockStartLine = sl;
        t.BlockStartCol = sc;
        t.BlockEndLine = el;
        t.BlockEndCol = ec;
        t.BlockActive = true;
    }

    // A key as "C+S+A+Name": Name is Left, Right, Up, Down, Home, End,
    // PgUp, PgDn, Ins, Del, Tab, Enter, Pause, F1..F12, a letter or digit,
    // or #code.
    static int KeyCode(const std::string& name) {
        struct Named {
            const char* name;
            int code;
        };
        static const Named named[] = {
            {"Left", vk::Left}, {"Right", vk::Right}, {"Up", vk::Up},         {"Down", vk::Down},
            {"Home", vk::Home}, {"End", vk::End},     {"PgUp", vk::Prior},    {"PgDn", vk::Next},
            {"Ins", vk::Insert}, {"Del", vk::Delete}, {"Tab", vk::Tab},       {"Enter", vk::Return},
            {"Pause", vk::Pause}, {"Back", vk::Back},
        };
        for (const Named& n : named)
            if (name == n.name) return n.code;
        if (name.size() >= 2 && name[0] == 'F') return vk::F1 + std::stoi(name.substr(1)) - 1;
        if (name[0] == '#') return std::stoi(name.substr(1));
        return static_cast<unsigned char>(name[0]);
    }
    // Presses the key as the host reports it; the typing keys (Tab, Enter,
    // Backspace, a letter or digit without Ctrl and Alt) send their
    // character after the key-down. Returns KeyHandled of the key-down.
    bool Press(const std::string& desc) {
        std::string rest = desc;
        bool shift = false, ctrl = false, alt = false;
        while (rest.size() > 2 && rest[1] == '+') {
            if (rest[0] == 'S') shift = true;
            if (rest[0] == 'C') ctrl = true;
            if (rest[0] == 'A') alt = true;
            rest = rest.substr(2);
        }
        host.keysHeld = {{vk::Shift, shift}, {vk::Control, ctrl}, {vk::Menu, alt}};
        const int code = KeyCode(rest);
        Send(alt ? MsgKind::SysKeyDown : MsgKind::KeyDown, code);
        const bool handled = app.keys.KeyHandled;
        int ch = 0;
        if (code == vk::Tab || code == vk::Return || code == vk::Back) ch = code;
        if (rest.size() == 1) ch = shift ? rest[0] : std::tolower(static_cast<unsigned char>(rest[0]));
        if (ch && !ctrl && !alt) Send(MsgKind::Char, ch);
        host.keysHeld.clear();
        return handled;
    }
    void Type(const std::string& text) {
        host.keysHeld.clear();
        for (unsigned char c : text) Send(MsgKind::Char, c);
    }

    std::string Describe() const {
        const TextStore& t = app.text;
        std::ostringstream out;
        for (int i = 1; i <= t.LineCount(); ++i) out << (i > 1 ? "|" : "") << t.TextLines(i);
        out << " @" << t.CursorLine << ":" << t.CursorCol << " top=" << t.TopLine << " block";
        if (t.BlockActive)
            out << "[" << t.BlockStartLine << ":" << t.BlockStartCol << "-" << t.BlockEndLine << ":"
                << t.BlockEndCol << "]";
        else
            out << "-";
        return out.str();
    }
    // The same without the text, for long texts.
    std::string Where() const {
        const std::string d = Describe();
        return d.substr(d.find(" @") + 1);
    }

    FakeHost host;
    App app{host};
};

}  // namespace vrk::test
