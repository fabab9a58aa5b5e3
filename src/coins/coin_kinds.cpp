/*
 * Sorts a coin's kind index into a group and answers from that group alone whether the coin grows
 * and how much room it takes.
 */
#include "coins/coin_kinds.h"

#include "config/ab_manager.h"

namespace Spindrel {

// The tests run upwards, so each needs just its upper bound: 4 fails <= 2, passes <= 5 and is
// Money. Moving a bound shifts both growth and volume.
CoinGroup GroupOf(int32_t moneyIndex) {
    if (moneyIndex < 0) return CoinGroup::None;
    if (moneyIndex == 0) return CoinGroup::Bronze;
    if (moneyIndex <= 2) return CoinGroup::Coin;
    if (moneyIndex <= 5) return CoinGroup::Money;
    if (moneyIndex == 6) return CoinGroup::GoldBar;
    return CoinGroup::Gem;
}

bool IsGrowingKind(int32_t moneyIndex) {
    const CoinGroup group = GroupOf(moneyIndex);
    return group == CoinGroup::Money || group == CoinGroup::GoldBar;
}

float VolumeOf(int32_t moneyIndex, const Managers::ABManager* config) {
    if (!config) return 0;
    switch (GroupOf(moneyIndex)) {
        case CoinGroup::Bronze:
            return config->bronzeCoinVolume;
        case CoinGroup::Coin:
            return config->coinVolume;
        case CoinGroup::Money:
            return config->moneyVolume;
        case CoinGroup::GoldBar:
            return config->goldBarVolume;
        case CoinGroup::Gem:
            return config->gemVolume;
        case CoinGroup::None:
            break;
    }
    return 0;
}

}  // namespace Spindrel
