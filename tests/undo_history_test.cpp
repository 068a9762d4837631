// The undo history on a bare store: what else belongs to lines comes back
// with them, the bounds, and a redo the store has no room for.
#include "text/undo_history.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/text_fill.h"
#include "text/text_store.h"

namespace vrk {
namespace {

// A keeper as the lines' original bytes are kept: one tag per line, which
// a line loses when it changes; new lines come without one.
class TagKeeper final : public TextObserver, public LineKeeper {
public:
    std::vector<std::string> tags{"", ""};  // element 0 stands for no line; a store starts with one

    struct Kept final : KeptForLines {
        std::vector<std::string> tags;
        std::size_t Bytes() const override { return tags.size() * 8; }
    };

    void LineChanging(const TextStore&, int n, LineChange) override { tags[static_cast<std::size_t>(n)].clear(); }
    void LinesDeleting(const TextStore&, int first, int count, LineChange) override {
        tags.erase(tags.begin() + first, tags.begin() + first + count);
    }
    void LinesInserted(const TextStore&, int at, int count, LineChange) override {
        tags.insert(tags.begin() + at, static_cast<std::size_t>(count), "");
    }
    std::unique_ptr<KeptForLines> Take(const TextStore&, int first, int count, bool) override {
        auto k = std::make_unique<Kept>();
        k->tags.assign(tags.begin() + first, tags.begin() + first + count);
        return k;
    }
    void PutBack(TextStore&, int first, int count, std::unique_ptr<KeptForLines> kept) override {
        const auto& k = static_cast<const Kept&>(*kept);
        for (int i = 0; i < count; ++i) tags[static_cast<std::size_t>(first + i)] = k.tags[static_cast<std::size_t>(i)];
    }
    std::vector<std::string> Tags() const { return {tags.begin() + 1, tags.end()}; }
};

struct Store {
    TextStore t;
    UndoHistory h;
    Store() { t.AddObserver(h); }
    // One step outside any message: the changes, then the step ends.
    template <typename Change>
    void Step(Change change) {
        change(t);
        h.EndRun();
    }
};

TEST(UndoHistoryTest, WhatAKeeperHoldsForTheLinesComesBackWithThem) {
    Store s;
    TagKeeper keeper;
    s.t.AddObserver(keeper);
    s.h.AddKeeper(keeper);
    test::FillText(s.t, {"a", "b", "c", "d", "e"});
    keeper.tags = {"", "o1", "o2", "o3", "o4", "o5"};
    s.Step([](TextStore& t) {
        SetLine(t, 2, "B");
        DeleteLines(t, 4, 1);
        InsertLines(t, 1, {"neu"});
    });
    const std::vector<std::string> after = {"neu", "a", "B", "c", "e"};
    ASSERT_EQ(AllLines(s.t), after);
    const std::vector<std::string> tagsAfter = {"", "o1", "", "o3", "o5"};
    ASSERT_EQ(keeper.Tags(), tagsAfter);

    ASSERT_TRUE(s.h.Undo(s.t).done);
    EXPECT_EQ(AllLines(s.t), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(keeper.Tags(), (std::vector<std::string>{"o1", "o2", "o3", "o4", "o5"}));
    ASSERT_TRUE(s.h.Redo(s.t).done);
    EXPECT_EQ(AllLines(s.t), after);
    EXPECT_EQ(keeper.Tags(), tagsAfter);
}

TEST(UndoHistoryTest, TheOldestStepsGoFirst) {
    // The number of steps: the first of MaxSteps + 1 goes.
    {
        Store s;
        test::FillText(s.t, {"0"});
        for (std::size_t i = 1; i <= UndoHistory::MaxSteps + 1; ++i)
            s.Step([i](TextStore& t) { SetLine(t, 1, std::to_string(i)); });
        EXPECT_EQ(s.h.Steps(), static_cast<int>(UndoHistory::MaxSteps));
        while (s.h.Undo(s.t).done) {
        }
        EXPECT_EQ(s.t.TextLines(1), "1");
    }
    // The bytes: each step keeps a line of 1000 characters and its marks.
    Store s;
    const std::size_t limit = 50 * 1000;
    s.h.SetLimits(UndoHistory::MaxSteps, limit);
    test::FillText(s.t, {std::string(1000, '0')});
    SetMarks(s.t, 1, std::string(1000, '1'));
    for (int i = 1; i <= 100; ++i) s.Step([i](TextStore& t) { SetLine(t, 1, std::string(1000, '0' + i % 10)); });
    EXPECT_LE(s.h.Bytes(), limit);
    EXPECT_GE(s.h.Steps(), 20);
    EXPECT_LT(s.h.Steps(), 25);
    // What is left goes back as far as it reaches.
    const int steps = s.h.Steps();
    for (int i = 0; i < steps; ++i) ASSERT_TRUE(s.h.Undo(s.t).done);
    EXPECT_EQ(s.t.TextLines(1), std::string(1000, '0' + (100 - steps) % 10));
    EXPECT_FALSE(s.h.Undo(s.t).done);
}

TEST(UndoHistoryTest, AStepLargerThanTheBoundEmptiesTheHistory) {
    Store s;
    s.h.SetLimits(UndoHistory::MaxSteps, 12 * 1000);
    test::FillText(s.t, std::vector<std::string>(30, std::string(500, 'a')));
    s.Step([](TextStore& t) { SetLine(t, 1, "klein"); });
    s.Step([](TextStore& t) { SetLine(t, 2, "klein"); });
    ASSERT_TRUE(s.h.Undo(s.t).done);
    ASSERT_EQ(s.h.Steps(), 1);
    ASSERT_EQ(s.h.RedoSteps(), 1);
    // Every line rewritten: 30 lines of 500 characters, 15 000 bytes.
    s.Step([](TextStore& t) {
        for (int n = 1; n <= t.LineCount(); ++n) SetLine(t, n, std::string(500, 'b'));
    });
    EXPECT_EQ(s.h.Steps(), 0);
    EXPECT_EQ(s.h.RedoSteps(), 0);
    EXPECT_EQ(s.h.Bytes(), 0u);
    EXPECT_TRUE(s.h.TakeTooLarge());
    EXPECT_FALSE(s.h.TakeTooLarge());
    EXPECT_EQ(s.t.TextLines(30), std::string(500, 'b'));
    // The next step is kept again.
    s.Step([](TextStore& t) { SetLine(t, 3, "wieder"); });
    EXPECT_EQ(s.h.Steps(), 1);
    EXPECT_TRUE(s.h.Undo(s.t).done);
    EXPECT_EQ(s.t.TextLines(3), std::string(500, 'b'));
}

// A step of thousands of changes and a deleted run of lines: what it
// keeps fills many pools' blocks and lists' chunks, and comes back whole
// both ways.
TEST(UndoHistoryTest, ALargeStepComesBackWholeBothWays) {
    Store s;
    std::vector<std::string> before;
    for (int i = 1; i <= 40000; ++i) {
        std::string line = "Zeile " + std::to_string(i) + " ";
        line.resize(80, static_cast<char>('a' + i % 26));
        before.push_back(line);
    }
    test::FillText(s.t, before);
    SetMarks(s.t, 2, std::string(80, '3'));
    s.Step([](TextStore& t) {
        for (int n = 1; n <= 9000; n += 3) SetLine(t, n, "neu " + std::to_string(n));
        DeleteLines(t, 2, 20000);
        InsertLines(t, 5, {"eins", "zwei"});
        for (int n = 100; n <= 6000; n += 2) SetLine(t, n, t.TextLines(n) + "!");
    });
    const std::vector<std::string> after = AllLines(s.t);
    ASSERT_EQ(s.h.Steps(), 1);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(s.h.Undo(s.t).done);
        EXPECT_EQ(AllLines(s.t), before);
        EXPECT_EQ(s.t.LineMarks(2), std::string(80, '3'));
        ASSERT_TRUE(s.h.Redo(s.t).done);
        EXPECT_EQ(AllLines(s.t), after);
    }
}

// The bound counts what a step really takes: for lines of 80 characters
// more than their characters alone.
TEST(UndoHistoryTest, TheBoundCountsWhatAStepTakes) {
    struct Case {
        std::size_t lines;
        bool kept;
    };
    for (const Case c : {Case{UndoHistory::MaxBytes / 400, true}, Case{UndoHistory::MaxBytes / 100, false}}) {
        SCOPED_TRACE(c.lines);
        Store s;
        std::vector<std::string> before(c.lines, std::string(80, 'a'));
        for (std::size_t i = 0; i < c.lines; ++i) before[i].replace(0, 8, std::to_string(10000000 + i));
        test::FillText(s.t, before);
        s.Step([](TextStore& t) {
            for (int n = 1; n <= t.LineCount(); ++n) {
                std::string line = t.TextLines(n);
                line[79] = 'b';
                SetLine(t, n, std::move(line));
            }
        });
        EXPECT_LE(s.h.Bytes(), UndoHistory::MaxBytes);
        EXPECT_EQ(s.h.Steps(), c.kept ? 1 : 0);
        EXPECT_EQ(s.h.TakeTooLarge(), !c.kept);
        EXPECT_EQ(s.h.Undo(s.t).done, c.kept);
        EXPECT_EQ(s.t.TextLines(1)[79], c.kept ? 'a' : 'b');
        if (c.kept) EXPECT_EQ(AllLines(s.t), before);
    }
}

TEST(UndoHistoryTest, ARedoTheStoreHasNoRoomForIsRefused) {
    Store s;
    SetMaxLines(s.t, TextStore::LeastMaxLines);
    test::FillText(s.t, {"eins", "zwei"});
    s.Step([](TextStore& t) { InsertLines(t, 2, {"neu1", "neu2"}); });
    ASSERT_TRUE(s.h.Undo(s.t).done);
    {
        // Lines that come in without the history knowing (none of the
        // program's own changes does that): the store is full.
        UndoHistory::Paused paused(s.h);
        InsertLines(s.t, 3, std::vector<std::string>(TextStore::LeastMaxLines - 2, "voll"));
    }
    ASSERT_EQ(s.t.LineCount(), TextStore::LeastMaxLines);
    const UndoOutcome o = s.h.Redo(s.t);
    EXPECT_FALSE(o.done);
    EXPECT_TRUE(o.tooManyLines);
    EXPECT_EQ(s.t.LineCount(), TextStore::LeastMaxLines);
    EXPECT_EQ(s.t.TextLines(2), "zwei");
    EXPECT_EQ(s.h.RedoSteps(), 1);  // kept for when there is room
}

}  // namespace
}  // namespace vrk
