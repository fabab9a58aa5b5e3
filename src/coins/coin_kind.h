#pragma once

#include <cstdint>
#include <span>

namespace Spindrel {

// How a line's income picks the kind of coin it throws.

// The bracket of `income`: the index of the last of the ascending `thresholds` (the first
// being 0) that does not exceed it; 0 without thresholds.
int32_t CoinBracket(double income, std::span<const int32_t> thresholds);

// The first column of a probability row at which the running total of its percentages reaches
// `draw` (0 to 100), so a draw of 0 gives column 0; the last column when the row adds up to
// less than the draw.
int32_t KindFromRow(std::span<const int32_t> row, int32_t draw);

}  // namespace Spindrel
