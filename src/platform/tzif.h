#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What a compiled zone file of the tz database (TZif, versions 1 to 4) says about offsets.
struct TzifData {
    std::vector<int64_t> changes;  // unix seconds, ascending
    std::vector<int32_t> offsets;  // seconds east of UTC from each change on
    int32_t initialOffset = 0;     // before the first change
    std::string footer;            // POSIX TZ rule for after the last change; may be empty
};

// Null, with `error` set, for bytes that are not a well-formed zone file.
std::optional<TzifData> ParseTzif(std::string_view bytes, std::string& error);

}  // namespace platform
