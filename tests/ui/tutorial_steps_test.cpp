/*
 * Checks which player actions move the tutorial on and which leave it where it is. Each test
 * writes a save at a chosen phase, starts the game, performs one kind of action and compares the
 * phase that results. Presses, drops and the buy button are covered in turn, with cases on both
 * sides of each condition. The save must be complete before StartAt, which loads it.
 */
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tutorial_fixture.h"

namespace TutorialTests {
namespace {

using Board = BoardTests::SelectionTest::SavedBoard;

// Screen presses on an empty board in a tapping step.
struct PressCase {
    const char* name;
    int phase;
    // Text, as the save stores it. Reports drop the fraction, so 1234.9 is reported as "1234".
    const char* money;
    bool isInMenu;
    int presses;
    int phaseAfter;
    // Empty when no step is passed; otherwise the level is the phase reached, so going from 2 to 3
    // reports 3.
    std::vector<StepReport> reports;
    friend void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }
};

class PressStepTest : public TutorialTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressStepTest, AdvancesOnlyOnTheCountedPressThatQualifies) {
    const PressCase& c = GetParam();
    prefs.SetString("money", c.money);
    StartAt(c.phase);
    // Opened after the start, so the presses meet the open menu and must not count, even with 5 in
    // the wallet.
    if (c.isInMenu) Spindrel::Managers::LevelManager::OpenPanel(*world.Find("Canvas/UpgradeMenu"));
    for (int press = 0; press < c.presses; ++press)
        TapOpenBoard();
    EXPECT_EQ(Ui().tutorialPhase, c.phaseAfter);
    EXPECT_EQ(prefs.GetInt("tutorialPhase", 0), c.phaseAfter);
    EXPECT_EQ(StepReports(), c.reports);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, PressStepTest,
    ::testing::Values(PressCase{"ShortOfFive", 2, "4.9", false, 3, 2, {}},
                      PressCase{"FiveInTheWallet", 2, "5", false, 1, 3, {{3, "5"}}},
                      PressCase{"MoneyReportedWhole", 2, "1234.9", false, 1, 3, {{3, "1234"}}},
                      PressCase{"FiveButAMenuOpen", 2, "5", true, 1, 2, {}},
                      PressCase{"FivePresses", 6, "0", false, 5, 6, {}},
                      PressCase{"TheSixthPress", 6, "0", false, 6, 7, {{7, "0"}}},
                      PressCase{"SixPressesInAMenu", 6, "0", true, 6, 6, {}}),
    [](const auto& tested) { return tested.param.name; });

// A waiting gear dropped on an in-game slot in a step that asks for the drop.
struct DropCase {
    const char* name;
    int phase;
    std::size_t slot;
    int phaseAfter;
    friend void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }
};

class DropStepTest : public TutorialTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropStepTest, OnlyTheTutorialPlaceAdvances) {
    const DropCase& c = GetParam();
    StartAt(c.phase, {{"gearLevelsPerPlace0", 1}});
    Spindrel::OutsideGear& gear = GearInPlay(0);
    Drag(gear, InGameSlot(c.slot).transform().position());
    // The drop itself succeeds on each slot; what differs is whether the tutorial moves on.
    ExpectAtRestIn(gear, InGameSlot(c.slot));
    EXPECT_EQ(Ui().tutorialPhase, c.phaseAfter);
}

// Slot 0 is the tutorial place. From phase 1, a drop there gives 2, while one on slot 1 stays at
// 1.
INSTANTIATE_TEST_SUITE_P(Drops, DropStepTest,
                         ::testing::Values(DropCase{"FirstDropElsewhere", 1, 1, 1},
                                           DropCase{"FirstDropOnThePlace", 1, 0, 2},
                                           DropCase{"MergedDropElsewhere", 5, 2, 5},
                                           DropCase{"MergedDropOnThePlace", 5, 0, 6}),
                         [](const auto& tested) { return tested.param.name; });

// The buy button pressed in a step that waits for a drop or a tap: nothing is bought, though
// in the tapping step the press still counts as a tap.
struct PausedCase {
    int phase;
    int phaseAfter;
};

class PausedBuyingTest : public TutorialTest, public ::testing::WithParamInterface<PausedCase> {};

TEST_P(PausedBuyingTest, TheBuyButtonBuysNothing) {
    prefs.SetString("money", "500");
    StartAt(GetParam().phase, {{"gearLevelsPerPlace0", 1}});
    // Rules out lack of money, so a purchase that does not happen is due to the tutorial step.
    ASSERT_TRUE(Ui().gearButton->isInteractable) << "the wallet holds the price";
    TapBuyButton();
    // Leaves time for a delayed purchase to show up.
    runner.StepSeconds(1);
    EXPECT_EQ(Score().money, 500);
    EXPECT_EQ(Score().gears.size(), 1u);
    EXPECT_EQ(Ui().tutorialPhase, GetParam().phaseAfter);
}

// In phase 2 the press also counts as a tap, and 500 is above the 5 it asks for, so the phase
// becomes 3.
INSTANTIATE_TEST_SUITE_P(Phases, PausedBuyingTest,
                         ::testing::Values(PausedCase{1, 1}, PausedCase{2, 3}));

}  // namespace
}  // namespace TutorialTests
