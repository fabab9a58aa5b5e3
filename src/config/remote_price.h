#pragma once

#include <cstdint>
#include <string_view>

namespace Spindrel {

// The price written in the remote text `text` of `key`; `current` when the text is not a 64-bit
// whole number, with a warning naming the key, the text and the price kept.
int64_t RemotePriceOr(std::string_view key, std::string_view text, int64_t current);

}  // namespace Spindrel
