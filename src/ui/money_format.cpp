#include "ui/money_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace Spindrel {
namespace {

struct Suffix {
    int64_t threshold;
    std::string_view text;
};

// Descending, so the first threshold reached is the largest.
constexpr std::array<Suffix, 6> kSuffixes{{
    {1'000'000'000'000'000'000, "Q"},
    {1'000'000'000'000'000, "q"},
    {1'000'000'000'000, "t"},
    {1'000'000'000, "B"},
    {1'000'000, "M"},
    {1'000, "K"},
}};

// Fixed point with one decimal, independent of the locale. Widest case: the largest double
// over 1 000 has 306 digits.
std::string OneDecimal(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::array<char, 320> text{};
    auto [end, error] =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 1);
    (void)error;  // the buffer holds every finite double
    return std::string(text.data(), end);
}

// Toward zero, held in the 64-bit range; not-a-number reads as 0.
int64_t ToInt64TowardZero(double value) {
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (std::isnan(value)) return 0;
    if (value >= kTwoTo63) return std::numeric_limits<int64_t>::max();
    if (value < -kTwoTo63) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

}  // namespace

std::string MoneyFormat(double amount) {
    for (const Suffix& suffix : kSuffixes) {
        const auto threshold = static_cast<double>(suffix.threshold);
        if (threshold <= amount) return OneDecimal(amount / threshold) + std::string(suffix.text);
    }
    return OneDecimal(amount);
}

std::string WalletText(double money) {
    const int64_t whole = ToInt64TowardZero(money);
    const double fraction = std::isfinite(money) ? std::fmod(money, 1.0) : 0.0;
    const auto tenths = static_cast<int>(fraction * 10);
    return MoneyFormat(static_cast<double>(whole) + tenths / 10.0);
}

std::string WholeCostText(double cost) {
    if (cost < 1000) return std::to_string(ToInt64TowardZero(cost));
    return MoneyFormat(cost);
}

std::string PriceLabel(int64_t price) {
    std::string text = MoneyFormat(static_cast<double>(price));
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.erase(point, 2);
    }
    return text;
}

}  // namespace Spindrel
