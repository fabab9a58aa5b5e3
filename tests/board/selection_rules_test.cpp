/*
 * Checks the rules behind dragging a gear as plain functions, with no scene or running game.
 * DecideMarker says what a hovered slot means for the held gear, DecideDrop picks the move at
 * release, and IsSwerve tells a drag from a still press. The first two run from tables in which
 * neighbouring rows mostly differ in the slot, its occupant or the merge rules. The same three
 * rule sets serve both tables, so marker and drop can be compared for the same situation.
 */
#include <ostream>

#include <gtest/gtest.h>

#include "board/drop_rules.h"

namespace {

using Spindrel::DecideDrop;
using Spindrel::DecideMarker;
using Spindrel::DropAction;
using Spindrel::DropView;
using Spindrel::MarkerLook;
using Spindrel::MarkerTarget;
using Spindrel::MergeRules;
using Spindrel::Occupant;
using Spindrel::SlotView;
using Gear = MarkerTarget::Gear;

// The first flag lets equal gears merge on an in-game slot, and a waiting slot does without it.
// When the second flag is false, equal gears are refused even on a waiting slot.
constexpr MergeRules kPlaceOnly{false, true};
constexpr MergeRules kBoardMerge{true, true};
constexpr MergeRules kAtLimit{true, false};

struct MarkerCase {
    const char* name;
    // The values are in order: whether the slot is locked, whether it is a waiting slot rather
    // than an in-game one, and how its occupant compares with the held gear.
    SlotView slot;
    MergeRules rules;
    bool isSlotTarget;
    // Which gear the marker takes as its target: None clears it, Occupant takes the one in the
    // slot, and Unchanged leaves the earlier choice alone.
    Gear gear;
    MarkerLook look;
    friend void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.name; }
};

class MarkerTest : public ::testing::TestWithParam<MarkerCase> {};

// The three results are checked apart because they vary independently: a refused look can still
// come with a slot target and a gear target, as in DifferentLevel.
TEST_P(MarkerTest, KeepsTargetsAndColoursTheMarker) {
    const MarkerCase& c = GetParam();
    const MarkerTarget target = DecideMarker(c.slot, c.rules);
    EXPECT_EQ(target.isSlotTarget, c.isSlotTarget);
    EXPECT_EQ(target.gear, c.gear);
    EXPECT_EQ(target.look, c.look);
}

// The locked row has an equal gear, a waiting slot and merging allowed, so everything but the lock
// speaks for acceptance and the lock has to win. The two in-game rows with an equal gear differ
// only in the rule set, which turns Refused into Accepted. Over its own slot the held gear keeps
// the slot as target but leaves the gear and the look as they were.
INSTANTIATE_TEST_SUITE_P(Slots, MarkerTest,
                         ::testing::Values(MarkerCase{"LockedIsNoTarget",
                                                      {true, true, Occupant::Equal},
                                                      kBoardMerge,
                                                      false,
                                                      Gear::None,
                                                      MarkerLook::Refused},
                                           MarkerCase{"EmptySlot",
                                                      {false, false, Occupant::None},
                                                      kPlaceOnly,
                                                      true,
                                                      Gear::None,
                                                      MarkerLook::Accepted},
                                           MarkerCase{"EqualOnWaitingSlot",
                                                      {false, true, Occupant::Equal},
                                                      kPlaceOnly,
                                                      true,
                                                      Gear::Occupant,
                                                      MarkerLook::Accepted},
                                           MarkerCase{"EqualInGameWithoutBoardMerge",
                                                      {false, false, Occupant::Equal},
                                                      kPlaceOnly,
                                                      true,
                                                      Gear::Occupant,
                                                      MarkerLook::Refused},
                                           MarkerCase{"EqualInGameWithBoardMerge",
                                                      {false, false, Occupant::Equal},
                                                      kBoardMerge,
                                                      true,
                                                      Gear::Occupant,
                                                      MarkerLook::Accepted},
                                           MarkerCase{"EqualAtTheLevelLimit",
                                                      {false, true, Occupant::Equal},
                                                      kAtLimit,
                                                      true,
                                                      Gear::Occupant,
                                                      MarkerLook::Refused},
                                           MarkerCase{"DifferentLevel",
                                                      {false, true, Occupant::Different},
                                                      kBoardMerge,
                                                      true,
                                                      Gear::Occupant,
                                                      MarkerLook::Refused},
                                           MarkerCase{"OwnSlot",
                                                      {false, true, Occupant::Self},
                                                      kBoardMerge,
                                                      true,
                                                      Gear::Unchanged,
                                                      MarkerLook::Unchanged}),
                         [](const auto& tested) { return tested.param.name; });

struct DropCase {
    const char* name;
    // The values are in order: whether there is a target slot, whether it is a waiting slot, how
    // its occupant compares, and whether the slot has changed since the marker chose it.
    DropView drop;
    MergeRules rules;
    DropAction action;
    friend void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }
};

class DropTest : public ::testing::TestWithParam<DropCase> {};

// One action comes out of each view and rule set, so a single comparison covers the whole
// decision.
TEST_P(DropTest, ChoosesTheMove) {
    EXPECT_EQ(DecideDrop(GetParam().drop, GetParam().rules), GetParam().action);
}

// Two ways home are kept apart. GoHome is expected when there is no target or when the slot has
// changed, and the change outweighs even an equal gear that could otherwise merge.
// GoHomeAndReindex is expected when the occupant is still there but the merge is refused, whether
// by level, by the limit or by the rule for in-game slots.
INSTANTIATE_TEST_SUITE_P(
    Drops, DropTest,
    ::testing::Values(
        DropCase{"Nowhere", {false, true, Occupant::None, false}, kBoardMerge, DropAction::GoHome},
        DropCase{"EmptySlot", {true, false, Occupant::None, false}, kPlaceOnly, DropAction::Place},
        DropCase{"SlotFilledSinceTheMarker",
                 {true, true, Occupant::None, true},
                 kBoardMerge,
                 DropAction::GoHome},
        DropCase{"TargetLeftTheSlot",
                 {true, true, Occupant::Equal, true},
                 kBoardMerge,
                 DropAction::GoHome},
        DropCase{"EqualOnWaitingSlot",
                 {true, true, Occupant::Equal, false},
                 kPlaceOnly,
                 DropAction::Merge},
        DropCase{"EqualInGameWithoutBoardMerge",
                 {true, false, Occupant::Equal, false},
                 kPlaceOnly,
                 DropAction::GoHomeAndReindex},
        DropCase{"EqualInGameWithBoardMerge",
                 {true, false, Occupant::Equal, false},
                 kBoardMerge,
                 DropAction::Merge},
        DropCase{"EqualAtTheLevelLimit",
                 {true, true, Occupant::Equal, false},
                 kAtLimit,
                 DropAction::GoHomeAndReindex},
        DropCase{"DifferentLevel",
                 {true, true, Occupant::Different, false},
                 kBoardMerge,
                 DropAction::GoHomeAndReindex}),
    [](const auto& tested) { return tested.param.name; });

struct SwerveCase {
    // Only the length of this movement counts: (3, 4) has length 5 and is treated like (5, 0), and
    // a downward move of 6 is enough at width 540.
    engine::Vec3 moveFactor;
    int screenWidth;
    bool isSwerve;
};

TEST(SwerveTest, StartsOnlyBeyondAHundredthOfTheWidthInWholePixels) {
    const SwerveCase cases[] = {
        {{5, 0, 0}, 540, false},     // exactly the threshold
        {{3, 4, 0}, 540, false},     // the same length on a slant
        {{5.01f, 0, 0}, 540, true},  // just beyond
        {{0, -6, 0}, 540, true},    {{10, 0, 0}, 1080, false},
        {{10, 0, 0}, 1099, false},  // the width's remainder does not count
        {{0.5f, 0, 0}, 99, true},   // narrower than 100 pixels: any move
    };
    // These cases have no names, so the message carries the movement and the width to identify a
    // failing one.
    for (const SwerveCase& c : cases) {
        EXPECT_EQ(Spindrel::IsSwerve(c.moveFactor, c.screenWidth), c.isSwerve)
            << c.moveFactor.x << "," << c.moveFactor.y << " at " << c.screenWidth;
    }
}

}  // namespace
