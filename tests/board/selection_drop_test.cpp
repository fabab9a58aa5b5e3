/*
 * Tests where a dragged gear ends up when it is released. The parameterized test covers drops that
 * must change nothing: it starts a board, lets the case alter the scene and choose a point, drags
 * the gear of waiting slot 0 there and compares the state with copies taken before. The single
 * tests cover a merge on an in-game slot, a return to the gear's own slot and a placement in an
 * empty slot.
 */
#include <functional>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "board/gear_rotate_parent.h"
#include "selection_fixture.h"

namespace BoardTests {
namespace {

// Declared ahead because the case holds a function that takes the fixture, while the fixture is
// itself parameterized by the case.
class RefusedDropTest;

struct RefusedCase {
    const char* name;
    SelectionTest::SavedBoard board;
    // The board point the gear of waiting slot 0 is dropped on, and what the test changes
    // first.
    std::function<engine::Vec3(RefusedDropTest&)> prepare;
    friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

// The using declarations make these two protected helpers public, so that the lambdas in the case
// list, which are not members, can call them.
class RefusedDropTest : public SelectionTest, public ::testing::WithParamInterface<RefusedCase> {
public:
    using SelectionTest::InGameSlot;
    using SelectionTest::WaitingSlot;
};

TEST_P(RefusedDropTest, SendsTheGearHomeAndLeavesTheBoardAsItWas) {
    StartWithBoard(GetParam().board);
    // Copies, not references, so that the comparison after the drag is with the state before it.
    const std::vector<int32_t> parents = Score().gearLevelsPerParent;
    const std::vector<int32_t> places = Score().gearLevelsPerPlace;
    Spindrel::OutsideGear* dragged = GearIn(WaitingSlot(0));
    ASSERT_NE(dragged, nullptr);
    // Set by hand so that the test can tell whether a refused drop clears the multiplier of a gear
    // that returns to the line it left.
    dragged->isInMultiplier = true;
    dragged->multiplierValue = 2;
    // Has to run after the start, because the cases reach into the live scene to lock a slot or
    // switch board merging off.
    const engine::Vec3 point = GetParam().prepare(*this);

    Drag(*dragged, point);

    ExpectAtRestIn(*dragged, WaitingSlot(0));
    EXPECT_EQ(dragged->level, 2);
    EXPECT_TRUE(dragged->isInMultiplier) << "its line did not change";
    EXPECT_EQ(Score().gearLevelsPerParent, parents);
    EXPECT_EQ(Score().gearLevelsPerPlace, places);
    EXPECT_EQ(prefs.GetInt("totalMerge", 0), 0);
    EXPECT_TRUE(Levels().isGamePlayable);
}

// In each case the dragged gear has level 2. The targets are a level 3 gear, an equal gear while
// board merging is off, an empty but locked slot, and a point away from the slots. The case names
// become part of the test names.
INSTANTIATE_TEST_SUITE_P(
    Drops, RefusedDropTest,
    ::testing::Values(RefusedCase{"OnADifferentLevel",
                                  {{"gearLevelsPerPlace0", 2}, {"gearLevelsPerPlace1", 3}},
                                  [](RefusedDropTest& fixture) {
                                      return fixture.WaitingSlot(1).transform().position();
                                  }},
                      RefusedCase{"OnAnEqualGearInGameWithoutBoardMerge",
                                  {{"gearLevelsPerPlace0", 2}, {"gearLevelsPerParent1", 2}},
                                  [](RefusedDropTest& fixture) {
                                      Spindrel::Managers::ABManager::instance->isBoardMerge = false;
                                      return fixture.InGameSlot(1).transform().position();
                                  }},
                      RefusedCase{"OnALockedSlot",
                                  {{"gearLevelsPerPlace0", 2}},
                                  [](RefusedDropTest& fixture) {
                                      Spindrel::RotateParentUnder(fixture.InGameSlot(1))->isLocked =
                                          true;
                                      return fixture.InGameSlot(1).transform().position();
                                  }},
                      RefusedCase{"Nowhere",
                                  {{"gearLevelsPerPlace0", 2}},
                                  [](RefusedDropTest&) {
                                      return engine::Vec3{0, -1.2f, 0};
                                  }}),
    [](const auto& tested) { return tested.param.name; });

// The counterpart of the refused case with the same board: only the board merge switch differs.
// The dragged gear is the one that survives, rising from 2 to 3 in the target's slot.
TEST_F(SelectionTest, AnEqualGearOnAnInGameSlotMergesWithBoardMerge) {
    StartWithBoard({{"gearLevelsPerPlace0", 2}, {"gearLevelsPerParent1", 2}});
    Spindrel::Managers::ABManager::instance->isBoardMerge = true;
    Spindrel::OutsideGear* dragged = GearIn(WaitingSlot(0));

    Drag(*dragged, InGameSlot(1).transform().position());

    ASSERT_EQ(GearIn(InGameSlot(1)), dragged);
    ExpectAtRestIn(*dragged, InGameSlot(1));
    EXPECT_EQ(dragged->level, 3);
    EXPECT_EQ(Score().gearLevelsPerParent[1], 3);
}

// The marker leaves its last target gear when the held gear comes back over its own slot.
TEST_F(SelectionTest, BackOverItsOwnSlotAfterAnEqualGearMergesNothing) {
    StartWithBoard({{"gearLevelsPerPlace0", 2}, {"gearLevelsPerPlace1", 2}});
    Spindrel::OutsideGear* dragged = GearIn(WaitingSlot(0));
    Spindrel::OutsideGear* other = GearIn(WaitingSlot(1));

    // Passes over the equal gear first, so that it has been a possible merge target before the
    // held gear turns back.
    HoldOver(*dragged, WaitingSlot(1).transform().position());
    MoveHeldOver(WaitingSlot(0).transform().position());
    ReleaseAndSettle();

    ExpectAtRestIn(*dragged, WaitingSlot(0));
    ExpectAtRestIn(*other, WaitingSlot(1));
    EXPECT_EQ(dragged->level, 2);
    EXPECT_EQ(other->level, 2);
    // Both waiting gears are still counted at level 2 and the third waiting slot is still empty.
    EXPECT_EQ(Score().gearLevelsPerPlace, (std::vector<int32_t>{2, 2, 0}));
}

TEST_F(SelectionTest, AWaitingGearDroppedOnAnEmptyInGameSlotIsPlacedThere) {
    StartWithBoard({{"gearLevelsPerPlace0", 2}});
    Spindrel::OutsideGear* dragged = GearIn(WaitingSlot(0));

    Drag(*dragged, InGameSlot(2).transform().position());

    ASSERT_EQ(GearIn(InGameSlot(2)), dragged);
    ExpectAtRestIn(*dragged, InGameSlot(2));
    EXPECT_EQ(dragged->index, 2);
    EXPECT_EQ(GearIn(WaitingSlot(0)), nullptr);
    EXPECT_EQ(Score().gearLevelsPerParent[2], 2);
    EXPECT_EQ(prefs.GetInt("gearLevelsPerParent2", 0), 2);
    // The default of -1 tells a saved 0 from a key that was never written, so the emptied slot
    // must really have been stored.
    EXPECT_EQ(prefs.GetInt("gearLevelsPerPlace0", -1), 0);
    EXPECT_TRUE(Levels().isGamePlayable);
}

}  // namespace
}  // namespace BoardTests
