/*
 * Pins down the texts made from money amounts, one function at a time. The general format rounds
 * to one decimal, the wallet cuts toward zero, costs below a thousand lose their decimals and
 * price labels have none at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <string>

#include "ui/money_format.h"

namespace {

using Spindrel::MoneyFormat;
using Spindrel::PriceLabel;
using Spindrel::WalletText;
using Spindrel::WholeCostText;

struct Case {
    double amount;
    const char* text;
};

// 999.96 is below 1000, so it gets no suffix and then rounds up to "1000.0"; 999'950 becomes
// 999.95 thousands and reads "1000.0K", not "1.0M". Negative amounts get no suffix, however large.
TEST(MoneyFormatTest, OneDecimalWithTheSuffixChosenBeforeRounding) {
    const Case cases[] = {
        {0, "0.0"},          {12.34, "12.3"},   {999, "999.0"},       {999.96, "1000.0"},
        {1'000, "1.0K"},     {1'500, "1.5K"},   {999'950, "1000.0K"}, {999'999, "1000.0K"},
        {2'345'678, "2.3M"}, {1e9, "1.0B"},     {1e12, "1.0t"},       {1e15, "1.0q"},
        {1e18, "1.0Q"},      {5e21, "5000.0Q"}, {-5, "-5.0"},         {-5'000, "-5000.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MoneyFormat(c.amount), c.text) << c.amount;
    }
}

TEST(MoneyFormatTest, TheWidestAmountsAreWrittenInFullAndNotANumberHasOneText) {
    const std::string largest = MoneyFormat(std::numeric_limits<double>::max());
    EXPECT_EQ(largest.size(), 291u + 3u);  // 1.8e290: 291 digits, ".0Q"
    EXPECT_EQ(largest.substr(largest.size() - 3), ".0Q");
    // A minus sign, 309 digits and ".0", as no suffix shortens a negative amount.
    EXPECT_EQ(MoneyFormat(std::numeric_limits<double>::lowest()).size(), 1u + 309u + 2u);
    EXPECT_EQ(MoneyFormat(std::nan("")), "NaN");
    EXPECT_EQ(MoneyFormat(-std::nan("")), "NaN");
}

// 999.99 stays "999.9" where rounding would show money the player lacks. Beyond 2^63 the text
// stops growing: 1e30 reads the same as 9.2e18.
TEST(MoneyFormatTest, TheWalletIsCutTowardZero) {
    const Case cases[] = {
        {0, "0.0"},         {999.99, "999.9"},
        {1'234.56, "1.2K"}, {999'999.99, "1000.0K"},
        {0.05, "0.0"},      {9.2233720368547758e18, "9.2Q"},
        {1e30, "9.2Q"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WalletText(c.amount), c.text) << c.amount;
    }
}

// 999.99 is cut to "999" and does not round up to a thousand.
TEST(MoneyFormatTest, CostsBelowAThousandArePlainDigits) {
    const Case cases[] = {{0, "0"}, {999.99, "999"}, {1'000, "1.0K"}, {2'345'678, "2.3M"}};
    for (const Case& c : cases) {
        EXPECT_EQ(WholeCostText(c.amount), c.text) << c.amount;
    }
}

// The decimal is removed from the rounded text: 999'950 reads "1000.0K" and so "1000K", while
// 1'500 goes from "1.5K" to "1K".
TEST(MoneyFormatTest, PriceLabelsDropTheDecimal) {
    const std::pair<int64_t, std::string> cases[] = {
        {0, "0"}, {250, "250"}, {1'500, "1K"}, {12'345'678, "12M"}, {999'950, "1000K"}};
    for (const auto& [price, text] : cases) {
        EXPECT_EQ(PriceLabel(price), text) << price;
    }
}

}  // namespace
