/*
 * Checks how the main gears get their speed, turn at it and drive the gears beside them, in a game
 * started by the fixture. The speed tests overwrite upgrade and boost fields on the managers, step
 * the runner, then compare the stored speed and, in most cases, the angle really turned. Locked
 * gears are instantiated from the level's own prefab and watched before and after Unlock. The
 * drive and haptic tests work the other way round: remote values and saved slots go in before
 * StartGame, and the results are read from money, sound, pipe animation and haptic requests.
 */
#include <string>

#include <gtest/gtest.h>

#include "board/main_gear.h"
#include "board/outside_gear.h"
#include "engine/assets/template.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/transform.h"
#include "engine/visual/animator.h"
#include "engine/visual/audio_source.h"
#include "engine/visual/mesh_renderer.h"
#include "game/game_fixture.h"
#include "game/level_helper.h"
#include "game/level_manager.h"
#include "game/score_manager.h"

namespace BoardTests {
namespace {

using Spindrel::LevelHelper;
using Spindrel::MainGear;
using Spindrel::OutsideGear;
using Spindrel::Managers::LevelManager;
using Spindrel::Managers::ScoreManager;

constexpr float kFixedStep = 0.02f;  // frames of one fixed step each

// Gives the speed tests a running game with known boost and upgrade settings. The pointers are
// borrowed from that game and stay null until SetUp has passed StartGame, so a derived SetUp has
// to call this one first.
class MainGearTest : public GameTests::GameTest {
protected:
    void SetUp() override {
        runner.SetFrameTime(kFixedStep);
        StartGame();
        score = ScoreManager::Instance.Get();
        levelManager = LevelManager::Instance();
        levelRoot = LevelHelper::Instance();
        levelManager->pressAgainTime = 1e6f;  // the boost stays as a test sets it
        levelManager->speedMultiplier = 2;
        // Percent per upgrade level: on the first board, level 4 turns a start speed of 100 into
        // 100 * (1 + 4 * 5 / 100) = 120.
        score->gearSpeedIncreasePerLevel = 5;
    }

    // Boards count from 1 but mainGears from 0, so Board(2) is mainGears[1]. The index is not
    // range checked.
    MainGear& Board(int board) const { return *levelRoot->mainGears[board - 1]; }

    // Degrees the gear turns in one fixed step.
    float TurnOfOneStep(const MainGear& gear) {
        // Held as a value, since the step changes the transform. A gear at 120 degrees per second
        // should give 120 * 0.02 = 2.4.
        const engine::Quat before = gear.transform().rotation();
        runner.Step();
        return engine::Angle(before, gear.transform().rotation());
    }

    ScoreManager* score = nullptr;
    LevelManager* levelManager = nullptr;
    LevelHelper* levelRoot = nullptr;
};

struct SpeedCase {
    const char* name;
    int board;           // of the main gear
    int playedBoard;     // ScoreManager.currentLevel
    int gearSpeedLevel;  // applied before the boosts switch on
    bool isTapBoost;     // speedMultiplier 2
    bool isAutoClicking;
    float expected;  // degrees per second, from a start speed of 100
};

class SpeedRuleTest : public MainGearTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedRuleTest, SettlesAt) {
    const SpeedCase& c = GetParam();
    MainGear& gear = Board(c.board);
    // All three start equal, so neither the scene's own speed nor a leftover current speed enters
    // the expected value.
    gear.rotateSpeed = gear.startSpeed = gear.currentSpeed = 100;
    score->currentLevel = c.playedBoard;
    score->gearSpeedLevel = c.gearSpeedLevel;
    // The upgrade settles before the boosts switch on, so a boost multiplies the upgraded speed
    // and not the plain 100.
    runner.Step(3);
    levelManager->isPressedScreen = c.isTapBoost;
    gear.isAutoClicking = c.isAutoClicking;
    runner.Step(3);

    EXPECT_NEAR(gear.currentSpeed, c.expected, 1e-3);
    // The stored speed alone would not show that the gear moves, so the real turn is measured as
    // well.
    EXPECT_NEAR(TurnOfOneStep(gear), c.expected * kFixedStep, 0.01);
}

// Upgrade level 4 adds 20 percent on the first board and 20 * 0.3805 = 7.61 percent on the second.
// Boosts come on top: tapping gives 120 * 2 = 240, the auto clicker alone also 240, both together
// 240 * 1.4 = 336. The caps are 700 and 350, and the first board's also holds with both boosts on.
// The last two rows play board 1 while board 2 is measured, so its speed stays at 107.61.
INSTANTIATE_TEST_SUITE_P(
    Boards, SpeedRuleTest,
    ::testing::Values(SpeedCase{"Base", 1, 1, 0, false, false, 100},
                      SpeedCase{"UpgradedFirstBoard", 1, 1, 4, false, false, 120},
                      SpeedCase{"UpgradedSecondBoard", 2, 2, 4, false, false, 107.61f},
                      SpeedCase{"OverTheCapFirstBoard", 1, 1, 1000, false, false, 700},
                      SpeedCase{"OverTheCapSecondBoard", 2, 2, 1000, false, false, 350},
                      SpeedCase{"TapBoost", 1, 1, 4, true, false, 240},
                      SpeedCase{"TapBoostAndAutoClicker", 1, 1, 4, true, true, 336},
                      SpeedCase{"AutoClickerAlone", 1, 1, 4, false, true, 240},
                      SpeedCase{"TapBoostOverTheCapTurnsAtTheCap", 1, 1, 1000, true, true, 700},
                      SpeedCase{"BoardNotPlayedIgnoresBoosts", 2, 1, 4, true, true, 107.61f},
                      SpeedCase{"BoardNotPlayedIgnoresAutoClicker", 2, 1, 4, false, true, 107.61f}),
    [](const ::testing::TestParamInfo<SpeedCase>& tested) { return tested.param.name; });

// The cap has to reach rotateSpeed itself, not just the speed derived from it; with no boost on,
// both end at exactly 700.
TEST_F(MainGearTest, UpgradeOverTheCapLeavesTheBaseSpeedAtTheCap) {
    MainGear& gear = Board(1);
    score->gearSpeedLevel = 1000;
    runner.Step(2);
    EXPECT_EQ(gear.rotateSpeed, 700);
    EXPECT_EQ(gear.currentSpeed, 700);
}

TEST_F(MainGearTest, BoostEndsBackAtTheUpgradedSpeed) {
    MainGear& gear = Board(1);
    gear.rotateSpeed = gear.startSpeed = gear.currentSpeed = 100;
    levelManager->isPressedScreen = true;
    runner.Step(2);
    ASSERT_FLOAT_EQ(gear.currentSpeed, 200);
    levelManager->isPressedScreen = false;
    // A single step is enough to drop the boost. The speed returns to 100 exactly, so switching a
    // boost on and off leaves no trace in the base speed.
    runner.Step();
    EXPECT_FLOAT_EQ(gear.currentSpeed, 100);
}

// A main gear of a closed area, on the second board away from its slots.
class LockedMainGearTest : public MainGearTest {
protected:
    void SetUp() override {
        MainGearTest::SetUp();
        engine::GameObject* object =
            engine::Instantiate(*levelRoot->mainGearPrefab.asset, levelRoot->level2.Get());
        object->transform().localPosition = {0, 6, 0};
        locked = object->GetComponent<MainGear>();
        // Both flags are set before the step below, so the gear's first stepped frame already sees
        // a locked gear of the second board.
        locked->isInSecondLevel = true;
        locked->isLocked = true;
        // A material made just for this gear, so that finding unlockedMaterial on it later proves
        // that Unlock swapped it.
        locked->meshRenderer->SetMaterial({"lockedGear", {0.3f, 0.3f, 0.3f, 1}, {}});
        runner.Step();
    }

    MainGear* locked = nullptr;
};

// Upgrade, played board and tap boost all favour speed here, yet the lock keeps both speeds at 0
// for 50 steps, which is one second.
TEST_F(LockedMainGearTest, StandsStillWhateverTheUpgrade) {
    score->gearSpeedLevel = 4;
    score->currentLevel = 2;
    levelManager->isPressedScreen = true;
    const engine::Quat start = locked->transform().rotation();
    runner.Step(50);
    EXPECT_EQ(locked->startSpeed, 0);
    EXPECT_EQ(locked->currentSpeed, 0);
    EXPECT_LT(engine::Angle(locked->transform().rotation(), start), 1e-4f);
}

TEST_F(LockedMainGearTest, UnlockStartsItAtTheUpgradedSpeedInLineWithTheSecondBoard) {
    score->gearSpeedLevel = 4;
    // Board 2's main gear turns on during these steps while the locked one stands, so the match
    // checked below has to come from Unlock. It is checked before another step can move either
    // gear.
    runner.Step(10);
    locked->Unlock();

    EXPECT_FALSE(locked->isLocked);
    EXPECT_EQ(locked->meshRenderer->material(), locked->unlockedMaterial);
    EXPECT_LT(engine::Angle(locked->transform().rotation(), Board(2).transform().rotation()),
              0.01f);
    runner.Step(2);
    // The second board's rule with level 4 and 5 percent per level, a factor of 1.0761. startSpeed
    // is read after Unlock, because it is 0 while the gear is locked.
    const float upgraded = locked->startSpeed * (1 + 4 * 5 * 0.3805f / 100);
    EXPECT_NEAR(locked->currentSpeed, upgraded, 1e-3);
    EXPECT_NEAR(TurnOfOneStep(*locked), upgraded * kFixedStep, 0.01);
}

// Slots count from 0 across both boards, while board counts from 1. The same board's first slot
// has another index in each scene: board 2 starts at slot 6 or at slot 8.
struct DriveCase {
    const char* name;
    bool isPiggyScene;
    int slot;         // in-game slot holding the gear
    int board;        // whose main gear drives it
    bool isClicking;  // the board is the one being played
};

class DriveTest : public GameTests::GameTest, public ::testing::WithParamInterface<DriveCase> {};

// The real scene: the main gear's teeth reach the gear of its board's first slot, which turns
// and pays, and with it every gear meshing with it. Only the board being played clicks and
// throws coins from its pipe.
TEST_P(DriveTest, GearInTheFirstSlotTurnsAndPays) {
    const DriveCase& c = GetParam();
    // The remote value and the saved slots have to be in place before StartGame builds the level.
    // The second gear lies one slot further on and gets its motion through the first.
    remote.Set("isPiggyScene", c.isPiggyScene);
    prefs.SetInt("gearLevelsPerParent" + std::to_string(c.slot), 1);
    prefs.SetInt("gearLevelsPerParent" + std::to_string(c.slot + 1), 1);
    StartGame();
    const LevelHelper* levelRoot = LevelHelper::Instance();
    MainGear& mainGear = *levelRoot->mainGears[c.board - 1];
    engine::Animator* pipe = mainGear.gameObject().AddComponent<engine::Animator>();
    pipe->states = {{"Idle", 1, true, {}}, {"Coin", 1, true, {}}};
    // Starts disabled, so that finding it enabled at the end shows that the main gear switched it
    // on. That happens on both boards; the coin state is for the played one.
    pipe->SetEnabled(false);
    mainGear.pipeMainAnimator = pipe;
    const double before = ScoreManager::Instance->money;

    runner.StepSeconds(2);

    for (int slot : {c.slot, c.slot + 1}) {
        const OutsideGear* gear =
            levelRoot->gearParents[slot]->GetComponentInChildren<OutsideGear>();
        ASSERT_NE(gear, nullptr);
        ASSERT_EQ(gear->mainGears.size(), 1u) << slot;
        EXPECT_EQ(gear->mainGears[0].Get(), &mainGear);
    }
    // At least one payment from each of the two level 1 gears. It is a lower bound, as two seconds
    // leave room for more steps.
    EXPECT_GE(ScoreManager::Instance->money - before, 2 * levelRoot->gearIncomesPerLevel[1]);
    EXPECT_EQ(mainGear.clickSound->playCount() > 0, c.isClicking);
    EXPECT_TRUE(pipe->enabled());
    EXPECT_EQ(pipe->GetBool("isCoin"), c.isClicking);
    EXPECT_EQ(pipe->IsInState("Coin"), c.isClicking);
}

INSTANTIATE_TEST_SUITE_P(Boards, DriveTest,
                         ::testing::Values(DriveCase{"ConveyorBoardOne", false, 0, 1, true},
                                           DriveCase{"ConveyorBoardTwo", false, 6, 2, false},
                                           DriveCase{"PiggyBoardOne", true, 0, 1, true},
                                           DriveCase{"PiggyBoardTwo", true, 8, 2, false}),
                         [](const ::testing::TestParamInfo<DriveCase>& tested) {
                             return std::string(tested.param.name);
                         });

using HapticTest = GameTests::GameTest;

TEST_F(HapticTest, ContactRequestsTheRemoteHapticType) {
    remote.Set("hapticType", 2);
    prefs.SetInt("gearLevelsPerParent0", 1);
    StartGame();
    // Drops requests made during the start, so the kinds checked below come from the second of
    // play that follows. The check for an empty list keeps the loop from passing without a single
    // request.
    haptics.Clear();
    runner.StepSeconds(1);
    ASSERT_FALSE(haptics.Kinds().empty());
    for (int kind : haptics.Kinds())
        EXPECT_EQ(kind, 2);
}

}  // namespace
}  // namespace BoardTests
