#include "transform/block_sort.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <utility>

#include "app/app.h"
#include "syntax/line_marks.h"
#include "text/text_store.h"
#include "transform/block_frame.h"

namespace vrk {

namespace {

// Counts per rank, summed over the ranks below a given one.
class RankCounts {
public:
    explicit RankCounts(int size) : tree_(static_cast<std::size_t>(size) + 1, 0) {}
    void Add(int rank) {
        for (auto i = static_cast<std::size_t>(rank) + 1; i < tree_.size(); i += i & (~i + 1)) ++tree_[i];
    }
    // How many were added with a rank below `rank`.
    long Below(int rank) const {
        long sum = 0;
        for (auto i = static_cast<std::size_t>(rank); i > 0; i -= i & (~i + 1)) sum += tree_[i];
        return sum;
    }

private:
    std::vector<long> tree_;
};

// 0 for the smallest key, equal keys the same rank, no gaps.
std::vector<int> DenseRanks(const std::vector<std::string_view>& keys, int& count) {
    const int n = static_cast<int>(keys.size());
    std::vector<int> byKey(static_cast<std::size_t>(n));
    std::iota(byKey.begin(), byKey.end(), 0);
    std::sort(byKey.begin(), byKey.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    std::vector<int> rank(static_cast<std::size_t>(n));
    int r = 0;
    for (int k = 0; k < n; ++k) {
        if (k > 0 && keys[byKey[k]] != keys[byKey[k - 1]]) ++r;
        rank[byKey[k]] = r;
    }
    count = n > 0 ? r + 1 : 0;
    return rank;
}

// The runs of equal keys, each a sequence of key indices that grows at
// its end and turns round (its first k move to its end), both in
// O(log n): each run is a tree by position whose shape a random priority
// per node keeps flat (a treap). All runs share one pool of nodes.
class RunSequences {
public:
    explicit RunSequences(int runs, int keys) : roots_(static_cast<std::size_t>(runs), None) {
        nodes_.reserve(static_cast<std::size_t>(keys));
    }
    int Size(int run) const { return SizeOf(roots_[static_cast<std::size_t>(run)]); }
    void Append(int run, int key) {
        nodes_.push_back(Node{key, NextPriority(), None, None, 1});
        int& root = roots_[static_cast<std::size_t>(run)];
        root = Merge(root, static_cast<int>(nodes_.size()) - 1);
    }
    // The first k (0 <= k < Size) go to the end.
    void Rotate(int run, int k) {
        if (k == 0) return;
        int& root = roots_[static_cast<std::size_t>(run)];
        int front = None, back = None;
        Split(root, k, front, back);
        root = Merge(back, front);
    }
    // The run's keys in their order, after out.
    void AppendTo(int run, std::vector<int>& out) const {
        std::vector<int> path;
        int at = roots_[static_cast<std::size_t>(run)];
        while (at != None || !path.empty()) {
            while (at != None) {
                path.push_back(at);
                at = nodes_[static_cast<std::size_t>(at)].left;
            }
            at = path.back();
            path.pop_back();
            out.push_back(nodes_[static_cast<std::size_t>(at)].key);
            at = nodes_[static_cast<std::size_t>(at)].right;
        }
    }

private:
    static constexpr int None = -1;
    struct Node {
        int key;
        std::uint32_t priority;
        int left, right;
        int size;
    };
    int SizeOf(int n) const { return n == None ? 0 : nodes_[static_cast<std::size_t>(n)].size; }
    void Resize(int n) {
        Node& x = nodes_[static_cast<std::size_t>(n)];
        x.size = 1 + SizeOf(x.left) + SizeOf(x.right);
    }
    // A fixed sequence: the same keys always give the same trees.
    std::uint32_t NextPriority() {
        seed_ ^= seed_ << 13;
        seed_ ^= seed_ >> 17;
        seed_ ^= seed_ << 5;
        return seed_;
    }
    // The first k of tree n as front, the rest as back.
    void Split(int n, int k, int& front, int& back) {
        if (n == None) {
            front = back = None;
            return;
        }
        Node& x = nodes_[static_cast<std::size_t>(n)];
        if (SizeOf(x.left) < k) {
            const int rest = k - SizeOf(x.left) - 1;
            int right = x.right;
            Split(right, rest, nodes_[static_cast<std::size_t>(n)].right, back);
            front = n;
        } else {
            int left = x.left;
            Split(left, k, front, nodes_[static_cast<std::size_t>(n)].left);
            back = n;
        }
        Resize(n);
    }
    // Tree a followed by tree b.
    int Merge(int a, int b) {
        if (a == None) return b;
        if (b == None) return a;
        if (nodes_[static_cast<std::size_t>(a)].priority > nodes_[static_cast<std::size_t>(b)].priority) {
            const int right = Merge(nodes_[static_cast<std::size_t>(a)].right, b);
            nodes_[static_cast<std::size_t>(a)].right = right;
            Resize(a);
            return a;
        }
        const int left = Merge(a, nodes_[static_cast<std::size_t>(b)].left);
        nodes_[static_cast<std::size_t>(b)].left = left;
        Resize(b);
        return b;
    }

    std::vector<Node> nodes_;
    std::vector<int> roots_;
    std::uint32_t seed_ = 2463534242u;
};

}  // namespace

// How the exchanges play out. In the first outer step the key at position
// 1 meets every other and keeps taking the larger one: it ends as the
// first largest key met, while the keys it gave away stay where they were
// exchanged. From then on positions 1..i-1 are sorted with the largest key
// last, and step i only walks that sorted front (the rest never beats the
// largest key): the new key x lands at the end of the run of keys equal to
// it, and every run of keys larger than x is rotated by one (its first key
// moves to the run's end, as each exchange hands the first of a run on to
// the start of the next). So each run of equal keys is the sequence of its
// arrivals, rotated once for every smaller key arriving after. The
// rotations are counted per run and applied when the run next grows.
std::vector<int> ExchangeSortOrder(const std::vector<std::string_view>& keys, bool ascending) {
    const int n = static_cast<int>(keys.size());
    std::vector<int> at(static_cast<std::size_t>(n));
    std::iota(at.begin(), at.end(), 0);
    if (n < 2) return at;
    int runs = 0;
    std::vector<int> rank = DenseRanks(keys, runs);
    // Descending is the same exchange on the reversed order of keys.
    if (!ascending)
        for (int& r : rank) r = runs - 1 - r;

    for (int j = 1; j < n; ++j)
        if (rank[at[0]] < rank[at[j]]) std::swap(at[0], at[j]);

    RunSequences run(runs, n);
    std::vector<long> rotationsSeen(static_cast<std::size_t>(runs), 0);  // smaller arrivals already applied
    RankCounts arrived(runs);
    auto settle = [&](int r) {
        const long smaller = arrived.Below(r);
        const long size = run.Size(r);
        long& seen = rotationsSeen[static_cast<std::size_t>(r)];
        if (size > 1) run.Rotate(r, static_cast<int>((smaller - seen) % size));
        seen = smaller;
    };
    run.Append(rank[at[0]], at[0]);
    for (int i = 1; i < n; ++i) {
        const int x = at[i];
        settle(rank[x]);
        run.Append(rank[x], x);
        arrived.Add(rank[x]);
    }
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(n));
    for (int r = 0; r < runs; ++r) {
        settle(r);
        run.AppendTo(r, order);
    }
    return order;
}

namespace {

// `line` with `range` in its columns startCol..endCol (see SortBlock).
std::string PlaceRange(const std::string& line, int startCol, int endCol, const std::string& range) {
    const auto before = static_cast<std::size_t>(startCol - 1);
    const auto width = static_cast<std::size_t>(endCol - startCol + 1);
    const auto end = static_cast<std::size_t>(endCol);
    std::string out = line.substr(0, std::min(line.size(), before));
    if (line.size() > end) {
        out += range;
        out.append(width - range.size(), ' ');
        out += line.substr(end);
    } else if (!range.empty()) {
        out.resize(before, ' ');
        out += range;
    }
    return out;
}

}  // namespace

void SortBlock(App& app, bool ascending) {
    TextStore& t = app.text;
    const int first = t.BlockStartLine;
    const int last = LastBlockLine(t);
    if (last <= first) return;
    const bool whole = CoversWholeLines(t);
    std::vector<std::string_view> keys;
    keys.reserve(static_cast<std::size_t>(last - first + 1));
    for (int n = first; n <= last; ++n)
        keys.push_back(whole ? std::string_view(t.TextLines(n))
                             : ColumnRange(t.TextLines(n), t.BlockStartCol, t.BlockEndCol));
    const std::vector<int> order = ExchangeSortOrder(keys, ascending);

    if (whole) {
        // The lines move with their marks.
        std::vector<std::string> lines, marks;
        lines.reserve(order.size());
        marks.reserve(order.size());
        for (int k : order) {
            lines.push_back(t.TextLines(first + k));
            marks.push_back(KeptMarks(t, first + k));
        }
        for (std::size_t p = 0; p < order.size(); ++p) {
            if (order[p] == static_cast<int>(p)) continue;
            const int n = first + static_cast<int>(p);
            SetLine(t, n, std::move(lines[p]));
            SetMarks(t, n, std::move(marks[p]));
        }
        return;
    }
    std::vector<std::string> ranges(keys.begin(), keys.end());
    for (std::size_t p = 0; p < order.size(); ++p) {
        if (order[p] == static_cast<int>(p)) continue;
        const int n = first + static_cast<int>(p);
        SetLine(t, n, PlaceRange(t.TextLines(n), t.BlockStartCol, t.BlockEndCol, ranges[order[p]]));
        MarkLine(app, n);
    }
}

}  // namespace vrk
