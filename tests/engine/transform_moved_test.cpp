/*
 * Checks that a transform can tell whether its place in the world changed since it was last asked,
 * and that a collider resized at rest is noticed by the next physics step. Each question carries a
 * pass number from Transform::NewPass: the same number gets the same answer again, a new one asks
 * about changes since the previous pass. The cases each make one change to the child, its parent
 * or an unrelated object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/world.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec3;

struct MoveCase {
    const char* what;
    std::function<void(GameObject& parent, GameObject& child, GameObject& other)> change;
    bool hasMoved;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.what;
}

class TransformMovedTest : public ::testing::TestWithParam<MoveCase> {
protected:
    GameObject* Create(const char* name) { return world.activeScene().CreateObject(name); }

    engine::World world;
};

TEST_P(TransformMovedTest, ChildSeesItsOwnAndItsParentsChanges) {
    GameObject* parent = Create("Parent");
    GameObject* child = Create("Child");
    GameObject* other = Create("Other");
    child->SetParent(parent);
    const Transform& t = child->transform();
    // The first question is answered with true whatever happened, so a second pass is needed to
    // set the baseline before the change.
    uint64_t first = Transform::NewPass();
    EXPECT_TRUE(t.HasMoved(first));  // never asked before
    EXPECT_FALSE(t.HasMoved(Transform::NewPass()));

    GetParam().change(*parent, *child, *other);
    uint64_t pass = Transform::NewPass();
    EXPECT_EQ(t.HasMoved(pass), GetParam().hasMoved);
    EXPECT_EQ(t.HasMoved(pass), GetParam().hasMoved);  // the same answer within a pass
    // A change is reported in one pass only; after that the new state is the baseline.
    EXPECT_FALSE(t.HasMoved(Transform::NewPass()));
}

// SameValueWritten stores the zero already there, so a write alone is no move. ZeroTurnedNegative
// must count although -0.0f == 0.0f, so comparing with == would not do. NewParentInPlace swaps one
// untouched parent for another, so the change of parent counts even though no position differs.
INSTANTIATE_TEST_SUITE_P(
    Changes, TransformMovedTest,
    ::testing::Values(
        MoveCase{"Nothing", [](GameObject&, GameObject&, GameObject&) {}, false},
        MoveCase{
            "SameValueWritten",
            [](GameObject&, GameObject& c, GameObject&) { c.transform().localPosition = Vec3{}; },
            false},
        MoveCase{"OwnPosition",
                 [](GameObject&, GameObject& c, GameObject&) { c.transform().localPosition.x = 1; },
                 true},
        MoveCase{
            "ZeroTurnedNegative",
            [](GameObject&, GameObject& c, GameObject&) { c.transform().localPosition.y = -0.0f; },
            true},
        MoveCase{"ParentRotation",
                 [](GameObject& p, GameObject&, GameObject&) {
                     p.transform().Rotate({0, 10, 0});
                 },
                 true},
        MoveCase{"ParentScale",
                 [](GameObject& p, GameObject&, GameObject&) {
                     p.transform().localScale = {2, 2, 2};
                 },
                 true},
        MoveCase{"OtherObject",
                 [](GameObject&, GameObject&, GameObject& o) {
                     o.transform().localPosition = {5, 0, 0};
                 },
                 false},
        MoveCase{"NewParentInPlace",
                 [](GameObject&, GameObject& c, GameObject& o) { c.SetParent(&o, false); }, true}));

// A collider keeps its world shape between steps only while nothing it is made of changes.
TEST(ColliderShapeTest, ResizedColliderAtRestTouchesAtTheNextStep) {
    engine::World world;
    GameObject* a = world.activeScene().CreateObject("A");
    a->AddComponent<engine::BoxCollider>()->isTrigger = true;
    struct Counter : engine::ComponentOf<Counter> {
        int enters = 0;
        void OnTriggerEnter(engine::Collider&) override { ++enters; }
    };
    auto* counter = a->AddComponent<Counter>();
    GameObject* b = world.activeScene().CreateObject("B");
    b->transform().localPosition = {3, 0, 0};
    auto* body = b->AddComponent<engine::Rigidbody>();
    // Falling would change B's transform, and the shape would then be renewed for that reason
    // instead of the new size.
    body->useGravity = false;
    auto* box = b->AddComponent<engine::BoxCollider>();
    // Two steps at rest, so that a shape kept from the first is already in use in the second.
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_EQ(counter->enters, 0);

    // B now reaches from 0.5 to 5.5 on x and meets A's face at 0.5; before, a gap of 2 lay between
    // them. Only the size changes, not a transform.
    box->size = {5, 1, 1};
    world.Step(0.02f);
    EXPECT_EQ(counter->enters, 1);
}

}  // namespace
