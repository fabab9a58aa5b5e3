#include <cstddef>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/visual/mesh_renderer.h"
#include "engine/visual/particle_effect.h"
#include "line_fixture.h"

namespace CoinTests {
namespace {

// Board 1 of either variant: line 1 holds the second row of slots, and every slot of both rows
// meshes with the train.
struct PayCase {
    const char* name;
    bool isPiggyScene;
    std::vector<int> filled;  // in-game slots holding a level-2 gear
    std::vector<int> line;    // the slots of line 1
    double lineMultiplier;    // what line 1's gears earn on their base pay
    friend void PrintTo(const PayCase& c, std::ostream* os) { *os << c.name; }
};

class LinePayTest : public LineTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(LinePayTest, AFullLinePaysItsMultiplierAndALineOneGearShortDoesNot) {
    const PayCase& c = GetParam();
    std::vector<std::pair<int, int>> levels;
    for (int slot : c.filled)
        levels.emplace_back(slot, 2);
    StartLevels(0, false, Slots(levels), c.isPiggyScene);
    // A whole turn is needed because a gear's income is compared with its pay only after the train
    // has had time to reach it.
    runner.StepSeconds(kTurnSeconds);

    for (int slot : c.line) {
        const Spindrel::OutsideGear* gear = GearInSlot(static_cast<std::size_t>(slot));
        // In the cases that are one gear short, the last slot of the line is empty and has no gear
        // to check.
        if (!gear) continue;
        SCOPED_TRACE("slot " + std::to_string(slot));
        EXPECT_EQ(gear->income, BasePay(2) * c.lineMultiplier);
        EXPECT_EQ(gear->isInMultiplier, c.lineMultiplier != 1);
    }
    const Spindrel::OutsideGear* first = GearInSlot(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->income, BasePay(2)) << "line 0 is never a multiplier";
    EXPECT_GT(Score().money, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LinePayTest,
    ::testing::Values(PayCase{"ConveyorFull", false, {0, 1, 2, 3, 4, 5}, {3, 4, 5}, 2},
                      PayCase{"ConveyorOneShort", false, {0, 1, 2, 3, 4}, {3, 4, 5}, 1},
                      PayCase{"PiggyFull", true, {0, 1, 2, 3, 4, 5, 6, 7}, {4, 5, 6, 7}, 2},
                      PayCase{"PiggyOneShort", true, {0, 1, 2, 3, 4, 5, 6}, {4, 5, 6, 7}, 1}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Line 1 of the conveyor board with slots 3 and 4 filled and a waiting gear.
class LineFillTest : public LineTest {
protected:
    void SetUp() override {
        SavedBoard board = Slots({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}});
        board.emplace_back("gearLevelsPerPlace0", 1);
        StartLevels(0, false, board);
    }
    engine::ParticleEffect& Particle() { return *Line(1).fullParticle; }
    void DropWaitingGearOnSlot5() {
        Drag(*GearIn(WaitingSlot(0)), InGameSlot(5).transform().position());
    }
    void MoveSlot5GearHome() { Drag(*GearInSlot(5), WaitingSlot(0).transform().position()); }
};

TEST_F(LineFillTest, TheLineLooksFullAndFlagsItsGearsOnlyWhileEveryPlaceHoldsOne) {
    Spindrel::MultiplierParent& line = Line(1);
    EXPECT_FALSE(line.isFull);
    EXPECT_EQ(line.boxMeshRenderer->material(), line.emptyMaterial);

    DropWaitingGearOnSlot5();
    EXPECT_TRUE(line.isFull);
    EXPECT_EQ(line.boxMeshRenderer->material(), line.fullMaterial);
    EXPECT_EQ(line.pipeSkinnedMeshRenderer->material(), line.pipeFullMaterial);
    // All three gears must change, not just the dropped one: slots 3 and 4 were filled before and
    // get the flag and the factor when slot 5 completes the line.
    for (std::size_t slot : {3u, 4u, 5u}) {
        EXPECT_TRUE(GearInSlot(slot)->isInMultiplier) << slot;
        EXPECT_EQ(GearInSlot(slot)->multiplierValue, 2) << slot;
    }

    MoveSlot5GearHome();
    EXPECT_FALSE(line.isFull);
    EXPECT_EQ(line.boxMeshRenderer->material(), line.emptyMaterial);
    EXPECT_EQ(line.pipeSkinnedMeshRenderer->material(), line.pipeEmptyMaterial);
    // Losing a gear also switches the effect's object off, so refilling the line has to activate
    // it again before it can be seen.
    EXPECT_FALSE(Particle().gameObject().activeSelf());
    for (std::size_t slot : {3u, 4u})
        EXPECT_FALSE(GearInSlot(slot)->isInMultiplier) << slot;
}

TEST_F(LineFillTest, TheFullEffectPlaysOnlyOnTheChangeToFull) {
    DropWaitingGearOnSlot5();
    EXPECT_EQ(Particle().playCount(), 1);
    // A second check without any change must leave the count at 1. After one gear leaves and
    // returns, the line has become full anew and the count goes to 2.
    Score().CheckLineMultipliers();
    EXPECT_EQ(Particle().playCount(), 1) << "still full is no change";

    MoveSlot5GearHome();
    DropWaitingGearOnSlot5();
    EXPECT_EQ(Particle().playCount(), 2);
    EXPECT_TRUE(Particle().gameObject().activeSelf());
}

TEST_F(LineTest, ALineFullAtStartIsFullSilentlyUntilItHasBeenNotFull) {
    StartLevels(0, false, Slots({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));
    Spindrel::MultiplierParent& line = Line(1);
    EXPECT_TRUE(line.isFull);
    // The start finds the line full without showing the effect, and a repeated check must not take
    // that for a change.
    Score().CheckLineMultipliers();
    EXPECT_EQ(line.fullParticle->playCount(), 0);
}

TEST_F(LineTest, LineZeroIsNeverCheckedAgain) {
    StartLevels(0, false, Slots({{0, 1}, {1, 1}, {2, 1}}));
    Score().CheckLineMultipliers();
    EXPECT_FALSE(Line(0).isFull);
    EXPECT_FALSE(GearInSlot(0)->isInMultiplier);
}

}  // namespace
}  // namespace CoinTests
