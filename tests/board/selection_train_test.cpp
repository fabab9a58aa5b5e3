/*
 * Drags a gear from a waiting slot to the first train slot and checks that only there does it earn
 * money, turn and join the list of rotating gears.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "selection_fixture.h"

namespace BoardTests {
namespace {

TEST_F(SelectionTest, AWaitingGearDraggedOntoTheTrainStartsTurningAndPays) {
    StartWithBoard({{"gearLevelsPerPlace0", 3}});
    Spindrel::OutsideGear* gear = GearIn(WaitingSlot(0));
    ASSERT_NE(gear, nullptr);
    runner.StepSeconds(2);
    ASSERT_EQ(Score().money, 0) << "a waiting gear earns nothing";

    Drag(*gear, InGameSlot(0).transform().position());
    // Read once the drag has returned, so the comparison below covers just the seconds that
    // follow.
    const engine::Quat placed = gear->transform().localRotation;
    runner.StepSeconds(3);

    ExpectAtRestIn(*gear, InGameSlot(0));
    EXPECT_GT(Score().money, 0);
    EXPECT_NE(gear->transform().localRotation, placed) << "the gear has turned";
    const auto& turning = Score().rotatingGears;
    EXPECT_NE(
        std::find(turning.begin(), turning.end(), engine::Handle<Spindrel::OutsideGear>(gear)),
        turning.end());
}

}  // namespace
}  // namespace BoardTests
