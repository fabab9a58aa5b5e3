/*
 * Pins the arithmetic that turns a time away into money, without starting a game. The functions
 * form a chain: microseconds become whole paying minutes, minutes become hours, the upgrade level
 * becomes a percentage, and ComputeOfflineEarning joins these into a float amount and a rounded
 * 32-bit one. A last function decides from the rounded amount and the minutes whether the pop-up
 * is worth opening. The tables put their cases at the limits, where a changed clamp or rounding
 * shows first.
 */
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
        int32_t minutes;
    };
    // The result stays within 0 to 180. The largest input is about 1.5e11 minutes, more than 32
    // bits hold, so the cap has to come before the narrowing.
    const Case cases[] = {
        {2 * kHour + 59 * kMinute, 179},
        {5 * kHour, 180},
        {kDay + 10 * kMinute, 180},                 // days count
        {kHour + 30 * kMinute + 45 * kSecond, 90},  // seconds are dropped
        {59 * kSecond, 0},
        {0, 0},
        {-2 * kHour, 0},  // the clock was moved back
        {std::numeric_limits<int64_t>::min(), 0},
        {std::numeric_limits<int64_t>::max(), 180},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PayingMinutes(c.away), c.minutes) << c.away;
    }
}

// Unpaid minutes of several absences are no longer held at three hours.
TEST(OfflineEarningsMathTest, HoursAreWholeHoursAndTheMinutesLeftOver) {
    struct Case {
        int32_t minutes;
        float hours;
    };
    const Case cases[] = {
        {179, 2 + 59 / 60.0f}, {180, 3}, {190, 3 + 10 / 60.0f}, {360, 6}, {0, 0}, {-5, 0},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(OfflineHours(c.minutes), c.hours) << c.minutes;
    }
}

// The share is the step times the level plus one: 5 at level 1 gives 10, and at level 5 exactly
// 30. 20 at level 1 would be 40 and is held at 30. The largest level checks that adding one does
// not wrap round to a negative share; a negative or NaN step gives 0.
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
    // A half goes to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4. Amounts outside
    // the range stop at its ends, since converting them directly would be undefined, and NaN
    // becomes 0.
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
    // The inputs are minutes, percentage step, level and income per second. In the first row 1 000
    // a second is 3 600 000 an hour, 10 % of it 360 000, and two hours make 720 000. In the last
    // row the float keeps 3.24e15 while the integer stops at its maximum.
    const Case cases[] = {
        {{120, 5, 1, 1'000}, 720'000, 720'000},  // 10 % of 3 600 000 an hour
        {{30, 5, 1, 1'000}, 180'000, 180'000},
        {{PayingMinutes(kDay + 10 * kMinute), 5, 1, 1'000}, 1'080'000, 1'080'000},  // 3 h
        {{120, 20, 1, 1'000}, 2'160'000, 2'160'000},  // 40 % held at 30 %
        {{PayingMinutes(-5 * kHour), 5, 1, 1'000}, 0, 0},
        {{180, 10, 2, 1'000'000'000'000}, 3.24e15f, kInt32Max},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inputs.unpaidMinutes);
        const OfflineEarning earning = ComputeOfflineEarning(c.inputs);
        EXPECT_FLOAT_EQ(earning.amount, c.amount);
        EXPECT_EQ(earning.intAmount, c.intAmount);
    }
}

TEST(OfflineEarningsMathTest, OnlyAHundredOrMoreAfterTheMinimumAbsenceIsOffered) {
    struct Case {
        int32_t intAmount;
        int32_t unpaidMinutes;
        bool isOffered;
    };
    // Both conditions must hold. 99.6 passes because it is rounded to 100 before the comparison,
    // while 2 min 59 s counts as 2 minutes and misses the minimum of 3 passed below.
    const Case cases[] = {
        {5'000, 120, true},  // whole minutes count, not the minute of the hour
        {5'000, PayingMinutes(2 * kMinute + 59 * kSecond), false},
        {5'000, 3, true},
        {RoundOfflineAmount(99.6f), 60, true},
        {RoundOfflineAmount(99.4f), 60, false},
        {5'000, PayingMinutes(-kHour), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsOfflineEarningOffered(c.intAmount, c.unpaidMinutes, 3), c.isOffered)
            << c.intAmount << " for " << c.unpaidMinutes << " min";
    }
}

}  // namespace
