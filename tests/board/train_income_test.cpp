#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "board/main_gear.h"
#include "game/game_fixture.h"
#include "game/level_helper.h"
#include "game/score_manager.h"
#include "ui/ui_manager.h"

namespace BoardTests {
namespace {

using Spindrel::LevelHelper;
using Spindrel::MainGear;
using Spindrel::Managers::ScoreManager;
using Spindrel::Managers::UIManager;

constexpr double kMeasureSeconds = 100;
constexpr double kSettleSeconds = 5;      // a full turn at the slowest, so every gear has paid
constexpr double kTapEverySeconds = 0.5;  // inside the boost's window of 0.75 s
constexpr engine::Vec2 kScreenMiddle{270, 480};

// One way of running the first board, from slow to fast.
struct SpeedCase {
    const char* name;
    int gearSpeedLevel;
    bool isTapping;
    bool isAutoClicking;
};

constexpr SpeedCase kBySpeed[] = {
    {"level 0", 0, false, false},
    {"level 2", 2, false, false},
    {"level 6", 6, false, false},
    {"level 10", 10, false, false},
    {"level 20", 20, false, false},
    {"level 20 tapped", 20, true, false},
    {"level 20 auto-clicked", 20, false, true},
    {"level 20 tapped and auto-clicked", 20, true, true},
};

// The real conveyor level, a train of two gears on the first board, the offers and the review
// prompt far off so that no pop-up takes the taps.
class TrainIncomeTest : public GameTests::GameTest {
protected:
    void SetUp() override {
        for (const char* key :
             {"x2IncomeOfferFirstWaitTime", "autoClickerOfferFirstWaitTime", "rateUsTime"}) {
            remote.Set(key, 1e6);
        }
        prefs.SetInt("tutorialPhase", 7);
        prefs.SetInt("gearLevelsPerParent0", 3);
        prefs.SetInt("gearLevelsPerParent1", 4);
        prefs.SetInt("gearsPerLevel_count2", 1);
        prefs.SetInt("gearsPerLevel_count3", 1);
        StartGame();
        score = ScoreManager::Instance.Get();
        levelRoot = LevelHelper::Instance();
    }

    // Lets `seconds` pass in slices of kTapEverySeconds, each begun by a tap when tapping.
    void RunFor(double seconds, bool isTapping) {
        const int slices = static_cast<int>(std::lround(seconds / kTapEverySeconds));
        for (int slice = 0; slice < slices; ++slice) {
            if (isTapping) runner.Tap(kScreenMiddle);
            runner.StepSeconds(kTapEverySeconds - (isTapping ? 2 * runner.frameTime() : 0));
        }
    }

    void Apply(const SpeedCase& c) {
        score->gearSpeedLevel = c.gearSpeedLevel;
        for (const auto& gear : levelRoot->mainGears)
            gear->isAutoClicking = c.isAutoClicking;
    }

    ScoreManager* score = nullptr;
    LevelHelper* levelRoot = nullptr;
};

// The income label counts a gear's pay once per full turn of the main gear; the wallet earns
// just that, within one turn's pay, and earns no less when the gear turns faster.
TEST_F(TrainIncomeTest, WalletEarnsTheLabelsRateAtEverySpeed) {
    double earnedBefore = 0;
    for (const SpeedCase& c : kBySpeed) {
        SCOPED_TRACE(c.name);
        Apply(c);
        RunFor(kSettleSeconds, c.isTapping);
        const MainGear& mainGear = *levelRoot->mainGears[0];
        const double rate = UIManager::Instance->IncomePerSecond();
        const double turnPay = rate * 360 / mainGear.currentSpeed;
        ASSERT_GT(rate, 0);
        const double before = score->money;

        RunFor(kMeasureSeconds, c.isTapping);

        const double earned = score->money - before;
        EXPECT_NEAR(earned, rate * kMeasureSeconds, turnPay)
            << "at " << mainGear.currentSpeed << " degrees per second";
        EXPECT_GE(earned, earnedBefore - turnPay);
        earnedBefore = earned;
    }
}

}  // namespace
}  // namespace BoardTests
