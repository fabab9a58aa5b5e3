#pragma once

#include <cstdint>
#include <string>

namespace Spindrel {

// The values of the upgrade menu at upgrade level `level`, in single precision as the economy
// holds them. Plain numbers take the general notation: at most 7 significant digits, no
// trailing zeros.

// The income bonus, "+%" and `perLevel` × `level` percent.
std::string IncomeBonusText(float perLevel, int32_t level);

// The main gear's speed, `startSpeed` + `perLevel` × `level`.
std::string GearSpeedText(float startSpeed, float perLevel, int32_t level);

// Money per hour away: the offline share of `level` (`perLevel` × (`level` + 1) percent, held
// at the 30 % that is paid) of one hour of `gearIncome`, in the money format with "/h".
std::string OfflinePerHourText(float perLevel, int32_t level, float gearIncome);

}  // namespace Spindrel
