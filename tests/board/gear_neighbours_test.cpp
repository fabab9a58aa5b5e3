#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/outside_gear.h"
#include "core/c_pool.h"
#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/game_fixture.h"
#include "game/level_helper.h"
#include "game/score_manager.h"

namespace GameTests {
namespace {

using engine::GameObject;
using engine::Vec3;
using Spindrel::LevelHelper;
using Spindrel::OutsideGear;
using Spindrel::Managers::ScoreManager;

constexpr int kBoardOneSlots = 6;
const Vec3 kFarAway{100, 100, 0};  // clear of both boards
constexpr float kSameDistance = 0.01f;

bool Lists(const OutsideGear& gear, const OutsideGear& other) {
    return std::any_of(gear.nextGears.begin(), gear.nextGears.end(),
                       [&](const auto& next) { return next.Get() == &other; });
}

OutsideGear* GearIn(const GameObject* holder) {
    if (!holder || holder->childCount() == 0) return nullptr;
    return holder->GetChild(0)->GetComponent<OutsideGear>();
}

class GearNeighboursTest : public GameTest {
protected:
    // Starts the game with a level-1 gear in each of the first `count` in-game slots.
    std::vector<OutsideGear*> StartWithSlotsFilled(int count) {
        for (int slot = 0; slot < count; ++slot)
            prefs.SetInt("gearLevelsPerParent" + std::to_string(slot), 1);
        StartGame();
        runner.StepSeconds(0.1);
        std::vector<OutsideGear*> gears;
        for (int slot = 0; slot < count; ++slot)
            gears.push_back(GearIn(Root().gearParents[static_cast<std::size_t>(slot)].Get()));
        return gears;
    }

    // A gear from the pool at `position`, lying in the board's plane like a slotted one.
    OutsideGear& LooseGear(Vec3 position) {
        GameObject* object = Core::cPool::instance->GetPoolObject(
            "outsideGear", position, Root().gearParents[0]->transform().rotation());
        OutsideGear* gear = object->GetComponent<OutsideGear>();
        gear->OnGetPool();
        return *gear;
    }

    // Centre distance of the nearest two in-game slots of the first board.
    float SlotSpacing() const {
        const Vec3 first = Root().gearParents[0]->transform().position();
        float nearest = std::numeric_limits<float>::max();
        for (int slot = 1; slot < kBoardOneSlots; ++slot) {
            const Vec3 other =
                Root().gearParents[static_cast<std::size_t>(slot)]->transform().position();
            nearest = std::min(nearest, engine::Distance(first, other));
        }
        return nearest;
    }

    static LevelHelper& Root() { return *ScoreManager::LevelRoot(); }
};

// The layout's nearest slots are one spacing apart; gears that far apart must mesh and any
// farther apart must not, or trains would skip gears or jump across the board.
TEST_F(GearNeighboursTest, GearsInTheNearestSlotsMeshAndNoOthers) {
    const std::vector<OutsideGear*> gears = StartWithSlotsFilled(kBoardOneSlots);
    const float spacing = SlotSpacing();
    for (std::size_t a = 0; a < gears.size(); ++a) {
        for (std::size_t b = 0; b < gears.size(); ++b) {
            if (a == b) continue;
            SCOPED_TRACE("slots " + std::to_string(a) + " and " + std::to_string(b));
            ASSERT_TRUE(gears[a] && gears[b]);
            const float distance = engine::Distance(gears[a]->transform().position(),
                                                    gears[b]->transform().position());
            EXPECT_EQ(Lists(*gears[a], *gears[b]), distance < spacing + kSameDistance);
        }
    }
}

TEST_F(GearNeighboursTest, AGearGivenBackLeavesEveryNeighbourAtOnce) {
    const std::vector<OutsideGear*> gears = StartWithSlotsFilled(3);  // a row
    OutsideGear& middle = *gears[1];
    ASSERT_TRUE(Lists(*gears[0], middle));
    ASSERT_TRUE(Lists(*gears[2], middle));

    middle.gameObject().SetParent(nullptr);
    middle.ReturnPool();
    EXPECT_FALSE(Lists(*gears[0], middle));
    EXPECT_FALSE(Lists(*gears[2], middle));
    EXPECT_TRUE(middle.nextGears.empty());
    EXPECT_FALSE(middle.gameObject().activeSelf());
}

// Coming close, a gear's teeth enter the other's volume too; leaving again they part while
// the two volumes still overlap, which must not end the meshing.
TEST_F(GearNeighboursTest, TeethPassingThroughTheOtherVolumeDoNotEndTheMeshing) {
    StartGame();
    const float spacing = SlotSpacing();
    OutsideGear& still = LooseGear(kFarAway);
    OutsideGear& moving = LooseGear(kFarAway + Vec3{spacing, 0, 0});
    runner.StepSeconds(0.6);
    ASSERT_TRUE(Lists(still, moving));
    ASSERT_TRUE(Lists(moving, still));

    for (float x : {spacing * 0.6f, spacing}) {
        moving.transform().SetPosition(kFarAway + Vec3{x, 0, 0});
        runner.Step(3);
    }
    EXPECT_TRUE(Lists(still, moving));
    EXPECT_TRUE(Lists(moving, still));

    moving.transform().SetPosition(kFarAway + Vec3{spacing * 3, 0, 0});
    runner.Step(3);
    EXPECT_FALSE(Lists(still, moving));
    EXPECT_FALSE(Lists(moving, still));
}

// Counts new touches by gears and turns its object about its own up axis every fixed step.
class ToothedWheel : public engine::ComponentOf<ToothedWheel> {
public:
    float degreesPerStep = 0;
    int touches = 0;
    const OutsideGear* touched = nullptr;

    void FixedUpdate() override { transform().Rotate({0, degreesPerStep, 0}); }
    void OnCollisionEnter(const engine::Collision& collision) override {
        if (!collision.gameObject->CompareTag("OutsideGear")) return;
        ++touches;
        touched = collision.gameObject->GetComponent<OutsideGear>();
    }
};

// A turning wheel of solid teeth beside a gear touches the gear's own teeth again and again,
// and each contact names the gear's object.
TEST_F(GearNeighboursTest, ATurningToothedWheelTouchesTheGearToothAfterTooth) {
    constexpr int kTeeth = 10;
    constexpr float kDegreesPerStep = 3;
    StartGame();
    const OutsideGear& gear = LooseGear(kFarAway);
    runner.StepSeconds(0.6);

    GameObject* wheel = world.activeScene().CreateObject("Wheel");
    wheel->transform().SetPositionAndRotation(kFarAway + Vec3{0.9f, 0, 0},
                                              gear.transform().rotation());
    wheel->AddComponent<engine::Rigidbody>()->isKinematic = true;
    for (int k = 0; k < kTeeth; ++k) {
        GameObject* tooth = world.activeScene().CreateObject("Tooth", wheel);
        const engine::Quat turn = engine::Quat::Euler(0, k * 360.0f / kTeeth, 0);
        tooth->transform().localRotation = turn;
        tooth->transform().localPosition = turn * Vec3{0.45f, 0, 0};
        tooth->AddComponent<engine::BoxCollider>()->size = {0.12f, 0.3f, 0.1f};
    }
    auto* counter = wheel->AddComponent<ToothedWheel>();
    counter->degreesPerStep = kDegreesPerStep;

    runner.StepSeconds(360 / kDegreesPerStep * 0.02);  // one turn at 50 fixed steps a second
    EXPECT_GE(counter->touches, kTeeth / 2);
    EXPECT_EQ(counter->touched, &gear);
}

}  // namespace
}  // namespace GameTests
