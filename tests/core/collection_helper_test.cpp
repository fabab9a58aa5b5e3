/*
 * Checks random picks and the walk over a collection. GetRandomItem works on array, list and
 * vector alike and returns an optional, empty when no item qualifies. It draws from the engine's
 * shared generator, so tests that depend on the numbers seed it first.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "core/collection_helper.h"
#include "engine/random.h"

namespace {

using Core::Utility::CollectionHelper;

TEST(CollectionHelperTest, DrawsEachOfTwoItemsAboutEqually) {
    // The fixed seed makes the counts the same on each run, so the tolerance cannot fail by
    // chance.
    engine::Random::Seed(7);
    const std::array<std::string, 2> templates{"LevelA", "LevelB"};
    std::map<std::string, int> counts;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        ++counts[*CollectionHelper::GetRandomItem(templates)];
    }
    constexpr double kHalf = kDraws / 2.0;
    // Each count may lie between 1800 and 2200, over six standard deviations of about 32 to either
    // side.
    EXPECT_NEAR(counts["LevelA"], kHalf, kHalf / 10);
    EXPECT_NEAR(counts["LevelB"], kHalf, kHalf / 10);
}

TEST(CollectionHelperTest, PredicateMetByOneItemAlwaysGivesIt) {
    engine::Random::Seed(3);
    const std::list<int> levels{1, 2, 3, 4};
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(CollectionHelper::GetRandomItem(levels, [](int v) { return v == 3; }), 3);
    }
}

TEST(CollectionHelperTest, DrawsRepeatForTheSameSeed) {
    const std::vector<int> items{10, 20, 30, 40, 50};
    auto draw = [&items] {
        // Seeding inside the lambda restarts the sequence for both calls; seeded once outside, the
        // second would continue where the first stopped.
        engine::Random::Seed(42);
        std::vector<int> seen;
        seen.reserve(20);
        for (int i = 0; i < 20; ++i) {
            seen.push_back(*CollectionHelper::GetRandomItem(items));
        }
        return seen;
    };
    EXPECT_EQ(draw(), draw());
}

TEST(CollectionHelperTest, NoQualifyingItemGivesNone) {
    const std::vector<int> empty;
    EXPECT_FALSE(CollectionHelper::GetRandomItem(empty).has_value());
    const std::vector<int> odd{1, 3};
    EXPECT_FALSE(CollectionHelper::GetRandomItem(odd, [](int v) { return v % 2 == 0; }));
}

TEST(CollectionHelperTest, ForEachWalksInOrderAndAnEmptyActionDoesNothing) {
    std::vector<int> items{3, 1, 2};
    std::vector<int> seen;
    CollectionHelper::ForEach(items, [&seen](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, items);

    // Calling an empty std::function would throw, so ForEach has to test for it first.
    CollectionHelper::ForEach(items, std::function<void(int&)>{});
    // Taking the item by reference changes the collection itself: 3, 1, 2 becomes 6, 2, 4.
    CollectionHelper::ForEach(items, [](int& v) { v *= 2; });
    EXPECT_EQ(items, (std::vector<int>{6, 2, 4}));
}

}  // namespace
