#pragma once

#include <cstdint>

namespace Spindrel {

// What the player gets for the time away: `amount` as computed, `intAmount` as offered.
struct OfflineEarning {
    float amount = 0;
    int32_t intAmount = 0;
};

// Minutes of one absence that pay: its whole minutes (days included, seconds dropped), at most
// 3 hours; 0 when the clock was moved back.
int32_t PayingMinutes(int64_t awayMicros);

// `minutes` as hours: the whole hours plus the minutes left over / 60.
float OfflineHours(int32_t minutes);

// The offline share in percent: `increasePerLevel` × (`offlineEarningLevel` + 1), kept within
// 0 to 30.
float OfflinePercentage(float increasePerLevel, int32_t offlineEarningLevel);

// Rounded to the nearest integer, halves to the even one, held within the 32-bit range.
int32_t RoundOfflineAmount(float amount);

struct OfflineEarningInputs {
    int32_t unpaidMinutes = 0;   // paying minutes of the absences not paid yet
    float increasePerLevel = 0;  // the offline percentage per offline-earning level
    int32_t offlineEarningLevel = 0;
    int64_t gearIncome = 0;  // the economy table's income of the best gear reached
};

// The offline share of one hour of the gear income, for each unpaid hour.
OfflineEarning ComputeOfflineEarning(const OfflineEarningInputs& inputs);

// Whether the pop-up offers the amount (else it is paid at once): 100 or more, for at least
// `minShowUpMinutes` unpaid minutes.
bool IsOfflineEarningOffered(int32_t intAmount, int32_t unpaidMinutes, float minShowUpMinutes);

}  // namespace Spindrel
