/*
 * Plays absences from the game and follows the money from the resume to the player's balance.
 * AwayFor pauses, moves the clock and resumes; the resume then pays a small amount at once, opens
 * the pop-up, or leaves the minutes unpaid until an advert can be shown. From the open pop-up a
 * tap takes the plain amount, or three times as much after an advert watched to the end. The tests
 * share the fixture's saved values, so their sums rest on 260 712 an hour, and most also check the
 * menu flag that the pop-up raises and must release correctly.
 */
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "game/date_master.h"
#include "game/level_manager.h"
#include "game/offline_earning_get_only_button.h"
#include "game/offline_earning_pop_up.h"
#include "game/offline_earnings_math.h"
#include "game/score_manager.h"
#include "game_fixture.h"
#include "platform/ad_policy.h"
#include "ui/money_format.h"
#include "ui/ui_manager.h"

namespace GameTests {
namespace {

using platform::BrindleRewardedAdResult;
using Spindrel::MoneyFormat;
using Spindrel::OfflineEarningPopUp;
using Spindrel::Managers::LevelManager;
using Spindrel::Managers::ScoreManager;
using Spindrel::Managers::UIManager;

// Absences here are counted in seconds; AwayFor converts them to the clock's microseconds.
constexpr int64_t kMinute = 60;  // seconds
constexpr int64_t kHour = 60 * kMinute;
constexpr const char* kTripleClaim = "Canvas/OfflineEarningPopUp/Root/Panel/TripleClaimButton";
constexpr const char* kGetOnly = "Canvas/OfflineEarningPopUp/Root/Panel/GetOnlyButton";
constexpr const char* kRoot = "Canvas/OfflineEarningPopUp/Root";

// The real game after the tutorial, best gear level 10 (1 207 a step), offline level 1 at 3 %
// a level: 6 % of an hour of that gear, 260 712, for each hour away. Adverts are ready at
// once and last half a second.
class OfflinePopUpTest : public GameTest {
protected:
    // 6 % of 3 600 steps of 1 207. The value is a whole number that a float holds exactly, so the
    // expected amounts start without a rounding error.
    static constexpr float kHourly = 6.0f * 3600 / 100 * 1207;
    // The start's own opening waits this long for the level root, built on the first frame.
    static constexpr double kOpeningRetry = 2.1;
    static constexpr platform::AdPolicy kQuickAds{
        .initSeconds = 0, .loadSeconds = 0, .watchSeconds = 0.5f};

    // Saved values and advert policy go in before the start, which reads them. Stepping past the
    // opening retry lets the start's own attempt finish, so that it cannot mix with the absence a
    // test plays. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        prefs.SetInt("tutorialPhase", 7);
        prefs.SetInt("maxGearLevel", 10);
        ads.SetPolicy(kQuickAds);
        StartGame();
        runner.StepSeconds(kOpeningRetry);
        ASSERT_EQ(Score().money, 0) << "a first start has no time away to pay";
    }

    // Leaves the game for `seconds` of wall-clock time (negative: the clock moved back).
    void AwayFor(int64_t seconds) {
        runner.Pause();
        runner.AdvanceClock(seconds * 1'000'000);
        runner.Resume();
    }

    static ScoreManager& Score() { return *ScoreManager::Instance; }
    // The pop-up component sits on the triple claim button, not on the pop-up's root object.
    OfflineEarningPopUp& PopUp() {
        return *world.Find(kTripleClaim)->GetComponent<OfflineEarningPopUp>();
    }
    bool IsOpen() { return world.Find(kRoot)->activeInHierarchy(); }
    bool IsGetOnlyShown() { return world.Find(kGetOnly)->activeInHierarchy(); }
    static bool IsInMenu() { return LevelManager::Instance()->isInMenu(); }

    // Collects the rewarded advert events in the order they were recorded, and on the way checks
    // that they carry level 0 and the offline claim as their single parameter.
    std::vector<std::string> RewardedEvents() const {
        std::vector<std::string> events;
        for (const platform::AnalyticsRecord& record : analytics.Records()) {
            // A search from the end that may start no later than position 0 can match only there,
            // which makes this a prefix test.
            if (record.type.rfind("rw_", 0) != 0) continue;
            events.push_back(record.type);
            EXPECT_EQ(record.level, 0);
            EXPECT_EQ(record.params.size(), 1u);
            if (record.params.empty()) continue;
            EXPECT_EQ(record.params[0].first, "source");
            EXPECT_EQ(std::get<std::string>(record.params[0].second), "offline_earning_x3_claim");
        }
        return events;
    }

    // Away three hours: the pop-up is open on 782 136.
    void OpenWithThreeHours() {
        AwayFor(3 * kHour);
        ASSERT_TRUE(IsOpen());
        ASSERT_EQ(PopUp().intAmount, 782'136);
    }
};

struct HoursAway {
    const char* name;
    int64_t seconds;
    float hours;  // that pay
};

class OfflineHoursTest : public OfflinePopUpTest,
                         public ::testing::WithParamInterface<HoursAway> {};

// After 2 h 59 min the amount is 179 / 60 of the hourly 260 712, about 777 791. The pop-up is open
// as soon as the resume returns, with no time stepped, and the money stays at 0 because showing
// the offer pays nothing yet.
TEST_P(OfflineHoursTest, TheWholeTimeAwayPaysUpToThreeHours) {
    AwayFor(GetParam().seconds);
    OfflineEarningPopUp& popUp = PopUp();
    EXPECT_FLOAT_EQ(popUp.amount, GetParam().hours * kHourly);
    ASSERT_TRUE(IsOpen());
    EXPECT_TRUE(IsInMenu());
    EXPECT_EQ(popUp.earningsAmountText->text, MoneyFormat(popUp.intAmount));
    // The caption repeats the amount, so both texts must be formatted from the same rounded
    // number.
    EXPECT_EQ(world.Find(std::string(kGetOnly) + "/Caption")->GetComponent<engine::Label>()->text,
              "只获取" + MoneyFormat(popUp.intAmount));
    EXPECT_FALSE(IsGetOnlyShown()) << "only the triple claim at first";
    EXPECT_EQ(Score().money, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Absences, OfflineHoursTest,
    ::testing::Values(HoursAway{"TwoHoursFiftyNine", 2 * kHour + 59 * kMinute, 2 + 59.0f / 60},
                      HoursAway{"FiveHoursIsCapped", 5 * kHour, 3},
                      HoursAway{"ADayAndTenMinutesCountsWhole", 24 * kHour + 10 * kMinute, 3}),
    [](const auto& tested) { return std::string(tested.param.name); });

struct ShortAbsence {
    const char* name;
    int64_t seconds;
    bool isOffered;
    // 0 where the pop-up is offered, since the money then waits for a tap.
    double paidAtOnce;
};

class MinimumAbsenceTest : public OfflinePopUpTest,
                           public ::testing::WithParamInterface<ShortAbsence> {};

// Below three whole minutes the amount skips the pop-up and goes straight to the balance: 2 min 59
// s counts as 2 minutes, 260 712 * 2 / 60 = 8 690.4, paid as 8 690. Twenty seconds are no whole
// minute, and a clock moved back gives no minutes either, so both pay nothing.
TEST_P(MinimumAbsenceTest, OnlyThreeWholeMinutesAwayOpenThePopUp) {
    AwayFor(GetParam().seconds);
    EXPECT_EQ(IsOpen(), GetParam().isOffered);
    EXPECT_EQ(IsInMenu(), GetParam().isOffered);
    EXPECT_EQ(Score().money, GetParam().paidAtOnce);
}

INSTANTIATE_TEST_SUITE_P(
    Absences, MinimumAbsenceTest,
    ::testing::Values(ShortAbsence{"TwoMinutesArePaidAtOnce", 2 * kMinute + 59, false, 8690},
                      ShortAbsence{"ThreeMinutesAreOffered", 3 * kMinute, true, 0},
                      ShortAbsence{"TwoWholeHoursAreOffered", 2 * kHour, true, 0},
                      ShortAbsence{"AFewSecondsPayNothing", 20, false, 0},
                      ShortAbsence{"AClockMovedBackPaysNothing", -3 * kHour, false, 0}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(OfflinePopUpTest, TheTakeOnlyButtonShowsAfterTheWaitAndPaysThePlainAmount) {
    OpenWithThreeHours();
    // The two steps bracket the wait: the button is still hidden at 1.9 seconds and must be there
    // at 2.1.
    runner.StepSeconds(1.9);
    EXPECT_FALSE(IsGetOnlyShown());
    runner.StepSeconds(0.2);
    ASSERT_TRUE(IsGetOnlyShown());

    ASSERT_TRUE(runner.TapAt(kGetOnly));
    EXPECT_EQ(Score().money, 782'136);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(IsInMenu());
    // Taking the plain amount involves no advert, so it must not be reported as one.
    EXPECT_TRUE(RewardedEvents().empty());
}

TEST_F(OfflinePopUpTest, TheTripleClaimAfterTheTakeOnlyButtonAppearedPaysThreeTimes) {
    OpenWithThreeHours();
    runner.StepSeconds(2.5);
    ASSERT_TRUE(IsGetOnlyShown());

    ASSERT_TRUE(runner.TapAt(kTripleClaim));
    EXPECT_TRUE(IsOpen()) << "open while the advert plays";
    // One second is enough for the half-second advert to end and its reward to arrive. The money
    // comes from that result, not from the tap.
    runner.StepSeconds(1);
    EXPECT_EQ(Score().money, 3.0 * 782'136);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(IsInMenu());
    EXPECT_EQ(RewardedEvents(), (std::vector<std::string>{"rw_tapped", "rw_completed"}));
}

TEST_F(OfflinePopUpTest, AnAdvertNotWatchedToTheEndPaysNothingAndKeepsItOpen) {
    OpenWithThreeHours();
    // The policy changes after the opening, because an advert must be ready for the pop-up to open
    // at all; what differs is how the advert ends.
    platform::AdPolicy skipped = kQuickAds;
    skipped.result = BrindleRewardedAdResult::Skipped;
    ads.SetPolicy(skipped);

    ASSERT_TRUE(runner.TapAt(kTripleClaim));
    runner.StepSeconds(1);
    EXPECT_EQ(Score().money, 0);
    // The offer has to survive a skipped advert, or the player would lose the money for the time
    // away.
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(IsInMenu());
    EXPECT_EQ(RewardedEvents(), (std::vector<std::string>{"rw_tapped", "rw_skipped"}));
}

// Two short absences while no advert can be shown: each is paid at once when alone, together
// they are worth the pop-up, and they are paid once.
TEST_F(OfflinePopUpTest, WithoutAnAdvertNothingOpensAndBothAbsencesAreOfferedOnceLater) {
    platform::AdPolicy unfilled = kQuickAds;
    unfilled.isFilled = false;
    ads.SetPolicy(unfilled);
    AwayFor(2 * kMinute);
    AwayFor(2 * kMinute);
    runner.StepSeconds(10);
    // Two minutes alone would have been paid at once, so a balance of 0 shows that the minutes are
    // held back while no advert is available.
    EXPECT_EQ(Score().money, 0);
    EXPECT_FALSE(IsOpen());

    ads.SetPolicy(kQuickAds);
    // The waiting opening tries again at intervals, so one retry period after adverts return is
    // enough.
    runner.StepSeconds(kOpeningRetry);
    ASSERT_TRUE(IsOpen());
    // The minutes are added up before the amount is rounded: 4 / 60 of 260 712 is 17 380.8, hence
    // 17 381, where two payments of 8 690 would give 17 380.
    EXPECT_EQ(PopUp().intAmount, 17'381) << "four minutes of 260 712 an hour";
    runner.StepSeconds(2.1);
    ASSERT_TRUE(runner.TapAt(kGetOnly));
    // Both resumes asked for an opening. Ten seconds give the second one time to come round again
    // and find nothing left to pay.
    runner.StepSeconds(10);
    EXPECT_EQ(Score().money, 17'381) << "the second resume's opening must not pay it again";
    EXPECT_FALSE(IsOpen());
}

// A first absence, not yet paid, and a second one: the pop-up offers both, each held at three
// hours, whether it was open at the second absence or still waited for an advert.
struct TwoAbsences {
    const char* name;
    int64_t first;  // seconds
    int64_t second;
    // The cap applies to one absence at a time, not to the sum: 5 h and 4 h count 180 + 180 = 360.
    int32_t minutes;  // that pay
};

class SecondAbsenceTest : public OfflinePopUpTest,
                          public ::testing::WithParamInterface<std::tuple<bool, TwoAbsences>> {};

TEST_P(SecondAbsenceTest, AddsToTheUnpaidTimeAndTheOpenPopUpShowsTheTotal) {
    const auto& [isOpenAtSecond, c] = GetParam();
    platform::AdPolicy unfilled = kQuickAds;
    unfilled.isFilled = false;
    // Without an advert the first absence stays waiting; with one, the pop-up opens on it straight
    // away.
    if (!isOpenAtSecond) ads.SetPolicy(unfilled);
    AwayFor(c.first);
    ASSERT_EQ(IsOpen(), isOpenAtSecond);
    AwayFor(c.second);
    ads.SetPolicy(kQuickAds);
    // In the waiting case this lets the opening retry with adverts available; in the open case it
    // merely passes time.
    runner.StepSeconds(kOpeningRetry);

    ASSERT_TRUE(IsOpen());
    EXPECT_TRUE(IsInMenu());
    // For 160 minutes this is 695 232. The same functions as in the game do the sum, so float
    // rounding cannot make the two differ.
    const int32_t offered =
        Spindrel::RoundOfflineAmount(Spindrel::OfflineHours(c.minutes) * kHourly);
    EXPECT_EQ(PopUp().intAmount, offered);
    EXPECT_EQ(PopUp().earningsAmountText->text, MoneyFormat(offered));
    EXPECT_EQ(world.Find(std::string(kGetOnly) + "/Caption")->GetComponent<engine::Label>()->text,
              "只获取" + MoneyFormat(offered));
    // The total is kept in the saved values until it is paid, and showing it must not clear it.
    EXPECT_EQ(prefs.GetInt("unpaidOfflineMinutes", 0), c.minutes);
    EXPECT_EQ(Score().money, 0);

    // The retry time also outlasts the two-second wait of the take-only button.
    runner.StepSeconds(kOpeningRetry);
    ASSERT_TRUE(IsGetOnlyShown());
    ASSERT_TRUE(runner.TapAt(kGetOnly));
    EXPECT_EQ(Score().money, offered);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(IsInMenu());
    // The default of -1 makes a missing key fail: the payment has to leave a saved 0.
    EXPECT_EQ(prefs.GetInt("unpaidOfflineMinutes", -1), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Absences, SecondAbsenceTest,
    ::testing::Combine(
        ::testing::Bool(),
        ::testing::Values(
            TwoAbsences{"TenMinutesMore", 2 * kHour + 30 * kMinute, 10 * kMinute, 160},
            TwoAbsences{"EachIsHeldAtThreeHours", 5 * kHour, 4 * kHour, 360},
            TwoAbsences{"SecondsAddNothing", 2 * kHour + 30 * kMinute, 20, 150},
            TwoAbsences{"AClockMovedBackAddsNothing", 2 * kHour + 30 * kMinute, -kHour, 150})),
    [](const auto& tested) {
        // Two states times four pairs of absences make eight tests, with names such as
        // WaitingTenMinutesMore.
        return std::string(std::get<0>(tested.param) ? "Open" : "Waiting") +
               std::get<1>(tested.param).name;
    });

// The triple claim's advert is left for ten minutes: the claim pays the three hours it was
// tapped for, and the pop-up stays to offer the ten minutes.
TEST_F(OfflinePopUpTest, AnAbsenceDuringTheClaimsAdvertIsOfferedAfterTheClaim) {
    OpenWithThreeHours();
    ASSERT_TRUE(runner.TapAt(kTripleClaim));
    // The tap comes first, so the claim is fixed at 782 136 when the ten minutes are added. If the
    // reward used the new total, those minutes would be tripled as well.
    AwayFor(10 * kMinute);
    runner.StepSeconds(1);
    EXPECT_EQ(Score().money, 3.0 * 782'136);

    // A sixth of an hour is 43 452, enough on its own to be offered in the pop-up that stays open.
    const int32_t rest = Spindrel::RoundOfflineAmount(Spindrel::OfflineHours(10) * kHourly);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(PopUp().intAmount, rest);
    EXPECT_TRUE(IsInMenu());
    runner.StepSeconds(2 * kOpeningRetry);
    ASSERT_TRUE(runner.TapAt(kGetOnly));
    // 2 346 408 from the claim and 43 452 from the rest make 2 389 860, so neither part is paid
    // twice or lost.
    EXPECT_EQ(Score().money, 3.0 * 782'136 + rest);
    EXPECT_FALSE(IsOpen());
}

// Taking the money leaves the upgrade menu that was open below the pop-up in charge.
TEST_F(OfflinePopUpTest, ClosingThePopUpOverTheUpgradeMenuKeepsTheMenuFlag) {
    // One call opens the upgrade menu, which raises the menu flag before the pop-up does. Closing
    // the pop-up may therefore not simply clear the flag.
    UIManager::Instance->ChangeUpMenuActivity();
    OpenWithThreeHours();
    runner.StepSeconds(kOpeningRetry);
    ASSERT_TRUE(runner.TapAt(kGetOnly));
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(UIManager::Instance->upMenu->activeSelf());
    EXPECT_TRUE(IsInMenu()) << "presses would reach the board behind the menu";
}

TEST_F(OfflinePopUpTest, AnAmountPaidAtOnceLeavesTheOpenUpgradeMenuInCharge) {
    UIManager::Instance->ChangeUpMenuActivity();
    ASSERT_TRUE(IsInMenu());
    // Two minutes are paid without opening the pop-up, so this path must leave the flag alone too.
    AwayFor(2 * kMinute);
    EXPECT_EQ(Score().money, 8690);
    EXPECT_TRUE(IsInMenu()) << "presses would reach the board behind the menu";
}

TEST_F(OfflinePopUpTest, AResumeDuringTheTutorialOpensNothing) {
    // The fixture starts with phase 7, at which three hours away open the pop-up. Lowering the
    // saved phase after the start makes the resume depend on its current value, and the five
    // seconds cover a delayed opening.
    prefs.SetInt("tutorialPhase", 6);
    AwayFor(3 * kHour);
    runner.StepSeconds(5);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Score().money, 0);
}

}  // namespace
}  // namespace GameTests
