/*
 * Tests what the level root builds from saved and remote values: gears in their slots with the
 * looks of their level, continued upgrade cost tables, reopened multiplier lines and the price of
 * the next level. Some tests seed the preferences or the remote config, start the game and inspect
 * what start-up made of them. Others start the game first, overwrite fields on the live instances
 * and call a single method again, so that their input does not depend on the template's values.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/outside_gear.h"
#include "coins/multiplier_parent.h"
#include "config/ab_manager.h"
#include "engine/game_object.h"
#include "engine/visual/mesh_filter.h"
#include "engine/visual/mesh_renderer.h"
#include "engine/visual/text_mesh.h"
#include "game/level_helper.h"
#include "game/score_manager.h"
#include "game_fixture.h"

namespace GameTests {
namespace {

using Spindrel::LevelHelper;
using Spindrel::OutsideGear;
using Spindrel::Managers::ABManager;
using Spindrel::Managers::ScoreManager;

// The gear in a holder, or null when the holder is empty.
OutsideGear* GearIn(const engine::GameObject* holder) {
    if (!holder || holder->childCount() == 0) return nullptr;
    return holder->GetChild(0)->GetComponent<OutsideGear>();
}

TEST_F(GameTest, SavedBoardRebuildsFilledSlotsInGameThenBoardOneThenBoardTwo) {
    prefs.SetInt("gearLevelsPerParent1", 3);
    prefs.SetInt("gearLevelsPerParent4", 1);
    prefs.SetInt("gearLevelsPerParent7", 12);
    prefs.SetInt("gearLevelsPerPlace2", 5);
    // This is slot 0 of board two, since the 2 is part of the prefix. The explicit 0 saved for its
    // slot 2 must count as empty, just like a key that was never written.
    prefs.SetInt("gearLevelsPerPlaceLv20", 2);
    prefs.SetInt("gearLevelsPerPlaceLv22", 0);
    StartGame();
    const LevelHelper* level = LevelHelper::Instance();
    const ScoreManager* score = ScoreManager::Instance.Get();

    struct Expected {
        engine::GameObject* holder;
        int level;
    };
    // The order is part of the check, because score->gears is compared by position: the level 12
    // gear from holder 7 comes third, ahead of the waiting gears of levels 5 and 2.
    const std::vector<Expected> expected = {
        {level->gearParents[1].Get(), 3},
        {level->gearParents[4].Get(), 1},
        {level->gearParents[7].Get(), 12},
        {level->gearPlaceParents[2]->gearParent.Get(), 5},
        {level->gearPlaceParentsLv2[0]->gearParent.Get(), 2},
    };
    ASSERT_EQ(score->gears.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("gear " + std::to_string(i));
        // Stops the test before a dead handle is dereferenced in the lines below.
        ASSERT_TRUE(score->gears[i]);
        EXPECT_EQ(GearIn(expected[i].holder), score->gears[i].Get());
        EXPECT_EQ(score->gears[i]->level, expected[i].level);
        EXPECT_TRUE(score->gears[i]->gameObject().activeInHierarchy());
    }
    // Counts the gears in all three groups of slots, which also catches one built where nothing
    // was saved; the loop above looks only at the five expected holders.
    int filled = 0;
    for (const auto& holder : level->gearParents)
        filled += GearIn(holder.Get()) ? 1 : 0;
    for (const auto* places : {&level->gearPlaceParents, &level->gearPlaceParentsLv2}) {
        for (const auto& place : *places)
            filled += GearIn(place->gearParent.Get()) ? 1 : 0;
    }
    EXPECT_EQ(filled, 5);
}

TEST_F(GameTest, RebuiltInGameGearKnowsItsSlotIndex) {
    prefs.SetInt("gearLevelsPerParent2", 4);
    StartGame();
    const OutsideGear* gear = GearIn(LevelHelper::Instance()->gearParents[2].Get());
    ASSERT_NE(gear, nullptr);
    // No index is saved on its own, so it has to come from the number in the key, here the 2 of
    // gearLevelsPerParent2.
    EXPECT_EQ(gear->index, 2);
}

TEST_F(GameTest, RebuiltGearsTakeTheLooksOfTheirLevel) {
    // One level for each of the three meshes, and 31, which lies above all of their ranges.
    const std::vector<int> levels = {3, 12, 21, 31};
    for (std::size_t slot = 0; slot < levels.size(); ++slot) {
        prefs.SetInt("gearLevelsPerParent" + std::to_string(slot), levels[slot]);
    }
    StartGame();
    const std::vector<engine::Handle<OutsideGear>>& gears = ScoreManager::Instance->gears;
    ASSERT_EQ(gears.size(), levels.size());
    const OutsideGear& looks = *gears[0];  // every gear shares the one template's tables

    struct Expected {
        std::string shape;
        std::vector<engine::Material> materials;
    };
    // Level 3 takes entry 2 of its table because entries start at 0. Materials are compared in
    // order, so level 21 must have entry 2 ahead of entries 0 and 1.
    const std::vector<Expected> expected = {
        {looks.until10Mesh, {looks.levelMaterials[2]}},
        {looks.until20Mesh, {looks.until20Materials[2], looks.until20Materials[3]}},
        {looks.until30Mesh,
         {looks.until30Materials[2], looks.until30Materials[0], looks.until30Materials[1]}},
        {looks.until10Mesh, {looks.levelMaterials[0]}},  // above 30: the template's looks stay
    };
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(levels[i]));
        EXPECT_EQ(gears[i]->myMeshFilter->shape, expected[i].shape);
        EXPECT_EQ(gears[i]->meshRenderer->materials, expected[i].materials);
        EXPECT_EQ(gears[i]->levelText->text, std::to_string(levels[i]));
    }
}

struct CostCase {
    const char* name;
    std::vector<int64_t> table;
    int32_t difference;
    std::vector<int64_t> extended;
};

// Builds an evenly rising run: Row(950, 250, 8) gives 950, 1200 and so on up to 2700.
std::vector<int64_t> Row(int64_t first, int64_t step, int count) {
    std::vector<int64_t> row;
    for (int i = 0; i < count; ++i)
        row.push_back(first + step * i);
    return row;
}

// Takes the first vector by value, so extending it leaves the caller's table, such as kTwelve,
// unchanged.
std::vector<int64_t> Concat(std::vector<int64_t> a, const std::vector<int64_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<int64_t> kTwelve = {5, 9, 20, 31, 60, 77, 100, 150, 230, 300, 480, 700};
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

class CostTableTest : public GameTest, public ::testing::WithParamInterface<CostCase> {};

TEST_P(CostTableTest, ExtendsBothTablesFromEntryTwelve) {
    const CostCase& c = GetParam();
    StartGame();
    LevelHelper* level = LevelHelper::Instance();
    // Both tables receive the same input, so one expected result serves for both.
    level->incomeCosts = c.table;
    level->gearSpeedUpgradeCosts = c.table;
    level->incomeCostDifference = c.difference;
    level->gearSpeedUpgradeCostDifference = c.difference;
    // Copied before the call to show that the offline earning table is left as it was.
    const std::vector<int64_t> offline = level->offlineEarningCosts;

    level->AssignUpgradeCostValues();

    EXPECT_EQ(level->incomeCosts, c.extended);
    EXPECT_EQ(level->gearSpeedUpgradeCosts, c.extended);
    EXPECT_EQ(level->offlineEarningCosts, offline);
}

// In Twenty the ones after the first twelve entries are overwritten, starting from 700 + 250 =
// 950. Tables of twelve entries or fewer stay as they are. AtTheTop begins one below the 64-bit
// maximum, where adding 5 would overflow, so its last two entries must stop at the maximum.
INSTANTIATE_TEST_SUITE_P(
    Tables, CostTableTest,
    ::testing::Values(CostCase{"Twenty", Concat(kTwelve, std::vector<int64_t>(8, 1)), 250,
                               Concat(kTwelve, Row(950, 250, 8))},
                      CostCase{"Twelve", kTwelve, 250, kTwelve},
                      CostCase{"Short", {1, 2, 3}, 250, {1, 2, 3}},
                      CostCase{"AtTheTop", Concat(std::vector<int64_t>(12, kMax - 1), {0, 0}), 5,
                               Concat(std::vector<int64_t>(12, kMax - 1), {kMax, kMax})}),
    [](const ::testing::TestParamInfo<CostCase>& tested) { return tested.param.name; });

TEST_F(GameTest, TemplateTablesAreContinuedAtStart) {
    StartGame();
    const LevelHelper* level = LevelHelper::Instance();
    // The pairs hold pointers to the tables, so both are checked in place by the same loop body.
    for (const auto& [table, difference] :
         {std::pair{&level->incomeCosts, level->incomeCostDifference},
          std::pair{&level->gearSpeedUpgradeCosts, level->gearSpeedUpgradeCostDifference}}) {
        ASSERT_EQ(table->size(), 20u);
        // Entry 12 is the first computed one and builds on entry 11, the last that comes from the
        // template.
        for (std::size_t i = 12; i < table->size(); ++i) {
            EXPECT_EQ((*table)[i], (*table)[i - 1] + difference) << "entry " << i;
        }
    }
}

TEST_F(GameTest, SavedLinesZeroAndOneAreNotReopened) {
    StartGame();
    LevelHelper* level = LevelHelper::Instance();
    ScoreManager* score = ScoreManager::Instance.Get();
    ASSERT_GE(level->multiplierParents.size(), 3u);
    // Closes every line by hand, so that one found open afterwards must have been opened by the
    // call below.
    for (const auto& line : level->multiplierParents)
        line->isNotLock = false;
    score->isMultiplierAreaUnlocked.assign(level->multiplierParents.size(), 0);
    score->isMultiplierAreaUnlocked[0] = 1;
    score->isMultiplierAreaUnlocked[1] = 1;
    score->isMultiplierAreaUnlocked[2] = 1;

    level->ReassignUnlockedMultipliers();

    std::vector<bool> reopened;
    for (const auto& line : level->multiplierParents)
        reopened.push_back(line->isNotLock);
    std::vector<bool> expected(level->multiplierParents.size(), false);
    expected[2] = true;
    EXPECT_EQ(reopened, expected);
}

struct NextLevelCostCase {
    const char* text;
    int64_t cost;  // kKeep: the price before the read stays
};
// No text in the cases parses to this value, so finding it afterwards shows that the price was not
// touched.
constexpr int64_t kKeep = -424242;

class NextLevelCostTest : public GameTest,
                          public ::testing::WithParamInterface<NextLevelCostCase> {};

TEST_P(NextLevelCostTest, ParsesTheRemoteTextAsA64BitInteger) {
    StartGame();
    LevelHelper* level = LevelHelper::Instance();
    level->nextLevelCost = kKeep;
    // Written after the start, because start-up has already read a price from the remote; the call
    // below reads the new text.
    ABManager::instance->nextLevelCost = GetParam().text;
    level->GetNextLevelCost();
    EXPECT_EQ(level->nextLevelCost, GetParam().cost);
}

// Surrounding spaces and a single plus sign are accepted, and so is the largest 64-bit value. One
// more than that, trailing letters, a fraction or two signs leave the earlier price in place.
INSTANTIATE_TEST_SUITE_P(
    Texts, NextLevelCostTest,
    ::testing::Values(NextLevelCostCase{"60000", 60000}, NextLevelCostCase{" 125 ", 125},
                      NextLevelCostCase{"+7", 7}, NextLevelCostCase{"9223372036854775807", kMax},
                      NextLevelCostCase{"9223372036854775808", kKeep},
                      NextLevelCostCase{"12abc", kKeep}, NextLevelCostCase{"1.5", kKeep},
                      NextLevelCostCase{"+-3", kKeep}, NextLevelCostCase{"", kKeep}));

TEST_F(GameTest, NextLevelCostComesFromTheRemoteAtStart) {
    // Has to be set before the start, since this test makes no call of its own to read the price.
    remote.Set("nextLevelCost", "31337");
    StartGame();
    EXPECT_EQ(LevelHelper::Instance()->nextLevelCost, 31337);
}

}  // namespace
}  // namespace GameTests
