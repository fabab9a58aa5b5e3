#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Spindrel {

// The saved form of an amount of money: the decimal text of the amount truncated toward zero
// to a signed 64-bit integer. Amounts beyond that range give its nearest end; NaN gives "0".
std::string MoneyText(double amount);

// The amount a saved money text holds, parsed as a double; none for a text that is not a
// finite number.
std::optional<double> ParseMoneyText(std::string_view text);

}  // namespace Spindrel
