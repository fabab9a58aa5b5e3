/*
 * Checks the pure arithmetic behind prices and saturating sums, and the walk that collects a train
 * of gears. The price tests run tables of cases that lean on the edges: damaged levels, negative
 * entries and products beyond 32 bits. The train tests build a small graph of gears and compare
 * the order of the visit as a string of names.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/score_math.h"

namespace {

using namespace Spindrel;

constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();
constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();

TEST(ScoreMathTest, AnUpgradeCostsItsTableEntryUntilTheLastOne) {
    // The level is an index into the table, and its last entry acts as an end mark, so even the
    // one-entry table {50} sells nothing. A price of 0 is valid, a negative one is not.
    const std::vector<int64_t> costs = {100, 400, 1600, 6400};
    struct Case {
        std::vector<int64_t> costs;
        int64_t level;
        int64_t price;
    } cases[] = {
        {costs, 0, 100},
        {costs, 2, 1600},
        {costs, 3, kTopUpgradePrice},  // the last entry buys nothing
        {costs, 4, kTopUpgradePrice},
        {costs, -1, kTopUpgradePrice},          // a damaged save
        {{100, -5, 300}, 1, kTopUpgradePrice},  // an entry that would pay the buyer
        {{0, 10}, 0, 0},
        {{}, 0, kTopUpgradePrice},
        {{50}, 0, kTopUpgradePrice},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UpgradePrice(c.costs, c.level), c.price) << "level " << c.level;
    }
}

TEST(ScoreMathTest, AGearCostsTheStartPlusTheDifferenceTimesTheMultiplier) {
    struct Case {
        int32_t start, difference, multiplier;
        int64_t price;
    } cases[] = {
        {10, 0, 6, 10},
        {10, 3, 6, 28},
        {10, -3, 6, 0},  // never a payout
        {kInt32Max, kInt32Max, kInt32Max, int64_t{kInt32Max} + int64_t{kInt32Max} * kInt32Max},
        {0, kInt32Min, -1, -int64_t{kInt32Min}},  // no 32-bit wrap
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GearPrice(c.start, c.difference, c.multiplier), c.price)
            << c.start << " + " << c.difference << " * " << c.multiplier;
    }
}

TEST(ScoreMathTest, SaturatingAddStopsAtTheEndsOfThe32BitRange) {
    EXPECT_EQ(SaturatingAdd(5, 3), 8);
    EXPECT_EQ(SaturatingAdd(kInt32Max, 1), kInt32Max);
    EXPECT_EQ(SaturatingAdd(kInt32Min, -1), kInt32Min);
    EXPECT_EQ(SaturatingAdd(0, int64_t{1} << 40), kInt32Max);
}

// A gear with its meshing neighbours; `isOn` false stands for a gear off the board.
struct Gear {
    std::string name;
    std::vector<Gear*> next;
    bool isOn = true;
};

std::string TrainFrom(Gear& first) {
    std::vector<Gear*> train;
    // The first callback lists a gear's neighbours, the second returns null for one to skip, which
    // covers null links as well as gears that are off.
    AppendTrain(
        first, train, [](const Gear& gear) -> const std::vector<Gear*>& { return gear.next; },
        [](Gear* next) { return next && next->isOn ? next : nullptr; });
    std::string names;
    for (const Gear* gear : train)
        names += gear->name;
    return names;
}

TEST(ScoreMathTest, ATrainListsEveryReachedGearOnceDepthFirst) {
    Gear a{"a", {}}, b{"b", {}}, c{"c", {}}, d{"d", {}}, e{"e", {}};
    a.next = {&b, &d};
    b.next = {&a, &c, nullptr};
    c.next = {&b, &d};  // a loop back to d
    d.next = {&a, &c, &e};
    // From a the walk goes to b, then c, then d through c's loop, then e. Once c is off, d is
    // reached from a directly, after b.
    EXPECT_EQ(TrainFrom(a), "abcde");
    e.isOn = false;
    EXPECT_EQ(TrainFrom(a), "abcd");
    c.isOn = false;
    EXPECT_EQ(TrainFrom(a), "abd");
    a.isOn = false;  // the first gear is listed whatever its state
    EXPECT_EQ(TrainFrom(a), "abd");
}

}  // namespace
