#pragma once

#include <string>

#include "platform/services.h"

namespace platform {

// One analytics record as one line of JSON, without the line break:
// {"t":GAME_SECONDS,"call":"Event"|"LevelStarted"|"LevelCompleted"|"Attribution","type":TEXT,
//  "level":INT,"params":[[KEY,VALUE],...]}, params in the order set; text that is not valid
// UTF-8 has its bad bytes replaced.
std::string ToJsonLine(const AnalyticsRecord& record);

}  // namespace platform
