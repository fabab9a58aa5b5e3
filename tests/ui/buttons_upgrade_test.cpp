#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buttons_fixture.h"
#include "engine/ui/button.h"
#include "game/level_manager.h"

namespace ButtonTests {
namespace {

using Spindrel::Managers::ScoreManager;

// An upper upgrade button of the menu with its price and level.
struct UpperButton {
    const char* path;
    const char* source;
    int64_t (*cost)(ScoreManager& score);
    int32_t (*level)(const ScoreManager& score);
};

const UpperButton kUpperButtons[] = {
    {kIncomeButton, "income_upgrade_button_over",
     [](ScoreManager& s) -> int64_t { return s.GetIncomeCost(); },
     [](const ScoreManager& s) { return s.incomeLevel; }},
    {kSpeedButton, "gear_speed_upgrade_button_over",
     [](ScoreManager& s) -> int64_t { return s.GetGearSpeedCost(); },
     [](const ScoreManager& s) { return s.gearSpeedLevel; }},
    {kOfflineEarningButton, "offline_earning_upgrade_button_over",
     [](ScoreManager& s) -> int64_t { return s.GetOfflineEarningCost(); },
     [](const ScoreManager& s) { return s.offlineEarningLevel; }},
};

// A wallet short of the price by `shortBy`, and what a press on the upper button does then.
// A button the display disables is pressed from code as well, to see that it would not play
// an advert either.
struct PayCase {
    double shortBy;
    bool isDisabled;
    bool isAdvert;
    int levelRise;
    bool isCharged;
};

struct MenuVariant {
    bool isUpgradeMenuAB;
    std::vector<PayCase> presses;
};

class UpperUpgradeButtons : public ButtonsGame,
                            public ::testing::WithParamInterface<MenuVariant> {};

// Without the icon variant the upper buttons never play an advert; with it only a wallet short
// of the price does, and the exact price is paid with money.
TEST_P(UpperUpgradeButtons, PayWithMoneyUnlessTheIconVariantFindsTheWalletShort) {
    const MenuVariant& variant = GetParam();
    remote.Set("isUpgradeMenuAB", variant.isUpgradeMenuAB);
    StartGame();
    ShowMenu(true);
    for (const UpperButton& button : kUpperButtons) {
        for (const PayCase& c : variant.presses) {
            SCOPED_TRACE(std::string(button.source) + " short by " + std::to_string(c.shortBy));
            const auto cost = static_cast<double>(button.cost(Score()));
            ASSERT_GT(cost, c.shortBy);
            SetMoney(cost - c.shortBy);
            const int32_t level = button.level(Score());
            analytics.Clear();

            auto& pressed = Find<engine::Button>(button.path);
            EXPECT_EQ(pressed.IsPressable(), !c.isDisabled);
            Tap(button.path);
            if (c.isDisabled) pressed.Press();
            runner.StepSeconds(1);
            EXPECT_EQ(button.level(Score()), level + c.levelRise);
            EXPECT_DOUBLE_EQ(Score().money, c.isCharged ? 0 : cost - c.shortBy);
            const std::vector<RewardedEvent> advert = {{"rw_tapped", button.source},
                                                       {"rw_completed", button.source}};
            EXPECT_EQ(RewardedEvents(), c.isAdvert ? advert : std::vector<RewardedEvent>{});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Variants, UpperUpgradeButtons,
    ::testing::Values(MenuVariant{false, {{1, true, false, 0, false}, {0, false, false, 1, true}}},
                      MenuVariant{true, {{1, false, true, 1, false}, {0, false, false, 1, true}}}));

TEST_F(ButtonsGame, TheUpButtonOpensTheMenuAndItsCloseButtonClosesIt) {
    StartGame();
    const auto& levels = *Spindrel::Managers::LevelManager::Instance();
    Tap(kUpButton);
    EXPECT_TRUE(Display().upMenu->activeSelf());
    EXPECT_TRUE(levels.isInMenu());
    Tap(kCloseMenuButton);
    EXPECT_FALSE(Display().upMenu->activeSelf());
    EXPECT_FALSE(levels.isInMenu());
}

}  // namespace
}  // namespace ButtonTests
