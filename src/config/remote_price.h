#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Spindrel {

// The price a remote text writes: a 64-bit whole number from 0 up; none for any other text.
std::optional<int64_t> ParsePrice(std::string_view text);

// The price written in the remote text `text` of `key`; `current` when the text is no price,
// with a warning naming the key, the text and the price kept.
int64_t RemotePriceOr(std::string_view key, std::string_view text, int64_t current);

}  // namespace Spindrel
