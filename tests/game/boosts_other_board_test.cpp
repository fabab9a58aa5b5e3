/*
 * Checks what a temporary boost does to its offer buttons and its timer while it runs and when it
 * ends. Both tests boot the game headless through one fixture, which seeds the preferences before
 * the start, and then move time forward with the runner. The first runs once per boost and
 * direction: grant on one board, move to the other, and look at both boards' buttons during and
 * after the boost. The second follows the ring, the label and the income flags of one boost from
 * its grant to its end.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/visual/ring_shape.h"
#include "engine/visual/text_mesh.h"
#include "game/level_helper.h"
#include "game/level_manager.h"
#include "game/score_manager.h"
#include "game_fixture.h"
#include "ui/ui_manager.h"

namespace GameTests {
namespace {

using Spindrel::LevelHelper;
using Spindrel::Managers::LevelManager;
using Spindrel::Managers::ScoreManager;
using Spindrel::Managers::UIManager;
using ButtonField = UIManager::ObjectRef UIManager::*;

// A boost as data: the member pointers let one test body call either grant and look up either
// button on the live singletons.
struct Boost {
    const char* name;
    void (ScoreManager::*grant)();
    float seconds;  // from the grant until the button is back, with the default remote values
    ButtonField board1Button;
    ButtonField board2Button;
};

const Boost kAutoClicker{"AutoClicker", &ScoreManager::AutoClickerButton, 30 + 2 + 3,
                         &UIManager::autoClickerButtonLevel1, &UIManager::autoClickerButtonLevel2};
const Boost kDoubleIncome{"DoubleIncome", &ScoreManager::X2IncomeOfferGained, 30,
                          &UIManager::x2IncomeButtonLevel1, &UIManager::x2IncomeButtonLevel2};

struct BoardMove {
    Boost boost;
    int grantedOn;
    int endsOn;
};

// The real game after the tutorial with both first-time offers already shown.
class BoostGame : public GameTest {
protected:
    // Five frames of 0.05 s, so a check this far from a deadline does not depend on the exact
    // frame in which the boost ends.
    static constexpr float kMargin = 0.25f;

    // The preferences have to be in place before StartGame(). The frame time is set first as well,
    // so the splash is already stepped in 0.05 s frames.
    void StartWithBoostButtons() {
        prefs.SetInt("tutorialPhase", 7);
        prefs.SetInt("isAutoClickerOfferShowed", 1);
        prefs.SetInt("isIncomeOfferShowed", 1);
        runner.SetFrameTime(0.05f);
        StartGame();
    }

    // What the move between the boards does to the boosts' side of the display.
    static void PlayBoard(int board) {
        Score().currentLevel = board;
        UIManager::Instance->AssignUIAccordingToLevel(board);
    }

    static ScoreManager& Score() { return *ScoreManager::Instance; }
    static LevelHelper& Root() { return *ScoreManager::LevelRoot(); }
    // The parentheses are needed because a call binds tighter than ->*.
    static bool IsShown(ButtonField button) {
        return (UIManager::Instance.Get()->*button)->activeSelf();
    }
};

class BoostOnTheOtherBoardTest : public BoostGame,
                                 public ::testing::WithParamInterface<BoardMove> {};

TEST_P(BoostOnTheOtherBoardTest, OnlyTheButtonOfTheBoardPlayedAtTheEndComesBack) {
    const BoardMove& move = GetParam();
    StartWithBoostButtons();
    PlayBoard(move.grantedOn);
    (Score().*move.boost.grant)();
    // The grant hides the buttons of both boards, not just that of the board being played.
    EXPECT_FALSE(IsShown(move.boost.board1Button));
    EXPECT_FALSE(IsShown(move.boost.board2Button));

    runner.StepSeconds(1);
    // Assigning the UI for the new board must not bring back a button whose boost still has time
    // left.
    PlayBoard(move.endsOn);
    EXPECT_FALSE(IsShown(move.boost.board1Button)) << "shown while the boost runs";
    EXPECT_FALSE(IsShown(move.boost.board2Button)) << "shown while the boost runs";

    // One second has already passed, so the auto clicker is checked at 1 + 34.25 = 35.25 s after
    // its grant and double income at 30.25 s.
    runner.StepSeconds(move.boost.seconds - 1 + kMargin);
    EXPECT_EQ(IsShown(move.boost.board1Button), move.endsOn == 1);
    EXPECT_EQ(IsShown(move.boost.board2Button), move.endsOn == 2);
}

INSTANTIATE_TEST_SUITE_P(Boosts, BoostOnTheOtherBoardTest,
                         ::testing::Values(BoardMove{kAutoClicker, 1, 2},
                                           BoardMove{kAutoClicker, 2, 1},
                                           BoardMove{kDoubleIncome, 1, 2},
                                           BoardMove{kDoubleIncome, 2, 1}),
                         [](const auto& tested) {
                             // Gives names such as AutoClickerFrom1To2; gtest accepts only
                             // letters, digits and underscores here, and each name must be unique.
                             return std::string(tested.param.boost.name) + "From" +
                                    std::to_string(tested.param.grantedOn) + "To" +
                                    std::to_string(tested.param.endsOn);
                         });

using DoubleIncomeTest = BoostGame;

TEST_F(DoubleIncomeTest, TheRingRunsDownWhileIncomeIsDoubled) {
    StartWithBoostButtons();
    const engine::GameObject& timer = *Root().x2IncomeTimerParent;
    const engine::RingShape& ring = *Root().x2IncomeTimerFiller;
    const engine::TextMesh& label = *Root().x2IncomeTimerText;
    ASSERT_FALSE(timer.activeSelf());

    Score().X2IncomeOfferGained();
    EXPECT_TRUE(Score().isx2Income);
    EXPECT_TRUE(LevelManager::Instance()->isIncomeOfferGained);
    EXPECT_TRUE(timer.activeSelf());
    EXPECT_FLOAT_EQ(ring.angleRadiansEnd, 6.5f);
    EXPECT_EQ(label.text, "30");

    runner.StepSeconds(10.5);
    // After 10.5 of 30 s, 19.5 remain, so the ring should end at 6.5 * 19.5 / 30 = 4.225. One
    // frame moves it by about 0.011, so the tolerance covers a few frames.
    EXPECT_NEAR(ring.angleRadiansEnd, 6.5f * 19.5f / 30, 0.05f);
    EXPECT_EQ(label.text, "19") << "whole seconds, cut towards zero";

    // Stops at 29.75 s: the label already reads 0 while the boost is still on. The next step
    // crosses the deadline to 30.25 s.
    runner.StepSeconds(19.5 - kMargin);
    EXPECT_TRUE(LevelManager::Instance()->isIncomeOfferGained);
    EXPECT_EQ(label.text, "0");
    runner.StepSeconds(2 * kMargin);
    EXPECT_FALSE(Score().isx2Income);
    EXPECT_FALSE(LevelManager::Instance()->isIncomeOfferGained);
    EXPECT_FALSE(timer.activeSelf());
    EXPECT_FLOAT_EQ(ring.angleRadiansEnd, 0);
}

}  // namespace
}  // namespace GameTests
