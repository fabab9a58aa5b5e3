#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time_zone.h"

namespace platform {

// Reads "2025-01-01T12:00:00" (optionally with up to six digits of fraction after a dot) as
// wall time in `zone`, or as UTC and local time at a given offset when "Z" or "+08:00"
// follows. Gives unix microseconds; null, with `error` set, for text of any other form.
std::optional<int64_t> ParseIso8601Local(std::string_view text, const TimeZone& zone,
                                         std::string& error);

}  // namespace platform
