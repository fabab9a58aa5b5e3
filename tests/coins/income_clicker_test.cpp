/*
 * Tests what happens when a gear hits a line's striker: whether the striker bounces, and whether a
 * coin follows. Most of the checks call the collision handler directly with a hand-made collision,
 * so that the gear, the lock and the played board can be set one by one. The last test lets the
 * real train turn and cause the strike itself. On board 1 the coin comes by way of the pipe's
 * animation, on board 2 straight from the strike.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "coins/income_clicker.h"
#include "engine/physics/collision.h"
#include "engine/path/path.h"
#include "engine/visual/animator.h"
#include "line_fixture.h"

namespace CoinTests {
namespace {

struct StrikeCase {
    const char* name;
    bool isRotating;
    bool willNotSpawn;
    bool isLineLocked;
    int playedBoard;
    bool bounces;
    bool throws;  // restarts the line's pipe, whose throw launches the coin
    friend void PrintTo(const StrikeCase& c, std::ostream* os) { *os << c.name; }
};

class StrikeTest : public LineTest, public ::testing::WithParamInterface<StrikeCase> {
protected:
    // Leaves the animator off and at time 0, so that an enabled animator at 0.4 afterwards can
    // only come from the strike.
    static void Rewind(engine::Animator& animator) {
        animator.SetEnabled(false);
        animator.Play("", 0, 0);
    }
    // A strike starts the animation at 0.4 of its length, not at its beginning. The exact
    // comparison holds because no frame is stepped between the strike and the check.
    static bool WasRestarted(const engine::Animator& animator) {
        return animator.enabled() && animator.normalizedTime() == 0.4f;
    }
};

// Line 1's striker, struck by the gear of slot 3 beside it.
TEST_P(StrikeTest, OnlyATurningGearOfThePlayedBoardMakesItBounceAndThrow) {
    const StrikeCase& c = GetParam();
    StartLevels(0, false, Slots({{3, 1}, {4, 1}, {5, 1}}));
    Spindrel::MultiplierParent& line = Line(1);
    auto* clicker = line.gameObject().FindChild("Clicker")->GetComponent<Spindrel::IncomeClicker>();
    ASSERT_NE(clicker, nullptr);
    Rewind(*clicker->anim);
    Rewind(*clicker->pipeAnim);
    Spindrel::OutsideGear& gear = *GearInSlot(3);
    // The conditions work at two levels. A resting gear or another played board stops both the
    // bounce and the throw, while willNotSpawn and a locked line stop the throw alone.
    gear.isRotating = c.isRotating;
    gear.willNotSpawn = c.willNotSpawn;
    line.lockedIcon->SetActive(c.isLineLocked);
    Score().currentLevel = c.playedBoard;

    engine::Collision strike;
    strike.gameObject = &gear.gameObject();
    clicker->OnCollisionEnter(strike);

    EXPECT_EQ(WasRestarted(*clicker->anim), c.bounces);
    EXPECT_EQ(WasRestarted(*clicker->pipeAnim), c.throws);
}

INSTANTIATE_TEST_SUITE_P(
    Strikes, StrikeTest,
    ::testing::Values(StrikeCase{"TurningGear", true, false, false, 1, true, true},
                      StrikeCase{"RestingGear", false, false, false, 1, false, false},
                      StrikeCase{"GearThatSpawnsNoCoin", true, true, false, 1, true, false},
                      StrikeCase{"LockedLine", true, false, true, 1, true, false},
                      StrikeCase{"OtherBoardInPlay", true, false, false, 2, false, false}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Board 2's strikers send a coin onto their line's path themselves, and only while the line is
// open.
TEST_F(LineTest, ASecondBoardStrikerOfALockedLineBouncesWithoutACoin) {
    StartLevels(0, true, Slots({{6, 1}, {7, 1}, {8, 1}}));
    Spindrel::MultiplierParent& line = Line(2);
    line.splineComputer = line.gameObject().AddComponent<engine::Path>();
    // The path is in place before the first strike, so the missing coin there is due to the lock
    // and not to a line without a path.
    line.splineComputer->SetPoints({{0, 0, 0}, {1, 0, 0}});
    auto* clicker = line.gameObject().FindChild("Clicker")->GetComponent<Spindrel::IncomeClicker>();
    Spindrel::OutsideGear& gear = *GearInSlot(8);
    gear.isRotating = true;
    Score().currentLevel = 2;
    engine::Collision strike;
    strike.gameObject = &gear.gameObject();

    clicker->OnCollisionEnter(strike);
    EXPECT_TRUE(clicker->anim->enabled());
    EXPECT_TRUE(LiveCoins().empty());

    line.Rewarded(false);
    clicker->OnCollisionEnter(strike);
    EXPECT_EQ(LiveCoins().size(), 1u);
}

TEST_F(LineTest, TheTurningTrainStrikesTheStrikerBesideItsLastGear) {
    StartLevels(0, false, Slots({{0, 1}, {1, 1}, {2, 1}}));
    auto* clicker =
        Line(0).gameObject().FindChild("Clicker")->GetComponent<Spindrel::IncomeClicker>();
    // Both animators must be off before the train turns, otherwise finding them enabled later
    // would prove no strike.
    ASSERT_FALSE(clicker->anim->enabled());
    ASSERT_FALSE(clicker->pipeAnim->enabled());

    runner.StepSeconds(kTurnSeconds);
    EXPECT_TRUE(clicker->anim->enabled());
    EXPECT_TRUE(clicker->pipeAnim->enabled());
    EXPECT_GT(clicker->pipeAnim->normalizedTime(), 0.4f) << "the pipe plays on towards its throw";
}

}  // namespace
}  // namespace CoinTests
