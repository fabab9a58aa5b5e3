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

// A comma-separated list of such numbers read over a list of defaults, place by place.
template <class T>
struct WholeNumberList {
    std::vector<T> entries;
    bool isWhole = true;  // every place of the text and of the defaults had a number of its own
};

// A piece that is no number of at least `minimum` (an empty one included), and a place past the
// text's last piece, take the default of that place; the entries end before the first place
// that has neither.
template <class T>
WholeNumberList<T> ReadWholeNumberList(std::string_view text, const std::vector<T>& defaults,
                                       T minimum);

extern template std::optional<int32_t> ParseWholeNumber<int32_t>(std::string_view);
extern template std::optional<int64_t> ParseWholeNumber<int64_t>(std::string_view);
extern template WholeNumberList<int32_t> ReadWholeNumberList<int32_t>(std::string_view,
                                                                      const std::vector<int32_t>&,
                                                                      int32_t);
extern template WholeNumberList<int64_t> ReadWholeNumberList<int64_t>(std::string_view,
                                                                      const std::vector<int64_t>&,
                                                                      int64_t);

}  // namespace Spindrel
