#pragma once

#include <cstdint>

namespace Spindrel {

// What the player gets for the time away: `amount` as computed, `intAmount` as offered.
struct OfflineEarning {
    float amount = 0;
    int32_t intAmount = 0;
};

// Hours away that pay: the whole time away in hours and minutes (days included, seconds
// dropped), at most 3; 0 when the clock was moved back.
float OfflineHours(int64_t awayMicros);

// The offline share in percent: `increasePerLevel` × (`offlineEarningLevel` + 1), kept within
// 0 to 30.
float OfflinePercentage(float increasePerLevel, int32_t offlineEarningLevel);

// Rounded to the nearest integer, halves to the even one, held within the 32-bit range.
int32_t RoundOfflineAmount(float amount);

struct OfflineEarningInputs {
    int64_t awayMicros = 0;      // time away; negative when the clock was moved back
    float increasePerLevel = 0;  // the offline percentage per offline-earning level
    int32_t offlineEarningLevel = 0;
    int64_t gearIncome = 0;  // the economy table's income of the best gear reached
};

// The offline share of one hour of the gear income, for each paying hour of the time away.
OfflineEarning ComputeOfflineEarning(const OfflineEarningInputs& inputs);

// Whether the pop-up offers the amount (else it is paid at once): 100 or more, after an
// absence of at least `minShowUpMinutes` whole minutes.
bool IsOfflineEarningOffered(int32_t intAmount, int64_t awayMicros, float minShowUpMinutes);

}  // namespace Spindrel
