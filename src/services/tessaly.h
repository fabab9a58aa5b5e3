#pragma once

#include <cstdint>
#include <string_view>

#include "services/params.h"

namespace Spindrel {

// The publisher's analytics calls. Each is recorded with the game time of the call by the
// installed analytics sink; with none installed, a call does nothing.
struct Tessaly {
    static void LevelStarted(int32_t level, const Params& params = Params());
    static void LevelCompleted(int32_t level, const Params& params = Params());
    static void Event(std::string_view type, int32_t level, const Params& params = Params());
};

}  // namespace Spindrel
