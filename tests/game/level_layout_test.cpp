/*
 * Checks the scene the game starts with, once for either value of the remote flag isPiggyScene.
 * The fixture starts the game and keeps the level; one test compares array sizes between that
 * level and the score manager, the other sorts the gear slots by the board they hang under and
 * asks the headless runner where they land on the screen. Neither test steps time or taps, so both
 * look at the scene as StartGame leaves it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/input.h"
#include "game/level_helper.h"
#include "game/score_manager.h"
#include "game_fixture.h"

namespace GameTests {
namespace {

using Spindrel::LevelHelper;
using Spindrel::Managers::ScoreManager;

class LayoutTest : public GameTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // Set before StartGame so that the start already sees the value; the level is fetched
        // last, once the start has brought it up.
        remote.Set("isPiggyScene", GetParam());
        StartGame();
        level = LevelHelper::Instance();
    }

    // Holders of every slot of one board, in-game and waiting.
    std::vector<engine::GameObject*> HoldersOf(const engine::GameObject* board) const {
        std::vector<engine::GameObject*> holders;
        for (const auto& holder : level->gearParents)
            holders.push_back(holder.Get());
        for (const auto* places : {&level->gearPlaceParents, &level->gearPlaceParentsLv2}) {
            for (const auto& place : *places)
                holders.push_back(place->gearParent.Get());
        }
        // Climbs from the holder to the root and stops at the board. A holder outside the board,
        // or an empty one, ends the climb on null and is dropped. The board itself must not be
        // null, or that same null would match and keep all holders.
        std::erase_if(holders, [board](const engine::GameObject* holder) {
            const engine::GameObject* up = holder;
            while (up && up != board)
                up = up->parent();
            return up != board;
        });
        return holders;
    }

    static bool IsOnScreen(const engine::GameObject& object) {
        engine::Vec2 at;
        // The point is read only after the runner could give one. The comparisons are strict, so a
        // point on the very edge counts as off screen, and so does an object without a point.
        return platform::HeadlessRunner::ScreenPointOf(object, at) && at.x > 0 &&
               at.x < engine::Screen::width() && at.y > 0 && at.y < engine::Screen::height();
    }

    const LevelHelper* level = nullptr;
};

TEST_P(LayoutTest, ScoreArraysMatchTheLevelsSlotsAreasAndLines) {
    const ScoreManager* score = ScoreManager::Instance.Get();
    EXPECT_EQ(level->gearParents.size(), 12u);
    EXPECT_EQ(level->gearPlaceParents.size(), 3u);
    EXPECT_EQ(level->gearPlaceParentsLv2.size(), 3u);
    EXPECT_EQ(score->gearLevelsPerParent.size(), level->gearParents.size());
    EXPECT_EQ(score->gearLevelsPerPlace.size(), level->gearPlaceParents.size());
    EXPECT_EQ(score->gearLevelsPerPlaceLv2.size(), level->gearPlaceParentsLv2.size());
    EXPECT_EQ(score->isLockedAreaUnlocked.size(), level->lockedAreas.size());
    EXPECT_EQ(score->isExpandAreaUnlocked.size(), level->expandAreas.size());
    EXPECT_EQ(score->isMultiplierAreaUnlocked.size(), level->multiplierParents.size());
    // Every level merging can make earns, the highest included.
    EXPECT_GT(level->gearIncomesPerLevel.size(),
              static_cast<std::size_t>(score->maxGearLevelLimit));
    EXPECT_EQ(level->mainGears.size(), 2u);
}

TEST_P(LayoutTest, BoardOneIsInViewAndBoardTwoAside) {
    const std::vector<engine::GameObject*> board1 = HoldersOf(level->level1.Get());
    const std::vector<engine::GameObject*> board2 = HoldersOf(level->level2.Get());
    // 12 gear parents and 3 + 3 places make 18, so a slot that is empty or hangs under neither
    // board shows up here as a lower sum.
    EXPECT_EQ(board1.size() + board2.size(), 18u);
    for (const engine::GameObject* holder : board1) {
        EXPECT_TRUE(IsOnScreen(*holder)) << holder->Path();
    }
    EXPECT_TRUE(IsOnScreen(level->mainGear->gameObject()));
    for (const engine::GameObject* holder : board2) {
        EXPECT_FALSE(IsOnScreen(*holder)) << holder->Path();
    }
}

// Bool() gives false and then true, so the Conveyor variant runs first; the suffix shows in a
// failing test's name which scene broke.
INSTANTIATE_TEST_SUITE_P(Variants, LayoutTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& tested) {
                             return std::string(tested.param ? "Piggy" : "Conveyor");
                         });

}  // namespace
}  // namespace GameTests
