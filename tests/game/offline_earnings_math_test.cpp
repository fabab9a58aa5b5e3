#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "game/offline_earnings_math.h"

namespace {

using namespace Spindrel;

constexpr int64_t kSecond = 1'000'000;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();
constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();

TEST(OfflineEarningsMathTest, TheWholeTimeAwayPaysUpToThreeHours) {
    struct Case {
        int64_t away;
        float hours;
    };
    const Case cases[] = {
        {2 * kHour + 59 * kMinute, 2 + 59 / 60.0f},
        {5 * kHour, 3},
        {kDay + 10 * kMinute, 3},                     // days count
        {kHour + 30 * kMinute + 45 * kSecond, 1.5f},  // seconds are dropped
        {59 * kSecond, 0},
        {0, 0},
        {-2 * kHour, 0},  // the clock was moved back
        {std::numeric_limits<int64_t>::min(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(OfflineHours(c.away), c.hours) << c.away;
    }
}

TEST(OfflineEarningsMathTest, TheShareGrowsWithTheLevelUpToThirtyPercent) {
    EXPECT_FLOAT_EQ(OfflinePercentage(5, 1), 10);
    EXPECT_FLOAT_EQ(OfflinePercentage(5, 5), 30);
    EXPECT_FLOAT_EQ(OfflinePercentage(20, 1), 30);
    EXPECT_FLOAT_EQ(OfflinePercentage(-5, 1), 0);
    EXPECT_FLOAT_EQ(OfflinePercentage(std::nanf(""), 1), 0);
    EXPECT_FLOAT_EQ(OfflinePercentage(5, kInt32Max), 30);
}

TEST(OfflineEarningsMathTest, RoundsHalvesToEvenAndHoldsTheThirtyTwoBitRange) {
    struct Case {
        float amount;
        int32_t rounded;
    };
    const Case cases[] = {
        {99.6f, 100},       {99.4f, 99},        {2.5f, 2},
        {3.5f, 4},          {-2.5f, -2},        {0, 0},
        {3e9f, kInt32Max},  {-3e9f, kInt32Min}, {INFINITY, kInt32Max},
        {std::nanf(""), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundOfflineAmount(c.amount), c.rounded) << c.amount;
    }
}

TEST(OfflineEarningsMathTest, TheAmountIsTheShareOfAnHourOfTheBestGearForEachHourAway) {
    struct Case {
        OfflineEarningInputs inputs;
        float amount;
        int32_t intAmount;
    };
    const Case cases[] = {
        {{2 * kHour, 5, 1, 1'000}, 720'000, 720'000},  // 10 % of 3 600 000 an hour
        {{30 * kMinute, 5, 1, 1'000}, 180'000, 180'000},
        {{kDay + 10 * kMinute, 5, 1, 1'000}, 1'080'000, 1'080'000},  // held at 3 h
        {{2 * kHour, 20, 1, 1'000}, 2'160'000, 2'160'000},           // 40 % held at 30 %
        {{-5 * kHour, 5, 1, 1'000}, 0, 0},
        {{3 * kHour, 10, 2, 1'000'000'000'000}, 3.24e15f, kInt32Max},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inputs.awayMicros);
        const OfflineEarning earning = ComputeOfflineEarning(c.inputs);
        EXPECT_FLOAT_EQ(earning.amount, c.amount);
        EXPECT_EQ(earning.intAmount, c.intAmount);
    }
}

TEST(OfflineEarningsMathTest, OnlyAHundredOrMoreAfterTheMinimumAbsenceIsOffered) {
    struct Case {
        int32_t intAmount;
        int64_t away;
        bool isOffered;
    };
    const Case cases[] = {
        {5'000, 2 * kHour, true},  // whole minutes count, not the minute of the hour
        {5'000, 2 * kMinute + 59 * kSecond, false},
        {5'000, 3 * kMinute, true},
        {RoundOfflineAmount(99.6f), kHour, true},
        {RoundOfflineAmount(99.4f), kHour, false},
        {5'000, -kHour, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsOfflineEarningOffered(c.intAmount, c.away, 3), c.isOffered)
            << c.intAmount << " after " << c.away;
    }
}

}  // namespace
