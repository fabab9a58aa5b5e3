/*
 * Checks the geometry of the real boards in both level variants. Full boards are started from
 * saved values, and the tests then read which gears have found each other as neighbours, which
 * ones the main gears touch, and whether a ray through each slot hits the ground layer. Since
 * contacts come out of the running scene, moving a slot or resizing a collider can break these
 * tests without any change in the code.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/outside_gear.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/transform.h"
#include "game/game_fixture.h"
#include "game/level_helper.h"

namespace BoardTests {
namespace {

using Spindrel::LevelHelper;
using Spindrel::OutsideGear;

// Slots side by side mesh; slots across a diagonal (1.6 × √2 apart) do not.
constexpr float kMeshingDistance = 1.7f;

struct Variant {
    const char* name;
    bool isPiggyScene;
};

class TrainLayoutTest : public GameTests::GameTest, public ::testing::WithParamInterface<Variant> {
protected:
    // Every in-game slot but the skipped one gets a level-1 gear.
    void StartWithFullBoards(int skippedSlot = -1) {
        // The variant is set before StartGame, so that the game starts with the chosen level.
        remote.Set("isPiggyScene", GetParam().isPiggyScene);
        for (int slot = 0; slot < 12; ++slot) {
            if (slot != skippedSlot) prefs.SetInt("gearLevelsPerParent" + std::to_string(slot), 1);
        }
        StartGame();
        runner.Step();
        levelRoot = LevelHelper::Instance();
    }

    // Gives null for a slot without a gear, such as the one skipped at the start.
    OutsideGear* Slot(std::size_t index) const {
        return levelRoot->gearParents[index]->GetComponentInChildren<OutsideGear>();
    }

    const LevelHelper* levelRoot = nullptr;
};

TEST_P(TrainLayoutTest, GearsSideBySideMeshAndNoOthers) {
    StartWithFullBoards();
    const std::size_t slots = levelRoot->gearParents.size();
    for (std::size_t i = 0; i < slots; ++i) {
        const OutsideGear* gear = Slot(i);
        ASSERT_NE(gear, nullptr);
        // Runs over all ordered pairs rather than half of them, so a link that only one of two
        // neighbours has listed is found.
        for (std::size_t j = 0; j < slots; ++j) {
            OutsideGear* other = Slot(j);
            if (i == j) continue;
            const float apart =
                engine::Distance(gear->transform().position(), other->transform().position());
            const bool isListed =
                std::find(gear->nextGears.begin(), gear->nextGears.end(),
                          engine::Handle<OutsideGear>(other)) != gear->nextGears.end();
            // Works both ways: a missing neighbour fails as much as a link across a diagonal,
            // where the distance is about 2.26.
            EXPECT_EQ(isListed, apart < kMeshingDistance) << "slots " << i << " and " << j;
        }
    }
}

// Climbs the parents until it meets the root or runs out. The root counts as under itself, and a
// null root would match any object, because the climb then ends at null.
bool IsUnder(const engine::GameObject* object, const engine::GameObject* root) {
    while (object && object != root)
        object = object->parent();
    return object == root;
}

// Whichever gears stand on board 1, only the one in its first slot is reached by the teeth;
// board 2 turns meanwhile.
TEST_P(TrainLayoutTest, MainGearReachesNoSlotButTheFirst) {
    // Leaves the first slot empty, so no gear stands between the main gear and the others to hide
    // a reach that is too long.
    StartWithFullBoards(0);
    runner.StepSeconds(3);
    for (std::size_t i = 1; i < levelRoot->gearParents.size(); ++i) {
        const bool isBoardOne = IsUnder(levelRoot->gearParents[i].Get(), levelRoot->level1.Get());
        // The equality asks for both sides: gears on board 1 must have no main gear in contact,
        // while those on the other boards must have one.
        EXPECT_EQ(Slot(i)->mainGears.empty(), isBoardOne) << "slot " << i;
    }
}

// Casts from 5 units in front of each slot along +z. The mask limits the ray to the Ground layer,
// so the gear standing in the slot cannot be taken for the plane.
TEST_P(TrainLayoutTest, DragPlaneUnderEveryBoardSlot) {
    StartWithFullBoards();
    const int ground = engine::LayerMask::GetMask("Ground");
    for (const auto& holder : levelRoot->gearParents) {
        const engine::Vec3 at = holder->transform().position();
        engine::RaycastHit hit;
        EXPECT_TRUE(engine::Physics::Raycast({at + engine::Vec3{0, 0, -5}, {0, 0, 1}}, hit,
                                             engine::Physics::kInfinity, ground))
            << holder->Path();
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, TrainLayoutTest,
                         ::testing::Values(Variant{"Conveyor", false}, Variant{"Piggy", true}),
                         [](const ::testing::TestParamInfo<Variant>& tested) {
                             return std::string(tested.param.name);
                         });

}  // namespace
}  // namespace BoardTests
