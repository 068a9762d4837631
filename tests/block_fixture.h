// A fresh App on the fake host with a main window, and helpers to fill
// the text, mark a block and read the lines back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "tests/fake_host.h"
#include "tests/text_fill.h"
#include "text/editor_view.h"
#include "text/text_store.h"

namespace vrk {

inline constexpr int WholeLine = TextStore::MaxLineWidth;

struct BlockRect {
    int startLine, endLine, startCol, endCol;
};

class BlockFixture : public ::testing::Test {
protected:
    BlockFixture() {
        WindowSpec desc;
        desc.mainWindow = true;
        desc.rect = Rect::At(0, 0, 640, 480);
        app.mainWnd = host.CreateWindow(desc, nullptr);
        LayoutTextArea(app);
    }

    // The text, with every line's marks "0" per character unless given.
    void SetLines(const std::vector<std::string>& lines, const std::vector<std::string>& marks = {}) {
        test::FillText(app.text, lines, marks);
    }

    void MarkBlock(const BlockRect& b) {
        TextStore& t = app.text;
        t.BlockStartLine = b.startLine;
        t.BlockEndLine = b.endLine;
        t.BlockStartCol = b.startCol;
        t.BlockEndCol = b.endCol;
        t.BlockActive = true;
    }

    // Lines 1..LineCount.
    std::vector<std::string> Lines() const { return AllLines(app.text); }
    std::vector<std::string> Marks() const {
        std::vector<std::string> marks;
        for (int i = 1; i <= app.text.LineCount(); ++i) marks.push_back(std::string(app.text.LineMarks(i)));
        return marks;
    }

    FakeHost host;
    App app{host};
};

}  // namespace vrk
