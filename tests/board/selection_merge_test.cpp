/*
 * Tests merging two equal gears in the waiting slots: the result and everything counted, saved and
 * reported for it, the level limit, the multiplier, and an offer that arrives while a gear is
 * still in flight. Most tests start a saved board, drag one gear onto the other and read the state
 * once the move has settled. The flight test stops one frame after the release instead, so that it
 * can act before the landing.
 */
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "selection_fixture.h"

namespace BoardTests {
namespace {

using Param = std::pair<std::string, platform::ParamValue>;

// The pointer control and the scene variant a merge is played with; the expected outcome is the
// same for each combination listed.
struct ControlCase {
    const char* name;
    bool isNewControl;
    bool isPiggyScene;
    friend void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.name; }
};

class MergeTest : public SelectionTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(MergeTest, TwoEqualGearsBecomeOneOfTheNextLevelInTheTargetSlot) {
    StartWithBoard({{"gearLevelsPerPlace0", 2}, {"gearLevelsPerPlace1", 2}},
                   GetParam().isNewControl, GetParam().isPiggyScene);
    Spindrel::OutsideGear* dragged = GearIn(WaitingSlot(0));
    Spindrel::OutsideGear* target = GearIn(WaitingSlot(1));
    ASSERT_TRUE(dragged && target);
    // Cleared after the start, so that just the events of the drag are examined below.
    analytics.Clear();

    Drag(*dragged, WaitingSlot(1).transform().position());

    EXPECT_EQ(GearIn(WaitingSlot(0)), nullptr);
    ASSERT_EQ(GearIn(WaitingSlot(1)), dragged);
    ExpectAtRestIn(*dragged, WaitingSlot(1));
    EXPECT_EQ(dragged->level, 3);
    EXPECT_FALSE(target->gameObject().activeSelf()) << "the absorbed gear is back in the pool";
    // The absorbed gear must also leave the score's list, or it would still be counted among the
    // gears in play.
    EXPECT_EQ(Score().gears, Spindrel::Managers::ScoreManager::GearList{dragged});

    // The counts are indexed by level minus one: the two level 2 gears leave index 1 at 0, and the
    // new level 3 gear makes index 2 equal 1. The saved counts must agree.
    EXPECT_EQ(Score().gearsPerLevel[1], 0);
    EXPECT_EQ(Score().gearsPerLevel[2], 1);
    EXPECT_EQ(prefs.GetInt("gearsPerLevel_count1", -1), 0);
    EXPECT_EQ(prefs.GetInt("gearsPerLevel_count2", -1), 1);
    EXPECT_EQ(Score().gearLevelsPerPlace, (std::vector<int32_t>{0, 3, 0}));
    EXPECT_EQ(prefs.GetInt("gearLevelsPerPlace0", -1), 0);
    EXPECT_EQ(prefs.GetInt("gearLevelsPerPlace1", -1), 3);
    EXPECT_EQ(Score().maxGearLevel, 3);

    EXPECT_EQ(prefs.GetInt("totalMerge", 0), 1);
    // Other events may be recorded during the drag, so the upgrade events are picked out.
    // Comparing the whole list then also catches a merge that is reported twice.
    std::vector<std::vector<Param>> merges;
    for (const platform::AnalyticsRecord& record : analytics.Records()) {
        if (record.type == "upgrade") merges.push_back(record.params);
    }
    // The reported value is 2, the level the pair had, not the 3 the gear has afterwards.
    const std::vector<Param> reported = {
        {"upgrade_name", std::string("merge")}, {"value", int32_t{2}}, {"merge_count", int32_t{1}}};
    EXPECT_EQ(merges, std::vector<std::vector<Param>>{reported});
    EXPECT_TRUE(Levels().isGamePlayable);
}

INSTANTIATE_TEST_SUITE_P(Controls, MergeTest,
                         ::testing::Values(ControlCase{"OldControl", false, false},
                                           ControlCase{"NewControl", true, false},
                                           ControlCase{"NewControlPiggyScene", true, true}),
                         [](const auto& tested) { return tested.param.name; });

// `levelAfter` is the dragged gear's level once settled: 5 means the drop was refused, 6 that the
// gears merged.
struct LimitCase {
    const char* name;
    int32_t limit;
    int32_t levelAfter;
    friend void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }
};

class MergeLimitTest : public SelectionTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(MergeLimitTest, GearsAtTheLimitNoLongerMerge) {
    StartWithBoard({{"gearLevelsPerPlace0", 5}, {"gearLevelsPerPlace2", 5}});
    // Set on the running game, after the start and before the drag.
    Score().maxGearLevelLimit = GetParam().limit;
    Spindrel::OutsideGear* dragged = GearIn(WaitingSlot(0));
    ASSERT_NE(dragged, nullptr);

    Drag(*dragged, WaitingSlot(2).transform().position());

    EXPECT_EQ(dragged->level, GetParam().levelAfter);
    // Compares two truths: waiting slot 0 must be empty exactly when the merge took place, and
    // still hold the gear when it was refused.
    EXPECT_EQ(GearIn(WaitingSlot(0)) == nullptr, GetParam().levelAfter == 6);
    EXPECT_TRUE(Levels().isGamePlayable);
}

// Two level 5 gears would make level 6. A limit of 5 forbids that, while a limit of 6 still allows
// it, so the limit itself can be reached.
INSTANTIATE_TEST_SUITE_P(Limits, MergeLimitTest,
                         ::testing::Values(LimitCase{"AtTheLimit", 5, 5},
                                           LimitCase{"BelowTheLimit", 6, 6}),
                         [](const auto& tested) { return tested.param.name; });

TEST_F(SelectionTest, AMergedGearKeepsTheMultiplierOfTheGearItAbsorbed) {
    StartWithBoard({{"gearLevelsPerPlace0", 4}, {"gearLevelsPerPlace1", 4}});
    Spindrel::OutsideGear* target = GearIn(WaitingSlot(1));
    // The multiplier is put on the target alone, so the value found on the dragged gear after the
    // merge must come from the gear it absorbed.
    target->isInMultiplier = true;
    target->multiplierValue = 3;
    Spindrel::OutsideGear* dragged = GearIn(WaitingSlot(0));

    Drag(*dragged, WaitingSlot(1).transform().position());

    ASSERT_EQ(dragged->level, 5);
    EXPECT_TRUE(dragged->isInMultiplier);
    EXPECT_EQ(dragged->multiplierValue, 3);
}

struct FlightCase {
    const char* name;
    std::size_t from;  // waiting slots; the offer gives back the gear of slot 0
    std::size_t to;
    friend void PrintTo(const FlightCase& c, std::ostream* os) { *os << c.name; }
};

class MergeFlightTest : public SelectionTest, public ::testing::WithParamInterface<FlightCase> {};

// An offered gear that comes while a gear flies onto its equal replaces the lowest waiting
// gear, which is one of the two: the other stays whole in a slot of its own.
TEST_P(MergeFlightTest, AnOfferDuringTheFlightReplacesOneOfTheTwoAndKeepsTheOther) {
    // Has to be stored before StartWithBoard, which starts the game.
    prefs.SetInt("tutorialPhase", 7);
    StartWithBoard(
        {{"gearLevelsPerPlace0", 3}, {"gearLevelsPerPlace1", 3}, {"gearLevelsPerPlace2", 5}});
    HoldOver(*GearIn(WaitingSlot(GetParam().from)),
             WaitingSlot(GetParam().to).transform().position());
    // One frame after the release the gear is still on its way, so the offer below arrives before
    // the merge is done.
    runner.Release();
    runner.Step();

    Score().AddNewGearFromOffer(4);
    runner.StepSeconds(kSettleSeconds);

    // The offered level 4 gear takes slot 0 and one level 3 gear remains in slot 1. This holds in
    // both directions: either the flying gear is replaced and its target stays, or the target is
    // replaced and the flying gear goes back to slot 1.
    EXPECT_EQ(Score().gearLevelsPerPlace, (std::vector<int32_t>{4, 3, 5}));
    for (std::size_t slot = 0; slot < 3; ++slot)
        ExpectAtRestIn(*GearIn(WaitingSlot(slot)), WaitingSlot(slot));
    // One gear each of levels 3, 4 and 5 is left. No merge is counted, since the flying gear lost
    // its partner before landing.
    EXPECT_EQ(Score().gearsPerLevel[2], 1);
    EXPECT_EQ(Score().gearsPerLevel[3], 1);
    EXPECT_EQ(Score().gearsPerLevel[4], 1);
    EXPECT_EQ(Score().totalMerge, 0);
    EXPECT_TRUE(Levels().isGamePlayable);
}

INSTANTIATE_TEST_SUITE_P(Flights, MergeFlightTest,
                         ::testing::Values(FlightCase{"TheFlyingGearIsGivenBack", 0, 1},
                                           FlightCase{"ItsTargetIsGivenBack", 1, 0}),
                         [](const auto& tested) { return tested.param.name; });

}  // namespace
}  // namespace BoardTests
