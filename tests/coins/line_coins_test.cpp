#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/transform.h"
#include "engine/path/path.h"
#include "line_fixture.h"

namespace CoinTests {
namespace {

struct SpawnCase {
    const char* name;
    std::vector<double> incomes;  // of the gears in slots 3, 4 and 5
    const char* pool;
};

class ConveyorSpawnTest : public LineTest, public ::testing::WithParamInterface<SpawnCase> {};

// Line 1's thresholds start 0, 6, 30: the summed income of its gears picks the pool.
TEST_P(ConveyorSpawnTest, ThePipeThrowTakesACoinOfTheBracketOfTheLineIncome) {
    StartLevels(0, false, Slots({{3, 1}, {4, 1}, {5, 1}}));
    // The incomes are written straight into the gears and no frame runs before the throw, so the
    // sums are exact: 2 + 2 + 1.5 = 5.5 stays in pool 0, 6 moves to pool 1, 29.5 stays there and
    // 30 moves to pool 2.
    for (std::size_t i = 0; i < 3; ++i)
        GearInSlot(3 + i)->income = GetParam().incomes[i];
    ASSERT_TRUE(LiveCoins().empty());

    Spindrel::MultiplierParent& line = Line(1);
    line.InstantiateCoin();
    const auto live = LiveCoins();
    ASSERT_EQ(live.size(), 1u);
    const Spindrel::Coin& coin = *live[0].first;
    EXPECT_EQ(live[0].second, GetParam().pool);
    EXPECT_TRUE(coin.isInGame) << "launched";
    EXPECT_EQ(coin.transform().position(), line.coinInstantiatePoint->transform().position());
}

INSTANTIATE_TEST_SUITE_P(Incomes, ConveyorSpawnTest,
                         ::testing::Values(SpawnCase{"Nothing", {0, 0, 0}, "0"},
                                           SpawnCase{"JustBelow", {2, 2, 1.5}, "0"},
                                           SpawnCase{"OnTheThreshold", {2, 2, 2}, "1"},
                                           SpawnCase{"Between", {10, 10, 9.5}, "1"},
                                           SpawnCase{"Above", {10, 10, 10}, "2"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(LineTest, ALockedLineThrowsNoCoin) {
    StartLevels(0, true, Slots({{6, 1}, {7, 1}, {8, 1}}));
    Line(2).InstantiateCoin();
    Line(2).InstantiateCoinLv2();
    EXPECT_TRUE(LiveCoins().empty());
}

// On the piggy-bank level only line 0 throws, drawn from its probability row, onto board 1.
TEST_F(LineTest, OnThePiggyBankLevelLineZeroThrowsOntoTheFirstBoard) {
    StartLevels(0, false, Slots({{0, 1}}), true);
    Line(1).InstantiateCoin();
    EXPECT_TRUE(LiveCoins().empty()) << "line 1 is no spawner there";

    Line(0).InstantiateCoin();
    const auto live = LiveCoins();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_TRUE(live[0].first->isInGame);
    // The coin hangs under the board here and not under its pool, so the pool name from LiveCoins
    // would be the board's and is not checked.
    EXPECT_EQ(live[0].first->gameObject().parent(), Level().level1.Get());
}

TEST_F(LineTest, ASecondLevelSpoutWithoutAPathSendsNothingAndWithOneSendsAPathCoin) {
    // The saved flag must be set before the start, which reads it to open the line. With a locked
    // line the first check below would pass for the wrong reason.
    prefs.SetInt("isMultiplierAreaUnlocked2", 1);
    StartLevels(0, true, Slots({{6, 1}, {7, 1}, {8, 1}}));
    Spindrel::MultiplierParent& line = Line(2);
    line.splineComputer = nullptr;
    line.splineComputer2 = nullptr;
    line.isLv2MidParent = false;
    line.InstantiateCoinLv2();
    EXPECT_TRUE(LiveCoins().empty());

    line.splineComputer = line.gameObject().AddComponent<engine::Path>();
    line.splineComputer->SetPoints({{0, 0, 0}, {1, 0, 0}});
    line.InstantiateCoinLv2();
    const auto live = LiveCoins();
    ASSERT_EQ(live.size(), 1u);
    // Such a pool is named by one character for the kind followed by \"lv2\", as in \"0lv2\".
    // Dropping the first character leaves the kind open.
    EXPECT_EQ(live[0].second.substr(1), "lv2");
    EXPECT_TRUE(live[0].first->isInGame);
}

}  // namespace
}  // namespace CoinTests
