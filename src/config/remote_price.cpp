/*
 * Turns remote price texts into 64-bit amounts; a text that does not parse leaves the caller's
 * current price in place and logs a warning, so a bad remote value never replaces a good one.
 */
#include "config/remote_price.h"

#include <string>

#include "config/number_text.h"
#include "engine/log.h"

namespace Spindrel {

std::optional<int64_t> ParsePrice(std::string_view text) {
    const std::optional<int64_t> price = ParseWholeNumber<int64_t>(text);
    if (price && *price < 0) return std::nullopt;
    return price;
}

int64_t RemotePriceOr(std::string_view key, std::string_view text, int64_t current) {
    if (std::optional<int64_t> price = ParsePrice(text)) return *price;
    std::string warning(key);
    warning += ": '";
    warning += text;
    warning += "' is no 64-bit whole number from 0; the price stays " + std::to_string(current);
    engine::LogWarning(warning);
    return current;
}

}  // namespace Spindrel
