/*
 * Starts the game on a store that holds a single gear, then drives that gear directly to check its
 * level changes, its reset for reuse, its slot index and its move home. StartWithGear writes the
 * saved keys first and starts the game second, so each test works on a gear the game rebuilt from
 * its own save. Some effects are checked right after the call, others only after the runner has
 * stepped, because the slot snapshot, the growth and the move home run on game time.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "board/main_gear.h"
#include "board/outside_gear.h"
#include "engine/game_object.h"
#include "engine/visual/mesh_filter.h"
#include "engine/visual/mesh_renderer.h"
#include "engine/visual/text_mesh.h"
#include "game/game_fixture.h"
#include "game/level_helper.h"
#include "game/level_manager.h"
#include "game/score_manager.h"

namespace GameTests {
namespace {

using Spindrel::LevelHelper;
using Spindrel::OutsideGear;
using Spindrel::Managers::LevelManager;
using Spindrel::Managers::ScoreManager;

constexpr float kTolerance = 1e-4f;

// Whether the text is turned no more than a hair from the world's axes.
bool IsUpright(const engine::TextMesh& text) {
    // The w of a unit quaternion is the cosine of half the turn, so this allows about 1.6 degrees;
    // a turn of 30 degrees gives 0.966 and fails. The absolute value is needed because q and -q
    // are the same rotation.
    return std::fabs(text.transform().rotation().w) > 1 - kTolerance;
}

// The real game with one saved gear of `level` in in-game slot `slot`.
class GearEntityTest : public GameTest {
protected:
    OutsideGear& StartWithGear(int slot, int level) {
        // The slot key holds the level itself, while the count key is numbered from zero: a level
        // 4 gear is counted under gearsPerLevel_count3. Both must agree, or the game would start
        // with counts that don't match its board.
        prefs.SetInt("gearLevelsPerParent" + std::to_string(slot), level);
        prefs.SetInt("gearsPerLevel_count" + std::to_string(level - 1), 1);
        StartGame();
        engine::GameObject* holder = Root().gearParents[static_cast<std::size_t>(slot)].Get();
        EXPECT_EQ(holder->childCount(), 1u);
        return *holder->GetChild(0)->GetComponent<OutsideGear>();
    }

    static LevelHelper& Root() { return *ScoreManager::LevelRoot(); }
    static ScoreManager& Score() { return *ScoreManager::Instance; }
};

TEST_F(GearEntityTest, ALevelChangeMovesTheCountAndTakesTheSnapshotAFifthOfASecondLater) {
    OutsideGear& gear = StartWithGear(3, 4);
    gear.ChangeLevel(5);

    EXPECT_EQ(Score().gearsPerLevel[3], 0);
    EXPECT_EQ(Score().gearsPerLevel[4], 1);
    // No step has run yet, so the counts must be stored within ChangeLevel itself. The loop
    // demands a key for each level, zeros included; only index 4, which is level 5, holds a gear.
    for (std::size_t i = 0; i < Score().gearsPerLevel.size(); ++i) {
        const std::string key = "gearsPerLevel_count" + std::to_string(i);
        ASSERT_TRUE(prefs.HasKey(key)) << key;
        EXPECT_EQ(prefs.GetInt(key, -1), i == 4 ? 1 : 0) << key;
    }
    EXPECT_EQ(gear.levelText->text, "5");
    EXPECT_EQ(gear.meshRenderer->materials, gear.LookOf(5)->materials);

    // The two reads bracket the delay: 0.15 seconds after the change the slot key still holds 4,
    // and at 0.25 seconds it holds 5.
    runner.StepSeconds(0.15);
    EXPECT_EQ(prefs.GetInt("gearLevelsPerParent3", 0), 4);
    runner.StepSeconds(0.1);
    EXPECT_EQ(prefs.GetInt("gearLevelsPerParent3", 0), 5);
}

TEST_F(GearEntityTest, AGearRaisedPastThirtyKeepsItsLooksAndShowsItsNumber) {
    OutsideGear& gear = StartWithGear(0, 30);
    // This is a copy, because a reference would follow whatever ChangeLevel did to the list and
    // the comparison below could not fail.
    const std::vector<engine::Material> materials = gear.meshRenderer->materials;
    gear.ChangeLevel(31);
    EXPECT_EQ(gear.myMeshFilter->shape, gear.until30Mesh);
    EXPECT_EQ(gear.meshRenderer->materials, materials);
    EXPECT_EQ(gear.levelText->text, "31");
}

TEST_F(GearEntityTest, TakingAGearFromThePoolClearsItsLastUseAndGrowsItIn) {
    OutsideGear& gear = StartWithGear(1, 2);
    runner.StepSeconds(0.6);  // the rebuilt gear has grown in
    // Each value set here differs from the one expected after OnGetPool, so a field that the reset
    // skips shows up below.
    gear.willNotSpawn = true;
    gear.isCantMove = true;
    gear.isInMultiplier = true;
    gear.multiplierValue = 3;
    gear.currentRotateTime = 9;
    gear.mainGears.emplace_back(Root().mainGear);
    gear.nextGears.emplace_back(&gear);
    gear.transform().localScale = engine::Vec3::Zero();
    gear.transform().SetLocalEulerAngles({0, 30, 0});

    gear.OnGetPool();
    EXPECT_FALSE(gear.willNotSpawn);
    EXPECT_FALSE(gear.isCantMove);
    EXPECT_FALSE(gear.isInMultiplier);
    EXPECT_EQ(gear.multiplierValue, 0);
    EXPECT_EQ(gear.currentRotateTime, gear.rotateTime);
    EXPECT_TRUE(gear.mainGears.empty());
    EXPECT_TRUE(gear.nextGears.empty());
    EXPECT_TRUE(IsUpright(*gear.levelText));

    // The growth must be under way at 0.25 seconds and over by 0.55. The last comparison is exact,
    // so the scale has to land on one, not merely come near it.
    runner.StepSeconds(0.25);
    const float halfway = gear.transform().localScale.x;
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 1);
    runner.StepSeconds(0.3);
    EXPECT_EQ(gear.transform().localScale, engine::Vec3::One());
}

TEST_F(GearEntityTest, TheIndexFollowsTheSlotAndStaysOutsideOne) {
    OutsideGear& gear = StartWithGear(2, 1);
    EXPECT_EQ(gear.index, 2);
    gear.gameObject().SetParent(Root().gearParents[5].Get());
    gear.FindIndex();
    EXPECT_EQ(gear.index, 5);
    // Without a parent FindIndex keeps the last slot found, so an index of 5 does not prove that
    // the gear still lies in slot 5.
    gear.gameObject().SetParent(nullptr);
    gear.FindIndex();
    EXPECT_EQ(gear.index, 5);
}

TEST_F(GearEntityTest, AGearSentHomeBlocksPressesUntilItIsBackInItsHolder) {
    OutsideGear& gear = StartWithGear(4, 3);
    gear.transform().localPosition = {0.8f, 0.5f, -1.2f};
    gear.transform().SetLocalEulerAngles({0, 70, 0});
    // Presses are blocked by the call itself, before the first frame of the move.
    gear.MoveStartPosition();
    EXPECT_FALSE(LevelManager::Instance()->isGamePlayable);

    runner.StepSeconds(gear.moveTime / 2);
    EXPECT_FALSE(LevelManager::Instance()->isGamePlayable);
    EXPECT_TRUE(IsUpright(*gear.levelText));
    // The extra 0.05 seconds lets the move finish even when its end falls between two frames.
    runner.StepSeconds(gear.moveTime / 2 + 0.05);
    EXPECT_TRUE(LevelManager::Instance()->isGamePlayable);
    EXPECT_LT(gear.transform().localPosition.Length(), kTolerance);
}

}  // namespace
}  // namespace GameTests
