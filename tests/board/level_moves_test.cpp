#include <string>

#include <gtest/gtest.h>

#include "board/gear_place.h"
#include "board/level_fixture.h"

namespace BoardTests {
namespace {

const SelectionTest::SavedBoard kOneWaitingGear = {{"gearLevelsPerPlace0", 2}};

class BoardSwitchTest : public LevelTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BoardSwitchTest, TheFirstLevelButtonMovesBackAndTheNextLevelButtonThereAgain) {
    StartLevels(100, true, {}, GetParam());
    TapOn(kNextLevelButton);
    ExpectOnBoard(2);
    TapOn(kFirstLevelButton);
    ExpectOnBoard(1);
    TapOn(kNextLevelButton);
    ExpectOnBoard(2);
}

INSTANTIATE_TEST_SUITE_P(Variants, BoardSwitchTest, ::testing::Bool(),
                         [](const auto& tested) { return tested.param ? "piggy" : "conveyor"; });

// A drop lands in its slot over a short move; a press during it buys but leaves the player
// where they are, and the press after the landing moves.
TEST_F(LevelTest, APressWhileADroppedGearIsMovingBuysButDoesNotMove) {
    StartLevels(kPrice, false, kOneWaitingGear);
    analytics.Clear();
    HoldOver(*GearIn(WaitingSlot(0)), InGameSlot(1).transform().position());
    runner.Release();
    runner.Step();
    ASSERT_FALSE(Levels().isGamePlayable) << "the drop should still be moving";
    TapOn(kNextLevelButton);

    EXPECT_EQ(Score().isNextLevelUnlocked, 1);
    EXPECT_EQ(Score().money, static_cast<double>(kPrice - 1));
    EXPECT_EQ(Score().currentLevel, 1);
    EXPECT_TRUE(IsShown(kNextLevelButton));

    runner.StepSeconds(kSettleSeconds);
    TapOn(kNextLevelButton);
    ExpectOnBoard(2);
    EXPECT_EQ(Score().money, static_cast<double>(kPrice - 1));
    EXPECT_EQ(CountEvents("map_unlocked"), 1);
}

struct RefusalCase {
    const char* name;
    bool isDropped;  // the held gear is let go and still moving into its slot
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

// Each board has a waiting gear; the one of the board in play is held over an in-game slot of
// that board, then the board is freed by letting it land.
class BoardChangeRefusalTest : public LevelTest, public ::testing::WithParamInterface<RefusalCase> {
protected:
    void Block(int board) {
        engine::GameObject& waiting =
            board == 1 ? WaitingSlot(0) : Level().gearPlaceParentsLv2.at(0)->gameObject();
        Spindrel::OutsideGear* gear = GearIn(waiting);
        ASSERT_NE(gear, nullptr);
        HoldOver(*gear, InGameSlot(board == 1 ? 1 : 7).transform().position());
        if (GetParam().isDropped) {
            runner.Release();
            runner.Step();
        }
    }
    void Free() {
        if (!GetParam().isDropped) runner.Release();
        runner.StepSeconds(kSettleSeconds);
    }
};

TEST_P(BoardChangeRefusalTest, NeitherMoveHappensUntilTheBoardIsFree) {
    StartLevels(100, true, {{"gearLevelsPerPlace0", 2}, {"gearLevelsPerPlaceLv20", 3}});
    Block(1);
    Levels().PassSecondLevel();
    EXPECT_EQ(Score().currentLevel, 1);
    EXPECT_TRUE(IsShown(kNextLevelButton));
    Free();
    Levels().PassSecondLevel();
    ExpectOnBoard(2);

    Block(2);
    Levels().PassFirstLevel();
    EXPECT_EQ(Score().currentLevel, 2);
    EXPECT_TRUE(IsShown(kFirstLevelButton));
    Free();
    Levels().PassFirstLevel();
    ExpectOnBoard(1);
    EXPECT_EQ(Score().gearLevelsPerParent.at(1), 2);
    EXPECT_EQ(Score().gearLevelsPerParent.at(7), 3);
}

INSTANTIATE_TEST_SUITE_P(Blocks, BoardChangeRefusalTest,
                         ::testing::Values(RefusalCase{"gear_held", false},
                                           RefusalCase{"drop_moving", true}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// The gear bought on board 2 waits on board 2; board 1's waiting slots stay as they were.
TEST_F(LevelTest, ABoughtGearWaitsOnTheBoardInPlay) {
    StartLevels(1000, true);
    TapOn(kNextLevelButton);
    TapOn("Canvas/HUD/GearButtonLv2");
    runner.StepSeconds(kSettleSeconds);

    EXPECT_NE(GearIn(Level().gearPlaceParentsLv2.at(0)->gameObject()), nullptr);
    for (const engine::Handle<Spindrel::GearPlace>& place : Level().gearPlaceParents) {
        EXPECT_EQ(GearIn(place->gameObject()), nullptr) << place->gameObject().name;
    }
    EXPECT_EQ(Score().gearLevelsPerPlaceLv2.at(0), Score().gears.at(0)->level);
}

}  // namespace
}  // namespace BoardTests
