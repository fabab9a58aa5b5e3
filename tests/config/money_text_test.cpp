/*
 * Checks the text form in which money amounts are saved, how that text is read back, and how the
 * keys of indexed saved values are put together.
 */
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "config/money_text.h"
#include "config/saved_keys.h"

namespace ConfigTests {
namespace {

struct MoneyCase {
    double amount;
    const char* text;
};

class MoneyTextTest : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyTextTest, TruncatesTowardZeroWithinSixtyFourBits) {
    EXPECT_EQ(Spindrel::MoneyText(GetParam().amount), GetParam().text);
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// The fraction is cut off, not rounded, and -0.5 gives "0" without a sign. Amounts beyond the
// 64-bit range, infinities included, are held to the nearer limit, and a NaN becomes "0".
INSTANTIATE_TEST_SUITE_P(Amounts, MoneyTextTest,
                         ::testing::Values(MoneyCase{0, "0"}, MoneyCase{7.5, "7"},
                                           MoneyCase{-7.5, "-7"}, MoneyCase{0.999, "0"},
                                           MoneyCase{-0.5, "0"},
                                           MoneyCase{123456789012.9, "123456789012"},
                                           MoneyCase{9.3e18, "9223372036854775807"},
                                           MoneyCase{kInf, "9223372036854775807"},
                                           MoneyCase{-9.3e18, "-9223372036854775808"},
                                           MoneyCase{-kInf, "-9223372036854775808"},
                                           MoneyCase{std::nan(""), "0"}));

TEST(MoneyTextTest, ReadsBackTheSavedWholeNumber) {
    EXPECT_EQ(Spindrel::ParseMoneyText(Spindrel::MoneyText(7.5)), 7.0);
    EXPECT_EQ(Spindrel::ParseMoneyText("-12"), -12.0);
    EXPECT_EQ(Spindrel::ParseMoneyText("1e3"), 1000.0);
    // The whole text must be one finite number: a leading blank, trailing letters or a value too
    // large for a double gives no result, although the exponent in "1e3" is accepted.
    for (const char* bad : {"", "abc", "12abc", " 12", "nan", "inf", "1e999"}) {
        EXPECT_EQ(Spindrel::ParseMoneyText(bad), std::nullopt) << bad;
    }
}

TEST(SavedKeysTest, AnIndexedKeyIsThePrefixFollowedByTheIndex) {
    using Spindrel::SavedKeys::IndexedKey;
    // Nothing is put between prefix and index; the underscore in the second key is part of its
    // prefix.
    EXPECT_EQ(IndexedKey(Spindrel::SavedKeys::kGearLevelsPerPlace, 12), "gearLevelsPerPlace12");
    EXPECT_EQ(IndexedKey(Spindrel::SavedKeys::kGearsPerLevelCount, 0), "gearsPerLevel_count0");
}

}  // namespace
}  // namespace ConfigTests
