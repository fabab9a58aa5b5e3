#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Spindrel {

// What a price label shows when the thing is free.
inline constexpr std::string_view kFreePriceText = "免费";

// The one money format: the amount over the largest suffix threshold it reaches (1 000 "K",
// 10^6 "M", 10^9 "B", 10^12 "t", 10^15 "q", 10^18 "Q"), with exactly one decimal and the suffix.
// The suffix is chosen before rounding, so 999 950 gives "1000.0K". Below 1 000 (negative
// amounts included) the amount itself with one decimal.
std::string MoneyFormat(double amount);

// The wallet label: the money cut toward zero to one decimal, then formatted, so 999.99 shows
// "999.9". Money at or above 2^63 is read as the largest 64-bit integer.
std::string WalletText(double money);

// A whole-number cost: its integer part in plain digits below 1 000, else the money format.
std::string WholeCostText(double cost);

// The price shown on areas and level buttons: the money format without its decimal point and
// decimal digit, so 1 500 shows "1K" and 250 shows "250".
std::string PriceLabel(int64_t price);

}  // namespace Spindrel
