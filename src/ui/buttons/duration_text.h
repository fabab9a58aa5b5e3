#pragma once

#include <string>

namespace Spindrel::UI {

// The label of a boost button: "提供 " + the seconds in their shortest decimal form (30 stays
// "30", 37.5 stays "37.5") + "秒".
std::string DurationText(float seconds);

}  // namespace Spindrel::UI
