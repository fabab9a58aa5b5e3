/*
 * Plays the whole game for ten simulated minutes in both scene variants and compares the coin
 * counters and the number of coin objects per pool before and after. It guards against coins that
 * are launched but do not leave the game, and against pools that keep making new objects instead
 * of reusing returned ones.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "board/selection_fixture.h"
#include "coins/coin.h"

namespace CoinTests {
namespace {

struct RunCase {
    const char* name;
    bool isPiggyScene;
};

// Ten minutes of the real game with the first line full of gears: coins keep flowing, and no
// pool grows past what its scene makes up front by more than a handful.
class CoinLineRunTest : public BoardTests::SelectionTest,
                        public ::testing::WithParamInterface<RunCase> {};

TEST_P(CoinLineRunTest, PoolsStayBoundedOverTenMinutes) {
    prefs.SetInt("tutorialPhase", 7);
    StartWithBoard({{"gearLevelsPerParent0", 3},
                    {"gearLevelsPerParent1", 3},
                    {"gearLevelsPerParent2", 3},
                    {"gearLevelsPerParent3", 2}},
                   false, GetParam().isPiggyScene);
    // This has to be a copy: the tally is static and goes on counting during the run, so a
    // reference would make both differences below zero.
    const Spindrel::CoinTally before = Spindrel::Coin::tally;
    std::map<std::string, int> madeAtStart;
    for (const Spindrel::Coin* coin : world.FindObjectsOfType<Spindrel::Coin>(true)) {
        ++madeAtStart[coin->poolName()];
    }
    runner.StepSeconds(600);

    const Spindrel::CoinTally& after = Spindrel::Coin::tally;
    const int64_t launched = after.launched - before.launched;
    EXPECT_GT(launched, 100);
    const int64_t gone =
        GetParam().isPiggyScene ? after.banked - before.banked : after.collected - before.collected;
    // Integer arithmetic rounds the bound down: with 101 launched it is 90, so at least 91 must be
    // gone. The remainder allows for coins still on their way.
    EXPECT_GT(gone, launched * 9 / 10);
    std::map<std::string, int> made;
    int live = 0;
    for (const Spindrel::Coin* coin : world.FindObjectsOfType<Spindrel::Coin>(true)) {
        ++made[coin->poolName()];
        live += coin->isInGame;
    }
    EXPECT_LT(live, 40);
    // A pool without coins at the start gets a 0 from the map's operator[], so it may hold up to
    // 8.
    for (const auto& [pool, count] : made)
        EXPECT_LE(count, madeAtStart[pool] + 8) << pool;
}

INSTANTIATE_TEST_SUITE_P(Variants, CoinLineRunTest,
                         ::testing::Values(RunCase{"conveyor", false}, RunCase{"piggy", true}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace CoinTests
