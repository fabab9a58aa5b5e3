/*
 * Tests which contact and trigger events objects receive, and when. Scenes are built through the
 * fixture's helpers, a Probe on an object logs what it hears, and the log is compared after a set
 * number of fixed steps. The cases cover teeth passing a ball, triggers, colliders that leave
 * while inside, ignored pairs and layers, the body a collider belongs to, and callbacks that
 * change their own object. Since logs are compared whole, a repeated, missing or reordered event
 * fails the test.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/world.h"

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::Collision;
using engine::GameObject;
using engine::Handle;
using engine::Quat;
using engine::Rigidbody;
using engine::SphereCollider;
using engine::Vec3;
using engine::World;

constexpr float kFixedStep = 0.02f;

// Writes every contact and trigger event it gets, with the other side's object name.
class Probe : public engine::ComponentOf<Probe> {
public:
    int collisionEnters = 0;
    int collisionExits = 0;
    int triggerEnters = 0;
    int triggerExits = 0;
    std::vector<std::string> log;

    void OnCollisionEnter(const Collision& c) override {
        Note(collisionEnters, "+", *c.gameObject);
    }
    void OnCollisionExit(const Collision& c) override { Note(collisionExits, "-", *c.gameObject); }
    void OnTriggerEnter(Collider& c) override { Note(triggerEnters, "+T", c.gameObject()); }
    void OnTriggerExit(Collider& c) override { Note(triggerExits, "-T", c.gameObject()); }

private:
    // An entry is the sign followed by the name, as in "+TBall" for a trigger entered by Ball. The
    // name is copied into the log, so the entry stays valid after the other object is destroyed.
    void Note(int& count, const char* what, const GameObject& other) {
        ++count;
        log.push_back(what + other.name);
    }
};

// Turns its object about its own up axis every fixed step.
class Spinner : public engine::ComponentOf<Spinner> {
public:
    float degreesPerStep = 0;
    // Turning the transform directly moves the child colliders too, and doing it in the fixed step
    // gives physics one new pose per step.
    void FixedUpdate() override { transform().Rotate({0, degreesPerStep, 0}); }
};

class PhysicsEventsTest : public ::testing::Test {
protected:
    // The worked-out step counts in the tests hold only while the world's own fixed step equals
    // kFixedStep.
    void Run(int steps) {
        for (int i = 0; i < steps; ++i)
            world.Step(kFixedStep);  // one fixed step per frame
    }
    GameObject* Create(const char* name, Vec3 position) {
        GameObject* o = world.activeScene().CreateObject(name);
        o->transform().localPosition = position;
        return o;
    }
    Rigidbody* AddBody(GameObject* o, bool useGravity) {
        auto* body = o->AddComponent<Rigidbody>();
        body->useGravity = useGravity;
        return body;
    }
    // The trigger flag is set before any step runs, so physics never sees the sphere as solid
    // first.
    SphereCollider* AddSphere(GameObject* o, float radius, bool isTrigger = false) {
        auto* sphere = o->AddComponent<SphereCollider>();
        sphere->radius = radius;
        sphere->isTrigger = isTrigger;
        return sphere;
    }
    BoxCollider* AddBox(GameObject* o, Vec3 size, bool isTrigger = false) {
        auto* box = o->AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = isTrigger;
        return box;
    }

    World world;
};

// ---- a toothed gear ------------------------------------------------------------------------

struct GearCase {
    int teeth;
    // Otherwise the step count, cut to a whole number, would stop short of a full turn.
    float degreesPerStep;  // divides 360
};

// GoogleTest finds this by argument type when it prints a parameter, so it has to stay in the
// namespace of GearCase.
void PrintTo(const GearCase& c, std::ostream* os) {
    *os << c.teeth << " teeth, " << c.degreesPerStep << " degrees per step";
}

class GearContactsTest : public PhysicsEventsTest,
                         public ::testing::WithParamInterface<GearCase> {};

// A kinematic gear of box teeth on child objects turns past a static ball: every tooth that
// passes makes one new contact, to the ball and to the gear's own object.
TEST_P(GearContactsTest, EveryPassingToothTouchesOnce) {
    const GearCase& c = GetParam();
    GameObject* gear = Create("Gear", {});
    // A kinematic body is not pushed by the ball, so the teeth keep their course. The one body on
    // the gear carries all the teeth, which have none of their own.
    AddBody(gear, false)->isKinematic = true;
    auto* gearProbe = gear->AddComponent<Probe>();
    gear->AddComponent<Spinner>()->degreesPerStep = c.degreesPerStep;
    for (int k = 0; k < c.teeth; ++k) {
        GameObject* tooth = world.activeScene().CreateObject("Tooth", gear);
        // Half a tooth pitch off the ball: with 8 teeth the first sits at 22.5 degrees. Nothing
        // touches at the start, and after a full turn the gear is again between teeth, so the last
        // contact has ended and exits can equal enters.
        Quat turn = Quat::Euler(0, (k + 0.5f) * 360.0f / c.teeth, 0);  // start between teeth
        tooth->transform().localRotation = turn;
        tooth->transform().localPosition = turn * Vec3{1, 0, 0};
        // A tooth reaches out to 1 + 0.15 = 1.15 and the ball reaches in to 1.3 - 0.2 = 1.1, so
        // they overlap by 0.05 when lined up. At 9 degrees per step a tooth is never exactly in
        // line but stops 4.5 degrees to either side, which still touches.
        AddBox(tooth, {0.3f, 0.2f, 0.1f});
    }
    GameObject* ball = Create("Ball", {1.3f, 0, 0});
    AddSphere(ball, 0.2f);
    auto* ballProbe = ball->AddComponent<Probe>();

    Run(1);  // the spinner starts after this frame's fixed step
    // One full turn: 180, 40 or 72 steps for the three cases.
    Run(static_cast<int>(360 / c.degreesPerStep));

    EXPECT_EQ(gearProbe->collisionEnters, c.teeth);
    EXPECT_EQ(gearProbe->collisionExits, c.teeth);
    EXPECT_EQ(ballProbe->collisionEnters, c.teeth);
    EXPECT_EQ(ballProbe->collisionExits, c.teeth);
    // The ball is told of the object that holds the collider, Tooth, not of Gear, which holds the
    // body.
    EXPECT_EQ(ballProbe->log.front(), "+Tooth");
    EXPECT_EQ(gearProbe->log.front(), "+Ball");
}

INSTANTIATE_TEST_SUITE_P(Gears, GearContactsTest,
                         ::testing::Values(GearCase{8, 2}, GearCase{8, 9}, GearCase{12, 5}));

// ---- triggers ------------------------------------------------------------------------------

TEST_F(PhysicsEventsTest, BallThroughTriggerEntersAndExitsOnBothSidesOnce) {
    GameObject* zone = Create("Zone", {});
    // The zone has no body; the one on the ball is enough for both sides to get events.
    AddBox(zone, {1, 1, 1}, true);
    auto* zoneProbe = zone->AddComponent<Probe>();
    GameObject* ball = Create("Ball", {-2, 0, 0});
    AddBody(ball, false)->velocity = {5, 0, 0};
    AddSphere(ball, 0.25f);
    auto* ballProbe = ball->AddComponent<Probe>();

    // The ball moves 0.1 per step and overlaps the zone while its centre is between -0.75 and
    // 0.75. It enters at step 13, is out by step 28 and ends at x = 3.
    Run(50);

    EXPECT_EQ(zoneProbe->log, (std::vector<std::string>{"+TBall", "-TBall"}));
    EXPECT_EQ(ballProbe->log, (std::vector<std::string>{"+TZone", "-TZone"}));
    EXPECT_EQ(ball->GetComponent<Rigidbody>()->velocity, (Vec3{5, 0, 0}));  // not stopped
}

enum class Leave { Deactivate, DisableCollider, Destroy };

void PrintTo(Leave leave, std::ostream* os) {
    // Indexed by the enum's value, so the names must stay in the order of Leave.
    const char* names[] = {"Deactivate", "DisableCollider", "Destroy"};
    *os << names[static_cast<int>(leave)];
}

class LeavingTriggerTest : public PhysicsEventsTest, public ::testing::WithParamInterface<Leave> {};

// The trigger hears the exit of a collider that leaves while inside; the leaver hears nothing.
TEST_P(LeavingTriggerTest, SurvivorGetsTheExit) {
    GameObject* zone = Create("Zone", {});
    AddBox(zone, {2, 2, 2}, true);
    auto* zoneProbe = zone->AddComponent<Probe>();
    GameObject* ball = Create("Ball", {});
    AddBody(ball, false);
    auto* sphere = AddSphere(ball, 0.25f);
    auto* ballProbe = ball->AddComponent<Probe>();
    // The ball has to be inside and reported before it leaves, or there would be no exit to wait
    // for; hence the ASSERT below.
    Run(2);
    ASSERT_EQ(zoneProbe->triggerEnters, 1);

    switch (GetParam()) {
        case Leave::Deactivate:
            ball->SetActive(false);
            break;
        case Leave::DisableCollider:
            sphere->SetEnabled(false);
            break;
        case Leave::Destroy:
            world.Destroy(*ball);
            break;
    }
    // Gives physics steps in which to notice that the collider is gone, and one more in which a
    // repeated exit would show.
    Run(2);

    EXPECT_EQ(zoneProbe->log, (std::vector<std::string>{"+TBall", "-TBall"}));
    // The probe's pointer is no longer valid once its object has been destroyed, so it must not be
    // read in that case.
    if (GetParam() != Leave::Destroy) {  // a destroyed probe is gone
        EXPECT_EQ(ballProbe->triggerExits, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingTriggerTest,
                         ::testing::Values(Leave::Deactivate, Leave::DisableCollider,
                                           Leave::Destroy));

// ---- ignored pairs -------------------------------------------------------------------------

TEST_F(PhysicsEventsTest, IgnoredPairNeitherTouchesNorParts) {
    GameObject* a = Create("A", {0, 0, 0});
    AddBody(a, false);
    auto* sa = AddSphere(a, 0.5f);
    auto* probe = a->AddComponent<Probe>();
    GameObject* b = Create("B", {0.5f, 0, 0});
    AddBody(b, false);
    auto* sb = AddSphere(b, 0.5f);

    // The spheres already overlap by 0.5, so without this call the first step would report a touch
    // and push them apart.
    engine::Physics::IgnoreCollision(*sa, *sb);
    Run(5);
    EXPECT_TRUE(probe->log.empty());
    // Exact, since an ignored pair must not be pushed even slightly.
    EXPECT_EQ(b->transform().position(), (Vec3{0.5f, 0, 0}));

    engine::Physics::IgnoreCollision(*sa, *sb, false);
    // Once the pair counts again, one step both reports the touch and parts the spheres to the sum
    // of their radii, 1.
    Run(1);
    EXPECT_EQ(probe->log, (std::vector<std::string>{"+B"}));
    EXPECT_GE(Distance(a->transform().position(), b->transform().position()), 1 - 1e-4f);
}

struct LayerPairCase {
    const char* what;
    int layerA;
    int layerB;
    bool isTouching;
};

void PrintTo(const LayerPairCase& c, std::ostream* os) {
    *os << c.what;
}

class LayerPairTest : public PhysicsEventsTest,
                      public ::testing::WithParamInterface<LayerPairCase> {
protected:
    // The layer table is shared by all worlds rather than owned by this one, so TearDown has to
    // restore it or later tests would inherit the ignored pair.
    void SetUp() override { engine::Layers::SetCollision(8, 9, false); }
    void TearDown() override { engine::Layers::Reset(); }
};

TEST_P(LayerPairTest, OnlyTouchingLayersMeet) {
    const LayerPairCase& c = GetParam();
    GameObject* a = Create("A", {0, 0, 0});
    a->layer = c.layerA;
    AddBody(a, false);
    AddSphere(a, 0.5f);
    auto* probe = a->AddComponent<Probe>();
    GameObject* b = Create("B", {0.5f, 0, 0});
    b->layer = c.layerB;
    // A trigger and a solid box share the other layer, so each case checks both kinds of event
    // against the same layer setting.
    AddSphere(b, 0.5f, true);
    GameObject* wall = Create("Wall", {0.5f, 0, 0});
    wall->layer = c.layerB;
    // The wall's near face is at x = 0.4 and the sphere reaches 0.5, so it is pushed back by about
    // 0.1. It then still overlaps the trigger, which is why no exit is expected.
    AddBox(wall, {0.2f, 2, 2});

    Run(3);

    auto expected =
        c.isTouching ? std::vector<std::string>{"+TB", "+Wall"} : std::vector<std::string>{};
    // The order counts as well: the trigger's event comes before the wall's.
    EXPECT_EQ(probe->log, expected);
    EXPECT_EQ(a->transform().position() == Vec3{}, !c.isTouching);  // pushed off the wall
}

// Only the pair 8 and 9 is switched off, and it must hold whichever object has which layer. Layer
// 9 still meets itself, layer 0 and the out-of-range 40.
INSTANTIATE_TEST_SUITE_P(Layers, LayerPairTest,
                         ::testing::Values(LayerPairCase{"IgnoredPair", 8, 9, false},
                                           LayerPairCase{"IgnoredPairTheOtherWay", 9, 8, false},
                                           LayerPairCase{"SameLayer", 9, 9, true},
                                           LayerPairCase{"OtherPair", 0, 9, true},
                                           LayerPairCase{"LayerOutOfRange", 40, 9, true}));

// The carrying body is the nearest enabled one, however the objects and components change.
TEST_F(PhysicsEventsTest, AttachedBodyFollowsTheHierarchy) {
    GameObject* parent = Create("Parent", {});
    Rigidbody* parentBody = AddBody(parent, false);
    GameObject* child = Create("Child", {});
    child->SetParent(parent);
    SphereCollider* sphere = AddSphere(child, 0.5f);
    // The body is looked up through the parents and is right at once: up to the Run below, no step
    // is taken between a change and its check.
    EXPECT_EQ(sphere->attachedRigidbody(), parentBody);

    Rigidbody* childBody = AddBody(child, false);
    EXPECT_EQ(sphere->attachedRigidbody(), childBody);
    childBody->SetEnabled(false);
    EXPECT_EQ(sphere->attachedRigidbody(), parentBody);
    childBody->SetEnabled(true);
    EXPECT_EQ(sphere->attachedRigidbody(), childBody);

    world.Destroy(*childBody);
    // A destroyed body stops counting straight away; the check after Run makes sure that the step
    // following the Destroy does not upset the answer.
    EXPECT_EQ(sphere->attachedRigidbody(), parentBody);
    Run(1);
    EXPECT_EQ(sphere->attachedRigidbody(), parentBody);

    child->SetParent(nullptr);
    EXPECT_EQ(sphere->attachedRigidbody(), nullptr);
    child->SetParent(parent);
    parent->SetActive(false);
    // The child is still under its parent, but a body on an inactive object does not count as
    // enabled.
    EXPECT_EQ(sphere->attachedRigidbody(), nullptr);
}

// ---- callbacks that change the scene -------------------------------------------------------

enum class Reaction { DestroySelf, DeactivateSelf, BecomeTrigger };

// Falls onto the ground and reacts to the first touch.
class Reactor : public engine::ComponentOf<Reactor> {
public:
    Reaction reaction = Reaction::DestroySelf;
    // Runs while the world is handing out contact events, so each reaction changes or removes an
    // object that is part of the contact being reported.
    void OnCollisionEnter(const Collision&) override {
        switch (reaction) {
            case Reaction::DestroySelf:
                World::Current()->Destroy(gameObject());
                break;
            case Reaction::DeactivateSelf:
                gameObject().SetActive(false);
                break;
            case Reaction::BecomeTrigger:
                // Needs a SphereCollider on the same object, since the result is used without a
                // null check.
                GetComponent<SphereCollider>()->isTrigger = true;
                break;
        }
    }
};

struct ReactionCase {
    Reaction reaction;
    // The whole log expected from the ground's probe, in order.
    std::vector<std::string> groundHears;
};

void PrintTo(const ReactionCase& c, std::ostream* os) {
    // Must keep the order of Reaction, whose value is the index.
    const char* names[] = {"DestroySelf", "DeactivateSelf", "BecomeTrigger"};
    *os << names[static_cast<int>(c.reaction)];
}

class ReactionTest : public PhysicsEventsTest,
                     public ::testing::WithParamInterface<ReactionCase> {};

TEST_P(ReactionTest, CallbackMayChangeItsOwnObject) {
    GameObject* ground = Create("Ground", {0, -0.5f, 0});
    AddBox(ground, {10, 1, 10});
    auto* groundProbe = ground->AddComponent<Probe>();
    GameObject* ball = Create("Ball", {0, 1, 0});
    AddBody(ball, true);
    AddSphere(ball, 0.5f);
    ball->AddComponent<Reactor>()->reaction = GetParam().reaction;
    // A handle instead of the raw pointer, because the ball may be destroyed during the run; Get
    // then gives null.
    Handle<GameObject> ballHandle(ball);

    // The ball meets the ground after 16 steps. The rest give the one that turned into a trigger
    // time to drop below the ground's underside at y = -1 and so report its trigger exit.
    Run(100);

    // Each solid touch is closed by an exit, even when the ball vanishes or stops being solid
    // inside the callback. For BecomeTrigger the solid contact ends before the trigger one begins.
    EXPECT_EQ(groundProbe->log, GetParam().groundHears);
    EXPECT_EQ(ballHandle.Get() == nullptr, GetParam().reaction == Reaction::DestroySelf);
}

INSTANTIATE_TEST_SUITE_P(Reactions, ReactionTest,
                         ::testing::Values(ReactionCase{Reaction::DestroySelf, {"+Ball", "-Ball"}},
                                           ReactionCase{Reaction::DeactivateSelf,
                                                        {"+Ball", "-Ball"}},
                                           // falls on through the ground as a trigger
                                           ReactionCase{Reaction::BecomeTrigger,
                                                        {"+Ball", "-Ball", "+TBall", "-TBall"}}));

}  // namespace
