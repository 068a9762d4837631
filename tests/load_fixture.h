// A fresh App with a main window on the fake host, for the tests of
// loading and inserting files.
#pragma once

#include <string>
#include <vector>

#include "app/app.h"
#include "app/main_window.h"
#include "tests/fake_host.h"
#include "tests/scratch_dir.h"
#include "tests/text_fill.h"

namespace vrk {

class LoadFixture {
protected:
    LoadFixture() {
        WindowSpec win;
        win.mainWindow = true;
        win.rect = Rect::At(30, 30, 964, 708);
        app.mainWnd = host.CreateWindow(win, [this](const Message& msg) { return MainWindowProc(app, msg); });
        app.startup.BlockTempFile = dir.Write("TMPblock", "");
    }

    static std::string Fixture(const std::string& name) { return std::string(VRK_TEST_DATA) + "/load/" + name; }

    std::vector<std::string> Text() const { return AllLines(app.text); }
    void SetLines(const std::vector<std::string>& lines) { test::FillText(app.text, lines); }
    // The first lines of every message and alert shown since the last call.
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (const ShownMessage& m : app.dialogs.shown) out.push_back(m.title + ": " + (m.lines.empty() ? "" : m.lines[0]));
        app.dialogs.shown.clear();
        return out;
    }
    // A file of n lines "Zeile 1" .. "Zeile n".
    std::string NumberedFile(const std::string& name, int n) {
        std::string bytes;
        for (int i = 1; i <= n; ++i) bytes += "Zeile " + std::to_string(i) + "\r\n";
        return dir.Write(name, bytes);
    }

    ScratchDir dir;
    FakeHost host;
    App app{host};
};

}  // namespace vrk
