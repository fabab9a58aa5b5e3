/*
 * Tests the two calls that load the scene again: RestartLevel, and GetNextLevel in both scene
 * variants. Each test keeps a handle to the level manager from before the call; when it no longer
 * resolves, the old scene is gone and the lookups that follow read the new one.
 */
#include <string>

#include <gtest/gtest.h>

#include "board/level_fixture.h"

namespace BoardTests {
namespace {

// Steps the frame that loads the scene again and the two in which it starts.
void ReloadFrames(platform::HeadlessRunner& runner) {
    runner.Step(3);
}

TEST_F(LevelTest, ARestartReloadsTheSceneOnBoardOneWithBoardTwoStillBought) {
    // The wallet holds exactly the price, so the single press below both buys board 2 and moves
    // there.
    StartLevels(kPrice, false);
    TapOn(kNextLevelButton);
    ASSERT_EQ(Score().currentLevel, 2);
    const engine::Handle<Spindrel::Managers::LevelManager> before = &Levels();

    Levels().RestartLevel();
    ReloadFrames(runner);

    EXPECT_FALSE(before) << "the scene was not loaded again";
    EXPECT_EQ(SceneName(), "GameSceneConveyor");
    EXPECT_EQ(Score().currentLevel, 1);
    EXPECT_EQ(Score().isNextLevelUnlocked, 1);
    EXPECT_EQ(Score().money, static_cast<double>(kPrice - 1));
    // Board 2 is back at its parked place, 500 to the side, although it was in play before the
    // restart.
    EXPECT_EQ(Level().level2->transform().position().x, 500);
    EXPECT_TRUE(IsShown(kNextLevelButton));
    EXPECT_FALSE(IsShown(kFirstLevelButton));
    EXPECT_FALSE(IsShown(kTeaserButton));
    ExpectBoughtLook();
}

struct NextLevelCase {
    const char* name;
    bool isPiggyScene;
    const char* scene;
    int savedIndex;  // one above the level root of the variant
};

void PrintTo(const NextLevelCase& c, std::ostream* os) {
    *os << c.name;
}

class GetNextLevelTest : public LevelTest, public ::testing::WithParamInterface<NextLevelCase> {};

TEST_P(GetNextLevelTest, RaisesAndSavesTheLevelIndexAndReloads) {
    const NextLevelCase& c = GetParam();
    StartLevels(100, false, {}, c.isPiggyScene);
    const engine::Handle<Spindrel::Managers::LevelManager> before = &Levels();

    Levels().GetNextLevel();
    // Read before any frame is stepped, so the index has to be saved within the call itself and
    // not by the reload.
    EXPECT_EQ(prefs.GetInt("LevelIndex", 0), c.savedIndex);
    ReloadFrames(runner);

    EXPECT_FALSE(before) << "the scene was not loaded again";
    EXPECT_EQ(SceneName(), c.scene);
    // The index in the loaded scene is the variant's own, 1 or 2, while the saved one is 2 or 3.
    EXPECT_EQ(Level().levelIndex, c.isPiggyScene ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Variants, GetNextLevelTest,
                         ::testing::Values(NextLevelCase{"conveyor", false, "GameSceneConveyor", 2},
                                           NextLevelCase{"piggy", true, "GameScenePiggy", 3}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace BoardTests
