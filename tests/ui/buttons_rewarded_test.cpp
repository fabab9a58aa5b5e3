/*
 * Taps the rewarded-advert buttons of a running game and compares the analytics events and the
 * granted rewards with the advert's outcome. One table describes the buttons, and the tests walk
 * it within a single game, so rewards add up and are compared with a count taken before the tap.
 * Advert policies and remote settings are put in place before the game starts. Further tests cover
 * a missing advert, two requests for one advert, and the durations on the labels.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buttons_fixture.h"
#include "engine/ui/label.h"
#include "ui/buttons/auto_clicker_button.h"
#include "ui/buttons/x2_income_button.h"

namespace ButtonTests {
namespace {

using platform::BrindleRewardedAdResult;
using Spindrel::Managers::ScoreManager;
namespace UI = Spindrel::UI;

// Counts the places whose gear level is above zero, so one free gear raises the result by one
// whatever its level.
int WaitingGearCount(const ScoreManager& score) {
    int count = 0;
    for (int32_t level : score.gearLevelsPerPlace)
        count += level > 0 ? 1 : 0;
    return count;
}

// A reward button of the scene, its source, and the count its reward raises.
struct RewardButton {
    const char* path;
    const char* source;
    bool isInMenu;
    int (*granted)(const ScoreManager& score);
};

// The lambdas capture nothing, which lets them convert to plain function pointers. The income
// boost is a flag read as 0 or 1, so it can show a rise of one only if it was off before the tap.
const RewardButton kRewardButtons[] = {
    {kAutoClickerButton, "auto_clicker_button", false,
     [](const ScoreManager& s) { return s.autoClickerLevel; }},
    {kX2IncomeButton, "x2_income_button", false,
     [](const ScoreManager& s) { return s.isx2Income ? 1 : 0; }},
    {kFreeGearButton, "free_gear_button", false, WaitingGearCount},
    {kIncomeFreeButton, "income_upgrade_button_under", true,
     [](const ScoreManager& s) { return s.incomeLevel; }},
    {kSpeedFreeButton, "gear_speed_upgrade_button_under", true,
     [](const ScoreManager& s) { return s.gearSpeedLevel; }},
    {kOfflineEarningFreeButton, "offline_earning_upgrade_button_under", true,
     [](const ScoreManager& s) { return s.offlineEarningLevel; }},
};

// An advert outcome, the event that must follow the tap, and the rise expected in the button's
// count.
struct ResultCase {
    BrindleRewardedAdResult result;
    const char* event;
    int grants;
};

class RewardedResults : public ButtonsGame, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(RewardedResults, EveryButtonReportsItsSourceAndGrantsOnlyWhenFinished) {
    const ResultCase& c = GetParam();
    platform::AdPolicy policy = kQuickAds;
    policy.result = c.result;
    ads.SetPolicy(policy);
    StartGame();
    for (const RewardButton& button : kRewardButtons) {
        SCOPED_TRACE(button.source);
        ShowMenu(button.isInMenu);
        // Drops the events of the previous button and of the menu change, so the lists below start
        // with this tap.
        analytics.Clear();
        const int before = button.granted(Score());

        Tap(button.path);
        // Checked before any further step: the tap is reported at once, and the outcome joins it
        // within the next second.
        EXPECT_EQ(RewardedEvents(), (std::vector<RewardedEvent>{{"rw_tapped", button.source}}));
        runner.StepSeconds(1);
        EXPECT_EQ(RewardedEvents(), (std::vector<RewardedEvent>{{"rw_tapped", button.source},
                                                                {c.event, button.source}}));
        EXPECT_EQ(button.granted(Score()) - before, c.grants);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Results, RewardedResults,
    ::testing::Values(ResultCase{BrindleRewardedAdResult::Finished, "rw_completed", 1},
                      ResultCase{BrindleRewardedAdResult::Skipped, "rw_skipped", 0},
                      ResultCase{BrindleRewardedAdResult::Failed, "rw_failed", 0}));

TEST_F(ButtonsGame, WithNoAdvertReadyOnlyTheTapIsSent) {
    ads.SetPolicy(*platform::AdPolicyFromName("unavailable", kQuickAds));
    StartGame();
    for (const RewardButton& button : kRewardButtons) {
        SCOPED_TRACE(button.source);
        ShowMenu(button.isInMenu);
        analytics.Clear();
        const int before = button.granted(Score());

        Tap(button.path);
        runner.StepSeconds(2);
        EXPECT_EQ(RewardedEvents(), (std::vector<RewardedEvent>{{"rw_tapped", button.source}}));
        EXPECT_EQ(button.granted(Score()), before);
    }
    // The missing second event could also mean an advert still playing; the count shows that none
    // was ever started.
    EXPECT_EQ(ads.ShowCount(), 0);
}

TEST_F(ButtonsGame, ASecondRequestTakesOverThePendingResult) {
    platform::AdPolicy policy = kQuickAds;
    // An interactive advert stays pending until Complete is called, which leaves time for a second
    // tap.
    policy.isInteractive = true;
    ads.SetPolicy(policy);
    StartGame();
    const int incomeLevel = Score().incomeLevel;
    const int autoClickerLevel = Score().autoClickerLevel;
    analytics.Clear();

    Tap(kAutoClickerButton);
    ASSERT_TRUE(ads.PendingShow());
    ShowMenu(true);
    Tap(kIncomeFreeButton);  // no second advert while the first plays, but the handler is new
    ads.Complete(BrindleRewardedAdResult::Finished);
    runner.Step();
    EXPECT_EQ(RewardedEvents(),
              (std::vector<RewardedEvent>{{"rw_tapped", "auto_clicker_button"},
                                          {"rw_tapped", "income_upgrade_button_under"},
                                          {"rw_completed", "income_upgrade_button_under"}}));
    // The one finished advert pays the button tapped last; the auto clicker that started it gets
    // neither a level nor an event.
    EXPECT_EQ(Score().incomeLevel, incomeLevel + 1);
    EXPECT_EQ(Score().autoClickerLevel, autoClickerLevel);
    EXPECT_FALSE(Score().isAutoClicker);
}

TEST_F(ButtonsGame, BoostLabelsShowTheNextDuration) {
    remote.Set("autoClickerStartValue", 30);
    remote.Set("autoClickerIncrementalValue", 45);
    remote.Set("incomeOfferTime", 37.5);
    StartGame();
    EXPECT_EQ(Find<UI::x2IncomeButton>(kX2IncomeButton).valueText->text, "提供 37.5秒");
    auto& autoClicker = Find<UI::AutoClickerButton>(kAutoClickerButton);
    // Start value plus 45 per level: 30, 75, 120, 165. Level 4 would give 210 but keeps the 165 of
    // level 3, so the duration stops growing there.
    const char* const labels[] = {"提供 30秒", "提供 75秒", "提供 120秒", "提供 165秒",
                                  "提供 165秒"};
    for (int level = 0; level < 5; ++level) {
        Score().autoClickerLevel = level;
        // The level is written straight into the score, so the label has to be refreshed by hand.
        autoClicker.UpdateText();
        EXPECT_EQ(autoClicker.valueText->text, labels[level]) << level;
    }
}

}  // namespace
}  // namespace ButtonTests
