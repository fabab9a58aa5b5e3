#include <string>

#include <gtest/gtest.h>

#include "config/money_text.h"
#include "engine/ui/label.h"
#include "game/score_manager.h"
#include "game_fixture.h"
#include "ui/ui_manager.h"

namespace GameTests {
namespace {

using Spindrel::Managers::ScoreManager;
using Spindrel::Managers::UIManager;

constexpr double kPlaySeconds = 10;

// A saved amount below 0 would leave the wallet below 0, where every gain smaller than the
// debt is refused. It reads as 0, as an unreadable one does, and the train's pay lands.
TEST_F(GameTest, ASavedAmountBelowZeroReadsAsZeroAndTheTrainPaysIntoIt) {
    prefs.SetString("money", "-50");
    prefs.SetString("wealth", "-20");
    prefs.SetInt("tutorialPhase", 7);
    prefs.SetInt("gearLevelsPerParent0", 1);
    prefs.SetInt("gearsPerLevel_count0", 1);
    StartGame();
    const ScoreManager& score = *ScoreManager::Instance;
    EXPECT_GE(score.money, 0);
    EXPECT_EQ(UIManager::Instance->moneyText->text.find('-'), std::string::npos)
        << UIManager::Instance->moneyText->text;

    runner.StepSeconds(kPlaySeconds);

    EXPECT_GT(score.money, 0);
    EXPECT_EQ(score.wealth, score.money) << "every coin earned since the start";
    EXPECT_EQ(prefs.GetString("money", ""), Spindrel::MoneyText(score.money));
}

}  // namespace
}  // namespace GameTests
