/*
 * Checks that a press turns isPressedScreen on and gives a haptic, except while a menu is open,
 * and how long the flag outlasts the press. The parameterised cases vary the menu and the saved
 * vibration setting, and BoostWindowTest measures the window in whole frames. Both drive input
 * through the runner, where a press needs a stepped frame to take effect.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "game/level_manager.h"
#include "game_fixture.h"
#include "ui/haptic_manager.h"

namespace GameTests {
namespace {

using Spindrel::Managers::HapticManager;
using Spindrel::Managers::LevelManager;

constexpr engine::Vec2 kScreenMiddle{270, 480};

struct PressCase {
    const char* name;
    bool isInMenu;
    int savedVibration;
    bool isBoosted;
    std::vector<int> haptics;
};

class PressTest : public GameTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressTest, PressCountsOnlyOutsideMenus) {
    const PressCase& c = GetParam();
    prefs.SetInt("isVibration", c.savedVibration);
    StartGame();
    // Drops whatever start-up may have recorded, so that Kinds() reports this press alone.
    haptics.Clear();
    LevelManager* levelManager = LevelManager::Instance();
    if (c.isInMenu) LevelManager::OpenPanel(*world.Find("Canvas/UpgradeMenu"));

    runner.Press(kScreenMiddle);
    runner.Step();

    EXPECT_EQ(levelManager->isPressedScreen, c.isBoosted);
    EXPECT_EQ(haptics.Kinds(), c.haptics);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, PressTest,
    ::testing::Values(
        PressCase{"Playing", false, 1, true, {static_cast<int>(HapticManager::HapticType::soft)}},
        PressCase{"InMenu", true, 1, false, {}}, PressCase{"VibrationOff", false, 0, true, {}}),
    [](const ::testing::TestParamInfo<PressCase>& tested) { return tested.param.name; });

// Frames of 1/64 s add up exactly, so the window's edge falls on a frame.
class BoostWindowTest : public GameTest {
protected:
    static constexpr float kFrame = 1.0f / 64;

    void SetUp() override {
        runner.SetFrameTime(kFrame);
        StartGame();
        levelManager = LevelManager::Instance();
        windowFrames = static_cast<int>(std::lround(levelManager->pressAgainTime / kFrame));
        ASSERT_GT(windowFrames, 2);
        // The window must be a whole number of frames, as 0.5 s would be 32 of them. With a
        // remainder, the checks at the exact edge could miss by a frame.
        ASSERT_FLOAT_EQ(windowFrames * kFrame, levelManager->pressAgainTime);
    }

    void Tap() {
        runner.Press(kScreenMiddle);
        runner.Step();
        runner.Release();
    }

    LevelManager* levelManager = nullptr;
    int windowFrames = 0;
};

TEST_F(BoostWindowTest, StaysOnExactlyTheWindowAndEndsTheFrameAfter) {
    Tap();
    runner.Step(windowFrames);
    EXPECT_TRUE(levelManager->isPressedScreen);
    runner.Step();
    EXPECT_FALSE(levelManager->isPressedScreen);
    runner.Step(5);
    EXPECT_FALSE(levelManager->isPressedScreen);
}

TEST_F(BoostWindowTest, PressesInsideTheWindowKeepItOnWithoutAGap) {
    Tap();
    for (int press = 0; press < 4; ++press) {
        for (int frame = 0; frame < windowFrames - 1; ++frame) {
            runner.Step();
            ASSERT_TRUE(levelManager->isPressedScreen) << "press " << press << " frame " << frame;
        }
        // Tap steps a frame itself, so after windowFrames - 1 steps the new press lands on the
        // last frame of the old window.
        Tap();
        ASSERT_TRUE(levelManager->isPressedScreen);
    }
    runner.Step(windowFrames + 1);
    EXPECT_FALSE(levelManager->isPressedScreen);
}

}  // namespace
}  // namespace GameTests
