#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board_press.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/game_fixture.h"
#include "game/level_helper.h"
#include "game/level_manager.h"
#include "game/score_manager.h"
#include "ui/buttons/upgrade_money_icon.h"
#include "ui/ui_manager.h"

namespace UIManagerTests {
namespace {

using Spindrel::Managers::LevelManager;
using Spindrel::Managers::ScoreManager;
using Spindrel::Managers::UIManager;

constexpr int kTutorialOver = 7;
constexpr const char* kUpButton = "Canvas/UpButton";

// The real game after the tutorial, with one waiting gear on board 1.
class MenuTest : public GameTests::GameTest {
protected:
    MenuTest() {
        prefs.SetInt("tutorialPhase", kTutorialOver);
        prefs.SetInt("gearLevelsPerPlace0", 1);
        prefs.SetInt("gearsPerLevel_count0", 1);
    }

    static UIManager& Ui() { return *UIManager::Instance; }
    static ScoreManager& Score() { return *ScoreManager::Instance; }
    static LevelManager& Levels() { return *LevelManager::Instance(); }
    static bool IsMenuShown() { return Ui().upMenu->activeSelf(); }

    bool PressReachesTheBoard() { return UITests::PressReachesTheBoard(runner); }
};

// The upgrade-menu button opens the menu and, pressed again, closes it.
TEST_F(MenuTest, AnOpenMenuKeepsPressesFromTheBoard) {
    StartGame();
    ASSERT_FALSE(IsMenuShown());
    ASSERT_TRUE(PressReachesTheBoard());

    ASSERT_TRUE(runner.TapAt(kUpButton));
    runner.Step();
    EXPECT_TRUE(IsMenuShown());
    EXPECT_TRUE(Levels().isInMenu());
    EXPECT_FALSE(PressReachesTheBoard());
    EXPECT_EQ(Score().gearLevelsPerPlace[0], 1);

    Ui().ChangeUpMenuActivity();
    EXPECT_FALSE(IsMenuShown());
    EXPECT_FALSE(Levels().isInMenu());
    EXPECT_TRUE(PressReachesTheBoard());
}

// A second press on the upgrade-menu button, which stays above the menu's backdrop, closes the
// menu and starts the button's 180 s wait before its shake again.
TEST_F(MenuTest, TheUpButtonPressedAgainClosesTheMenuAndWaitsAgainBeforeItShakes) {
    StartGame();
    const engine::GameObject& button = *world.Find(kUpButton);
    const engine::Vec3 rest = button.transform().localPosition;
    const auto stepUntil = [this](double time) { runner.StepSeconds(time - engine::Time::time()); };
    ASSERT_TRUE(runner.TapAt(kUpButton));
    const double opened = engine::Time::time();
    runner.Step();
    ASSERT_TRUE(IsMenuShown());
    runner.StepSeconds(60);

    ASSERT_TRUE(runner.TapAt(kUpButton));
    const double closed = engine::Time::time();
    runner.Step();
    EXPECT_FALSE(IsMenuShown());
    EXPECT_FALSE(Levels().isInMenu());
    EXPECT_TRUE(PressReachesTheBoard());

    stepUntil(opened + 180.5);  // the shake the opening press waited for is not due
    EXPECT_EQ(button.transform().localPosition, rest);
    stepUntil(closed + 180.5);
    EXPECT_NE(button.transform().localPosition, rest);
}

class MenuButtonTest : public MenuTest, public ::testing::WithParamInterface<const char*> {};

// Either button only closes the menu; the board then takes presses again.
TEST_P(MenuButtonTest, APressOnTheButtonClosesTheMenu) {
    StartGame();
    Ui().ChangeUpMenuActivity();
    ASSERT_TRUE(runner.TapAt(GetParam()));
    runner.Step();
    EXPECT_FALSE(IsMenuShown());
    EXPECT_FALSE(Levels().isInMenu());
    EXPECT_TRUE(PressReachesTheBoard());
}

INSTANTIATE_TEST_SUITE_P(Buttons, MenuButtonTest,
                         ::testing::Values("Canvas/UpgradeMenu/ClaimButton",
                                           "Canvas/UpgradeMenu/CloseButton"));

// The buy buttons need the price in the wallet and a free waiting slot on the board.
TEST_F(MenuTest, TheBuyButtonsNeedThePriceAndAFreePlace) {
    prefs.SetInt("gearLevel", 5);
    StartGame();
    const double price = Score().GetCurrentGearCost();
    ASSERT_GT(price, 0);
    struct Case {
        double money;
        int gearsAdded;  // to the one waiting gear; two more fill the board
        bool isPressable;
    };
    for (const Case& c :
         {Case{price - 1, 0, false}, Case{price, 0, true}, Case{price * 10, 2, false}}) {
        SCOPED_TRACE(c.money);
        for (int i = 0; i < c.gearsAdded; ++i)
            Score().AddNewGear(true, 2, 1);
        Score().money = c.money;
        Ui().ChangeButtonsActivities();
        EXPECT_EQ(Ui().gearButton->isInteractable, c.isPressable);
        EXPECT_EQ(Ui().gearButtonLv2->isInteractable, c.isPressable);
    }
}

// Each upgrade button needs its own price.
TEST_F(MenuTest, TheUpgradeButtonsNeedTheirPrice) {
    StartGame();
    struct Case {
        UIManager::ButtonRef UIManager::*button;
        int64_t (ScoreManager::*price)() const;
    };
    for (const Case& c :
         {Case{&UIManager::incomeButton, &ScoreManager::GetIncomeCost},
          Case{&UIManager::gearSpeedButton, &ScoreManager::GetGearSpeedCost},
          Case{&UIManager::offlineEarningButton, &ScoreManager::GetOfflineEarningCost}}) {
        const auto price = static_cast<double>((Score().*c.price)());
        SCOPED_TRACE(price);
        for (const double money : {price - 1, price}) {
            Score().money = money;
            Ui().ChangeButtonsActivities();
            EXPECT_EQ((Ui().*c.button)->isInteractable, money >= price);
        }
    }
}

// In the icon variant the free twins are hidden, the upper buttons stay pressable, and with
// the menu open a short wallet reads as a free upgrade.
TEST_F(MenuTest, TheIconVariantOffersAShortWalletAFreeUpgrade) {
    remote.Set("isUpgradeMenuAB", true);
    StartGame();
    ASSERT_TRUE(Ui()._isUpgradeAB);
    EXPECT_FALSE(Ui().incomeFreeButton->activeSelf());
    EXPECT_FALSE(Ui().gearSpeedFreeButton->activeSelf());
    EXPECT_FALSE(Ui().offlineEarningFreeButton->activeSelf());

    Score().money = static_cast<double>(Score().GetIncomeCost());
    Ui().ChangeButtonsActivities();
    EXPECT_TRUE(Ui().gearSpeedButton->isInteractable);
    Ui().UpdateIncrementals();
    const std::string price = std::to_string(Score().GetGearSpeedCost());
    EXPECT_EQ(Ui().gearSpeedCost->text, price);  // the menu is closed: plain costs

    Ui().ChangeUpMenuActivity();
    EXPECT_EQ(Ui().incomeCost->text, std::to_string(Score().GetIncomeCost()));
    EXPECT_EQ(Ui().gearSpeedCost->text, "免费");
    ASSERT_TRUE(Ui().incomeMoneyIcon && Ui().gearSpeedMoneyIcon);
    EXPECT_EQ(Ui().incomeMoneyIcon->image->sprite, Ui().incomeMoneyIcon->moneyIcon);
    EXPECT_NE(Ui().gearSpeedMoneyIcon->image->sprite, Ui().gearSpeedMoneyIcon->moneyIcon);
}

TEST_F(MenuTest, TheOtherVariantKeepsTheFreeTwins) {
    StartGame();
    EXPECT_FALSE(Ui()._isUpgradeAB);
    EXPECT_TRUE(Ui().incomeFreeButton->activeSelf());
    Ui().ChangeUpMenuActivity();
    Ui().UpdateIncrementals();
    EXPECT_EQ(Ui().gearSpeedCost->text, std::to_string(Score().GetGearSpeedCost()));
}

// While the next level is for sale its button needs the price; once bought it stays as it is.
TEST_F(MenuTest, TheNextLevelButtonNeedsItsPriceUntilBought) {
    StartGame();
    const auto price = static_cast<double>(ScoreManager::LevelRoot()->nextLevelCost);
    const engine::Button& button = *Ui().nextLevelButtonComponent;
    Score().ChangeMoneyValue(price - 1);
    EXPECT_FALSE(button.isInteractable);
    Score().ChangeMoneyValue(1);
    EXPECT_TRUE(button.isInteractable);

    Score().isNextLevelUnlocked = 1;
    Score().ChangeMoneyValue(-price);
    EXPECT_TRUE(button.isInteractable);
}

class BoardButtonsTest : public MenuTest {
protected:
    BoardButtonsTest() {
        prefs.SetInt("isAutoClickerOfferShowed", 1);
        prefs.SetInt("isIncomeOfferShowed", 1);
    }

    std::vector<bool> Shown() {
        std::vector<bool> shown;
        for (const UIManager::ObjectRef* object :
             {&Ui().nextLevelButton, &Ui().firstLevelButton, &Ui().fakeNextLevelButton,
              &Ui().autoClickerButtonLevel1, &Ui().autoClickerButtonLevel2,
              &Ui().x2IncomeButtonLevel1, &Ui().x2IncomeButtonLevel2}) {
            shown.push_back((*object)->activeSelf());
        }
        return shown;
    }
};

// Order: next level, first level, teaser, auto clicker 1 and 2, double income 1 and 2.
TEST_F(BoardButtonsTest, EachBoardShowsItsOwnButtons) {
    StartGame();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, true, false, true, false}));
    Ui().AssignUIAccordingToLevel(2);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true, false, true, false, true}));
    Ui().AssignUIAccordingToLevel(1);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, true, false, true, false}));
}

TEST_F(BoardButtonsTest, ARunningBoostKeepsItsButtonsAsTheyAre) {
    StartGame();
    Ui().autoClickerButtonLevel1->SetActive(false);
    Score().isAutoClicker = true;
    Ui().AssignUIAccordingToLevel(2);
    EXPECT_FALSE(Ui().autoClickerButtonLevel1->activeSelf());
    EXPECT_FALSE(Ui().autoClickerButtonLevel2->activeSelf());
    EXPECT_TRUE(Ui().x2IncomeButtonLevel2->activeSelf());
}

// While the tutorial runs the upgrade, free-gear, next-level and boost buttons are hidden.
TEST_F(BoardButtonsTest, TheTutorialHidesTheButtonsItHasNotReachedYet) {
    prefs.SetInt("tutorialPhase", 0);
    StartGame();
    EXPECT_FALSE(Ui().upButton->activeSelf());
    EXPECT_FALSE(Ui().freeGearButton->gameObject().activeSelf());
    EXPECT_EQ(Shown(), std::vector<bool>(7, false));
}

TEST_F(MenuTest, BoostButtonsWaitForTheirFirstOffer) {
    StartGame();
    EXPECT_TRUE(Ui().upButton->activeSelf());
    EXPECT_TRUE(Ui().freeGearButton->gameObject().activeSelf());
    EXPECT_FALSE(Ui().autoClickerButtonLevel1->activeSelf());
    EXPECT_FALSE(Ui().x2IncomeButtonLevel1->activeSelf());
}

}  // namespace
}  // namespace UIManagerTests
