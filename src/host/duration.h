#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// Reads a signed wall-clock move such as "+2h10m", "+45s", "-1h" or "+1d0.5s": a '+' or '-',
// then one or more amounts, each a number with a unit d, h, m or s, the units from largest to
// smallest and each at most once. Gives microseconds; null, with `error` set, otherwise.
std::optional<int64_t> ParseDuration(std::string_view text, std::string& error);

// The text ParseDuration reads back as `micros`, in whole units where it can: "+2h10m",
// "-45s", "+1.5s", "+0s".
std::string DurationText(int64_t micros);

}  // namespace host
