#include "config/remote_price.h"

#include <optional>
#include <string>

#include "config/number_text.h"
#include "engine/log.h"

namespace Spindrel {

int64_t RemotePriceOr(std::string_view key, std::string_view text, int64_t current) {
    if (std::optional<int64_t> price = ParseWholeNumber<int64_t>(text)) return *price;
    std::string warning(key);
    warning += ": '";
    warning += text;
    warning += "' is not a 64-bit whole number; the price stays " + std::to_string(current);
    engine::LogWarning(warning);
    return current;
}

}  // namespace Spindrel
