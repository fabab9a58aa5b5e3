/*
 * Plays the auto-clicker boost in the running game and follows it through grant, flight in,
 * countdown, release and cooldown. Pressing the button sets the score manager's state, marks the
 * gears as driven and sends the hand out; the tests then step game time and look just before and
 * just after each change. One test repeats grants to check their durations, the other watches the
 * hand, its timer ring and its animation.
 */
#include <string>

#include <gtest/gtest.h>

#include "board/main_gear.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "game/level_helper.h"
#include "game/score_manager.h"
#include "game_fixture.h"
#include "ui/finger.h"
#include "ui/ui_manager.h"

namespace GameTests {
namespace {

using Spindrel::Finger;
using Spindrel::LevelHelper;
using Spindrel::Managers::ScoreManager;
using Spindrel::Managers::UIManager;

constexpr float kFlight = Finger::kFlightSeconds;
constexpr float kCooling = 3;  // after the hand has flown out
// Leeway around each expected moment, worth five of the 0.05 s frames set in SetUp.
constexpr float kMargin = 0.25f;

// The real game after the tutorial, its auto-clicker offer already shown, with the default
// remote values (start 30 s, 45 s more per grant).
class AutoClickerTest : public GameTest {
protected:
    void SetUp() override {
        // The saved values have to be in place before StartGame, so that the game starts with the
        // tutorial done and the offer shown.
        prefs.SetInt("tutorialPhase", 7);
        prefs.SetInt("isAutoClickerOfferShowed", 1);
        runner.SetFrameTime(0.05f);
        StartGame();
    }

    static ScoreManager& Score() { return *ScoreManager::Instance; }
    static LevelHelper& Root() { return *ScoreManager::LevelRoot(); }
    static Finger& Hand() { return *Root().finger; }
    static bool IsButtonShown(int board) {
        const UIManager& ui = *UIManager::Instance;
        const auto& button = board == 1 ? ui.autoClickerButtonLevel1 : ui.autoClickerButtonLevel2;
        return button->activeSelf();
    }
    // True only if every gear is driven, and also true for an empty list.
    static bool AreGearsDriven() {
        bool isDriven = true;
        for (const auto& gear : Root().mainGears)
            isDriven = isDriven && gear->isAutoClicking;
        return isDriven;
    }
    // Not the opposite of AreGearsDriven: when this is false, every gear has been released,
    // whereas that one turns false as soon as a single gear is.
    static bool IsAnyGearDriven() {
        for (const auto& gear : Root().mainGears) {
            if (gear->isAutoClicking) return true;
        }
        return false;
    }
};

TEST_F(AutoClickerTest, EachGrantLastsLongerUntilTheFourth) {
    // Each grant adds 45 s to the first 30 s up to 165 s at the fourth. The fifth stays at 165
    // although the level goes on counting to 5.
    const float durations[] = {30, 75, 120, 165, 165};
    int granted = 0;
    for (const float duration : durations) {
        SCOPED_TRACE(granted);
        ASSERT_TRUE(IsButtonShown(1));
        Score().AutoClickerButton();
        ++granted;
        EXPECT_EQ(Score().autoClickerLevel, granted);
        EXPECT_EQ(prefs.GetInt("autoClickerLevel", 0), granted);
        EXPECT_TRUE(Score().isAutoClicker);
        EXPECT_TRUE(AreGearsDriven());
        EXPECT_FALSE(IsButtonShown(1));
        EXPECT_FLOAT_EQ(Hand().remainedTime, duration);
        EXPECT_EQ(Hand().fingerTimerText->text, std::to_string(static_cast<int>(duration)));

        // The countdown starts after the flight in, so the gears should be released at duration +
        // kFlight. This stops 0.25 s short of that, and the next step ends 0.25 s past it.
        runner.StepSeconds(duration + kFlight - kMargin);
        EXPECT_TRUE(AreGearsDriven()) << "released before the hand's countdown ran out";
        EXPECT_LT(Hand().remainedTime, 2 * kMargin);
        runner.StepSeconds(2 * kMargin);
        EXPECT_FALSE(IsAnyGearDriven());
        EXPECT_FALSE(Hand().fingerTimerParent->activeSelf());

        // Already 0.25 s past the release, this reaches 2.75 s of the 3 s cooldown. The last step
        // ends at 3.25 s, when the button must be back for the next round.
        runner.StepSeconds(kCooling - 2 * kMargin);
        EXPECT_TRUE(Score().isAutoClicker) << "still cooling down";
        EXPECT_FALSE(IsButtonShown(1));
        runner.StepSeconds(2 * kMargin);
        EXPECT_FALSE(Score().isAutoClicker);
        EXPECT_TRUE(IsButtonShown(1));
    }
}

TEST_F(AutoClickerTest, TheHandFliesInTapsWithItsCountdownAndFliesBack) {
    Finger& hand = Hand();
    const engine::Vec3 start = hand.startPos;
    ASSERT_EQ(hand.transform().position(), start);
    ASSERT_FALSE(hand.skinnedMeshRenderer->enabled());

    Score().AutoClickerButton();
    EXPECT_TRUE(hand.skinnedMeshRenderer->enabled());
    EXPECT_TRUE(hand.fingerTimerParent->activeSelf()) << "the ring shows at once";
    EXPECT_FLOAT_EQ(hand.fingerTimerFiller->angleRadiansEnd, 6.5f);
    EXPECT_FALSE(hand.anim->enabled()) << "taps only once it has arrived";

    runner.StepSeconds(kFlight + kMargin);
    EXPECT_EQ(hand.transform().position(), hand.targetPos);
    EXPECT_TRUE(hand.anim->enabled());
    // Taken after arrival as a baseline, so only plays during the following 15 s can raise it.
    const int clicks = hand.clickParticle->playCount();
    runner.StepSeconds(15);
    EXPECT_GT(hand.clickParticle->playCount(), clicks) << "the taps play the click particle";
    // The ring shrinks with the time left. The hand arrived 15.25 s ago, so 14.75 of 30 s remain,
    // and the text drops the fraction to show "14".
    EXPECT_NEAR(hand.fingerTimerFiller->angleRadiansEnd, 6.5f * (15 - kMargin) / 30, 0.05f);
    EXPECT_EQ(hand.fingerTimerText->text, "14");

    // This ends 0.25 s after the countdown, with the hand on its way back; one more kFlight is
    // then enough for it to arrive and be hidden.
    runner.StepSeconds(15);
    EXPECT_FALSE(hand.anim->enabled());
    EXPECT_FALSE(hand.fingerTimerParent->activeSelf());
    EXPECT_TRUE(hand.skinnedMeshRenderer->enabled()) << "visible on its way out";
    runner.StepSeconds(kFlight);
    EXPECT_EQ(hand.transform().position(), start);
    EXPECT_FALSE(hand.skinnedMeshRenderer->enabled());
}

}  // namespace
}  // namespace GameTests
