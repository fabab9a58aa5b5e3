#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Spindrel {

// A whole number written as digits with an optional leading sign, with spaces allowed around it
// ("  -12 "); none for anything else or for a value out of the range of T.
template <class T>
std::optional<T> ParseWholeNumber(std::string_view text);

// A comma-separated list of such numbers, one entry per piece; none when any piece, including
// an empty one, is not a number in range.
template <class T>
std::optional<std::vector<T>> ParseWholeNumberList(std::string_view text);

extern template std::optional<int32_t> ParseWholeNumber<int32_t>(std::string_view);
extern template std::optional<int64_t> ParseWholeNumber<int64_t>(std::string_view);
extern template std::optional<std::vector<int32_t>> ParseWholeNumberList<int32_t>(std::string_view);
extern template std::optional<std::vector<int64_t>> ParseWholeNumberList<int64_t>(std::string_view);

}  // namespace Spindrel
