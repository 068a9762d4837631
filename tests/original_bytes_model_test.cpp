// The originals of a loaded TAB-indented text against a plain model of
// its lines: a long series of edits at places that wander up and down the
// text (lines typed, deleted, replaced, edited, edited and undone, and
// moved as an undo or a block move takes them out and puts them back) leaves the keeper holding
// what the model holds, and the text saves as the model says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "files/load_text.h"
#include "files/original_bytes.h"
#include "files/save_text.h"
#include "tests/load_fixture.h"
#include "text/text_store.h"

namespace vrk {
namespace {

// One line of the text as the keeper should see it, and its bytes as a
// save writes them.
struct ModelLine {
    bool kept = false;  // the keeper has an entry for it
    bool isNew = false;
    bool touched = false;
    std::string original;
    std::string saved;
};

std::string Entry(int line, const ModelLine& m) {
    return std::to_string(line) + (m.isNew ? " new" : "") + (m.touched ? " touched" : "") + " [" + m.original + "]";
}

class OriginalBytesModelTest : public LoadFixture, public ::testing::Test {
protected:
    // The keeper's entries, one string each, in line order.
    std::vector<std::string> Kept() const {
        std::vector<std::string> out;
        for (const OriginalLine& o : app.originals.Lines())
            out.push_back(Entry(o.line, {true, o.isNew, o.touched, std::string(app.originals.BytesOf(o)), ""}));
        return out;
    }
    std::vector<std::string> Kept(const std::vector<ModelLine>& model) const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < model.size(); ++i)
            if (model[i].kept) out.push_back(Entry(static_cast<int>(i + 1), model[i]));
        return out;
    }
    static std::string Saved(const std::vector<ModelLine>& model) {
        std::string bytes;
        for (const ModelLine& m : model) bytes += m.saved + "\n";
        return bytes;
    }
};

TEST_F(OriginalBytesModelTest, ALongSeriesOfEditsKeepsWhatAPlainModelKeeps) {
    // Lines indented with a TAB (one with a TAB inside), every third plain.
    std::string file;
    std::vector<ModelLine> model;
    for (int i = 1; i <= 12; ++i) {
        const std::string line = i % 3 == 0 ? "p" + std::to_string(i) : "\tL" + std::to_string(i) + (i == 2 ? "\tZ" : "");
        file += line + "\n";
        model.push_back({line[0] == '\t', false, false, line[0] == '\t' ? line : "", line});
    }
    const std::string name = dir.Write("tabs.txt", file);
    app.text.CurrentFileName = name;
    LoadTextFile(app, name);
    ASSERT_TRUE(app.file.Form.tabs);
    ASSERT_EQ(Kept(), Kept(model));

    TextStore& t = app.text;
    std::uint32_t seed = 24;
    auto next = [&seed](std::uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % below);
    };
    auto at = [&model](int n) { return model.begin() + (n - 1); };
    int place = 1;
    for (int step = 1; step <= 600; ++step) {
        const int count = t.LineCount();
        switch (next(8)) {
            case 0: place = 1; break;
            case 1: place = count; break;
            default: place = std::clamp(place + next(5) - 2, 1, count);
        }
        const int room = count - place + 1;  // lines from `place` to the last
        const std::string id = std::to_string(step);
        std::string what;
        const int pick = next(100);
        if (pick < 25 || count < 6) {
            // A line typed, indented (saved with a TAB) or not; now and then after the last.
            const int n = next(10) == 0 ? count + 1 : place;
            const bool indented = next(2) == 0;
            what = "a new line at " + std::to_string(n);
            InsertLines(t, n, {(indented ? "        N" : "N") + id});
            model.insert(at(n), {true, true, false, "", (indented ? "\tN" : "N") + id});
        } else if (pick < 45 && count > 14) {
            const int k = std::min(1 + next(3), room);
            what = std::to_string(k) + " lines gone at " + std::to_string(place);
            DeleteLines(t, place, k);
            model.erase(at(place), at(place + k));
        } else if (pick < 60) {
            what = "line " + std::to_string(place) + " typed at its end";
            SetLine(t, place, t.TextLines(place) + "!");
            ModelLine& m = model[static_cast<std::size_t>(place - 1)];
            m.touched = m.kept;
            m.saved += "!";
        } else if (pick < 78) {
            // Taken out and put back elsewhere, as a block move or an undo does.
            const int k = std::min(1 + next(3), room);
            const std::vector<std::string> lines = [&] {
                std::vector<std::string> l;
                for (int i = place; i < place + k; ++i) l.push_back(t.TextLines(i));
                return l;
            }();
            LineOriginals kept = app.originals.Take(place, k);
            DeleteLines(t, place, k);
            const int to = 1 + next(static_cast<std::uint32_t>(t.LineCount() + 1));
            what = std::to_string(k) + " lines moved from " + std::to_string(place) + " to " + std::to_string(to);
            InsertLines(t, to, lines, LineChange::Load);
            app.originals.Put(to, std::move(kept));
            const std::vector<ModelLine> moved(at(place), at(place + k));
            model.erase(at(place), at(place + k));
            model.insert(at(to), moved.begin(), moved.end());
        } else if (pick < 88) {
            const int k = std::min(next(3), room);
            what = std::to_string(k) + " lines replaced by two at " + std::to_string(place);
            ReplaceLines(t, place, k, {"        R" + id, "R" + id});
            model.erase(at(place), at(place + k));
            model.insert(at(place), {{true, true, false, "", "\tR" + id}, {true, true, false, "", "R" + id}});
        } else if (pick < 93) {
            // Edited and given back with what they had, as an undo of edits in place does.
            const int k = std::min(1 + next(3), room);
            what = std::to_string(k) + " lines edited and undone at " + std::to_string(place);
            LineOriginals kept = app.originals.Take(place, k);
            for (int i = place; i < place + k; ++i) {
                const std::string was = t.TextLines(i);
                SetLine(t, i, "x" + was);
                SetLine(t, i, was);
            }
            app.originals.Put(place, std::move(kept));
        } else if (pick == 99) {
            what = "every line gone";
            DeleteLines(t, 1, count);
            model = {{true, true, false, "", ""}};
        } else {
            const int k = std::min(1 + next(5), room);
            std::vector<char> gone;
            for (int i = 0; i < k; ++i) gone.push_back(static_cast<char>(next(2)));
            what = "every other of " + std::to_string(k) + " lines gone at " + std::to_string(place);
            DeleteLinesWhere(t, place, gone);
            for (int i = k; i-- > 0;)
                if (gone[static_cast<std::size_t>(i)]) model.erase(at(place + i));
        }
        ASSERT_EQ(t.LineCount(), static_cast<int>(model.size())) << "step " << step << ": " << what;
        // Looked at now and then only: a look closes the keeper's gap.
        if (step % 7 != 0) continue;
        ASSERT_EQ(Kept(), Kept(model)) << "step " << step << ": " << what;
        ASSERT_EQ(TextFileBytes(t, app.file.Form, app.originals), Saved(model)) << "step " << step << ": " << what;
    }
}

}  // namespace
}  // namespace vrk
