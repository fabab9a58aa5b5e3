/*
 * Checks how one step travels through a train of meshing gears and what it pays. Gears are put
 * into slots through the saved board, the game starts, and the tests then call StartRotate,
 * CalculateRotateTime or GiveMoney directly. Most use a row on board 2 that no main gear reaches,
 * so nothing but the test sets it moving, and pass that board's main gear as the driver. Results
 * are read from the gears' own fields, their angles and the money in ScoreManager, whose lists of
 * rotating gears are covered at the end.
 */
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/gear_train.h"
#include "board/main_gear.h"
#include "board/outside_gear.h"
#include "core/c_pool.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "game/game_fixture.h"
#include "game/level_helper.h"
#include "game/level_manager.h"
#include "game/score_manager.h"

namespace BoardTests {
namespace {

using Spindrel::LevelHelper;
using Spindrel::MainGear;
using Spindrel::OutsideGear;
using Spindrel::Managers::LevelManager;
using Spindrel::Managers::ScoreManager;

// Board 2 of the conveyor level, bottom row: three slots in a line that no main gear reaches.
constexpr int kRowOfThree[] = {9, 10, 11};

// Returns null for a missing holder or an empty slot. Just the first child is looked at, so a gear
// has to be child 0 of its slot.
OutsideGear* GearIn(const engine::GameObject* holder) {
    if (!holder || holder->childCount() == 0) return nullptr;
    return holder->GetChild(0)->GetComponent<OutsideGear>();
}

// Brings the angle into a signed range, so that a turn backwards reads as negative: 315 becomes
// -45, while 180 stays 180.
float TurnAboutUp(const OutsideGear& gear) {
    const float y = gear.transform().localRotation.EulerAngles().y;
    return y > 180 ? y - 360 : y;
}

// The real conveyor level with level-`level` gears put into in-game slots through the saved
// board, a frame on so that the gears' trigger volumes have met.
class TrainTest : public GameTests::GameTest {
protected:
    // Slots have to be saved before StartGame, which builds the board from them. All listed slots
    // get the same level, and score and levelRoot are null until this has run.
    void StartWith(std::initializer_list<int> slots, int level = 1) {
        for (int slot : slots)
            prefs.SetInt("gearLevelsPerParent" + std::to_string(slot), level);
        StartGame();
        runner.Step();
        score = ScoreManager::Instance.Get();
        levelRoot = LevelHelper::Instance();
    }

    OutsideGear* Slot(int index) const { return GearIn(levelRoot->gearParents[index].Get()); }
    MainGear& SecondBoardMainGear() const { return *levelRoot->mainGears[1]; }

    // Keeps the order of the slots, so neighbours in the vector are neighbours on the board. An
    // empty slot gives a null entry.
    std::vector<OutsideGear*> RowOfThree() const {
        std::vector<OutsideGear*> row;
        for (int slot : kRowOfThree)
            row.push_back(Slot(slot));
        return row;
    }

    ScoreManager* score = nullptr;
    LevelHelper* levelRoot = nullptr;
};

TEST_F(TrainTest, RowOfThreeTurnsMinusPlusMinusAndPaysEachOncePerStep) {
    StartWith({9, 10, 11});
    const std::vector<OutsideGear*> row = RowOfThree();
    for (const OutsideGear* gear : row)
        ASSERT_NE(gear, nullptr);
    const double before = score->money;

    // Starting the first gear with false makes it turn minus, and each neighbour takes the
    // opposite sense. All three are paid within this call, before any frame passes.
    Spindrel::StartRotate(*row[0], false, false, SecondBoardMainGear());
    const double income = levelRoot->gearIncomesPerLevel[1];
    EXPECT_DOUBLE_EQ(score->money, before + 3 * income);
    // Both calls hit gears that are still turning, one at the end of the row and one in the
    // middle. Neither may pay or start a new step.
    Spindrel::StartRotate(*row[0], false, false, SecondBoardMainGear());
    Spindrel::StartRotate(*row[1], true, false, SecondBoardMainGear());
    EXPECT_DOUBLE_EQ(score->money, before + 3 * income) << "a turning gear pays again";

    // The extra 0.1 s lets the step finish whatever the frame length rounds to. One step is 45
    // degrees.
    runner.StepSeconds(row[0]->rotateTime + 0.1);
    const float expected[] = {-45, 45, -45};
    for (std::size_t i = 0; i < row.size(); ++i) {
        SCOPED_TRACE("gear " + std::to_string(i));
        EXPECT_FALSE(row[i]->isRotating);
        EXPECT_NEAR(TurnAboutUp(*row[i]), expected[i], 0.01);
        // Three StartRotate calls named the same main gear, but it is listed once.
        ASSERT_EQ(row[i]->mainGears.size(), 1u);
        EXPECT_EQ(row[i]->mainGears[0].Get(), &SecondBoardMainGear());
    }
}

TEST_F(TrainTest, NextStepTurnsOnWithoutWrapping) {
    StartWith({9});
    OutsideGear& gear = *Slot(9);
    // Each step begins where the last one ended: 45, 90, then 135 degrees. The wait has to outlast
    // rotateTime, since a gear that still turns ignores the call.
    for (int step = 0; step < 3; ++step) {
        Spindrel::StartRotate(gear, true, false, SecondBoardMainGear());
        runner.StepSeconds(gear.rotateTime + 0.1);
    }
    EXPECT_NEAR(TurnAboutUp(gear), 135, 0.01);
}

TEST_F(TrainTest, InactiveNeighbourIsDroppedAndTheStepGoesOn) {
    StartWith({9, 10, 11});
    const std::vector<OutsideGear*> row = RowOfThree();
    Core::cPool* pool = Core::cPool::instance.Get();
    // Taken from the pool and given straight back, which leaves a gear object that exists but is
    // inactive. The position far below keeps it away from the board's triggers.
    engine::GameObject* spare =
        pool->GetPoolObject("outsideGear", {0, -50, 0}, engine::Quat::Identity());
    pool->ReleaseObject("outsideGear", *spare);
    OutsideGear::GearList& links = row[1]->nextGears;
    // Placed first, so the real neighbours come after it. If removing the dead link upset the walk
    // through the list, they would be the ones missed. links is a reference, so the removal shows
    // in its size.
    links.insert(links.begin(), spare->GetComponent<OutsideGear>());
    const std::size_t linked = links.size();

    Spindrel::StartRotate(*row[1], true, false, SecondBoardMainGear());

    EXPECT_EQ(links.size(), linked - 1);
    EXPECT_TRUE(row[0]->isRotating);
    EXPECT_TRUE(row[2]->isRotating);
    // The middle gear was started with true, so its neighbour turns the other way.
    EXPECT_FALSE(row[0]->rotatePositive);
}

// Each gear is started directly, one while merging and one while inactive. Both must refuse, and
// the money must stay exactly the same.
TEST_F(TrainTest, NoStepWhileMergingOrInactive) {
    StartWith({9, 10});
    const double before = score->money;
    Slot(9)->isMerging = true;
    Spindrel::StartRotate(*Slot(9), false, false, SecondBoardMainGear());
    Slot(10)->gameObject().SetActive(false);
    Spindrel::StartRotate(*Slot(10), false, false, SecondBoardMainGear());
    EXPECT_FALSE(Slot(9)->isRotating);
    EXPECT_FALSE(Slot(10)->isRotating);
    EXPECT_EQ(score->money, before);
}

// Only slot 9 is started with the flag; slot 10 can get it solely through the train.
TEST_F(TrainTest, StepCarriesTheSpawnFlagAlongTheTrain) {
    StartWith({9, 10});
    Spindrel::StartRotate(*Slot(9), false, true, SecondBoardMainGear());
    EXPECT_TRUE(Slot(9)->willNotSpawn);
    EXPECT_TRUE(Slot(10)->willNotSpawn);
}

TEST_F(TrainTest, TapBoostShortensTheStepsUntilItEnds) {
    StartWith({9});
    OutsideGear& gear = *Slot(9);
    LevelManager* levelManager = LevelManager::Instance();
    // Long enough that the boost does not run out by itself during the test.
    levelManager->pressAgainTime = 1e6f;
    levelManager->isPressedScreen = true;
    Spindrel::CalculateRotateTime(gear);
    EXPECT_FLOAT_EQ(gear.currentRotateTime, gear.rotateTime / 1.4f);
    // The time is always worked out from rotateTime, not from the last result. With a rotateTime
    // of 0.7 both calls give 0.5, where dividing again would give about 0.36.
    Spindrel::CalculateRotateTime(gear);
    EXPECT_FLOAT_EQ(gear.currentRotateTime, gear.rotateTime / 1.4f) << "shortened twice";
    levelManager->isPressedScreen = false;
    Spindrel::CalculateRotateTime(gear);
    EXPECT_FLOAT_EQ(gear.currentRotateTime, gear.rotateTime);
}

struct IncomeCase {
    const char* name;
    int level;
    int incomeLevel;
    float incomeMultiplierPerLevel;
    float lineMultiplier;  // 0: not in a multiplier line
    bool isDoubleIncome;
    double expected;
};

class IncomeTest : public TrainTest, public ::testing::WithParamInterface<IncomeCase> {};

// The conveyor level pays 5 a step at level 3.
TEST_P(IncomeTest, OneStepPays) {
    const IncomeCase& c = GetParam();
    StartWith({9}, c.level);
    OutsideGear& gear = *Slot(9);
    ASSERT_EQ(levelRoot->gearIncomesPerLevel[3], 5);
    score->incomeLevel = c.incomeLevel;
    score->incomeMultiplierPerLevel = c.incomeMultiplierPerLevel;
    // With a lineMultiplier of 0 the flag is off and the value is 0, so a payment that used the
    // value without asking the flag would come out as nothing.
    gear.isInMultiplier = c.lineMultiplier > 0;
    gear.multiplierValue = c.lineMultiplier;
    LevelManager::Instance()->isIncomeOfferGained = c.isDoubleIncome;
    const double before = score->money;

    // Called directly and with no frame in between, so the difference in money is this one
    // payment. The gear keeps the same amount in income.
    Spindrel::GiveMoney(gear);

    EXPECT_NEAR(score->money - before, c.expected, 1e-6);
    EXPECT_NEAR(gear.income, c.expected, 1e-6);
}

// The factors multiply. Income level 5 at 10 percent gives 5 * 1.5 = 7.5; a line of 2 and the
// double income make it 7.5 * 2 * 2 = 30. At income level 0 the percentage has no effect, even at
// 50. Level 31 has no entry in the table and pays 0, whatever the multipliers.
INSTANTIATE_TEST_SUITE_P(
    Steps, IncomeTest,
    ::testing::Values(IncomeCase{"TableValue", 3, 0, 10, 0, false, 5},
                      IncomeCase{"IncomeLevelZeroKeepsIt", 3, 0, 50, 0, false, 5},
                      IncomeCase{"IncomeLevelOne", 3, 1, 10, 0, false, 5 * 1.1f},
                      IncomeCase{"IncomeLevelFive", 3, 5, 10, 0, false, 7.5},
                      IncomeCase{"LineMultiplier", 3, 0, 10, 3, false, 15},
                      IncomeCase{"DoubleIncome", 3, 0, 10, 0, true, 10},
                      IncomeCase{"Everything", 3, 5, 10, 2, true, 30},
                      IncomeCase{"BeyondTheTablePaysNothing", 31, 5, 10, 2, true, 0}),
    [](const ::testing::TestParamInfo<IncomeCase>& tested) { return tested.param.name; });

// The lists hold handles, so the pointer is wrapped in one before comparing.
bool Holds(const ScoreManager::GearList& list, OutsideGear* gear) {
    return std::find(list.begin(), list.end(), engine::Handle<OutsideGear>(gear)) != list.end();
}

// Board 1: 0-1-2 on the top row with 4 under 1; 3 and 5 empty. Board 2: 6-7 from its start
// slot, and 9 on its own.
TEST_F(TrainTest, RotatingListsHoldEveryGearConnectedToAStartSlotOnce) {
    StartWith({0, 1, 2, 4, 6, 7, 9});
    // The second pass must find the same 4 and 2 gears, not 8 and 4, so calling the check again
    // adds no duplicates. Slot 9 is filled but joined to no start slot, and the sizes show that it
    // is left out.
    for (int pass = 0; pass < 2; ++pass) {
        score->CheckRotatingGears();
        EXPECT_EQ(score->rotatingGears.size(), 4u);
        for (int slot : {0, 1, 2, 4})
            EXPECT_TRUE(Holds(score->rotatingGears, Slot(slot))) << slot;
        EXPECT_EQ(score->rotatingGears.front().Get(), Slot(0));
        EXPECT_EQ(score->rotatingGearsLv2.size(), 2u);
        for (int slot : {6, 7})
            EXPECT_TRUE(Holds(score->rotatingGearsLv2, Slot(slot))) << slot;
    }
}

// Slots 0 and 6 are the start slots. With both empty, the gears in 1, 2 and 7 count for nothing,
// even though 1 and 2 mesh with each other.
TEST_F(TrainTest, EmptyStartSlotLeavesTheListEmpty) {
    StartWith({1, 2, 7});
    score->CheckRotatingGears();
    EXPECT_TRUE(score->rotatingGears.empty());
    EXPECT_TRUE(score->rotatingGearsLv2.empty());
}

}  // namespace
}  // namespace BoardTests
