// The journal's bound: what a message changed is kept only while keeping
// it takes no more than MaxBytes, counted as the memory it really takes.
#include "text/text_journal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/text_fill.h"
#include "text/text_store.h"

namespace vrk {
namespace {

std::vector<std::string> Lines(int count, char c) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) {
        std::string line = std::to_string(i) + ": ";
        line.resize(80, c);
        lines.push_back(std::move(line));
    }
    return lines;
}

TEST(TextJournalTest, AMessageThatChangesMoreThanTheBoundIsNotRolledBack) {
    struct Case {
        int lines;
        bool rolledBack;
    };
    // A thousand lines of 80 characters are kept; MaxBytes / 100 of them
    // are not, though their characters alone stay within the bound.
    const int beyond = static_cast<int>(TextJournal::MaxBytes / 100);
    for (const Case c : {Case{1000, true}, Case{beyond, false}}) {
        SCOPED_TRACE(c.lines);
        TextStore t;
        TextJournal journal;
        t.AddObserver(journal);
        const std::vector<std::string> before = Lines(c.lines, 'a');
        const std::vector<std::string> after = Lines(c.lines, 'b');
        test::FillText(t, before);
        const std::size_t mark = journal.Begin(t);
        for (int n = 1; n <= c.lines; ++n) SetLine(t, n, after[static_cast<std::size_t>(n - 1)]);
        EXPECT_LE(journal.Bytes(), TextJournal::MaxBytes);
        EXPECT_EQ(journal.RollBack(t, mark), c.rolledBack);
        EXPECT_EQ(AllLines(t), c.rolledBack ? before : after);
        EXPECT_EQ(journal.Bytes(), 0u);

        // The next message is kept again.
        const std::string first = t.TextLines(1);
        const std::size_t next = journal.Begin(t);
        SetLine(t, 1, "x");
        EXPECT_TRUE(journal.RollBack(t, next));
        EXPECT_EQ(t.TextLines(1), first);
    }
}

}  // namespace
}  // namespace vrk
