#include "ui/buttons/duration_text.h"

#include <array>
#include <charconv>

namespace Spindrel::UI {

std::string DurationText(float seconds) {
    // Fixed notation without a precision is the shortest text that reads back the same float;
    // the widest float has 39 digits before the point.
    std::array<char, 64> digits{};
    auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), seconds,
                                      std::chars_format::fixed);
    (void)error;
    return "提供 " + std::string(digits.data(), end) + "秒";
}

}  // namespace Spindrel::UI
