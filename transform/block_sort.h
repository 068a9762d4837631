// Sorting the block's lines, or the column ranges of its lines.
#pragma once

#include <string_view>
#include <vector>

namespace vrk {

struct App;

// The order the exchange sort over all pairs leaves: with i and j both
// running over every position (outer i, inner j, both ascending), the
// keys at i and j trade places whenever key(i) < key(j) (ascending) or
// key(i) > key(j) (descending). Keys compare byte by byte as unsigned
// values; a key that is the start of the other is the smaller. Equal keys
// never trade, yet the exchanges around them move them, so the order
// among equal keys is that sort's own, not the original one.
// Element p of the result is the index of the key that ends at position p.
// Worked out in O(n log n); the pairwise exchanges themselves are never
// carried out.
std::vector<int> ExchangeSortOrder(const std::vector<std::string_view>& keys, bool ascending);

// Items G (ascending) and H (descending) inside the block frame. A block
// over whole lines moves lines with their marks (nothing is marked anew);
// a column block moves the column ranges and marks the changed lines
// again. Where a line ends inside the block its range is what it holds
// there: a range arriving in a line that goes on after the block is
// filled up with blanks to the block's width, so the rest of that line
// keeps its columns; a range arriving in a line that ends inside the
// block ends the line, with blanks before it when the line ended before
// the block's first column. No character is lost.
void SortBlock(App& app, bool ascending);

}  // namespace vrk
