/*
 * Follows the two once-only offers, double income and auto clicker, from their first wait to the
 * player's answer. An offer saves its flag as it opens, so it is not shown twice; no thanks
 * unlocks a boost button, a watched advert starts the boost, and any other advert result leaves
 * the offer open. The shared tests run once per offer from a table, with the other offer switched
 * off through its flag. Separate tests cover the delay after an advert, quitting in mid-offer and
 * the texts.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "offer_fixture.h"
#include "platform/ad_policy.h"

namespace OfferTests {
namespace {

using platform::BrindleRewardedAdResult;
using Spindrel::Managers::ScoreManager;

// A once-only offer, the flag it saves, the other offer's flag, its first wait, its source,
// the boost button it unlocks and whether its boost runs.
struct FirstOffer {
    const char* holder;
    const char* flag;
    const char* otherFlag;
    double wait;
    const char* source;
    const char* boostButton;
    // A plain function pointer, which the lambdas in the table can fill because they capture
    // nothing.
    bool (*isBoosted)(const ScoreManager& score);
    // Lets GoogleTest name the offer in its messages instead of printing the bytes of the struct.
    friend void PrintTo(const FirstOffer& c, std::ostream* os) { *os << c.source; }
};

// The waits repeat those the fixture puts into the remote settings, and the two have to change
// together. Each entry names the other's flag as the one to switch off.
const FirstOffer kFirstOffers[] = {
    {kIncomeOffer, "isIncomeOfferShowed", "isAutoClickerOfferShowed", 20, "x2_income_offer",
     "Canvas/HUD/X2IncomeButtonLevel1", [](const ScoreManager& s) { return s.isx2Income; }},
    {kAutoClickerOffer, "isAutoClickerOfferShowed", "isIncomeOfferShowed", 40, "auto_clicker_offer",
     "Canvas/HUD/AutoClickerButtonLevel1", [](const ScoreManager& s) { return s.isAutoClicker; }},
};

class FirstOfferTest : public OfferGame, public ::testing::WithParamInterface<FirstOffer> {
protected:
    // Must happen before the game starts: with its flag saved the other offer stays away, so the
    // pop-up and menu checks concern one offer only.
    FirstOfferTest() { prefs.SetInt(GetParam().otherFlag, 1); }

    // A button missing from the scene counts as hidden.
    bool IsBoostButtonShown() {
        const engine::GameObject* button = world.Find(GetParam().boostButton);
        return button && button->activeInHierarchy();
    }

    // Starts the game and steps until the offer has just opened and its no-thanks shows.
    void OpenWithNoThanks() {
        StartGame();
        // For the income offer 20 + 2 + 0.2 = 22.2 s, for the auto clicker 42.2 s. The extra 0.2 s
        // keeps the check off the exact moment of change.
        runner.StepSeconds(GetParam().wait + kNoThanksWait + 0.2);
        ASSERT_TRUE(IsShown(GetParam().holder));
        ASSERT_TRUE(IsNoThanksShown(GetParam().holder));
        analytics.Clear();
    }
};

TEST_P(FirstOfferTest, OpensAfterItsWaitSavesItsFlagAndShowsNoThanksLater) {
    const FirstOffer& c = GetParam();
    StartGame();
    EXPECT_FALSE(IsBoostButtonShown());
    // One second short of the wait, 19 s for the income offer: nothing is open and the flag is not
    // yet saved.
    runner.StepSeconds(c.wait - 1);
    EXPECT_FALSE(IsShown(c.holder));
    EXPECT_EQ(prefs.GetInt(c.flag, 0), 0);
    EXPECT_FALSE(Display().CheckIsTherePopUp());
    EXPECT_FALSE(IsInMenu());

    runner.StepSeconds(1);
    EXPECT_TRUE(IsShown(c.holder));
    EXPECT_EQ(prefs.GetInt(c.flag, 0), 1);
    EXPECT_TRUE(Display().CheckIsTherePopUp());
    EXPECT_TRUE(IsInMenu());
    EXPECT_FALSE(IsNoThanksShown(c.holder));

    // 1.8 s after the opening check the button is still hidden; 0.4 s more makes 2.2 s, past its
    // wait of 2 s.
    runner.StepSeconds(kNoThanksWait - 0.2);
    EXPECT_FALSE(IsNoThanksShown(c.holder));
    runner.StepSeconds(0.4);
    EXPECT_TRUE(IsNoThanksShown(c.holder));
}

// Declining costs no advert and starts no boost, but the boost button appears so that the player
// can still get it later.
TEST_P(FirstOfferTest, NoThanksUnlocksTheBoostButtonAndCloses) {
    const FirstOffer& c = GetParam();
    OpenWithNoThanks();
    Tap(NoThanksOf(c.holder));
    EXPECT_FALSE(IsShown(c.holder));
    EXPECT_FALSE(Display().CheckIsTherePopUp());
    EXPECT_FALSE(IsInMenu());
    EXPECT_TRUE(IsBoostButtonShown());
    EXPECT_FALSE(c.isBoosted(Score()));
    EXPECT_EQ(prefs.GetInt(c.flag, 0), 1);
    EXPECT_TRUE(RewardedEvents(analytics).empty());
}

TEST_P(FirstOfferTest, AWatchedAdvertGrantsTheBoostAndCloses) {
    const FirstOffer& c = GetParam();
    OpenWithNoThanks();
    Tap(ClaimOf(c.holder));
    // Longer than the half second for which the fixture's adverts play.
    runner.StepSeconds(1);
    EXPECT_EQ(RewardedEvents(analytics),
              (std::vector<RewardedEvent>{{"rw_tapped", c.source}, {"rw_completed", c.source}}));
    EXPECT_TRUE(c.isBoosted(Score()));
    EXPECT_FALSE(IsShown(c.holder));
    EXPECT_FALSE(Display().CheckIsTherePopUp());
    EXPECT_FALSE(IsInMenu());
    EXPECT_FALSE(IsBoostButtonShown()) << "hidden while the boost runs";
}

struct UnpaidCase {
    BrindleRewardedAdResult result;
    const char* event;  // nullptr: no advert to show, only the tap is sent
};

TEST_P(FirstOfferTest, ASkippedFailedOrMissingAdvertLeavesTheOfferOpen) {
    const FirstOffer& c = GetParam();
    const UnpaidCase cases[] = {
        {BrindleRewardedAdResult::Skipped, "rw_skipped"},
        {BrindleRewardedAdResult::Failed, "rw_failed"},
        {BrindleRewardedAdResult::Finished, nullptr},
    };
    // The offer is opened once for all three cases, so each also shows that the claim button still
    // works after the failure before it.
    OpenWithNoThanks();
    for (const UnpaidCase& unpaid : cases) {
        SCOPED_TRACE(unpaid.event ? unpaid.event : "no advert");
        platform::AdPolicy policy = kQuickAds;
        policy.result = unpaid.result;
        // The entry without an event stands for an empty network. Its result plays no part, as no
        // advert runs.
        policy.isFilled = unpaid.event != nullptr;
        ads.SetPolicy(policy);
        analytics.Clear();

        Tap(ClaimOf(c.holder));
        runner.StepSeconds(1);
        std::vector<RewardedEvent> expected{{"rw_tapped", c.source}};
        // The tap is reported in every case, the outcome only if an advert was there to be shown.
        if (unpaid.event) expected.push_back({unpaid.event, c.source});
        EXPECT_EQ(RewardedEvents(analytics), expected);
        EXPECT_TRUE(IsShown(c.holder));
        EXPECT_TRUE(IsNoThanksShown(c.holder));
        EXPECT_TRUE(IsInMenu());
        EXPECT_FALSE(c.isBoosted(Score()));
        EXPECT_FALSE(IsBoostButtonShown());
        // Already saved at the opening, so an unpaid answer does not take it back.
        EXPECT_EQ(prefs.GetInt(c.flag, 0), 1);
    }
}

class IncomeOfferTest : public OfferGame {
protected:
    // Keeps the auto clicker offer, due at 40 s, out of these longer runs.
    IncomeOfferTest() { prefs.SetInt("isAutoClickerOfferShowed", 1); }
};

// An advert started 10 s before the offer is due keeps it back until the first 2-s poll that
// finds more than 15 s passed: due at 20, polls at 22 (12 s), 24 (14 s), 26 (16 s).
TEST_F(IncomeOfferTest, AnAdvertShortlyBeforeTheOfferDelaysItToTheFirstPollPastTheGap) {
    StartGame();
    runner.StepSeconds(10);
    ASSERT_TRUE(runner.TapAt(kFreeGearButton));
    // Brings the clock to 25.7 s, after the polls at 22 and 24; the next 0.6 s passes the one at
    // 26.
    runner.StepSeconds(15.7);
    EXPECT_FALSE(IsShown(kIncomeOffer));
    // Being held back does not use the offer up: the flag is still unsaved.
    EXPECT_EQ(prefs.GetInt("isIncomeOfferShowed", 0), 0);
    runner.StepSeconds(0.6);
    EXPECT_TRUE(IsShown(kIncomeOffer));
}

TEST_F(IncomeOfferTest, QuittingWhileItIsOpenShowsTheBoostButtonNextTimeAndNoOfferAgain) {
    StartGame();
    runner.StepSeconds(kIncomeWait + 0.5);
    ASSERT_TRUE(IsShown(kIncomeOffer));
    EXPECT_EQ(prefs.GetInt("isIncomeOfferShowed", 0), 1);

    // Loading the scene anew stands for the next launch. The prefs carry over, so the saved flag
    // is all the new scene has to go by.
    world.LoadScene("GameSceneConveyor");
    runner.Step(3);
    const engine::GameObject* boost = world.Find("Canvas/HUD/X2IncomeButtonLevel1");
    ASSERT_NE(boost, nullptr);
    EXPECT_TRUE(boost->activeInHierarchy());
    // Twice the first wait, to show that the offer does not merely come late.
    runner.StepSeconds(2 * kIncomeWait);
    EXPECT_FALSE(IsShown(kIncomeOffer));
    EXPECT_FALSE(IsInMenu());
}

TEST_F(OfferGame, TheOfferTextsShowTheBoostDurations) {
    // The income text shows this value as it is. The auto clicker's is 30 + 2 x 45 = 120 seconds
    // at level 2.
    remote.Set("incomeOfferTime", 37.5);
    remote.Set("autoClickerStartValue", 30);
    remote.Set("autoClickerIncrementalValue", 45);
    prefs.SetInt("autoClickerLevel", 2);
    StartGame();
    // Neither flag is set in this test, so by 40.5 s both offers have opened.
    runner.StepSeconds(kAutoClickerWait + 0.5);
    const std::pair<const char*, const char*> texts[] = {
        {kIncomeOffer, "x2金钱 37.5秒"},
        {kAutoClickerOffer, "增益自动点击器 120秒"},
    };
    for (const auto& [holder, text] : texts) {
        const engine::GameObject* label = world.Find(std::string(holder) + "/Root/Panel/OfferText");
        ASSERT_NE(label, nullptr) << holder;
        EXPECT_EQ(label->GetComponent<engine::Label>()->text, text);
    }
}

INSTANTIATE_TEST_SUITE_P(Offers, FirstOfferTest, ::testing::ValuesIn(kFirstOffers),
                         [](const auto& tested) {
                             // Cuts off "Canvas/PopUps/", which is 14 characters long. GoogleTest
                             // allows only letters, digits and underscores in these names, so the
                             // slashes have to go.
                             return std::string(tested.param.holder).substr(14);
                         });

}  // namespace
}  // namespace OfferTests
