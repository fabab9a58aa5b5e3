#pragma once

#include <string_view>
#include <vector>

#include "engine/math.h"

namespace app {

constexpr int kDefaultGearTeeth = 10;

// Teeth of a gear mesh kind: the number it ends with ("gear_12", "gear16"), else the default.
int GearTeeth(std::string_view meshKind);

// The outline of a toothed wheel of outer radius 0.5 around the origin, counter-clockwise, the
// first tooth rising at angle 0; four points a tooth.
std::vector<engine::Vec2> GearOutline(int teeth);

}  // namespace app
