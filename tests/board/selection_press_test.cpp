/*
 * Presses the gear in a waiting slot, slides the pointer sideways and checks whether the gear
 * starts to follow. Two cases vary the distance around the threshold. The other two move far
 * beyond it, but with an upgrade menu open or with the gear flagged as unable to move. Whatever
 * happens in between, the release has to leave the gear at rest in its own slot with its saved
 * level unchanged.
 */
#include <ostream>

#include <gtest/gtest.h>

#include "engine/input.h"
#include "selection_fixture.h"

namespace BoardTests {
namespace {

struct PressCase {
    const char* name;
    float moveBy;  // pixels to the right of the press, in screen widths / 100
    bool isInMenu;
    bool isCantMove;
    bool isFollowing;
    // gtest finds this function and prints the case name in failures instead of the raw bytes of
    // the struct.
    friend void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }
};

class PressTest : public SelectionTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressTest, AGearFollowsOnlyAPressBeyondTheThreshold) {
    const PressCase& c = GetParam();
    StartWithBoard({{"gearLevelsPerPlace0", 2}});
    Spindrel::OutsideGear* gear = GearIn(WaitingSlot(0));
    ASSERT_NE(gear, nullptr);
    gear->isCantMove = c.isCantMove;
    const engine::GameObject& menu = *world.Find("Canvas/UpgradeMenu");
    if (c.isInMenu) Spindrel::Managers::LevelManager::OpenPanel(menu);
    const engine::Vec3 home = gear->transform().position();
    // The same threshold scales moveBy, so a factor of 1 lands exactly on it and has to count as
    // no movement yet.
    const float threshold = static_cast<float>(engine::Screen::width() / 100);

    const engine::Vec2 press = ScreenOf(gear->gameObject());
    runner.Press(press);
    runner.Step();
    runner.Move({press.x + c.moveBy * threshold, press.y});
    runner.Step(3);

    EXPECT_EQ(Selection().isSwerving, c.isFollowing);
    EXPECT_EQ(engine::Distance(gear->transform().position(), home) > 0.01f, c.isFollowing);
    // Runs in every case, though the panel was opened in just one of them.
    Spindrel::Managers::LevelManager::ClosePanel(menu);
    ReleaseAndSettle();
    ExpectAtRestIn(*gear, WaitingSlot(0));
    EXPECT_EQ(Selection().holdingObject, nullptr);
    EXPECT_EQ(Score().gearLevelsPerPlace[0], 2);
}

INSTANTIATE_TEST_SUITE_P(Presses, PressTest,
                         ::testing::Values(PressCase{"ExactlyTheThreshold", 1, false, false, false},
                                           PressCase{"BeyondTheThreshold", 1.2f, false, false,
                                                     true},
                                           PressCase{"InAMenu", 8, true, false, false},
                                           PressCase{"GearThatCannotMove", 8, false, true, false}),
                         [](const auto& tested) { return tested.param.name; });

}  // namespace
}  // namespace BoardTests
