#include "selection_fixture.h"

namespace BoardTests {
namespace {

// A gear in the hand hovers in front of the board: it must not mesh with the gears it passes
// over, or it would turn and pay while carried.
TEST_F(SelectionTest, AHeldGearDoesNotMeshWithTheBoardBelowIt) {
    for (bool isNewControl : {false, true}) {
        StartWithBoard({{"gearLevelsPerParent0", 1}, {"gearLevelsPerPlace0", 2}}, isNewControl);
        Spindrel::OutsideGear* held = GearIn(WaitingSlot(0));
        Spindrel::OutsideGear* onBoard = GearIn(InGameSlot(0));
        ASSERT_NE(held, nullptr);
        ASSERT_NE(onBoard, nullptr);
        HoldOver(*held, InGameSlot(0).transform().position());
        runner.StepSeconds(0.5);
        EXPECT_TRUE(held->nextGears.empty()) << "new control " << isNewControl;
        for (const auto& neighbour : onBoard->nextGears) {
            EXPECT_NE(neighbour.Get(), held) << "new control " << isNewControl;
        }
        runner.Release();
        runner.StepSeconds(kSettleSeconds);
    }
}

}  // namespace
}  // namespace BoardTests
