// A fresh program state with a main window and a text, for the search and
// replace tests, and the dialog answered the way a user would.
#pragma once

#include <string>
#include <vector>

#include "app/app.h"
#include "search/search_dialog.h"
#include "tests/fake_host.h"
#include "tests/text_fill.h"
#include "text/editor_view.h"
#include "text/text_store.h"

namespace vrk::test {

class SearchFixture {
public:
    SearchFixture() {
        WindowSpec desc;
        desc.mainWindow = true;
        desc.rect = Rect::At(40, 30, 640, 480);
        app.mainWnd = host.CreateWindow(desc, nullptr);
        LayoutTextArea(app);
        app.env.HelpFile = "/nonexistent/VRK.HLP";
    }

    void SetText(const std::vector<std::string>& lines) { FillText(app.text, lines); }
    std::vector<std::string> Lines() const { return AllLines(app.text); }
    void PutCursor(int line, int col) {
        TextStore& t = app.text;
        t.TopLine = line;
        t.CursorRow = 1;
        t.FirstCol = 1;
        t.CursorScreenCol = col;
        SyncCursor(t);
    }
    // The user types the texts into the dialog and clicks OK; the options
    // come from the settings as the dialog shows them.
    void QueueOk(const std::string& term, const std::string& replacement = "") {
        host.QueueStep([term, replacement](FakeDialog& d, const std::function<void(const DialogEvent&)>& deliver) {
            d.SetText(IdSearchTerm, term);
            d.SetText(IdReplacement, replacement);
            d.UserClick(IdOk, deliver);
        });
    }
    // Clicks a button of the message dialog that comes next.
    void QueueAnswer(const std::string& caption) { host.QueueClickCaption(caption); }

    // Every message and alert since the last call, as "title: line|line".
    std::vector<std::string> TakeMessages() {
        std::vector<std::string> out;
        for (const ShownMessage& m : app.dialogs.shown) {
            std::string s = m.title + ": ";
            for (std::size_t i = 0; i < m.lines.size(); ++i) s += (i ? "|" : "") + m.lines[i];
            out.push_back(s);
        }
        app.dialogs.shown.clear();
        return out;
    }
    // The block as "line:from-to", or "none".
    std::string Block() const {
        const TextStore& t = app.text;
        if (!t.BlockActive) return "none";
        return std::to_string(t.BlockStartLine) + ":" + std::to_string(t.BlockStartCol) + "-" +
               std::to_string(t.BlockEndCol);
    }
    std::string Cursor() const {
        return std::to_string(app.text.CursorLine) + "," + std::to_string(app.text.CursorCol);
    }
    FakeDialog& LastDialog() { return *host.dialogs.back().dialog; }

    FakeHost host;
    App app{host};
};

}  // namespace vrk::test
