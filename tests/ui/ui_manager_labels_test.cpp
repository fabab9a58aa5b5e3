#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/main_gear.h"
#include "board/outside_gear.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "game/game_fixture.h"
#include "game/level_helper.h"
#include "game/score_manager.h"
#include "ui/money_format.h"
#include "ui/ui_manager.h"

namespace UIManagerTests {
namespace {

using Spindrel::MainGear;
using Spindrel::OutsideGear;
using Spindrel::Managers::ScoreManager;
using Spindrel::Managers::UIManager;

constexpr int kTutorialOver = 7;

// The real game scene; each test seeds the saved game before it starts.
class LabelsTest : public GameTests::GameTest {
protected:
    static UIManager& Ui() { return *UIManager::Instance; }
    static ScoreManager& Score() { return *ScoreManager::Instance; }
    static std::string Text(const UIManager::LabelRef& label) { return label->text; }
};

struct WalletCase {
    const char* name;
    double money;
    const char* text;
};

class WalletTest : public LabelsTest, public ::testing::WithParamInterface<WalletCase> {};

// The wallet is cut toward zero to one decimal before it is formatted, so it never shows more
// than the player has.
TEST_P(WalletTest, TheWalletLabelIsCutTowardZero) {
    StartGame();
    Score().ChangeMoneyValue(GetParam().money);
    EXPECT_EQ(Text(Ui().moneyText), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Amounts, WalletTest,
                         ::testing::Values(WalletCase{"Zero", 0, "0.0"},
                                           WalletCase{"Cents", 12.34, "12.3"},
                                           WalletCase{"JustBelowAThousand", 999.99, "999.9"},
                                           WalletCase{"Thousands", 1234.56, "1.2K"},
                                           WalletCase{"RoundedUpWithinK", 999950, "1000.0K"},
                                           WalletCase{"Beyond64Bits", 1e19, "9.2Q"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// Gears with a given income, listed as turning, driven by a given number of main gears.
class IncomeTest : public LabelsTest {
protected:
    struct Turning {
        double income;
        std::size_t drivers;  // main gears that drive the gear
    };

    ScoreManager::GearList Gears(const std::vector<Turning>& turning) {
        ScoreManager::GearList gears;
        for (const Turning& t : turning) {
            auto* gear = world.activeScene().CreateObject("Gear")->AddComponent<OutsideGear>();
            gear->income = t.income;
            gear->mainGears.assign(t.drivers, Ui().mainGear);
            gears.emplace_back(gear);
        }
        return gears;
    }

    void SetSpeeds(float board1, float board2) {
        Ui().mainGear->currentSpeed = board1;
        Ui().mainGearLv2->currentSpeed = board2;
    }
};

// Each gear pays its income once per turn of each main gear driving it; the main gears turn
// at their speed in degrees per second. A gear that is gone counts nothing.
TEST_F(IncomeTest, IncomePerSecondSumsTheTurningGearsOfBothBoards) {
    StartGame();
    ScoreManager::GearList board1 = Gears({{10, 1}, {5, 2}});
    board1.emplace_back(nullptr);
    Score().rotatingGears = board1;
    Score().rotatingGearsLv2 = Gears({{100, 1}, {7, 0}});
    SetSpeeds(90, 180);

    Ui().AssignIncomeTextValue();

    EXPECT_DOUBLE_EQ(Ui().IncomePerSecond(), (10 + 5 * 2) * 0.25 + 100 * 0.5);
    EXPECT_EQ(Text(Ui().incomeText), "55.0/s");
}

TEST_F(IncomeTest, NoTurningGearsEarnNothing) {
    StartGame();
    Score().rotatingGears.clear();
    Score().rotatingGearsLv2.clear();
    Ui().AssignIncomeTextValue();
    EXPECT_EQ(Text(Ui().incomeText), "0.0/s");
}

TEST_F(IncomeTest, WithoutBothMainGearsTheLabelIsLeftAlone) {
    StartGame();
    Score().rotatingGears = Gears({{10, 1}});
    Ui().incomeText->text = "before";
    Ui().mainGearLv2 = nullptr;
    Ui().AssignIncomeTextValue();
    EXPECT_EQ(Text(Ui().incomeText), "before");
    EXPECT_EQ(Ui().IncomePerSecond(), 0);
}

// The gear price is shown once the tutorial has passed its first buy: whole digits below
// 1 000. Before that the label keeps its own text.
TEST_F(LabelsTest, TheGearCostLabelsFollowThePriceAfterTheFirstTutorialPhase) {
    prefs.SetInt("gearLevel", 5);
    prefs.SetInt("currentCostDifference", 6);
    StartGame();
    ASSERT_EQ(Score().GetCurrentGearCost(), 46);
    EXPECT_EQ(Text(Ui().gearCost), "0");

    Ui().tutorialPhase = 1;
    Ui().UpdateIncrementals();
    EXPECT_EQ(Text(Ui().gearCost), "46");
    EXPECT_EQ(Text(Ui().gearCostLv2), "46");
}

// An upgraded game: income level 2, gear speed 3, offline earning 1, best gear level 9.
class MenuLabelsTest : public LabelsTest {
protected:
    void StartUpgraded(int offlineEarningLevel = 1) {
        prefs.SetInt("tutorialPhase", kTutorialOver);
        prefs.SetInt("incomeLevel", 2);
        prefs.SetInt("gearSpeedLevel", 3);
        prefs.SetInt("offlineEarningLevel", offlineEarningLevel);
        prefs.SetInt("maxGearLevel", 9);
        prefs.SetString("money", "1000");
        StartGame();
        ASSERT_FLOAT_EQ(Score().incomeMultiplierPerLevel, 10);
        ASSERT_FLOAT_EQ(Score().gearSpeedIncreasePerLevel, 5);
        ASSERT_FLOAT_EQ(Score().offlineEarningIncreasePerLevel, 3);
        ASSERT_FLOAT_EQ(Ui().mainGear->startSpeed, 90);
        ASSERT_EQ(ScoreManager::LevelRoot()->gearIncomesPerLevel[9], 549);
    }

    std::vector<std::string> MenuValues() {
        return {Text(Ui().incomeStartValue),         Text(Ui().incomeNextValue),
                Text(Ui().gearSpeedStartValue),      Text(Ui().gearSpeedNextValue),
                Text(Ui().offlineEarningStartValue), Text(Ui().offlineEarningNextValue)};
    }
};

// The offline rows are 6 % and 9 % of an hour of the level-9 gear's income of 549.
TEST_F(MenuLabelsTest, OpeningTheMenuShowsEachUpgradeNowAndNext) {
    StartUpgraded();
    Ui().ChangeUpMenuActivity();
    EXPECT_EQ(MenuValues(),
              (std::vector<std::string>{"+%20", "+%30", "105", "110", "118.6K/h", "177.9K/h"}));
}

// The offline share stops at the 30 % that is paid, so the menu never promises more.
TEST_F(MenuLabelsTest, TheOfflineRowsStopAtThePaidShare) {
    StartUpgraded(9);
    Ui().ChangeMenuLevels();
    EXPECT_EQ(Text(Ui().offlineEarningStartValue), "592.9K/h");
    EXPECT_EQ(Text(Ui().offlineEarningNextValue), "592.9K/h");
}

TEST_F(MenuLabelsTest, APurchaseRewritesTheWalletTheCostAndTheMenu) {
    StartUpgraded();
    Ui().ChangeUpMenuActivity();
    const int64_t price = Score().GetIncomeCost();
    ASSERT_EQ(Text(Ui().incomeCost), std::to_string(price));

    Score().IncreaseIncome(false);

    EXPECT_EQ(Text(Ui().moneyText), Spindrel::WalletText(1000.0 - static_cast<double>(price)));
    EXPECT_EQ(Text(Ui().incomeCost),
              Spindrel::WholeCostText(static_cast<double>(Score().GetIncomeCost())));
    EXPECT_EQ(Text(Ui().incomeStartValue), "+%30");
    EXPECT_EQ(Text(Ui().incomeNextValue), "+%40");
}

// At the top of its table an upgrade's price is the largest 64-bit value, which the label
// shows like any other amount and no wallet reaches.
TEST_F(MenuLabelsTest, AnUpgradeAtItsTopCannotBePressed) {
    StartUpgraded();
    Score().incomeLevel = static_cast<int32_t>(ScoreManager::LevelRoot()->incomeCosts.size());
    Score().ChangeMoneyValue(0);
    EXPECT_EQ(Text(Ui().incomeCost), "9.2Q");
    EXPECT_FALSE(Ui().incomeButton->isInteractable);
    EXPECT_TRUE(Ui().gearSpeedButton->isInteractable);
}

}  // namespace
}  // namespace UIManagerTests
