#include "config/money_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace Spindrel {
namespace {

// 2^63 is exact as a double; every double below it and at or above -2^63 converts to int64.
constexpr double kInt64End = 9223372036854775808.0;

int64_t TruncateToInt64(double amount) {
    if (std::isnan(amount)) return 0;
    if (amount >= kInt64End) return std::numeric_limits<int64_t>::max();
    if (amount < -kInt64End) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(amount);
}

}  // namespace

std::string MoneyText(double amount) {
    char text[24];
    // 20 characters hold every int64, so the conversion cannot run out of room.
    char* end = std::to_chars(text, text + sizeof text, TruncateToInt64(amount)).ptr;
    return std::string(text, end);
}

std::optional<double> ParseMoneyText(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace Spindrel
