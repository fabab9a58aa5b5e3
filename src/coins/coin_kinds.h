#pragma once

#include <cstdint>

namespace Spindrel {

namespace Managers {
class ABManager;
}

// How a coin's kind index groups: 0 bronze coin, 1 and 2 coin, 3 to 5 banknotes, 6 gold bar,
// 7 and above gem.
enum class CoinGroup { None, Bronze, Coin, Money, GoldBar, Gem };

CoinGroup GroupOf(int32_t moneyIndex);
// Banknotes and gold bars grow after their launch.
bool IsGrowingKind(int32_t moneyIndex);
// The room a coin of that kind takes in a piggy bank: the remote volume of its group, 0 for a
// negative index or without remote values.
float VolumeOf(int32_t moneyIndex, const Managers::ABManager* config);

}  // namespace Spindrel
