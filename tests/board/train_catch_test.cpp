/*
 * Tests when a turning main gear catches the gears in its reach: at first touch, then once for
 * every 360 degrees. The first part feeds a GearReach with scripted enters, exits and turns and
 * compares the gears caught after each step. The second part runs the real level and checks that a
 * catch still pays when the gear has not finished its previous step.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/gear_reach.h"
#include "board/main_gear.h"
#include "board/outside_gear.h"
#include "core/c_pool.h"
#include "engine/game_object.h"
#include "game/game_fixture.h"
#include "game/level_helper.h"
#include "game/score_manager.h"

namespace BoardTests {
namespace {

using Spindrel::GearReach;
using Spindrel::LevelHelper;
using Spindrel::OutsideGear;
using Spindrel::Managers::ScoreManager;

// One call on the reach, and the gears it should catch.
struct ReachStep {
    enum Kind { Enter, Exit, Turn } kind;
    int value;  // the gear, 0 or 1; the degrees of a Turn
    // Indices in the order of the catches. A gear appears once per catch, so a turn of 1080
    // degrees lists it three times.
    std::vector<int> caught;
};

struct ReachCase {
    const char* name;
    std::vector<ReachStep> steps;
};

void PrintTo(const ReachCase& c, std::ostream* os) {
    *os << c.name;
}

// In the case with a pass between two catches, the gear touches again at 200 degrees without being
// caught, and the remaining 160 complete the turn and catch it even though it has left. Without
// such a pass, a full turn out of reach yields nothing and the next touch catches at once.
const ReachCase kReachCases[] = {
    {"CaughtAtTheFirstTouchThenOnceAFullTurn",
     {{ReachStep::Enter, 0, {0}},
      {ReachStep::Turn, 359, {}},
      {ReachStep::Turn, 1, {0}},
      {ReachStep::Turn, 360, {0}}}},
    {"AStepOfSeveralTurnsCatchesOnceForEach",
     {{ReachStep::Enter, 0, {0}}, {ReachStep::Turn, 1080, {0, 0, 0}}}},
    {"APassBetweenTwoCatchesCounts",
     {{ReachStep::Enter, 0, {0}},
      {ReachStep::Exit, 0, {}},
      {ReachStep::Turn, 200, {}},
      {ReachStep::Enter, 0, {}},
      {ReachStep::Exit, 0, {}},
      {ReachStep::Turn, 160, {0}}}},
    {"AGearOutOfReachForATurnIsForgottenAndCaughtAnewOnItsReturn",
     {{ReachStep::Enter, 0, {0}},
      {ReachStep::Exit, 0, {}},
      {ReachStep::Turn, 360, {}},
      {ReachStep::Turn, 360, {}},
      {ReachStep::Enter, 0, {0}}}},
    {"EachGearKeepsItsOwnTurn",
     {{ReachStep::Enter, 0, {0}},
      {ReachStep::Turn, 180, {}},
      {ReachStep::Enter, 1, {1}},
      {ReachStep::Turn, 180, {0}},
      {ReachStep::Turn, 180, {1}}}},
};

class GearReachTest : public GameTests::GameTest, public ::testing::WithParamInterface<ReachCase> {
protected:
    // Takes its gear from the game's pool, so StartGame has to come first.
    OutsideGear& PooledGear() {
        engine::GameObject* object = Core::cPool::instance->GetPoolObject(
            "outsideGear", {100, 100, 0}, engine::Quat::Identity());
        return *object->GetComponent<OutsideGear>();
    }
};

TEST_P(GearReachTest, Catches) {
    StartGame();
    OutsideGear* gears[] = {&PooledGear(), &PooledGear()};
    GearReach reach;
    for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
        const ReachStep& step = GetParam().steps[i];
        SCOPED_TRACE("step " + std::to_string(i));
        std::vector<OutsideGear*> caught;
        // For a Turn the value is an angle, not an index, so gear 0 is taken as an unused stand-by
        // instead of reading past the array.
        OutsideGear& gear = *gears[step.kind == ReachStep::Turn ? 0 : step.value];
        switch (step.kind) {
            case ReachStep::Enter:
                if (reach.Enter(gear)) caught.push_back(&gear);
                break;
            case ReachStep::Exit:
                reach.Exit(gear);
                break;
            case ReachStep::Turn:
                for (const auto& handle : reach.Turn(static_cast<float>(step.value)))
                    caught.push_back(handle.Get());
                break;
        }
        std::vector<OutsideGear*> expected;
        for (int index : step.caught)
            expected.push_back(gears[index]);
        // Compares order and repetition as well, and an Exit passes only with an empty list.
        EXPECT_EQ(caught, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, GearReachTest, ::testing::ValuesIn(kReachCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

using TrainCatchTest = GameTests::GameTest;

// The real conveyor level, one gear on the first board's train whose steps outlast a turn of
// the main gear (4 s at its base speed): every catch still pays.
TEST_F(TrainCatchTest, ACatchWhileTheTrainStillTurnsEndsThatTurnAndPays) {
    prefs.SetInt("tutorialPhase", 7);
    prefs.SetInt("gearLevelsPerParent0", 3);
    StartGame();
    OutsideGear* gear =
        LevelHelper::Instance()->gearParents[0]->GetComponentInChildren<OutsideGear>();
    ASSERT_NE(gear, nullptr);
    // Makes one step of the gear last 10 s, so the next catch, 4 s later, arrives while it is
    // still turning.
    gear->rotateTime = 10;
    runner.StepSeconds(1);
    const double pay = static_cast<double>(LevelHelper::Instance()->gearIncomesPerLevel[3]);
    const double before = ScoreManager::Instance->money;

    runner.StepSeconds(40);

    // 40 s at 4 s per turn give 10 catches. One pay of tolerance covers where in a turn the
    // measurement begins and ends.
    EXPECT_NEAR(ScoreManager::Instance->money - before, 10 * pay, pay);
    EXPECT_TRUE(gear->isRotating);
}

}  // namespace
}  // namespace BoardTests
