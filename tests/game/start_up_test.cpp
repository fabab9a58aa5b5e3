/*
 * Starts the game through its boot path and checks what start-up settles: the scene and level root
 * chosen by a remote flag, the splash wait, the first analytics call, the saved settings and the
 * creation order of the managers. Remote values and prefs are set before StartGame or BootGame,
 * since start-up reads them. StartGame carries on into the game scene, while BootGame alone leaves
 * the splash showing, which suits tests that watch the wait or load scenes themselves.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ab_manager.h"
#include "config/economy_manager.h"
#include "engine/assets/template.h"
#include "engine/scene.h"
#include "game/level_helper.h"
#include "game/level_helper_repository.h"
#include "game/level_manager.h"
#include "game/score_manager.h"
#include "game_fixture.h"
#include "platform/test_support.h"

namespace GameTests {
namespace {

using Spindrel::LevelHelper;
using Spindrel::LevelHelperRepository;
using Spindrel::Managers::ABManager;
using Spindrel::Managers::LevelManager;

struct VariantCase {
    bool isPiggyScene;
    // Deliberately at odds with the flag in each row: a saved 1 with the piggy flag still gives
    // level 2, and a saved 2 without it gives level 1.
    int savedLevelIndex;
    const char* scene;
    int levelIndex;
};

class VariantTest : public GameTest, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(VariantTest, TheFlagAloneChoosesSceneAndLevelRoot) {
    const VariantCase& c = GetParam();
    remote.Set("isPiggyScene", c.isPiggyScene);
    prefs.SetInt("LevelIndex", c.savedLevelIndex);
    StartGame();

    EXPECT_EQ(SceneName(), c.scene);
    LevelManager* levelManager = LevelManager::Instance();
    ASSERT_TRUE(levelManager->currentLevelHelper);
    EXPECT_EQ(levelManager->currentLevelHelper->levelIndex, c.levelIndex);
    EXPECT_EQ(LevelHelper::Instance(), levelManager->currentLevelHelper.Get());
    // The level manager must hold the very objects of the level that was built, so pointers are
    // compared and not contents.
    EXPECT_EQ(levelManager->level1, levelManager->currentLevelHelper->level1);
    EXPECT_EQ(levelManager->level2, levelManager->currentLevelHelper->level2);
    EXPECT_EQ(levelManager->timerParent, levelManager->currentLevelHelper->timerParent);
    EXPECT_TRUE(levelManager->isGamePlayable);
}

INSTANTIATE_TEST_SUITE_P(Variants, VariantTest,
                         ::testing::Values(VariantCase{true, 1, "GameScenePiggy", 2},
                                           VariantCase{false, 2, "GameSceneConveyor", 1},
                                           VariantCase{true, 7, "GameScenePiggy", 2}));

struct FlagTypeCase {
    const char* name;
    nlohmann::json value;
    const char* scene;
    bool isWarned;
    // GoogleTest finds this by argument-dependent lookup and prints the case name in its messages.
    friend void PrintTo(const FlagTypeCase& c, std::ostream* os) { *os << c.name; }
};

class FlagTypeTest : public GameTest, public ::testing::WithParamInterface<FlagTypeCase> {};

// A publisher's console may send a flag as a number or a text: 1 and 0 mean what they plainly
// mean; anything else is ignored with a warning naming the key, and the default variant stays.
TEST_P(FlagTypeTest, AFlagOfAnotherTypeCountsWhereItsMeaningIsPlain) {
    const FlagTypeCase& c = GetParam();
    remote.Set("isPiggyScene", c.value);
    // Has to exist before StartGame, or a warning logged during start-up would be missed.
    platform::test::LogCapture log;
    StartGame();

    EXPECT_EQ(SceneName(), c.scene);
    int warnings = 0;
    for (const auto& line : log.Lines()) {
        // Adds 1 for each line that quotes the key, so the check below also fails if the same
        // warning is logged twice.
        warnings += line.text.find("\"isPiggyScene\"") != std::string::npos;
    }
    EXPECT_EQ(warnings, c.isWarned ? 1 : 0) << log.All();
}

INSTANTIATE_TEST_SUITE_P(
    Values, FlagTypeTest,
    ::testing::Values(FlagTypeCase{"One", 1, "GameScenePiggy", false},
                      FlagTypeCase{"OneText", "1", "GameScenePiggy", false},
                      FlagTypeCase{"TrueText", "true", "GameScenePiggy", false},
                      FlagTypeCase{"Zero", 0, "GameSceneConveyor", false},
                      FlagTypeCase{"Two", 2, "GameSceneConveyor", true},
                      FlagTypeCase{"Word", "yes", "GameSceneConveyor", true},
                      FlagTypeCase{"List", nlohmann::json::array({1}), "GameSceneConveyor", true}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(GameTest, SplashWaitsTheRemoteTimeAndItsHolderSurvives) {
    remote.Set("splashWaitTime", 1.0);
    ASSERT_EQ(Spindrel::BootGame(world), "");
    // 0.9 s is still inside the 1 s wait and 1.1 s is past it. The gap on both sides keeps the
    // test from depending on the exact frame of the change.
    runner.StepSeconds(0.9);
    EXPECT_EQ(SceneName(), "Splash");
    runner.StepSeconds(0.2);
    EXPECT_EQ(SceneName(), "GameSceneConveyor");
    ASSERT_TRUE(ABManager::instance);
    // Objects in the persistent scene are not tied to the active one, so the remote values remain
    // available after the splash is replaced.
    EXPECT_EQ(ABManager::instance->gameObject().scene(), &world.persistentScene());
}

TEST_F(GameTest, LevelStartIsSentOnceWithTheSavedMilestoneLevel) {
    prefs.SetInt("tessalyLevel", 4);
    StartGame();
    // The extra second gives a repeated call time to show up before the records are counted.
    runner.StepSeconds(1);

    std::vector<platform::AnalyticsRecord> starts;
    for (const platform::AnalyticsRecord& record : analytics.Records()) {
        if (record.call == platform::AnalyticsCall::LevelStarted) starts.push_back(record);
    }
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].level, 4);
    EXPECT_TRUE(starts[0].params.empty());
}

TEST_F(GameTest, SettingsReadOnlyASavedOneAsOn) {
    prefs.SetInt("isAudio", 0);
    // Just 1 means on; a stored 2 reads as off, the same as 0.
    prefs.SetInt("isVibration", 2);
    StartGame();
    LevelManager* levelManager = LevelManager::Instance();
    EXPECT_FALSE(levelManager->isAudio);
    EXPECT_FALSE(levelManager->isVibration);

    prefs.SetInt("isAudio", 1);
    prefs.SetInt("isVibration", 1);
    // Reads the prefs again in the running game, so a changed setting takes effect without a
    // restart.
    levelManager->AssignSettings();
    EXPECT_TRUE(levelManager->isAudio);
    EXPECT_TRUE(levelManager->isVibration);
}

// The scene file order is the creation order; the score manager copies from the economy
// manager in its creation step, so the economy manager must come first.
TEST_F(GameTest, EconomyManagerIsCreatedBeforeScoreManager) {
    const std::vector<std::string> order = {
        "EconomyManager", "ScoreManager", "GearBuyProbabilities",
        "UIManager",      "cPool",        "LevelManager"};
    ASSERT_EQ(Spindrel::BootGame(world), "");
    for (const char* scene : {"GameSceneConveyor", "GameScenePiggy"}) {
        ASSERT_EQ(runner.LoadScene(scene), "");
        std::vector<std::string> roots;
        for (const auto& root : world.activeScene().roots())
            roots.push_back(root->name);
        std::size_t next = 0;
        for (const std::string& name : roots) {
            // Moves on only when the next expected name appears, so other roots may stand in
            // between. A manager that is absent or too early leaves the count short of the full
            // list.
            if (next < order.size() && name == order[next]) ++next;
        }
        EXPECT_EQ(next, order.size()) << scene << " does not create its managers in order";
    }
}

TEST_F(GameTest, NewEconomyReachesScoreManagerThroughEconomyManager) {
    remote.Set("isNewEconomy", true);
    remote.Set("incomeMultiplierPerLevel", 17.5);
    remote.Set("gearIncomesStartValue", 3);
    StartGame();
    EXPECT_FLOAT_EQ(Spindrel::Managers::ScoreManager::Instance->incomeMultiplierPerLevel, 17.5f);
    const LevelHelper* level = LevelHelper::Instance();
    // Index 2 is read below, so the list must have at least three entries.
    ASSERT_GE(level->gearIncomesPerLevel.size(), 3u);
    EXPECT_EQ(level->gearIncomesPerLevel[2], 12);
}

TEST_F(GameTest, RepositoryReturnsTemplatesWithoutInstantiating) {
    ASSERT_EQ(Spindrel::BootGame(world), "");
    // Counted before the lookups and compared at the end: a level that had been instantiated as a
    // root would raise the number.
    const std::size_t roots = world.activeScene().rootCount();
    EXPECT_EQ(LevelHelperRepository::LevelHelperCount(), 2);
    const engine::Template* first = LevelHelperRepository::GetLevel(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Level1");
    ASSERT_NE(LevelHelperRepository::GetLevel(2), nullptr);
    EXPECT_EQ(LevelHelperRepository::GetLevel(2)->name(), "Level2");
    // Levels are numbered from 1, so with two of them 3 is the first number past the end and gives
    // null.
    EXPECT_EQ(LevelHelperRepository::GetLevel(3), nullptr);
    EXPECT_EQ(world.activeScene().rootCount(), roots);
}

}  // namespace
}  // namespace GameTests
