/*
 * Checks that a review is requested once per start of the scene, after a wait taken from the
 * remote config, and that the review flow is launched only when the request is granted.
 */
#include <gtest/gtest.h>

#include "game/game_fixture.h"
#include "game/level_manager.h"

namespace {

// The default wait before the review request is 3 s; the test makes it 1 s.
class ReviewPromptTest : public GameTests::GameTest {
protected:
    // Set in the constructor, so the value is held before any test calls StartGame.
    ReviewPromptTest() { remote.Set("rateUsTime", 1.0); }
};

TEST_F(ReviewPromptTest, AskedOnceAfterTheWaitAndTheGrantedFlowLaunched) {
    StartGame();
    runner.StepSeconds(0.8);
    EXPECT_EQ(review.RequestCount(), 0);
    // 0.8 + 0.4 = 1.2 s, just past the 1 s wait.
    runner.StepSeconds(0.4);
    EXPECT_EQ(review.RequestCount(), 1);
    EXPECT_EQ(review.LaunchCount(), 1);
    runner.StepSeconds(10);
    EXPECT_EQ(review.RequestCount(), 1);
}

TEST_F(ReviewPromptTest, ARefusedRequestShowsNothingAndWaitsForTheNextStartOfTheScene) {
    review.SetFailing(true);
    StartGame();
    runner.StepSeconds(10);
    EXPECT_EQ(review.RequestCount(), 1);
    EXPECT_EQ(review.LaunchCount(), 0);
    Spindrel::Managers::LevelManager::Instance()->RestartLevel();
    // Covers the 1 s wait of the restarted scene. The request still fails, so the launch count
    // stays at zero.
    runner.StepSeconds(2);
    EXPECT_EQ(review.RequestCount(), 2);
    EXPECT_EQ(review.LaunchCount(), 0);
}

}  // namespace
