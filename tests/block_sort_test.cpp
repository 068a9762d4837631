// The sort gives the order of the exchange over all pairs, equal keys
// included, however it gets there.
#include "transform/block_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/block_fixture.h"
#include "transform/block_conversions.h"

namespace vrk {
namespace {

// The exchange itself, pair by pair: keys tagged with where they started.
std::vector<int> ExchangeByPairs(const std::vector<std::string>& keys, bool ascending) {
    std::vector<std::pair<std::string, int>> a;
    for (std::size_t i = 0; i < keys.size(); ++i) a.emplace_back(keys[i], static_cast<int>(i));
    auto less = [](const std::string& x, const std::string& y) {
        for (std::size_t k = 0; k < x.size() && k < y.size(); ++k)
            if (x[k] != y[k]) return static_cast<unsigned char>(x[k]) < static_cast<unsigned char>(y[k]);
        return x.size() < y.size();
    };
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < a.size(); ++j)
            if (ascending ? less(a[i].first, a[j].first) : less(a[j].first, a[i].first)) std::swap(a[i], a[j]);
    std::vector<int> order;
    for (const auto& k : a) order.push_back(k.second);
    return order;
}

std::vector<int> Order(const std::vector<std::string>& keys, bool ascending) {
    return ExchangeSortOrder(std::vector<std::string_view>(keys.begin(), keys.end()), ascending);
}

TEST(ExchangeSortOrder, EqualKeysEndWhereThePairwiseExchangePutsThem) {
    // The two equal keys do not keep their first order: the smaller key
    // after them turns them round.
    EXPECT_EQ(Order({"3", "3", "1"}, true), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(Order({"1", "3", "3", "5", "2"}, true), (std::vector<int>{0, 4, 1, 2, 3}));
    EXPECT_EQ(Order({"only"}, true), (std::vector<int>{0}));
    EXPECT_TRUE(Order({}, false).empty());
}

TEST(ExchangeSortOrder, MatchesThePairwiseExchangeOnManyTexts) {
    std::mt19937 random(8);
    const std::vector<std::string> pieces = {"", "a", "b", "ab", "B", "\xE4", "a ", "ba"};
    for (int round = 0; round < 400; ++round) {
        const int n = 1 + static_cast<int>(random() % 40);
        // Few distinct keys, so most of them come in runs of equals.
        const auto distinct = 1 + random() % pieces.size();
        std::vector<std::string> keys;
        for (int i = 0; i < n; ++i) keys.push_back(pieces[random() % distinct]);
        for (bool ascending : {true, false}) {
            ASSERT_EQ(Order(keys, ascending), ExchangeByPairs(keys, ascending))
                << "round " << round << (ascending ? " ascending" : " descending");
        }
    }
}

class BlockSortTest : public BlockFixture {};

TEST_F(BlockSortTest, EqualLinesKeepTheMarksThePairwiseExchangeGivesThem) {
    // Equal lines may carry different marks; which marks end where shows
    // the order among them.
    const std::vector<std::string> lines = {"b", "a", "b", "a", "c", "a", "b"};
    const std::vector<std::string> marks = {"1", "2", "3", "4", "5", "6", "7"};
    for (char item : {'G', 'H'}) {
        SetLines(lines, marks);
        MarkBlock({1, 7, 1, WholeLine});
        ConvertBlock(app, item);
        std::vector<std::string> expectLines, expectMarks;
        for (int k : ExchangeByPairs(lines, item == 'G')) {
            expectLines.push_back(lines[k]);
            expectMarks.push_back(marks[k]);
        }
        EXPECT_EQ(Lines(), expectLines) << item;
        EXPECT_EQ(Marks(), expectMarks) << item;
    }
}

TEST_F(BlockSortTest, AColumnSortLosesNoCharacter) {
    // Lines ending before, inside and after the block, sorted both ways:
    // every character of every line is still there.
    const std::vector<std::string> lines = {"ab", "abcdefgh", "abcz", "", "abcdeXYZ123", "abc"};
    for (char item : {'G', 'H'}) {
        SetLines(lines);
        MarkBlock({1, 6, 3, 6});
        ConvertBlock(app, item);
        std::string before, after;
        for (const std::string& l : lines) before += l;
        for (const std::string& l : Lines()) after += l;
        std::erase(after, ' ');
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before) << item;
        // Outside the block every column keeps its character.
        EXPECT_EQ(app.text.TextLines(2).substr(6), "gh") << item;
        EXPECT_EQ(app.text.TextLines(5).substr(6), "YZ123") << item;
    }
}

TEST_F(BlockSortTest, AColumnSortMarksOnlyTheLinesItChanged) {
    SetLines({"a2", "a1", "a3"}, {"55", "55", "55"});
    MarkBlock({1, 3, 2, 2});
    ConvertBlock(app, 'G');
    EXPECT_EQ(Lines(), (std::vector<std::string>{"a1", "a2", "a3"}));
    EXPECT_EQ(Marks(), (std::vector<std::string>{"00", "00", "55"}));
}

}  // namespace
}  // namespace vrk
