#pragma once

#include <cstdint>
#include <string_view>

#include "services/params.h"

namespace Spindrel {

// Hands one record, stamped with the current game time, to the installed analytics sink;
// does nothing when none is installed.
void RecordAnalyticsCall(platform::AnalyticsCall call, std::string_view type, int32_t level,
                         const Params& params);

}  // namespace Spindrel
