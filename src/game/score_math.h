#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Spindrel {

// The price of an upgrade that cannot be bought any further.
inline constexpr int64_t kTopUpgradePrice = INT64_MAX;

// The price of the upgrade level after `level`: entry `level` of `costs`. The last entry is never
// charged, as the level it would buy has no price of its own; a level below 0 (a damaged save)
// and an entry below 0 (which would pay the buyer) give kTopUpgradePrice too.
int64_t UpgradePrice(const std::vector<int64_t>& costs, int64_t level);

// The price of the next bought gear: the start value plus the cost difference times the
// multiplier, never below 0. Worked in 64 bits, so 32-bit inputs cannot overflow it.
int64_t GearPrice(int32_t startValue, int32_t costDifference, int32_t multiplierPerLevel);

// `value` + `amount`, held at the ends of the 32-bit range instead of wrapping.
int32_t SaturatingAdd(int32_t value, int64_t amount);

// Appends `first` and every gear it reaches, depth first in neighbour order, to `train`, each
// gear once. `neighbours(gear)` gives a gear's neighbour entries (by reference) and `pick(entry)`
// the gear of an entry that the train goes on to, or null.
template <class List, class Gear, class Neighbours, class Pick>
void AppendTrain(Gear& first, List& train, const Neighbours& neighbours, const Pick& pick) {
    const typename List::value_type entry(&first);
    if (std::find(train.begin(), train.end(), entry) != train.end()) return;
    train.push_back(entry);
    for (const auto& neighbour : neighbours(first)) {
        if (Gear* next = pick(neighbour)) AppendTrain(*next, train, neighbours, pick);
    }
}

}  // namespace Spindrel
