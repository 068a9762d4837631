// A fresh App on the fake host with a main window, and helpers to fill
// the text, mark a block and read the lines back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "tests/fake_host.h"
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
        TextStore& t = app.text;
        for (int i = 1; i <= TextStore::MaxLines; ++i) {
            t.TextLines[i].clear();
            t.LineMarks[i].clear();
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            t.TextLines[i + 1] = lines[i];
            t.LineMarks[i + 1] = i < marks.size() ? marks[i] : std::string(lines[i].size(), '0');
        }
        t.LineCount = lines.empty() ? 1 : static_cast<int>(lines.size());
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
    std::vector<std::string> Lines() const {
        const TextStore& t = app.text;
        return {t.TextLines.begin() + 1, t.TextLines.begin() + t.LineCount + 1};
    }
    std::vector<std::string> Marks() const {
        const TextStore& t = app.text;
        return {t.LineMarks.begin() + 1, t.LineMarks.begin() + t.LineCount + 1};
    }

    FakeHost host;
    App app{host};
};

}  // namespace vrk
