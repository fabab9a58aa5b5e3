/*
 * Turns per-level amounts and a level into the value texts of the upgrade menu, keeping no state.
 */
#include "ui/upgrade_menu.h"

#include <cstdio>

#include "game/offline_earnings_math.h"
#include "ui/money_format.h"

namespace Spindrel {
namespace {

constexpr float kSecondsPerHour = 3600;
constexpr float kPercent = 100;

// Seven digits hide single-precision noise: 0.1f × 3 prints as 0.3.
std::string GeneralText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

}  // namespace

std::string IncomeBonusText(float perLevel, int32_t level) {
    return "+%" + GeneralText(perLevel * static_cast<float>(level));
}

std::string GearSpeedText(float startSpeed, float perLevel, int32_t level) {
    return GeneralText(startSpeed + perLevel * static_cast<float>(level));
}

std::string OfflinePerHourText(float perLevel, int32_t level, float gearIncome) {
    // A share of 2 percent with 10 per second gives 2 × 3600 / 100 × 10 = 720 before formatting.
    const float share = OfflinePercentage(perLevel, level) * kSecondsPerHour / kPercent;
    return MoneyFormat(share * gearIncome) + "/h";
}

}  // namespace Spindrel
