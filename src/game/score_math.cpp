/*
 * Prices upgrades and gears in 64-bit arithmetic, holding results at a bound.
 */
#include "game/score_math.h"

namespace Spindrel {

int64_t UpgradePrice(const std::vector<int64_t>& costs, int64_t level) {
    // Signed on purpose: an empty table gives -2 and refuses every level, where unsigned would
    // wrap. Four entries price levels 0 to 2.
    if (level < 0 || level > static_cast<int64_t>(costs.size()) - 2) return kTopUpgradePrice;
    const int64_t price = costs[static_cast<std::size_t>(level)];
    return price < 0 ? kTopUpgradePrice : price;
}

int64_t GearPrice(int32_t startValue, int32_t costDifference, int32_t multiplierPerLevel) {
    const int64_t price = int64_t{startValue} + int64_t{costDifference} * multiplierPerLevel;
    return std::max<int64_t>(price, 0);
}

int32_t SaturatingAdd(int32_t value, int64_t amount) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{value} + amount, INT32_MIN, INT32_MAX));
}

}  // namespace Spindrel
