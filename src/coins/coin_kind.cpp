/*
 * Two stateless lookups: the first turns an income into a bracket, the second a probability row
 * and a draw into a column.
 */
#include "coins/coin_kind.h"

namespace Spindrel {

int32_t CoinBracket(double income, std::span<const int32_t> thresholds) {
    int32_t bracket = 0;
    for (std::size_t i = 1; i < thresholds.size() && thresholds[i] <= income; ++i) {
        bracket = static_cast<int32_t>(i);
    }
    return bracket;
}

int32_t KindFromRow(std::span<const int32_t> row, int32_t draw) {
    int64_t total = 0;
    // Row {70, 30} with draw 71: 70 falls short, 100 reaches it, giving column 1.
    for (std::size_t column = 0; column < row.size(); ++column) {
        total += row[column];
        if (total >= draw) return static_cast<int32_t>(column);
    }
    return row.empty() ? 0 : static_cast<int32_t>(row.size() - 1);
}

}  // namespace Spindrel
