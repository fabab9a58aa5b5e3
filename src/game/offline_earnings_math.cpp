/*
 * Stateless arithmetic from time away to a whole payout. PayingMinutes limits a single absence,
 * while ComputeOfflineEarning combines the capped percentage with the hours and rounds only at the
 * end.
 */
#include "game/offline_earnings_math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Spindrel {
namespace {

constexpr int64_t kMaxMinutes = 180;  // 3 h
constexpr float kMaxPercentage = 30;
constexpr int32_t kMinOfferedAmount = 100;
constexpr int64_t kMicrosPerMinute = 60'000'000;

}  // namespace

int32_t PayingMinutes(int64_t awayMicros) {
    // Clamped before the cast, so a very long absence cannot overflow; 125 seconds give 2 minutes.
    return static_cast<int32_t>(std::clamp(awayMicros / kMicrosPerMinute, int64_t{0}, kMaxMinutes));
}

float OfflineHours(int32_t minutes) {
    if (minutes <= 0) return 0;
    const int32_t wholeHours = minutes / 60;
    return static_cast<float>(wholeHours) + static_cast<float>(minutes % 60) / 60;
}

float OfflinePercentage(float increasePerLevel, int32_t offlineEarningLevel) {
    const float percentage = increasePerLevel * (static_cast<float>(offlineEarningLevel) + 1);
    // Written as a negation so that NaN, which fails each comparison, also returns 0.
    if (!(percentage > 0)) return 0;  // a negative or unreadable remote value pays nothing
    return std::min(percentage, kMaxPercentage);
}

int32_t RoundOfflineAmount(float amount) {
    constexpr auto kMin = static_cast<double>(std::numeric_limits<int32_t>::min());
    constexpr auto kMax = static_cast<double>(std::numeric_limits<int32_t>::max());
    if (std::isnan(amount)) return 0;
    // Clamped as double because float cannot hold the int32_t maximum exactly.
    const double held = std::clamp(static_cast<double>(amount), kMin, kMax);
    double rounded = std::floor(held);
    const double rest = held - rounded;
    // 2.5 stays 2, 3.5 becomes 4 and -2.5 becomes -2.
    if (rest > 0.5 || (rest == 0.5 && std::fmod(rounded, 2.0) != 0)) rounded += 1;
    return static_cast<int32_t>(rounded);
}

OfflineEarning ComputeOfflineEarning(const OfflineEarningInputs& inputs) {
    const float percentage = OfflinePercentage(inputs.increasePerLevel, inputs.offlineEarningLevel);
    // With 2 per level, level 4 and income 5: 10 percent gives 1800 an hour, so 90 minutes pay
    // 2700.
    const float hourlyShare = percentage * 3600 / 100 * static_cast<float>(inputs.gearIncome);
    const float amount = OfflineHours(inputs.unpaidMinutes) * hourlyShare;
    return {amount, RoundOfflineAmount(amount)};
}

bool IsOfflineEarningOffered(int32_t intAmount, int32_t unpaidMinutes, float minShowUpMinutes) {
    return intAmount >= kMinOfferedAmount && static_cast<double>(unpaidMinutes) >= minShowUpMinutes;
}

}  // namespace Spindrel
