/*
 * Checks that seeding repeats the random streams and that draws for looks leave the sequence of
 * play unchanged.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/random.h"

namespace {

using engine::Random;

std::vector<int> PlayDraws(bool drawLooksBetween) {
    Random::Seed(42);
    std::vector<int> draws;
    for (int i = 0; i < 20; ++i) {
        draws.push_back(Random::Range(0, 1000));
        if (drawLooksBetween) Random::Range(0.0f, 1.0f, Random::Stream::looks);
    }
    return draws;
}

TEST(RandomTest, DrawsForLooksNeverShiftTheDrawsOfPlay) {
    EXPECT_EQ(PlayDraws(false), PlayDraws(true));
}

TEST(RandomTest, TheStreamsDifferAndRepeatForASeed) {
    Random::Seed(7);
    const int play = Random::Range(0, 1 << 30);
    const int looks = Random::Range(0, 1 << 30, Random::Stream::looks);
    // After the same seed the streams are drawn in the opposite order; each still gives its own
    // first value, so neither advances the other.
    Random::Seed(7);
    EXPECT_EQ(Random::Range(0, 1 << 30, Random::Stream::looks), looks);
    EXPECT_EQ(Random::Range(0, 1 << 30), play);
    EXPECT_NE(play, looks);
}

}  // namespace
